/*
 * Draws a rounded progress track with a striped, gradient-filled bar and animates the stripes by
 * advancing their horizontal offset on every repaint. A 30-per-second timer triggers those
 * repaints, and it runs only while the animation is on and the widget is visible. Value, scheme
 * and geometry setters each store their field and request a repaint. A bound progress object hands
 * state snapshots to the GUI thread, where they pass through setIndeterminate, setMaxValue and
 * setDoubleValue in that order.
 */
#include "app/controls/XAProgressIndicator.h"

#include "app/controls/XAColorExtensions.h"
#include "app/controls/XARoundedRectangles.h"
#include "app/shell/XADispatch.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace {

QColor rgb255(int red, int green, int blue) { return QColor(red, green, blue); }

struct XAColorScheme {
    QColor bar, topBase, bottomBase, topStripe, bottomStripe, shadow;
};

// Fields in order: bar (track fill), top and bottom of the bar's base gradient, top and bottom of
// the stripe gradient, and the shadow line. Only numbers 1, 2 and 3 have a scheme; any other
// number yields none.
std::optional<XAColorScheme> colorSchemeNumbered(std::int64_t scheme) {
    switch (scheme) {
    case 1:
        return XAColorScheme{rgb255(67, 85, 125),   rgb255(196, 209, 239), rgb255(112, 140, 207),
                             rgb255(111, 142, 217), rgb255(80, 114, 195),  rgb255(180, 197, 237)};
    case 2:
        return XAColorScheme{Qt::black,
                             rgb255(208, 239, 196),
                             rgb255(139, 207, 112),
                             rgb255(141, 217, 111),
                             rgb255(113, 195, 80),
                             rgb255(196, 237, 180)};
    case 3:
        return XAColorScheme{Qt::black,
                             rgb255(221, 221, 221),
                             rgb255(170, 170, 170),
                             rgb255(170, 170, 170),
                             rgb255(136, 136, 136),
                             rgb255(238, 238, 238)};
    default:
        return std::nullopt;
    }
}

} // namespace

XAProgressIndicator::XAProgressIndicator(QWidget *parent) : QWidget(parent) {
    timer_.setParent(this); // found among the widget's children, like every other timer of a window
    // 1000 / 30 is 33 ms in integer division, so a repaint arrives about 30 times a second.
    timer_.setInterval(1000 / 30);
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // With the header's defaults (not indeterminate, scheme 2), the indicator starts with the
    // green colours.
    useColorScheme(indeterminate_ && grayWhenIndeterminate_ ? 3 : colorScheme_);
}

XAProgressIndicator::~XAProgressIndicator() { xa_unbindFromProgress(); }

void XAProgressIndicator::setMinValue(double value) {
    minValue_ = value;
    update();
}

void XAProgressIndicator::setMaxValue(double value) {
    maxValue_ = value;
    update();
}

void XAProgressIndicator::setDoubleValue(double value) {
    doubleValue_ = value;
    update();
    // The 0.001 tolerance lets a value computed as a double still count as reaching the maximum.
    // When the indicator is displayed when stopped, reaching the maximum leaves the animation
    // running.
    if (!displayedWhenStopped_ && std::fabs(value - maxValue_) < 0.001) {
        stopAnimation();
    }
}

void XAProgressIndicator::setIndeterminate(bool indeterminate) {
    indeterminate_ = indeterminate;
    // Turning indeterminate off goes back to the chosen scheme, since colorScheme_ is kept apart
    // from the colours in use.
    useColorScheme(indeterminate && grayWhenIndeterminate_ ? 3 : colorScheme_);
}

void XAProgressIndicator::setXa_colorScheme(std::int64_t scheme) {
    colorScheme_ = scheme;
    useColorScheme(scheme);
}

void XAProgressIndicator::setXa_inset(double inset) {
    inset_ = inset;
    update();
}

void XAProgressIndicator::setXa_cornerRadius(double radius) {
    cornerRadius_ = radius;
    update();
}

void XAProgressIndicator::setXa_stripeWidth(double width) {
    stripeWidth_ = width;
    update();
}

void XAProgressIndicator::setXa_stripeSkew(double skew) {
    stripeSkew_ = skew;
    update();
}

void XAProgressIndicator::useColorScheme(std::int64_t scheme) {
    // An unknown number keeps the current colours, but the widget is still repainted.
    if (const auto colors = colorSchemeNumbered(scheme)) {
        barColor_ = colors->bar;
        topBarBaseColor_ = colors->topBase;
        bottomBarBaseColor_ = colors->bottomBase;
        topStripeColor_ = colors->topStripe;
        bottomStripeColor_ = colors->bottomStripe;
        shadowColor_ = colors->shadow;
    }
    update();
}

