/*
 * Paints header sections as bars with a border line along the bottom, a separator on the right and
 * a light title, tinting the section the mouse holds down. The mouse handlers record the pressed
 * section between press and release, and paintSection passes that record to the drawing as its
 * highlighted flag.
 */
#include "app/controls/XATableHeaderView.h"

#include "app/controls/XAButtonCell.h"

#include <QMouseEvent>
#include <QPainter>

XATableHeaderView::XATableHeaderView(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent) {
    setSectionsClickable(true);
}

void XATableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    xa_drawSection(painter, rect, logicalIndex, logicalIndex == pressedSection_);
}

void XATableHeaderView::xa_drawSection(QPainter *painter, const QRect &rect, int logicalIndex, bool highlighted) const {
    const QColor border = XAWhite(0.3);
    const QRectF frame = rect;
    painter->save();
    painter->fillRect(frame, border);
    // The border's last row of pixels stays as the line along the header's bottom.
    const QRectF inner(frame.x(), frame.y(), frame.width(), frame.height() - 1);
    // Dark enough for the light title to read at 4.5:1 or more.
    painter->fillRect(inner, XAVerticalGradient(inner, XAWhite(0.36), XAWhite(0.3)));
    // A one-pixel separator at the section's right edge, inset 3 from the top and bottom.
    painter->fillRect(QRectF(frame.x() + frame.width() - 1, frame.y() + 3, 1, frame.height() - 6), border);
    if (highlighted) {
        // A translucent overlay over the whole section, border included, marks the pressed one.
        painter->fillRect(frame, XAWhite(0.0, 0.1));
    }
    painter->setPen(XAWhite(0.9));
    // Without a model the section keeps its background but shows no title.
    const QString title = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(inner.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->restore();
}

void XATableHeaderView::mousePressEvent(QMouseEvent *event) {
    // logicalIndexAt gives -1 for a press outside every section, and then no section is tinted.
    pressedSection_ = logicalIndexAt(event->position().toPoint());
    viewport()->update();
    QHeaderView::mousePressEvent(event);
}

void XATableHeaderView::mouseReleaseEvent(QMouseEvent *event) {
    // Cleared wherever the release happens, so the tint never outlives the press.
    pressedSection_ = -1;
    viewport()->update();
    QHeaderView::mouseReleaseEvent(event);
}
