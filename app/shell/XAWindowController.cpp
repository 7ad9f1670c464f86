/*
 * Implements the window controller. It creates its window on first use and builds the hidden
 * loading view in windowDidLoad, which subclasses extend. The loading UI swaps the window's
 * content for the loading view and remembers the real content and its focus widget; hideLoadingUI
 * puts both back. showWindow centres a window without autosave name on the latest visible primary
 * window, which a process-wide provider supplies. As a sheet, the window is window-modal in its
 * parent, and its finish callback holds a shared reference to the controller until it has run
 * once.
 */
#include "app/shell/XAWindowController.h"

#include "app/controls/XAProgressIndicator.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/controls/XAViewExtensions.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include <chrono>

namespace {

// Function-local static, so the provider exists on first use whatever the order of static
// initialisation; while it is empty, nothing is centred.
std::function<XAWindowController *()> &latestVisiblePrimaryWindowProvider() {
    static std::function<XAWindowController *()> provider;
    return provider;
}

double secondsSinceReferenceDate() {
    constexpr double kReferenceDateUnixSeconds = 978307200.0; // 1 January 2001 UTC
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count() - kReferenceDateUnixSeconds;
}

void setTextColor(QLabel *label, const QColor &color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

XAWindowController::XAWindowController() = default;

XAWindowController::~XAWindowController() { delete window_.data(); }

void XAWindowController::setLatestVisiblePrimaryWindowProvider(std::function<XAWindowController *()> provider) {
    latestVisiblePrimaryWindowProvider() = std::move(provider);
}

// window_ is assigned before windowDidLoad runs, so the window() calls that subclasses make there
// return it instead of creating another window.
XAWindow *XAWindowController::window() {
    if (!window_) {
        window_ = new XAWindow(this);
        windowDidLoad();
    }
    return window_;
}

void XAWindowController::windowDidLoad() { buildLoadingView(); }

void XAWindowController::buildLoadingView() {
    loadingView_ = new QWidget(window_);
    auto *layout = new QVBoxLayout(loadingView_);
    loadingViewTextField_ = xa_plainLabel(QString(), loadingView_);
    loadingViewSubtitleTextField_ = xa_plainLabel(QString(), loadingView_);
    loadingViewProgressIndicator_ = new XAProgressIndicator(loadingView_);
    for (QLabel *label : {loadingViewTextField_.data(), loadingViewSubtitleTextField_.data()}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText); // progress messages name files of the project
    }
    QFont font = loadingViewTextField_->font();
    font.setPointSize(15);
    loadingViewTextField_->setFont(font);
    loadingViewProgressIndicator_->setFixedSize(220, 12);
    loadingViewProgressIndicator_->setIndeterminate(true);
    loadingViewProgressIndicator_->setXa_colorScheme(1);
    loadingViewProgressIndicator_->setXa_cornerRadius(3.0);
    layout->addStretch();
    layout->addWidget(loadingViewTextField_);
    layout->addWidget(loadingViewSubtitleTextField_);
    layout->addWidget(loadingViewProgressIndicator_, 0, Qt::AlignHCenter);
    layout->addStretch();
    loadingView_->hide();
}

void XAWindowController::showWindow(const void *) {
    XAWindow *ownWindow = window();
    // Only windows without an autosave name are centred, and only over another controller's window
    // that is already loaded, so centring never creates a window.
    if (ownWindow->frameAutosaveName().isEmpty() && latestVisiblePrimaryWindowProvider()) {
        XAWindowController *latest = latestVisiblePrimaryWindowProvider()();
        if (latest && latest != this && latest->isWindowLoaded()) {
            xa_centerOnWindow(ownWindow, latest->window());
        }
    }
    ownWindow->show();
    ownWindow->raise();
    ownWindow->activateWindow();
    lastShownTimestamp_ = secondsSinceReferenceDate();
    // From here on the loading UI saves the widget that actually has focus instead of the initial
    // first responder.
    initialFirstResponderHasBeenSet_ = true;
}

bool XAWindowController::isShowingLoadingUI() const {
    return window_ && loadingView_ && window_->contentView() == loadingView_;
}

void XAWindowController::showLoadingUIWithMessage(const std::optional<QString> &message,
                                                  const std::optional<QString> &subtitle) {
    XAWindow *ownWindow = window();
    // The texts are updated even when the loading view already shows, so a repeated call only
    // changes the message; an absent message clears its label.
    loadingViewProgressIndicator_->startAnimation();
    loadingViewTextField_->setText(message.value_or(QString()));
    loadingViewSubtitleTextField_->setText(subtitle.value_or(QString()));
    // Without this early return, a second call would save the loading view itself as the real
    // content.
    if (isShowingLoadingUI()) {
        return;
    }
    actualContentView_ = ownWindow->contentView();
    // Before the first show nothing has focus yet, so the window's initial first responder is what
    // gets focus back.
    actualContentViewFirstResponder_ =
        initialFirstResponderHasBeenSet_ ? ownWindow->focusWidget() : ownWindow->initialFirstResponder();
    ownWindow->setContentView(loadingView_);
}

void XAWindowController::hideLoadingUI() {
    if (loadingViewProgressIndicator_) {
        loadingViewProgressIndicator_->stopAnimation();
    }
    if (!isShowingLoadingUI()) {
        return;
    }
    // A null saved view or focus widget is skipped, and both are cleared afterwards so that a
    // later loading UI saves fresh ones.
    if (actualContentView_) {
        window_->setContentView(actualContentView_);
    }
    if (actualContentViewFirstResponder_) {
        actualContentViewFirstResponder_->setFocus();
    }
    actualContentView_.clear();
    actualContentViewFirstResponder_.clear();
}

void XAWindowController::xa_adoptDarkWindowStyle() {
    XAWindow *ownWindow = window();
    QPalette palette = ownWindow->palette();
    palette.setColor(QPalette::Window, xa_darkContentBackgroundColor());
    // Labels without a colour of their own (titles, counts, footers) read light on the dark background.
    palette.setColor(QPalette::WindowText, XAQColor(XAColor::white(0.8)));
    ownWindow->setPalette(palette);
    ownWindow->setAutoFillBackground(true);
    setTextColor(loadingViewTextField_, XAQColor(XAColor::white(0.8)));
    setTextColor(loadingViewSubtitleTextField_, XAQColor(XAColor::white(0.7)));
}

void XAWindowController::xa_showModalInParent(QWidget *parent, SheetCallback callback) {
    XAWindow *sheet = window();
    // Qt::Sheet alone: it is a dialog type already, and "Dialog | Sheet" is Qt::Drawer, which X11 window managers
    // are told is a utility palette with save-under rather than a dialog of its parent.
    sheet->setParent(parent, Qt::Sheet);
    sheet->setWindowModality(Qt::WindowModal);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // shared_from_this needs the controller to be owned by a shared_ptr already; self keeps it
    // alive while the sheet is open, even if its owner lets go.
    std::shared_ptr<XAWindowController> self = shared_from_this();
    *connection = connect(sheet, &QDialog::finished, this, [self, callback, connection](int returnCode) {
        // Once only: dropping the connection also drops the reference that kept the controller alive.
        disconnect(*connection);
        // The empty closure only carries a copy of self into a call dispatched a second later, so
        // a reference to the controller is still held after this slot returns.
        XADispatchToMainAfter(1.0, [self] {});
        if (callback) {
            callback(self.get(), returnCode);
        }
    });
    sheet->open();
}

// done() hides the window and emits finished with the code, which runs the callback connected in
// xa_showModalInParent.
void XAWindowController::xa_endSelfSheetWithReturnCode(int returnCode) { window()->done(returnCode); }
