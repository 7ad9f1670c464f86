#pragma once

// The keyboard focus ring: once the keyboard has moved the focus in a window (Tab, Shift+Tab, a shortcut), the
// control that has the focus is outlined in blue, so that a keyboard user sees where it is; a window only clicked in
// shows no ring, as the pointer shows where its user works. Controls that draw their own bezel draw the ring inside
// it; views that draw no bezel (tables, text views, web views) get the ring drawn over them.

#include <QColor>

class QPainter;
class QPainterPath;
class QWidget;

// The ring's colour: a light blue that stands out on the dark and the light look alike.
QColor xa_focusRingColor();
// Whether the widget (or its focus proxy) has the focus and the keyboard put it there.
bool xa_showsFocusRing(const QWidget *widget);
// Draws the ring along the inside of the outline.
void xa_drawFocusRing(QPainter &painter, const QPainterPath &outline);
// Draws the ring around the view's edges, over whatever it shows, while the view or a widget inside it has the focus;
// the corners are rounded by the radius, at most half the view's height.
void xa_showFocusRingOver(QWidget *view, double cornerRadius = 0);
// Makes the ring over the view (drawn by xa_showFocusRingOver) show whenever the view has the focus, a click's focus
// too: for a list whose keys act on the row the click chose.
void xa_showFocusRingOverAfterClicksToo(QWidget *view);
