/*
 * Draws a ring two pixels wide just inside an outline by stroking a pen twice that width clipped
 * to the outline. Self-drawing controls call xa_drawFocusRing from their paint events when
 * xa_showsFocusRing finds the keyboard gave them the focus. For views without a bezel, an overlay
 * child re-checks on every application focus change whether the view or a widget inside it has the
 * focus, showing itself over the view while it does and taking the view's size on each resize. The
 * overlay is the view's child, so it goes with the view.
 */
#include "app/controls/XAFocusRing.h"

#include "app/controls/XARoundedRectangles.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr double kRingWidth = 2;

// A transparent child that covers its view and draws the ring while the view has the focus. Mouse events pass
// through it to the view below.
class XAFocusRingOverlay : public QWidget {
public:
    XAFocusRingOverlay(QWidget *view, double cornerRadius) : QWidget(view), view_(view), cornerRadius_(cornerRadius) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Starts hidden; the first focus change after it is made decides whether it shows.
        hide();
        view->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    }

    void showAfterClicksToo() {
        afterClicksToo_ = true;
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == view_ && event->type() == QEvent::Resize) {
            // Follows the view's size whether or not the ring is showing, so it covers the view
            // when next shown.
            setGeometry(view_->rect());
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A radius of 8 on a view 12 pixels high becomes 6, making each short side one half
        // circle.
        const double radius = std::min(cornerRadius_, height() / 2.0);
        xa_drawFocusRing(painter, XARoundedRectPath(QRectF(rect()), radius));
    }

private:
    void follow() {
        QWidget *focus = QApplication::focusWidget();
        // Without the click option the ring shows only once the window carries
        // WA_KeyboardFocusChange, which Qt sets when focus moved by keyboard.
        const bool focused = focus && (focus == view_ || view_->isAncestorOf(focus)) &&
                             (afterClicksToo_ || view_->window()->testAttribute(Qt::WA_KeyboardFocusChange));
        if (focused) {
            setGeometry(view_->rect());
            // Raised so the ring lies above any sibling widget added to the view later.
            raise();
        }
        setVisible(focused);
    }

    QWidget *view_;
    double cornerRadius_;
    bool afterClicksToo_ = false;
};

} // namespace

QColor xa_focusRingColor() { return QColor(64, 156, 255); }

bool xa_showsFocusRing(const QWidget *widget) {
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void xa_drawFocusRing(QPainter &painter, const QPainterPath &outline) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Opacity is reset so the ring is drawn fully opaque even when the caller's painter was faded;
    // restore gives back the caller's state.
    painter.setOpacity(1.0);
    // A pen twice the ring's width, clipped to the outline, leaves the ring inside it.
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.strokePath(outline, QPen(xa_focusRingColor(), 2 * kRingWidth));
    painter.restore();
}

// Each call makes one more overlay on the view, which owns it.
void xa_showFocusRingOver(QWidget *view, double cornerRadius) { new XAFocusRingOverlay(view, cornerRadius); }

void xa_showFocusRingOverAfterClicksToo(QWidget *view) {
    // Only direct children are searched, so a view never given an overlay is left unchanged.
    for (QObject *child : view->children()) {
        if (auto *overlay = dynamic_cast<XAFocusRingOverlay *>(child)) {
            overlay->showAfterClicksToo();
        }
    }
}
