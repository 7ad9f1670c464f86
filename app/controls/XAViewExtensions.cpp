/*
 * Helpers for Qt widgets: centring a window on another, a grey bold placeholder label kept centred
 * over a view, a shadowed title label, a focus test that looks at modal dialogs, breadth-first
 * walks and replacement of child widgets, and opacity fades. The placeholder is found again by its
 * object name rather than a stored pointer, so adding, reading and clearing it all go through that
 * name. Fades install a fresh opacity effect and drop it when the animation ends.
 */
#include "app/controls/XAViewExtensions.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPropertyAnimation>
#include <QWidget>

#include <deque>

namespace {

// xa_placeholderLabel finds a view's placeholder by this name, and xa_addPlaceholderLabelWithText
// reuses a label found by it instead of adding a second one.
QString placeholderObjectName() { return QStringLiteral("xa_placeholder_%1").arg(XAPlaceholderLabelTag); }

// A placeholder stays centred on its view whenever the view is resized.
class XAPlaceholderLabel : public QLabel {
public:
    // The label filters its own parent's events, so it is re-centred on each resize of the view it
    // covers.
    explicit XAPlaceholderLabel(QWidget *view) : QLabel(view) { view->installEventFilter(this); }

    void centre() {
        adjustSize();
        // Integer halves of the difference: a view 100 wide with a label 140 wide gives x = -20.
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    }

protected:
    // Only the parent's resize is acted on; returning false lets every event go on to the view.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            centre();
        }
        return false;
    }
};

} // namespace

void xa_centerOnWindow(QWidget *window, const QWidget *other) {
    const QRect otherFrame = other ? other->frameGeometry() : QRect(0, 0, 0, 0);
    QSize ownFrame = window->frameGeometry().size();
    if (!window->isVisible() && other) {
        // A window not shown yet has no frame: take the other window's frame margins.
        ownFrame = window->size() + (other->frameGeometry().size() - other->geometry().size());
    }
    // Frame is centred on frame: another window at x 100 and 800 wide, with an own frame 400 wide,
    // gives x = 100 + 200 = 300.
    const int x = otherFrame.x() + (otherFrame.width() - ownFrame.width()) / 2;
    const int y = otherFrame.y() + (otherFrame.height() - ownFrame.height()) / 2;
    window->move(x, y);
}

QLabel *xa_placeholderLabel(const QWidget *view) { return view->findChild<QLabel *>(placeholderObjectName()); }

QLabel *xa_addPlaceholderLabelWithText(QWidget *view, const std::optional<QString> &text) {
    auto *label = static_cast<XAPlaceholderLabel *>(xa_placeholderLabel(view));
    if (!label) {
        label = new XAPlaceholderLabel(view);
        label->setObjectName(placeholderObjectName());
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(13);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150); background: transparent;"));
    }
    // No text leaves an empty label shown; centre runs after the text change because its
    // adjustSize sizes the label to the new text.
    label->setText(text.value_or(QString()));
    label->centre();
    label->show();
    label->raise();
    return label;
}

void xa_clearPlaceholderLabel(QWidget *view) {
    if (QLabel *label = xa_placeholderLabel(view)) {
        label->hide();
        label->deleteLater();
        label->setObjectName(QString()); // so that a new label may be added before this one is gone
    }
}

void xa_setTitle(QLabel *label, const std::optional<QString> &title, const std::optional<QColor> &color,
                 const QColor &shadowColor) {
    label->setTextFormat(Qt::PlainText); // titles are names, of projects among others
    label->setText(title.value_or(QString()));
    if (color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *color);
        label->setPalette(palette);
    }
    // Each call makes a new effect; setGraphicsEffect deletes any effect the label had before.
    auto *shadow = new QGraphicsDropShadowEffect(label);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(0.5);
    shadow->setColor(shadowColor);
    label->setGraphicsEffect(shadow);
}

