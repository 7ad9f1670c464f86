#pragma once

// What a view shows is either plain text or rich text, and the type says which: a QString is always shown as plain
// text, as written, and rich text is an XARichText. Rich text is made only from the checker's own styled text
// (whose characters arrive escaped) and by wrapping rich text in the checker's own elements, so no text from a
// project, a configuration or a file can be taken for markup by a view. Views never let Qt guess the format.

#include "core/XAAttributedString.h"

#include <QMetaType>
#include <QString>

#include <variant>

class QLabel;
class QModelIndex;
class QTextDocument;
class QWidget;

class XARichText {
public:
    XARichText() = default;
    // Fonts, colours, links, underlines and markers of every run (see XARichTextFromAttributedString).
    explicit XARichText(const XAAttributedString &styledText);

    // The same text centred in its line.
    XARichText centred() const;
    const QString &html() const { return html_; }
    bool isEmpty() const { return html_.isEmpty(); }
    bool operator==(const XARichText &) const = default;

private:
    QString html_;
};

Q_DECLARE_METATYPE(XARichText)

// A text of a view: plain or rich.
using XAViewText = std::variant<QString, XARichText>;

// The text an item shows: rich when its model gives an XARichText, else the display role's value as plain text.
XAViewText xa_itemText(const QModelIndex &index);
bool xa_isEmpty(const XAViewText &text);
// The document's contents: plain text as written, rich text as its HTML.
void xa_setDocumentText(QTextDocument &document, const XAViewText &text);

// A label that shows the text as written; the parent owns it.
QLabel *xa_plainLabel(const QString &text, QWidget *parent);
void xa_setPlainText(QLabel *label, const QString &text);
void xa_setRichText(QLabel *label, const XARichText &text);
