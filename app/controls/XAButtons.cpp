/*
 * Buttons and a pop-up that paint themselves through the cell each widget holds instead of through
 * the style. Each paintEvent hands the widget's rect, text and a draw state (enabled, pressed, and
 * for the check box its check state) to the cell's drawWithFrame, then draws the focus ring inside
 * the cell's bezel path when xa_showsFocusRing allows it. The button without a bezel asks the
 * style for its label alone. xa_buttonCell gives callers the cell of either self-drawn button
 * class.
 */
#include "app/controls/XAButtons.h"

#include "app/controls/XAFocusRing.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>

namespace {

// Pressed counts as highlighted; the check state keeps its default unless the caller sets it, as
// the check box does.
XAButtonDrawState drawStateOf(const QAbstractButton &button) {
    XAButtonDrawState state;
    state.enabled = button.isEnabled();
    state.highlighted = button.isDown();
    return state;
}

} // namespace

XAButton::XAButton(const QString &title, QWidget *parent) : QPushButton(title, parent) {}

QSize XAButton::sizeHint() const {
    const QFontMetrics metrics(cell_.xa_textAttributes.font);
    // The width is measured with the cell's font, not the widget's: a title 60 pixels wide gives
    // 84 by 24, or 84 by 20 at the small size.
    return {metrics.horizontalAdvance(text()) + 24, cell_.xa_size() == XAButtonSizeSmall ? 20 : 24};
}

void XAButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    cell_.drawWithFrame(painter, rect(), text(), drawStateOf(*this));
    if (xa_showsFocusRing(this)) {
        xa_drawFocusRing(painter, cell_.bezelPath());
    }
}

XACheckBox::XACheckBox(QWidget *parent) : QCheckBox(parent) {
    cell_.setButtonType(XAButtonType::CheckBox);
    // The fixed size keeps layouts from stretching the box; it never shows a title, as paintEvent
    // passes an empty string.
    setFixedSize(15, 15);
}

void XACheckBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    XAButtonDrawState state = drawStateOf(*this);
    state.checkState = checkState();
    cell_.drawWithFrame(painter, rect(), QString(), state);
    if (xa_showsFocusRing(this)) {
        xa_drawFocusRing(painter, cell_.bezelPath());
    }
}

void XANoBezelButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // CE_PushButtonLabel draws the text and icon without the button panel, so this button gets
    // neither bezel nor focus ring.
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

XAPopUpButton::XAPopUpButton(QWidget *parent) : QComboBox(parent) {}

void XAPopUpButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(font());
    // The pop-up counts as pressed while its list is open.
    cell_.drawWithFrame(painter, rect(), currentText(), isEnabled(), view()->isVisible(), false);
    if (xa_showsFocusRing(this)) {
        xa_drawFocusRing(painter, cell_.bezelPath());
    }
}

// Any other button, XANoBezelButton included, gives null, and so does a null button, since
// dynamic_cast of a null pointer is null.
XAButtonCell *xa_buttonCell(QAbstractButton *button) {
    if (auto *styled = dynamic_cast<XAButton *>(button)) {
        return &styled->cell();
    }
    if (auto *checkBox = dynamic_cast<XACheckBox *>(button)) {
        return &checkBox->cell();
    }
    return nullptr;
}