namespace {

QList<QWidget *> childWidgets(const QWidget *view) { return view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }

bool hasWindowModalDialogOn(const QWidget *window) {
    for (const QDialog *dialog : window->findChildren<QDialog *>()) {
        // findChildren searches all descendants; a dialog counts only when it is shown,
        // window-modal and a window of its own rather than a widget inside this one.
        if (dialog->isVisible() && dialog->windowModality() == Qt::WindowModal && dialog->window() != window) {
            return true;
        }
    }
    return false;
}

void fade(QWidget *view, double seconds, double from, double to) {
    auto *effect = new QGraphicsOpacityEffect(view);
    view->setGraphicsEffect(effect);
    effect->setOpacity(from);
    view->show();
    // The animation is parented to the widget and deletes itself when stopped, so nothing else has
    // to keep it.
    auto *animation = new QPropertyAnimation(effect, "opacity", view);
    animation->setDuration(static_cast<int>(seconds * 1000));
    animation->setStartValue(from);
    animation->setEndValue(to);
    // A fade to 0 hides the widget at the end; either way the effect is dropped so the widget no
    // longer draws through it.
    QObject::connect(animation, &QPropertyAnimation::finished, view, [view, to] {
        if (to == 0.0) {
            view->hide();
        }
        view->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

bool xa_isFocused(const QWidget *view) {
    const QWidget *window = view->window();
    // The focus widget must be this view and no window-modal dialog may sit on its window; then
    // the window must be active or be the active modal widget.
    if (QApplication::focusWidget() != view || hasWindowModalDialogOn(window)) {
        return false;
    }
    return window->isActiveWindow() || window == QApplication::activeModalWidget();
}

void xa_bringSubviewToFront(QWidget *view, QWidget *subview) {
    if (subview->parentWidget() == view) {
        subview->raise();
    }
}

void xa_recurseSubviewsWithBlock(const QWidget *view, const std::function<void(QWidget *, bool &)> &block) {
    std::deque<QWidget *> queue;
    // The view itself is not visited; its direct children start the queue, so widgets are visited
    // level by level.
    for (QWidget *child : childWidgets(view)) {
        queue.push_back(child);
    }
    bool stop = false;
    while (!queue.empty()) {
        QWidget *next = queue.front();
        queue.pop_front();
        block(next, stop);
        // Setting stop ends the walk at once, before the current widget's children are queued;
        // children are read after the block runs, so ones it adds or removes count.
        if (stop) {
            return;
        }
        for (QWidget *child : childWidgets(next)) {
            queue.push_back(child);
        }
    }
}

QWidget *xa_subviewAtIndex(const QWidget *view, qsizetype index) {
    const QList<QWidget *> children = childWidgets(view);
    // Index in findChildren order over direct children; an index out of range, negative included,
    // gives null.
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

void xa_removeAllSubviews(QWidget *view) { qDeleteAll(childWidgets(view)); }

void xa_replaceFirstSubviewWithView(QWidget *view, QWidget *replacement) {
    QWidget *first = xa_subviewAtIndex(view, 0);
    if (!first) {
        replacement->setParent(view);
        replacement->show();
        return;
    }
    if (QLayout *layout = view->layout(); layout && layout->indexOf(first) >= 0) {
        // replaceWidget hands back the layout item that held first; only that item is deleted
        // here, and first itself below.
        delete layout->replaceWidget(first, replacement);
    } else {
        replacement->setParent(view);
        // Outside a layout the replacement takes first's place by copying its geometry.
        replacement->setGeometry(first->geometry());
    }
    // Stacked just under first, so once first is deleted the replacement holds its place in the
    // z-order among its siblings.
    replacement->stackUnder(first);
    replacement->show();
    delete first;
}

void xa_fadeInWithDuration(QWidget *view, double seconds) { fade(view, seconds, 0.0, 1.0); }

void xa_fadeOutWithDuration(QWidget *view, double seconds) { fade(view, seconds, 1.0, 0.0); }
