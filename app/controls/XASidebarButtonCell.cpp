/*
 * Paints one sidebar button in layers: bezel, title, image, badges and, last, the focus ring. Each
 * layer is computed from the frame and from two states: checked (isOn) and held down
 * (isHighlighted). Badge texts live in a map keyed by type, and every change to them schedules a
 * repaint. badgeRects lays out only the error and warning types, stacked downward from the top
 * right. Key handling keeps Tab focus reaching every button and lets Return and Enter click it.
 */
#include "app/controls/XASidebarButtonCell.h"

#include "app/controls/XAFocusRing.h"
#include "app/controls/XAQtConversions.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double XABadgeMargin = 5;
constexpr double XABadgeTextPadding = 10;
constexpr double XABadgeRadius = 3;
constexpr double XATitleHeight = 18;
constexpr double XATitleBottomMargin = 4;
constexpr double XAImageSide = 40;
constexpr double XAPressedImageInset = 2;

// An opaque grey whose red, green and blue all equal the given level, from 0 to 1.
QColor XAGray(double white) { return QColor::fromRgbF(float(white), float(white), float(white)); }

} // namespace

XASidebarButtonCell::XASidebarButtonCell(QWidget *parent) : QAbstractButton(parent) {
    // Checkable so that the checked state can mark the selected page's button; isOn reads it.
    setCheckable(true);
    // Reached by Tab, as every control is for keyboard users; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void XASidebarButtonCell::focusInEvent(QFocusEvent *event) {
    // Not QAbstractButton's: it takes Tab focus from the other buttons of an exclusive group, so that Tab would only
    // ever reach the selected page's button.
    QWidget::focusInEvent(event);
}

void XASidebarButtonCell::keyPressEvent(QKeyEvent *event) {
    // Return and Enter press the button as Space does (QAbstractButton knows only Space).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void XASidebarButtonCell::xa_setBadgeText(const std::optional<QString> &text, std::int64_t type) {
    // This returns before update(), so a call with type 0 causes no repaint either.
    if (type == 0) {
        return;
    }
    if (text) {
        // A second text of the same type replaces the first. An empty text is stored, but
        // badgeRects gives it no place.
        badgeTextsByType_[type] = *text;
    } else {
        badgeTextsByType_.erase(type);
    }
    update();
}

void XASidebarButtonCell::setBadgeTextsByType(std::map<std::int64_t, QString> texts) {
    badgeTextsByType_ = std::move(texts);
    update();
}

void XASidebarButtonCell::setHighlighted(bool highlighted) {
    // repaint() draws at once, rather than scheduling a paint as update() does, so the pressed
    // look appears immediately.
    setDown(highlighted);
    repaint();
}

QColor XASidebarButtonCell::bezelFillColor() const {
    // Checked wins over pressed: a checked button stays at 0.21 while held. An unchecked one
    // darkens from 0.26 to 0.16 when pressed.
    if (isOn()) {
        return XAGray(0.21);
    }
    return XAGray(isHighlighted() ? 0.16 : 0.26);
}

QRectF XASidebarButtonCell::titleRect(const QRectF &frame) const {
    // A strip XATitleHeight tall whose bottom lies XATitleBottomMargin above the frame's bottom.
    // For a 70-high frame at y 0 it spans y 48 to 66.
    return QRectF(frame.x(), frame.bottom() - XATitleBottomMargin - XATitleHeight, frame.width(), XATitleHeight);
}

QFont XASidebarButtonCell::titleFont() const { return xa_fontWithSize(font(), isHighlighted() ? 10 : 11); }

QColor XASidebarButtonCell::titleColor() const {
    // White only when checked and not pressed; every other state uses light grey.
    return isOn() && !isHighlighted() ? QColor(Qt::white) : QColor(Qt::lightGray);
}

QRectF XASidebarButtonCell::imageRect(const QRectF &frame) const {
    // Vertically, the image is centred in the height left after the title and 8 more, then moved
    // down by the margin. For a 70-high frame: (70 - 18 - 8 - 40) / 2 = 2, plus 4 gives y 6, so
    // the image spans 6 to 46, just above the title at 48.
    const QRectF rect((frame.width() - XAImageSide) / 2,
                      frame.y() + XATitleBottomMargin + (frame.height() - XATitleHeight - 8 - XAImageSide) / 2,
                      XAImageSide, XAImageSide);
    if (isHighlighted()) {
        // When pressed the image shrinks by 2 on each side, from 40 to 36 square, around the same
        // centre.
        return rect.adjusted(XAPressedImageInset, XAPressedImageInset, -XAPressedImageInset, -XAPressedImageInset);
    }
    return rect;
}

const std::optional<QImage> &XASidebarButtonCell::shownImage() const {
    // When checked, image_ is returned even if it is empty. The alternate image is used only when
    // the button is unchecked and has one.
    if (isOn() || !alternateImage_) {
        return image_;
    }
    return alternateImage_;
}

