/*
 * Measures and paints one token of the diagnostics filter field. Every text and size is recomputed
 * on each call from the string value, which is parsed anew into an XADiagnosticFilter, so a new
 * string or font takes effect at the next measurement with no cache to reset. Sizes build upward:
 * text sizes give pill sizes, and pill sizes plus the suffix give cellSize. drawTokenWithFrame
 * lays out the same numbers, so the drawing fills exactly the space reserved. Colours are put once
 * per object into per-mode palettes, and drawing reads them by the current drawing mode.
 */
#include "app/diagnostics/XATokenTextAttachmentCell.h"

#include "app/controls/XAQtConversions.h"
#include "app/controls/XARoundedRectangles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPillRadius = 6;
// Horizontal room added to the kind text's width, half on each side because the text is centred;
// the value pill gets slightly less.
constexpr double kKindPillPadding = 12;
constexpr double kValuePillPadding = 10;
// Space between the value pill's right edge and the start of "and", counted in cellSize as well as
// when drawing.
constexpr double kSuffixGap = 3;

QSizeF textSize(const QString &text, const QFont &font) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// Draws the text with its baseline's left end at the point.
void drawText(QPainter *painter, const QString &text, const QFont &font, const QColor &color, QPointF baseline) {
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(baseline, text);
}

} // namespace

XATokenTextAttachmentCell::XATokenTextAttachmentCell() { performOwnInit(); }

XATokenTextAttachmentCell::XATokenTextAttachmentCell(const QString &text) : stringValue_(text) { performOwnInit(); }

// initPerformed_ guards this, so the palettes are built once per object whichever constructor
// runs. A later setStringValue does not rebuild them, so a caller that changes the filter's kind
// must call updateColorScheme itself.
void XATokenTextAttachmentCell::performOwnInit() {
    if (initPerformed_) {
        return;
    }
    initPerformed_ = true;
    updateColorScheme();
}

XADiagnosticFilter XATokenTextAttachmentCell::diagnosticFilterValue() const {
    return XADiagnosticFilter::filterWithString(stringValue_.toStdString());
}

QString XATokenTextAttachmentCell::filterKeysText() {
    return QStringLiteral("file, rule, impact, severity, confidence");
}

QString XATokenTextAttachmentCell::explanation() const {
    const XADiagnosticFilter filter = diagnosticFilterValue();
    const QString value = QString::fromStdString(filter.string());
    if (filter.isValid()) {
        const QString field = filter.kind() == XADiagnosticFilter::KindFile ? QStringLiteral("file name")
                              : filter.kind() == XADiagnosticFilter::KindRule
                                  ? QStringLiteral("rule name")
                                  : QString::fromStdString(filter.kindString());
        if (value.isEmpty()) {
            return QStringLiteral("Shows no diagnostic: give the %1 to show after “=”.").arg(field);
        }
        return QStringLiteral("Shows only diagnostics whose %1 contains “%2” (a * stands for any text).")
            .arg(field, value);
    }
    // For an invalid filter the reason depends only on where the first "=" is. With none, the
    // general form is shown; at position 0 there is no key; otherwise the text before it is
    // reported as an unknown key, so an invalid "sev=Warning" reports “sev”.
    const qsizetype equals = stringValue_.indexOf(QLatin1Char('='));
    const QString reason =
        equals < 0 ? QStringLiteral("“%1” is not understood: a filter is a key, “=” and a value, such as "
                                    "file=AppDelegate.m or severity=Warning.")
                         .arg(stringValue_)
        : equals == 0 ? QStringLiteral("“%1” is not understood: it names no key before “=”.").arg(stringValue_)
                      : QStringLiteral("“%1” is not a key.").arg(stringValue_.left(equals));
    return QStringLiteral("%1 Keys: %2. This token filters nothing.").arg(reason, filterKeysText());
}

QString XATokenTextAttachmentCell::kindString() const {
    const XADiagnosticFilter filter = diagnosticFilterValue();
    return QString::fromStdString(filter.kindString() + filter.opString());
}

QString XATokenTextAttachmentCell::valueString() const {
    return QString::fromStdString(diagnosticFilterValue().string());
}

QFont XATokenTextAttachmentCell::kindTextFont() const {
    QFont font = font_;
    // The kind text is 3 points smaller than the value text, with a floor of 10: 14 gives 11 and
    // 12 gives 10. A font sized in pixels reports a point size of -1, which the floor turns into
    // 10.
    font.setPointSizeF(std::max(font_.pointSizeF() - 3, 10.0));
    return font;
}

QSizeF XATokenTextAttachmentCell::kindTextSize() const { return textSize(kindString().toUpper(), kindTextFont()); }

QSizeF XATokenTextAttachmentCell::valueTextSize() const { return textSize(valueString(), valueTextFont()); }

