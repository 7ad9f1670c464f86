/*
 * Implements the window: a dialog whose content sits in a stacked layout, with a close action on
 * Ctrl+W and the platform's other close keys. Closing asks the controller's windowShouldClose, and
 * every close ends in closeEvent, which posts the will-close notification. While that runs,
 * closing_ sends reject() straight to QDialog so the controller is not asked twice. showEvent
 * takes the saved size, bounded by the screen, and records the shown size; hideEvent saves the
 * size only when it has changed since.
 */
#include "app/shell/XAWindow.h"

#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAWindowController.h"

#include "core/XAUserDefaults.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShowEvent>
#include <QStackedLayout>

XAWindow::XAWindow(XAWindowController *controller, QWidget *parent)
    : QDialog(parent), controller_(controller), contentLayout_(new QStackedLayout(this)) {
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    setContentView(new QWidget(this));
    closeAction_ = new QAction(QStringLiteral("Close"), this);
    closeAction_->setShortcuts(closeShortcuts());
    // WindowShortcut lets the shortcut fire from any widget inside this window, including a
    // focused field of its content, but never from another window.
    closeAction_->setShortcutContext(Qt::WindowShortcut);
    connect(closeAction_, &QAction::triggered, this, [this] { performClose(); });
    addAction(closeAction_);
}

QList<QKeySequence> XAWindow::closeShortcuts() {
    // Ctrl+W is removed wherever the platform's list has it and then put first, so it appears once
    // and comes first; for example [Ctrl+F4, Ctrl+W] becomes [Ctrl+W, Ctrl+F4].
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence controlW(Qt::CTRL | Qt::Key_W);
    keys.removeAll(controlW);
    keys.prepend(controlW);
    return keys;
}

QWidget *XAWindow::contentView() const { return contentLayout_->currentWidget(); }

void XAWindow::setContentView(QWidget *view) {
    if (contentLayout_->indexOf(view) < 0) {
        contentLayout_->addWidget(view);
    }
    contentLayout_->setCurrentWidget(view);
}

void XAWindow::reject() {
    // QDialog::closeEvent calls reject(), so while closing_ is set (or the window is already
    // hidden) the call goes straight to QDialog and the close completes without asking the
    // controller.
    if (closing_ || !isVisible()) {
        QDialog::reject();
        return;
    }
    if (closesOnEscape_) {
        performClose();
    }
}

void XAWindow::performClose() {
    if (!isVisible() || (controller_ && !controller_->windowShouldClose())) {
        return;
    }
    // The user's close goes through closeEvent, so that whoever watches the window learns that it closed (the start
    // window's close ends the application; a dialog's plain hiding would leave it running unseen).
    close();
}

void XAWindow::closeEvent(QCloseEvent *event) {
    // Only spontaneous closes, such as the title bar's button, ask here; a close() from
    // performClose has already asked.
    if (controller_ && event->spontaneous() && !controller_->windowShouldClose()) {
        event->ignore();
        return;
    }
    XANotificationCenter::defaultCenter().post({XAWindowWillCloseNotificationName, this, {}});
    // The dialog's own close goes through reject(), which must not ask again.
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}

namespace {

std::string sizeKey(const QString &autosaveName) { return "WindowSize " + autosaveName.toStdString(); }

} // namespace

std::optional<QSize> XAWindow::savedSize() const {
    if (frameAutosaveName_.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<XAValue> saved = XAUserDefaults::standard().objectForKey(sizeKey(frameAutosaveName_));
    const XAValue::Array *pair = saved ? saved->array() : nullptr;
    // Anything other than an array of exactly two integers, including a missing key, counts as no
    // saved size.
    if (!pair || pair->size() != 2 || !(*pair)[0].integer() || !(*pair)[1].integer()) {
        return std::nullopt;
    }
    const QSize size(int(*(*pair)[0].integer()), int(*(*pair)[1].integer()));
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

void XAWindow::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        QSize size = savedSize().value_or(this->size());
        if (const QScreen *shownOn = screen()) {
            size = size.boundedTo(shownOn->availableGeometry().size());
        }
        // Bounded first, then expanded: saved 3000x200 on a 1920x1040 free area with a 400x300
        // minimum gives 1920x200, then 1920x300.
        resize(size.expandedTo(minimumSize()));
        shownSize_ = this->size();
    }
    QDialog::showEvent(event);
}

void XAWindow::hideEvent(QHideEvent *event) {
    // shownSize_ stays invalid until the first non-spontaneous show, and only a changed size is
    // written, so a window the user never resized saves nothing.
    if (!event->spontaneous() && !frameAutosaveName_.isEmpty() && shownSize_.isValid() && size() != shownSize_) {
        XAUserDefaults::standard().setObject(
            sizeKey(frameAutosaveName_),
            XAValue(XAValue::Array{XAValue(std::int64_t(width())), XAValue(std::int64_t(height()))}));
    }
    QDialog::hideEvent(event);
}

void XAWindow::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        XANotificationCenter::defaultCenter().post({XAWindowDidBecomeMainNotificationName, this, {}});
    }
}
