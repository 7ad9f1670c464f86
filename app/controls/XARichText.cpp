/*
 * Keeps plain and rich text apart when it reaches a view. Rich text is built from styled text and
 * stored as HTML. Item text comes from the model's display role. Documents and labels get their
 * format set explicitly before the text, so Qt never has to guess which one it is.
 */
#include "app/controls/XARichText.h"

#include "app/controls/XAQtConversions.h"

#include <QLabel>
#include <QModelIndex>
#include <QTextDocument>

XARichText::XARichText(const XAAttributedString &styledText) : html_(XARichTextFromAttributedString(styledText)) {}

XARichText XARichText::centred() const {
    XARichText text;
    text.html_ = QStringLiteral("<div align=\"center\">%1</div>").arg(html_);
    return text;
}

XAViewText xa_itemText(const QModelIndex &index) {
    const QVariant value = index.data(Qt::DisplayRole);
    // Only a display value that holds an XARichText counts as rich. Any other value, numbers
    // included, goes through toString and is shown as plain text.
    if (value.metaType() == QMetaType::fromType<XARichText>()) {
        return value.value<XARichText>();
    }
    return value.toString();
}

bool xa_isEmpty(const XAViewText &text) {
    return std::visit([](const auto &value) { return value.isEmpty(); }, text);
}

void xa_setDocumentText(QTextDocument &document, const XAViewText &text) {
    if (const auto *rich = std::get_if<XARichText>(&text)) {
        document.setHtml(rich->html());
    } else {
        document.setPlainText(std::get<QString>(text));
    }
}

QLabel *xa_plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(parent);
    xa_setPlainText(label, text);
    return label;
}

void xa_setPlainText(QLabel *label, const QString &text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void xa_setRichText(QLabel *label, const XARichText &text) {
    label->setTextFormat(Qt::RichText);
    label->setText(text.html());
}