QFont XATokenTextAttachmentCell::suffixFont() {
    QFont font;
    font.setPointSizeF(11);
    return font;
}

QSizeF XATokenTextAttachmentCell::suffixTextSize() const {
    const QSizeF size = textSize(QStringLiteral("and"), suffixFont());
    return {size.width() + 6, size.height()};
}

// Both pills use this shared height so the halves line up, even though the kind font is smaller.
double XATokenTextAttachmentCell::maxTextHeight() const {
    return std::max(kindTextSize().height(), valueTextSize().height());
}

// Sizes are rounded up to whole units: a kind text 30.4 wide next to a value text 15.2 high gives
// a pill 43 by 16.
QSizeF XATokenTextAttachmentCell::kindCellPillSize() const {
    return {std::ceil(kindTextSize().width() + kKindPillPadding), std::ceil(maxTextHeight())};
}

QSizeF XATokenTextAttachmentCell::valueCellPillSize() const {
    return {std::ceil(valueTextSize().width() + kValuePillPadding), std::ceil(maxTextHeight())};
}

// For example, pills 43 and 61 wide, plus "and" measured at 20 (26 with its margin), plus the 3
// gap, give a width of 133. The height is the taller pill's.
QSizeF XATokenTextAttachmentCell::cellSize() const {
    const QSizeF kind = kindCellPillSize(), value = valueCellPillSize();
    return {kind.width() + value.width() + suffixTextSize().width() + kSuffixGap,
            std::max(kind.height(), value.height())};
}

void XATokenTextAttachmentCell::updateColorScheme() {
    const QColor kindColor = xa_darkColor(XAQColor(diagnosticFilterValue().kindColor()));
    const QColor valueColor(74, 77, 81), selectedValueColor(45, 48, 51);
    const QColor lightText = QColor::fromRgbF(0.8f, 0.8f, 0.8f), dimText = QColor::fromRgbF(0.7f, 0.7f, 0.7f);
    // Modes 0 and 1 get identical colours; only mode 2 darkens the value pill and dims its text.
    // Each palette holds exactly the keys 0, 1 and 2.
    for (int mode : {0, 1, 2}) {
        kindPillFillColors_[mode] = kindColor;
        valuePillFillColors_[mode] = mode == 2 ? selectedValueColor : valueColor;
        kindTextColors_[mode] = lightText;
        valueTextColors_[mode] = mode == 2 ? dimText : lightText;
    }
}

void XATokenTextAttachmentCell::drawTokenWithFrame(QPainter *painter, const QRectF &frame) const {
    const double x = frame.x(), y = frame.y();
    const QSizeF kindPill = kindCellPillSize(), valuePill = valueCellPillSize();
    const QSizeF kindText = kindTextSize(), valueText = valueTextSize();
    // The mode must be 0, 1 or 2, because the palettes are read with at(), which throws for any
    // other key.
    const int mode = tokenDrawingMode_;
    // The kind pill is drawn 2 units wider than its size, so it reaches under the value pill. The
    // value pill is drawn after it and covers the overlap, so the halves meet with no gap; only
    // the kind pill's left corners are rounded.
    const QPainterPath kindOutline =
        xa_bezierPathWithRoundedRectangle(QRectF(x, y, kindPill.width() + 2, kindPill.height()),
                                          XARectCornerMinXMinY | XARectCornerMinXMaxY, kPillRadius);
    const QPainterPath valueOutline =
        xa_bezierPathWithRoundedRectangle(QRectF(x + kindPill.width(), y, valuePill.width(), valuePill.height()),
                                          XARectCornerMaxXMinY | XARectCornerMaxXMaxY, kPillRadius);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(kindPillStrokeColors().at(mode));
    painter->setBrush(kindPillFillColors().at(mode));
    painter->drawPath(kindOutline);
    painter->setPen(valuePillStrokeColors().at(mode));
    painter->setBrush(valuePillFillColors().at(mode));
    painter->drawPath(valueOutline);

    // All three texts share one baseline. The kind text is centred vertically in the pill and its
    // ascent is added: a pill of 16, a text of 14 and an ascent of 11 give y + 1 + 11.
    const double baseline = y + (kindPill.height() - kindText.height()) / 2 + QFontMetricsF(kindTextFont()).ascent();
    drawText(painter, kindString().toUpper(), kindTextFont(), kindTextColors().at(mode),
             {x + (kindPill.width() + 2 - kindText.width()) / 2, baseline});
    drawText(painter, valueString(), valueTextFont(), valueTextColors().at(mode),
             {x + kindPill.width() + (valuePill.width() - valueText.width()) / 2, baseline});
    // "and" starts after the value pill and the gap, inside the suffix width that cellSize
    // reserved.
    drawText(painter, QStringLiteral("and"), suffixFont(), suffixColor(),
             {x + kindPill.width() + valuePill.width() + kSuffixGap, baseline});
    painter->restore();
}
