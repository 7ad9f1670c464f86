/*
 * Delegates that draw a cell's text, plain or rich, laid out in a QTextDocument within the padded
 * title rect, which can be centred vertically. drawInterior takes the item's text and colour or,
 * when the item is empty, the placeholder in a secondary colour. drawText then fits the text to
 * the cell and, on selected rows, draws a grey shadow copy under white text. helpEvent shows the
 * full text as a plain tool tip only when the text is wider than its rect. The pill variant draws
 * a rounded background behind the same interior, and the no-highlight variant paints with the
 * selected state removed.
 */
#include "app/controls/XATextFieldCell.h"

#include "app/controls/XAButtonCell.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr double kHorizontalPadding = 2;

// The text laid out in the width: rich text keeps its own styles, plain text takes the font.
void layOut(QTextDocument &document, const XAViewText &text, const QFont &font, double width) {
    // A zero margin makes the document's size that of the text alone, which the fitting and
    // centring measure.
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    xa_setDocumentText(document, text);
    // A negative width (-1) turns wrapping off, so the document is as wide as its longest line.
    document.setTextWidth(width);
}

// Gives every run of the text the colour.
void recolour(QTextDocument &document, const QColor &color) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(color);
    // Merging changes only the foreground and keeps each run's font, underline and links.
    cursor.mergeCharFormat(format);
}

void drawDocument(QPainter *painter, const QTextDocument &document, const QPointF &origin, const QRectF &clip,
                  const QColor &defaultColor) {
    painter->save();
    // Intersecting with the existing clip keeps the shadow, drawn one point higher, inside the
    // cell.
    painter->setClipRect(clip, Qt::IntersectClip);
    painter->translate(origin);
    QAbstractTextDocumentLayout::PaintContext context;
    // This colour applies only to runs without a foreground of their own.
    context.palette.setColor(QPalette::Text, defaultColor);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace

bool xa_isOnSelectedRowInTableView(const QStyleOptionViewItem &option) { return option.state & QStyle::State_Selected; }

QString xa_textFittedToSize(const QString &text, const QFont &font, const QSizeF &size) {
    const QFontMetricsF metrics(font);
    QString flowing = text;
    // Turning newlines into line separators lets QTextLayout break at them within a single
    // paragraph.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // At least 1, so a zero-width cell still yields lines instead of failing to lay out.
        line.setLineWidth(std::max(size.width(), 1.0));
        // Each wrapped line loses its separator and edge spaces before it is measured and elided.
        lines << flowing.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    // Lines that fit the height, and never fewer than one. A height of 40 with a line spacing of
    // 15 fits 2.
    const qsizetype fitting = std::max<qsizetype>(1, qsizetype(size.height() / metrics.lineSpacing()));
    QStringList shown;
    for (qsizetype index = 0; index < lines.size() && index < fitting; ++index) {
        const bool textLeftOver = index == fitting - 1 && index + 1 < lines.size();
        const QString line = textLeftOver ? lines.mid(index).join(QLatin1Char(' ')) + QChar(0x2026) : lines[index];
        shown << metrics.elidedText(line, Qt::ElideRight, size.width());
    }
    return shown.join(QLatin1Char('\n'));
}

QRectF XATextFieldCell::titleRectForBounds(const QRectF &bounds, const XAViewText &text, const QFont &font) const {
    // The 2-point padding is applied on the left and right only.
    QRectF r = bounds.adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    if (!centerVertically_) {
        return r;
    }
    double height = 0.0;
    if (!xa_isEmpty(text)) {
        QTextDocument document;
        layOut(document, text, font, r.width());
        // The height is that of the text wrapped at the padded width. Empty text has height 0 and
        // centres to a zero-height rect at mid-cell.
        height = document.size().height();
    }
    return centredForHeight(bounds, r, height);
}

QRectF XATextFieldCell::centredForHeight(const QRectF &bounds, QRectF rect, double height) {
    // Only ever shrinks the rect. Text taller than the rect keeps it whole, from its top. For
    // bounds at y 0 with height 20 and text 14 high, the result is y 3, height 14.
    if (rect.height() > height) {
        rect.setY(bounds.y() + (bounds.height() - height) * 0.5);
        rect.setHeight(height);
    }
    return rect;
}

void XATextFieldCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    drawInterior(painter, option, index);
}

QWidget *XATextFieldCell::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const {
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *field = qobject_cast<QLineEdit *>(editor)) {
        // The field editor's dark colours: white caret and text on a blue-grey background.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor::fromRgbF(57 / 255.0, 81 / 255.0, 133 / 255.0));
        palette.setColor(QPalette::Text, XAWhite(1.0));
        field->setPalette(palette);
    }
    return editor;
}

