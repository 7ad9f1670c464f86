/*
 * Paints its text cut at the right with an ellipsis to fit the contents width and answers tool-tip
 * events with the whole text while it is cut; a minimum width of zero lets layouts shrink it
 * freely.
 */
#include "app/controls/XAElidingLabel.h"

#include "app/controls/XAQtConversions.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

XAElidingLabel::XAElidingLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QSize XAElidingLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

// Compares the elided string with the whole text, so it follows every resize.
bool XAElidingLabel::isElided() const { return shownText() != text(); }

QString XAElidingLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool XAElidingLabel::event(QEvent *event) {
    // A tool tip set on the label takes precedence; only without one does the whole text serve as
    // tip.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty()) {
        return QLabel::event(event);
    }
    if (isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), XAPlainTextToolTip(text()), this);
    } else {
        // Hides a tip left from a narrower width once the text fits.
        QToolTip::hideText();
    }
    return true;
}

void XAElidingLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