void XAProgressIndicator::xa_bindToProgress(XAOperationProgress *progress) {
    if (!progress) {
        return;
    }
    // The posted block may run after the indicator is gone; the guarded pointer then turns it into
    // a no-op.
    QPointer<XAProgressIndicator> self(this);
    // Changes come from the run's threads: only a snapshot travels, and only the GUI thread applies it, through the
    // hand-over that tells ThreadSanitizer where the snapshot crosses threads.
    observation_ = progress->observe([self](const XAOperationProgressState &state) {
        XADispatchToMain([self, state] {
            if (self) {
                self->updateStateFromProgress(state);
            }
        });
    });
    // The present state is applied at once on the calling thread, and the stripes start moving
    // right after binding.
    updateStateFromProgress(progress->state());
    startAnimation();
}

void XAProgressIndicator::xa_unbindFromProgress() {
    // Nothing to cancel when unbound, so an unbound indicator's animation is left alone; this also
    // covers the destructor's call.
    if (!observation_.isActive()) {
        return;
    }
    observation_.cancel();
    stopAnimation();
}

void XAProgressIndicator::updateStateFromProgress(const XAOperationProgressState &state) {
    // The maximum is set before the value so that setDoubleValue compares the new value with the
    // new maximum when deciding whether to stop.
    setIndeterminate(state.indeterminate);
    setMaxValue(static_cast<double>(state.totalUnitCount));
    setDoubleValue(static_cast<double>(state.completedUnitCount));
}

void XAProgressIndicator::startAnimation() {
    animating_ = true;
    updateAnimationTimer();
}

void XAProgressIndicator::stopAnimation() {
    animating_ = false;
    updateAnimationTimer();
}

void XAProgressIndicator::updateAnimationTimer() {
    const bool runs = animating_ && isVisible();
    // An active timer is left as it is rather than restarted, which keeps its tick spacing steady
    // across repeated calls.
    if (runs && !timer_.isActive()) {
        timer_.start();
    } else if (!runs) {
        timer_.stop();
    }
}

void XAProgressIndicator::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    updateAnimationTimer();
}

void XAProgressIndicator::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    updateAnimationTimer();
}

// Indeterminate shows a full bar. A range of zero or less gives an empty bar instead of a division
// by zero. For example, min 0, max 200 and value 50 give 0.25.
double XAProgressIndicator::filledFraction() const {
    if (indeterminate_) {
        return 1.0;
    }
    const double range = maxValue_ - minValue_;
    return range > 0 ? doubleValue_ / range : 0.0;
}

void XAProgressIndicator::paintEvent(QPaintEvent *) {
    // With stripe width 10, the offset climbs 0, 1, …, 20 and then wraps to 0, so the stripe
    // pattern (period 2 × width) appears to slide.
    animationOffset_ = 2 * stripeWidth_ - 1 < animationOffset_ ? 0 : animationOffset_ + 1;
    const double fraction = filledFraction();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBezel(painter);
    // A near-zero fraction paints only the track.
    if (std::fabs(fraction) < 0.00001) {
        return;
    }
    // For a width of 200, an inset of 1 and a fraction of 0.25, the bar is 0.25 × 198 = 49.5 wide.
    const QRectF bar(inset_, inset_, fraction * (width() - 2 * inset_), height() - 2 * inset_);
    drawBarBase(painter, bar);
    drawBarStripes(painter, bar);
    drawBarShadow(painter, bar);
}

void XAProgressIndicator::drawBezel(QPainter &painter) {
    painter.fillPath(XARoundedRectPath(QRectF(0, 0, width(), height()), cornerRadius_), barColor_);
}

void XAProgressIndicator::drawBarBase(QPainter &painter, const QRectF &bar) {
    painter.fillPath(XARoundedRectPath(bar, cornerRadius_),
                     XAVerticalGradient(bar, topBarBaseColor_, bottomBarBaseColor_));
}

void XAProgressIndicator::drawBarStripes(QPainter &painter, const QRectF &bar) {
    const double w = stripeWidth_, s = stripeSkew_, i = inset_, h = bar.height();
    // Two extra stripes, plus the loop's inclusive bound, cover the first stripe starting one
    // period left of zero and the skew. For a bar 100 wide with width 10, that is 100 / 20 + 2 =
    // 7, so 8 stripes are drawn.
    const auto count = static_cast<unsigned>(bar.width() / (2 * w)) + 2;
    QPainterPath stripes;
    for (unsigned k = 0; k <= count; ++k) {
        const double x = k * 2 * w + animationOffset_ - 2 * w;
        // Each stripe is a parallelogram w wide, whose bottom edge is shifted left by the skew.
        QPolygonF stripe({{x, i}, {x + w, i}, {x + w - s, i + h}, {x - s, i + h}, {x, i}});
        stripes.addPolygon(stripe);
        stripes.closeSubpath();
    }
    // The clip stays for the shadow line too.
    painter.setClipPath(XARoundedRectPath(bar, cornerRadius_), Qt::IntersectClip);
    painter.fillPath(stripes, XAVerticalGradient(bar, topStripeColor_, bottomStripeColor_));
}

void XAProgressIndicator::drawBarShadow(QPainter &painter, const QRectF &bar) {
    // A one-pixel line along the bar's top edge, clipped to the bar by the clip set while drawing
    // the stripes.
    painter.setPen(QPen(shadowColor_, 1));
    painter.drawLine(QPointF(0, inset_), QPointF(bar.width(), inset_));
}