std::vector<std::pair<std::int64_t, QRectF>> XASidebarButtonCell::badgeRects(const QRectF &frame) const {
    std::vector<std::pair<std::int64_t, QRectF>> rects;
    const QFontMetricsF metrics(xa_badgeTextFont());
    double top = frame.y() + XABadgeMargin;
    // Error is listed before warning, so the error badge sits on top. A type other than these two
    // can be stored in the map but is never drawn.
    for (const std::int64_t type : {XASidebarBadgeTypeError, XASidebarBadgeTypeWarning}) {
        const auto text = badgeTextsByType_.find(type);
        if (text == badgeTextsByType_.end() || text->second.isEmpty()) {
            continue;
        }
        // Width is the text's advance plus 10, and the right edge sits 5 in from the frame's
        // right. A text 7 wide in a 100-wide frame gives a badge 17 wide at x 78. The next badge
        // starts one pixel below this one.
        const double width = metrics.horizontalAdvance(text->second) + XABadgeTextPadding;
        const double height = metrics.height();
        rects.emplace_back(type, QRectF(frame.width() - width - XABadgeMargin, top, width, height));
        top += height + 1;
    }
    return rects;
}

QFont XASidebarButtonCell::xa_badgeTextFont() {
    // Built from a default QFont rather than the button's font, at 12 points of the look, in bold.
    QFont font = xa_fontWithSize(QFont(), 12);
    font.setBold(true);
    return font;
}

QColor XASidebarButtonCell::xa_backgroundColorForBadgeType(std::int64_t type) {
    switch (type) {
    case XASidebarBadgeTypeError:
        return QColor(191, 61, 61);
    case XASidebarBadgeTypeWarning:
        return QColor(166, 149, 51);
    default:
        // Any other type gets an invalid colour. badgeRects yields only error and warning, so
        // drawing never asks for one.
        return {};
    }
}

void XASidebarButtonCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF frame = rect();
    drawBezel(painter, frame);
    drawTitle(painter, frame);
    drawImage(painter, frame);
    xa_drawAllBadges(painter, frame);
    // The ring outlines the whole frame, and only when xa_showsFocusRing allows it.
    if (xa_showsFocusRing(this)) {
        QPainterPath outline;
        outline.addRect(frame);
        xa_drawFocusRing(painter, outline);
    }
}

void XASidebarButtonCell::drawBezel(QPainter &painter, const QRectF &frame) const {
    const QColor fill = bezelFillColor();
    painter.fillRect(frame, fill);
    // Antialiasing is off for the one-pixel bottom lines, a darker one above a lighter one. It is
    // switched back on at the end, so the title, image and badges are drawn antialiased.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(frame.x() + 0.5, frame.bottom() - 2, frame.width() - 1, 1), XAGray(0.145));
    painter.fillRect(QRectF(frame.x() + 0.5, frame.bottom() - 1, frame.width() - 1, 1), XAGray(0.3));
    if (isOn() || isHighlighted()) {
        // A shadow band along the top edge, darker when pressed.
        const QRectF band(0, frame.y() - 1, frame.width(), isHighlighted() ? 6 : 4);
        QLinearGradient gradient(band.topLeft(), band.bottomLeft());
        // The gradient runs from the darker grey at the top into the bezel fill, so the band
        // blends into the face of the button.
        gradient.setColorAt(0, XAGray(isHighlighted() ? 0.1 : 0.165));
        gradient.setColorAt(1, fill);
        painter.fillRect(band, gradient);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void XASidebarButtonCell::drawTitle(QPainter &painter, const QRectF &frame) const {
    painter.setFont(titleFont());
    painter.setPen(titleColor());
    // text() is the button's own title, top-aligned within the title strip and centred across it.
    painter.drawText(titleRect(frame), Qt::AlignHCenter | Qt::AlignTop, text());
}

void XASidebarButtonCell::drawImage(QPainter &painter, const QRectF &frame) const {
    const std::optional<QImage> &image = shownImage();
    // A missing or null image draws nothing; the title and badges still appear.
    if (!image || image->isNull()) {
        return;
    }
    // Smooth scaling, since the image is scaled to fit a 40 or 36 square whatever its own size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageRect(frame), *image);
}

void XASidebarButtonCell::xa_drawAllBadges(QPainter &painter, const QRectF &frame) const {
    for (const auto &[type, badge] : badgeRects(frame)) {
        const QColor color = xa_backgroundColorForBadgeType(type);
        QPainterPath outline;
        outline.addRoundedRect(badge, XABadgeRadius, XABadgeRadius);
        // The save and restore keep the badge colour's pen and brush from reaching the text and
        // any later drawing.
        painter.save();
        // The shadow: black at 0.4, one pixel down, slightly blurred.
        painter.fillPath(outline.translated(0, 1), QColor(0, 0, 0, 102));
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawPath(outline);
        painter.restore();
        painter.setFont(xa_badgeTextFont());
        painter.setPen(Qt::white);
        // badgeRects yields only types it found in the map with a non-empty text, so at() finds
        // each one.
        painter.drawText(badge, Qt::AlignCenter, badgeTextsByType_.at(type));
    }
}