bool XATextFieldCell::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                const QModelIndex &index) {
    const XAViewText value = xa_itemText(index);
    // Leaves the event to Qt for anything other than a tool tip, for a model with its own tool
    // tip, and for empty text.
    if (event->type() != QEvent::ToolTip || index.data(Qt::ToolTipRole).isValid() || xa_isEmpty(value)) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    QTextDocument document;
    layOut(document, value, option.font, -1); // unwrapped: the width the whole value needs
    const QString plain = document.toPlainText();
    // When the text fits, any tip already shown is hidden and the event is consumed, so no tip
    // appears.
    if (document.idealWidth() <= titleRectForBounds(option.rect, value, option.font).width()) {
        QToolTip::hideText();
        return true;
    }
    // The document's plain text is shown as a plain tool tip, so rich text shows only its visible
    // characters.
    QToolTip::showText(event->globalPos(), XAPlainTextToolTip(plain), view);
    return true;
}

void XATextFieldCell::drawInterior(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const XAViewText value = xa_itemText(index);
    if (!xa_isEmpty(value)) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        // The model's ForegroundRole brush takes precedence over the palette's text colour.
        const QColor color =
            foreground.isValid() ? foreground.value<QBrush>().color() : option.palette.color(QPalette::Text);
        drawText(painter, option, value, color, false);
    } else if (placeholder_) {
        drawText(painter, option, *placeholder_,
                 xa_secondaryTextColor(option.palette.color(QPalette::Text), option.palette.color(QPalette::Base)),
                 true);
    }
}

void XATextFieldCell::drawText(QPainter *painter, const QStyleOptionViewItem &option, const XAViewText &text,
                               QColor color, bool isPlaceholder) const {
    QRectF rect = titleRectForBounds(option.rect, text, option.font);
    double width = rect.width();
    QTextDocument document;
    layOut(document, text, option.font, width);
    XAViewText shown = text;
    // The half-point tolerance absorbs rounding in the document's measured size.
    const bool fits = document.size().height() <= rect.height() + 0.5 && document.idealWidth() <= rect.width() + 0.5;
    if (const auto *plain = std::get_if<QString>(&text); plain && !fits) {
        // Plain text that does not fit is rewrapped, elided and cut to the rows that fit, then
        // laid out again.
        shown = xa_textFittedToSize(*plain, option.font, rect.size());
        layOut(document, shown, option.font, width);
    } else if (!plain && document.size().height() > rect.height() + 0.5) {
        // Styled text that would wrap onto lines the cell cannot show stays on its first line, cut at the cell's
        // edge, rather than losing its end to a line below the cell.
        width = -1;
        layOut(document, shown, option.font, width);
        if (centerVertically_) {
            // Recentred for the new single-line height, which is lower than the wrapped one.
            rect = centredForHeight(option.rect, rect, document.size().height());
        }
    }
    if (xa_isOnSelectedRowInTableView(option)) {
        // White text with a grey shadow one point above it.
        QTextDocument shadow;
        // The shadow uses the same text and width as the main copy, so its lines break at the same
        // places.
        layOut(shadow, shown, option.font, width);
        recolour(shadow, QColor::fromRgbF(0.4f, 0.4f, 0.4f));
        drawDocument(painter, shadow, rect.topLeft() + QPointF(0, -1), option.rect, color);
        // On a selected row a placeholder is drawn at white 0.9 and ordinary text at white 1.0.
        color = XAWhite(isPlaceholder ? 0.9 : 1.0);
        recolour(document, color);
    } else if (isPlaceholder) {
        // A placeholder is recoloured so no run keeps its own colour. Other text on unselected
        // rows keeps its runs' colours, and the colour here is only their default.
        recolour(document, color);
    }
    drawDocument(painter, document, rect.topLeft(), option.rect, color);
}

XAPillTextFieldCell::XAPillTextFieldCell(QObject *parent)
    : XATextFieldCell(parent), pillColor_(XAWhite(0.5)), highlightedPillColor_(XAWhite(0.7)) {}

// The pill extends 2 above and 2 below the title rect.
QRectF XAPillTextFieldCell::pillRect(const QRectF &titleRect) { return titleRect.adjusted(0, -2, 0, 2); }

QSizeF XAPillTextFieldCell::pillRadii(double fontPointSize, const QRectF &pill) {
    // k is 0.45 of the point size. At 11 points k is 4.95, giving radii of min(8.9, half the
    // width) and min(9.9, half the height).
    const double k = fontPointSize * 0.5 * 0.9;
    return {std::min(2 * k - 1, pill.width() / 2), std::min(2 * k, pill.height() / 2)};
}

void XAPillTextFieldCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QRectF pill = pillRect(titleRectForBounds(option.rect, xa_itemText(index), option.font));
    const QSizeF radii = pillRadii(option.font.pointSizeF(), pill);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Selected rows use the lighter pill colour (0.7 instead of 0.5).
    painter->setBrush(xa_isOnSelectedRowInTableView(option) ? highlightedPillColor_ : pillColor_);
    painter->drawRoundedRect(pill, radii.width(), radii.height());
    painter->restore();
    drawInterior(painter, option, index);
}

void XANoHighlightTextFieldCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const {
    QStyleOptionViewItem plain = option;
    // With the selected state cleared, the base delegate paints the cell without any selection
    // highlight.
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
}
