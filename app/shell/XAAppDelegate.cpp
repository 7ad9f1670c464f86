/*
 * Drives the desktop application's life: it builds the start window, the optional project window
 * and the auxiliary windows, wires every menu item to its action, and keeps opening projects and
 * installing the command-line tools disabled until the start window's initialisation reports back.
 * Project open requests from the dialog, the start window's notification or the platform all pass
 * through openProjectAtPath, which parks the path while the interface is disabled and asks the
 * shown project before replacing it. Quitting goes through terminate(), which asks the project
 * window, may wait for its answer, and then stops registered processes before running the quit
 * handler. A process-wide pointer to the current delegate lets free functions and window
 * controllers reach it.
 */
#include "app/shell/XAAppDelegate.h"

#include "app/config/XADocumentWindows.h"
#include "app/config/XAPreferencesWindowController.h"
#include "app/controls/XAAlerts.h"
#include "app/integrations/XAAboutWindowController.h"
#include "app/integrations/XABackendSettings.h"
#include "app/integrations/XACLIInstallWindowController.h"
#include "app/integrations/XACrashReporter.h"
#include "app/integrations/XAURLOpener.h"
#include "app/integrations/XAUpdater.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XAMenuUpdatingDelegate.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAOpenProjectDialog.h"
#include "app/shell/XAProjectWindow.h"
#include "app/shell/XAWindow.h"
#include "core/XAAppVersion.h"
#include "core/XALaunchMode.h"
#include "core/XAPaths.h"
#include "core/XAProcessRegistry.h"
#include "core/XAURLEncoding.h"
#include "core/XAUserDefaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace {

// The delegate that current() returns; set by each constructor and cleared only by the destructor
// of the delegate still registered, so destroying an older delegate leaves a newer one in place.
XAAppDelegate *gCurrentDelegate = nullptr;

} // namespace

// The default quit handler ends the Qt event loop; setQuitHandler replaces it.
XAAppDelegate::XAAppDelegate(XAProjectList *recentProjects)
    : recentProjects_(recentProjects), quitHandler_([] { QCoreApplication::quit(); }) {
    gCurrentDelegate = this;
    // Window controllers ask this provider which primary window is frontmost; the destructor
    // removes it together with the global pointer.
    XAWindowController::setLatestVisiblePrimaryWindowProvider(
        [this] { return latestVisiblePrimaryWindowController(); });
    connectMenuActions();
}

XAAppDelegate::~XAAppDelegate() {
    // Each id in observers_ came from registerObservers; removing them keeps notifications from
    // reaching a destroyed delegate.
    for (std::uint64_t observer : observers_) {
        XANotificationCenter::defaultCenter().removeObserver(observer);
    }
    if (gCurrentDelegate == this) {
        gCurrentDelegate = nullptr;
        XAWindowController::setLatestVisiblePrimaryWindowProvider(nullptr);
    }
}

XAAppDelegate *XAAppDelegate::current() { return gCurrentDelegate; }

// Without a delegate there is no project window to ask, so the application quits at once.
void XAApplicationTerminate() {
    if (XAAppDelegate *delegate = XAAppDelegate::current()) {
        delegate->terminate();
    } else {
        QCoreApplication::quit();
    }
}

void XAAppDelegate::connectMenuActions() {
    connect(mainMenu_.openDocumentAction(), &QAction::triggered, this, [this] { openDocument(nullptr); });
    connect(mainMenu_.installCLIToolsAction(), &QAction::triggered, this, [this] { installCLITools(nullptr); });
    connect(mainMenu_.quitAction(), &QAction::triggered, this, [this] { terminate(); });
    connect(mainMenu_.closeAction(), &QAction::triggered, this, [] {
        // Only XAWindow windows know performClose; any other active window ignores Close.
        if (auto *window = dynamic_cast<XAWindow *>(QApplication::activeWindow())) {
            window->performClose();
        }
    });
    connect(mainMenu_.aboutAction(), &QAction::triggered, this, [this] { orderFrontAboutPanel(nullptr); });
    connect(mainMenu_.preferencesAction(), &QAction::triggered, this, [this] { showPreferences(nullptr); });
    connect(mainMenu_.checkForUpdatesAction(), &QAction::triggered, this, [this] { checkForUpdatesToApp(nullptr); });
    connect(mainMenu_.feedbackAction(), &QAction::triggered, this, [this] { sendFeedback(nullptr); });
    connect(mainMenu_.issueTrackerAction(), &QAction::triggered, this, [this] { navigateToIssueTracker(nullptr); });
    connect(mainMenu_.helpAction(), &QAction::triggered, this, [this] { showDocumentation(nullptr); });
    connect(mainMenu_.licenseAction(), &QAction::triggered, this, [this] { showLicenseAgreement(nullptr); });
    connectProjectWindowMenuActions();
    // An update check is offered only where an address for it is configured.
    connect(mainMenu_.fileMenu(), &QMenu::aboutToShow, this,
            [this] { mainMenu_.checkForUpdatesAction()->setVisible(XAUpdater::canCheckForUpdates()); });
    mainMenu_.checkForUpdatesAction()->setVisible(XAUpdater::canCheckForUpdates());
    connect(mainMenu_.helpMenu(), &QMenu::aboutToShow, this, [this] { updateHelpMenuItems(); });
    updateHelpMenuItems();
    // Leaves "Open" and "Install CLI tools" disabled from the start, since the interface counts as
    // enabled only after initialisation.
    setUserInterfaceEnabled(false);
}

// The items of "Project" and "Configuration" go to the project window, which tells when a menu opens which of them
// it can perform now.
void XAAppDelegate::connectProjectWindowMenuActions() {
    // Each pair maps a selector to its menu action; the lambda keeps the selector by value, so it
    // is still valid when the item fires later.
    for (const auto &[selector, action] : mainMenu_.projectWindowActions()) {
        connect(action, &QAction::triggered, this, [this, selector] {
            // projectVC_ is null when no factory was set, and the window may not perform every
            // selector, so a press is ignored in both cases.
            if (projectVC_ && projectVC_->respondsToSelector(selector)) {
                projectVC_->performAction(selector);
            }
        });
    }
    for (QMenu *menu : {mainMenu_.projectMenu(), mainMenu_.configurationMenu()}) {
        connect(menu, &QMenu::aboutToShow, this, [this] { validateProjectWindowMenuItems(); });
        // Only an open menu shows what the window can do now. Closed, every item's key is live and the window is asked
        // when it is pressed: an item disabled when the menu was last open must not keep its key dead.
        connect(menu, &QMenu::aboutToHide, this, [menu] {
            for (QAction *action : menu->actions()) {
                action->setEnabled(true);
            }
        });
    }
    // Items carrying kOptionKeyItemTag are shown only while the Option key is held.
    xa_makeItemsWithTagsVisibleOnlyWhenOptionKeyDepressed(mainMenu_.projectMenu(), {XAMainMenu::kOptionKeyItemTag});
}

void XAAppDelegate::validateProjectWindowMenuItems() {
    for (const auto &[selector, action] : mainMenu_.projectWindowActions()) {
        // Every project-window item is disabled when there is no project window.
        action->setEnabled(projectVC_ && projectVC_->respondsToSelector(selector));
    }
}

// ---- Launch ----

void XAAppDelegate::applicationDidFinishLaunching() {
    // Under unit tests nothing is built or shown; tests call the methods they need themselves.
    if (XAIsRunningUnitTests()) {
        return;
    }
    // Controllers come before the observers, because the observers are registered on the start
    // window controller and the project window's window.
    createControllers();
    setUserInterfaceEnabled(false);
    registerObservers();
    mainNaviVC_->showWindow(this);
    // The callback fires once initialisation ends, enables the interface if it succeeded and opens
    // any parked project.
    mainNaviVC_->initializeAppWithCallback([this] { initializationDidComplete(); });
    if (xa_debugFeaturesEnabled(XAUserDefaults::standard())) {
        enableDebugUI();
    }
    // Queued, so crash reports are offered on a later turn of the main loop, after the launch has
    // returned.
    XADispatchToMain([] { XACrashReporter::offerToSendCrashReportsIfAny(); });
}

void XAAppDelegate::createControllers() {
    // Without a factory the application has no project window, and every projectVC_ use below is
    // skipped.
    if (projectWindowFactory_) {
        projectVC_ = projectWindowFactory_();
    }
    mainNaviVC_ = std::make_shared<XAMainNaviWindowController>(recentProjects_);
    // The document windows build their windows and render their pages only when first shown.
    docsWindowController_ = std::make_shared<XAAppDocsWindowController>();
    eulaWindowController_ = std::make_shared<XAEULAWindowController>();
    mainMenu_.helpAction()->setVisible(true);
    mainMenu_.licenseAction()->setVisible(true);
    XAWindow *startWindow = mainNaviVC_->window();
    // The start window and the project window each get their own menu bar from the same
    // XAMainMenu, so both share one set of actions.
    startWindow->layout()->setMenuBar(mainMenu_.createMenuBar(startWindow, false));
    if (projectVC_) {
        XAWindow *projectWindow = projectVC_->windowController().window();
        projectWindow->layout()->setMenuBar(mainMenu_.createMenuBar(projectWindow));
    }
}

void XAAppDelegate::registerObservers() {
    XANotificationCenter &center = XANotificationCenter::defaultCenter();
    if (projectVC_) {
        observers_.push_back(center.addObserver(XAWindowWillCloseNotificationName,
                                                projectVC_->windowController().window(),
                                                [this](const XANotification &) { projectWindowWillClose(); }));
    }
    observers_.push_back(center.addObserver(
        XAOpenProjectNotificationName, mainNaviVC_.get(), [this](const XANotification &notification) {
            // path stays null when the notification has no project-path entry or its value yields
            // no string, and such a notification is ignored.
            const std::string *path = notification.userInfo.get(XAOpenProjectNotificationProjectPathKey)
                                          ? notification.userInfo.get(XAOpenProjectNotificationProjectPathKey)->string()
                                          : nullptr;
            if (path) {
                openProjectAtPath(*path); // kept for later while the interface is disabled
            }
        }));
    // Without a menu bar of its own the application ends with its start window.
    observers_.push_back(
        center.addObserver(XAWindowWillCloseNotificationName, mainNaviVC_->window(),
                           [this](const XANotification &) { QTimer::singleShot(0, this, [this] { terminate(); }); }));
}

void XAAppDelegate::initializationDidComplete() {
    // The interface is enabled only if initialisation succeeded; after a failure it stays
    // disabled.
    setUserInterfaceEnabled(XAGUIState::sharedGUIState().isInitialized());
    if (deferredProjectPathToOpen_) {
        // The path is copied and cleared before the call; if the interface is still disabled,
        // openProjectAtPath parks it again.
        const std::string path = *deferredProjectPathToOpen_;
        deferredProjectPathToOpen_.reset();
        openProjectAtPath(path);
    } else if (mainNaviVC_) {
        // The recent-projects table is loaded only when no project is about to be opened.
        mainNaviVC_->loadProjectReferencesAndUpdateTable();
    }
}

// ---- Opening projects and switching windows ----

void XAAppDelegate::openProjectAtPath(const std::string &path) {
    // Only one path is parked: a second request before initialisation replaces the first.
    if (!XAGUIState::sharedGUIState().isInitialized() || !uiEnabled_) {
        deferredProjectPathToOpen_ = path;
        return;
    }
    // A project opened over the one shown replaces it: the unsaved configuration is asked about first, as when the
    // window closes.
    if (isProjectWindowVisible() &&
        !projectVC_->closeProjectWithPossibleUserPromptAndCompletion([this, path](bool may) {
            if (may) {
                showProjectWindowWithProjectAtPath(path);
            }
        })) {
        return;
    }
    showProjectWindowWithProjectAtPath(path);
}

void XAAppDelegate::showProjectWindowWithProjectAtPath(const std::string &path) {
    // showProjectWindow does nothing while the interface is disabled, so the window opens the
    // project only when it can be shown.
    showProjectWindow();
    if (projectVC_) {
        projectVC_->openProject(path);
    }
}

bool XAAppDelegate::application_openFile(const std::string &path) {
    openProjectAtPath(path);
    return true;
}

void XAAppDelegate::application_openFiles(const std::vector<std::string> &paths) {
    if (!paths.empty()) {
        // There is one project window, so only the first path is opened and the others are
        // ignored.
        openProjectAtPath(paths.front());
    }
}

void XAAppDelegate::showProjectWindow() {
    if (!uiEnabled_ || !projectVC_) {
        return;
    }
    projectVC_->windowController().showWindow(this);
    if (mainNaviVC_ && mainNaviVC_->isWindowLoaded()) {
        mainNaviVC_->window()->hide();
    }
}

void XAAppDelegate::projectWindowWillClose() {
    // With the delegate as the timer's context, a delegate destroyed first (at quit) drops the step.
    QTimer::singleShot(50, this, [this] {
        // Not when another project was opened in its place.
        if (mainNaviVC_ && !isProjectWindowVisible()) {
            mainNaviVC_->showWindow(this);
        }
    });
}

bool XAAppDelegate::isProjectWindowVisible() const {
    // The window is queried only once its controller has loaded it, so the check never forces a
    // window into existence.
    return projectVC_ && projectVC_->windowController().isWindowLoaded() &&
           projectVC_->windowController().window()->isVisible();
}

// Prefers a visible project window, then a visible start window; if both are hidden, the one shown
// more recently, e.g. project shown at 5 and start at 3 gives the project; equal timestamps give
// the start window; otherwise whichever exists.
XAWindowController *XAAppDelegate::latestVisiblePrimaryWindowController() const {
    XAWindowController *project = projectVC_ ? &projectVC_->windowController() : nullptr;
    XAWindowController *start = mainNaviVC_.get();
    auto isVisible = [](XAWindowController *controller) {
        return controller && controller->isWindowLoaded() && controller->window()->isVisible();
    };
    if (isVisible(project)) {
        return project;
    }
    if (isVisible(start)) {
        return start;
    }
    if (project && start) {
        return project->lastShownTimestamp() > start->lastShownTimestamp() ? project : start;
    }
    return start ? start : project;
}

void XAAppDelegate::setUserInterfaceEnabled(bool enabled) {
    // The flag is stored first because respondsToSelector reads it to enable the two actions.
    uiEnabled_ = enabled;
    mainMenu_.openDocumentAction()->setEnabled(respondsToSelector("openDocument:"));
    mainMenu_.installCLIToolsAction()->setEnabled(respondsToSelector("installCLITools:"));
}

// ---- Menu actions ----

bool XAAppDelegate::respondsToSelector(const std::string &selector) const {
    if (selector == "openDocument:" || selector == "installCLITools:") {
        return uiEnabled_;
    }
    return true;
}

void XAAppDelegate::openDocument(const void *) {
    if (!uiEnabled_) {
        return;
    }
    // At most one open dialog: if it is already visible, it is brought to the front instead of
    // opening another.
    if (openProjectPanel_ && openProjectPanel_->isVisible()) {
        openProjectPanel_->raise();
        openProjectPanel_->activateWindow();
        return;
    }
    if (!openProjectPanel_) {
        // QPointer turns null if the dialog is deleted, and a new one is then made here; a chosen
        // path goes through openProjectAtPath like any other request.
        openProjectPanel_ =
            new XAOpenProjectDialog(nullptr, [this](const std::string &path) { openProjectAtPath(path); });
    }
    openProjectPanel_->open();
}

void XAAppDelegate::installCLITools(const void *sender) {
    if (uiEnabled_) {
        cliInstallVC()->showWindow(sender);
    }
}

// The auxiliary windows are made on first use and kept for the life of the application.
XAAboutWindowController *XAAppDelegate::aboutVC() {
    if (!aboutVC_) {
        aboutVC_ = std::make_shared<XAAboutWindowController>();
    }
    return aboutVC_.get();
}

XAPreferencesWindowController *XAAppDelegate::preferencesVC() {
    if (!preferencesVC_) {
        preferencesVC_ = std::make_shared<XAPreferencesWindowController>();
    }
    return preferencesVC_.get();
}

XACLIInstallWindowController *XAAppDelegate::cliInstallVC() {
    if (!cliInstallVC_) {
        cliInstallVC_ = std::make_shared<XACLIInstallWindowController>();
    }
    return cliInstallVC_.get();
}

void XAAppDelegate::orderFrontAboutPanel(const void *sender) { aboutVC()->showWindow(sender); }

void XAAppDelegate::showPreferences(const void *sender) { preferencesVC()->showWindow(sender); }

void XAAppDelegate::checkForUpdatesToApp(const void *) {
    XAUpdater::sharedUpdater().checkForUpdates([](const XAUpdateCheckResult &result) {
        // Converted before the check; it is empty when no version came back, and only the
        // update-available branch uses it.
        const QString newest = QString::fromStdString(result.newestVersion.value_or(""));
        // A result without a newest version counts as a failed check, and its error message is
        // shown.
        if (!result.newestVersion) {
            xa_showOKTitle(QStringLiteral("Update check failed"), QString::fromStdString(result.error.message));
        } else if (result.updateAvailable) {
            xa_showOKTitle(
                QStringLiteral("A new version is available"),
                QStringLiteral("%1 %2 is available; you have %3.")
                    .arg(QString::fromUtf8(XAApplicationName), newest, QString::fromStdString(xa_version())));
        } else {
            xa_showOKTitle(QStringLiteral("You're up to date"),
                           QStringLiteral("%1 %2 is the newest version.")
                               .arg(QString::fromUtf8(XAApplicationName), QString::fromStdString(xa_version())));
        }
    });
}

void XAAppDelegate::sendFeedback(const void *) {
    const std::optional<std::string> address = xa_feedbackEmailAddress();
    if (!address) {
        xa_showOKTitle(QStringLiteral("No feedback address"), QStringLiteral("No address for feedback is configured."));
        return;
    }
    const QString message = QStringLiteral("The default email application will be opened for sending an email message "
                                           "to the following address:\n\n%1")
                                .arg(QString::fromStdString(*address));
    XAAlertPresenter::shared().present(
        {QStringLiteral("Send feedback email"),
         message,
         XAAlertStyle::Informational,
         {QStringLiteral("Send"), QStringLiteral("Cancel")}},
        nullptr, [address = *address](const XAAlert &, int response) {
            if (response != XAAlertFirstButtonReturn) {
                return;
            }
            // Each variable part is URL-encoded, and the fixed text already has its spaces written
            // as %20, giving a subject such as "<name> Feedback (version <version>)".
            const std::string url = "mailto:" + xa_URLEncoded(address) +
                                    "?subject=" + xa_URLEncoded(XAApplicationName) + "%20Feedback%20(version%20" +
                                    xa_URLEncoded(xa_version()) + ")";
            // A false reply means no handler for mailto: started, so the address is shown for the
            // user to write to by hand.
            if (!XAURLOpener::shared().openURL(QUrl(QString::fromStdString(url)))) {
                xa_showOKTitle(QStringLiteral("Could not start an email application"),
                               QStringLiteral("No email application could be started for mailto: addresses. Choose "
                                              "one in your desktop's default applications, or write to %1 yourself.")
                                   .arg(QString::fromStdString(address)));
            }
        });
}

void XAAppDelegate::navigateToIssueTracker(const void *) {
    const std::optional<std::string> address = xa_issueTrackerAddress();
    if (!address) {
        xa_showOKTitle(QStringLiteral("No issue tracker"), QStringLiteral("No issue tracker address is configured."));
        return;
    }
    // A false reply means no browser started, so the address is shown for the user to open by
    // hand.
    if (!XAURLOpener::shared().openURL(QUrl(QString::fromStdString(*address)))) {
        xa_showOKTitle(QStringLiteral("Could not start a web browser"),
                       QStringLiteral("No web browser could be started to show the issue tracker. Choose a default "
                                      "web browser in your desktop's settings (or with xdg-settings), or open %1 "
                                      "yourself.")
                           .arg(QString::fromStdString(*address)));
    }
}

// Feedback and the issue tracker are offered only where an address for them is configured.
void XAAppDelegate::updateHelpMenuItems() {
    mainMenu_.feedbackAction()->setVisible(xa_feedbackEmailAddress().has_value());
    mainMenu_.issueTrackerAction()->setVisible(xa_issueTrackerAddress().has_value());
}

void XAAppDelegate::showDocumentation(const void *) {
    // Null only before createControllers has run, for example under unit tests.
    if (docsWindowController_) {
        docsWindowController_->showWindow(this);
    }
}

void XAAppDelegate::showLicenseAgreement(const void *) {
    if (eulaWindowController_) {
        eulaWindowController_->showWindow(this);
    }
}

void XAAppDelegate::enableDebugUI() {
    connect(
        mainMenu_.addCrashAction(), &QAction::triggered, this, [this] { crashTheApp(nullptr); }, Qt::UniqueConnection);
}

void XAAppDelegate::crashTheApp(const void *) {
    XAAlertPresenter::shared().present(
        {QStringLiteral("Crash?"),
         QStringLiteral("Are you sure you want to CRASH the app right now?"),
         XAAlertStyle::Critical,
         {QStringLiteral("Crash!"), QStringLiteral("Cancel")}},
        nullptr, [](const XAAlert &, int response) {
            if (response == XAAlertFirstButtonReturn) {
                throw std::logic_error("Crash on request"); // uncaught on purpose: crash capture can be tried out
            }
        });
}

// ---- Quitting ----

XATerminateReply XAAppDelegate::applicationShouldTerminate() {
    if (!isProjectWindowVisible()) {
        return XATerminateReply::Now;
    }
    // Shared with the completion, which may run at once inside the call below or later; whichever
    // side acts first sets it, so termination is answered only once.
    auto decided = std::make_shared<bool>(false);
    const bool closesNow = projectVC_->closeProjectWithPossibleUserPromptAndCompletion([this, decided](bool mayClose) {
        if (*decided) {
            return;
        }
        *decided = true;
        replyToApplicationShouldTerminate(mayClose);
    });
    if (*decided) {
        // The completion already ran synchronously and replied, so returning Now as well would
        // finish termination twice.
        return XATerminateReply::Later; // already answered through the completion
    }
    if (closesNow) {
        *decided = true;
        return XATerminateReply::Now;
    }
    // Makes terminate() ignore further quit requests until replyToApplicationShouldTerminate
    // arrives; Cancel is never returned here.
    terminationPending_ = true;
    return XATerminateReply::Later;
}

void XAAppDelegate::replyToApplicationShouldTerminate(bool shouldTerminate) {
    // Cleared even on a refusal, so the user can try to quit again later.
    terminationPending_ = false;
    if (shouldTerminate) {
        finishTermination();
    }
}

// Processes in XAProcessRegistry are stopped before the quit handler ends the application.
void XAAppDelegate::applicationWillTerminate() { XAProcessRegistry::terminateAll(); }

void XAAppDelegate::terminate() {
    // A second quit while the project window is still deciding is dropped, not asked twice.
    if (terminationPending_) {
        return; // still waiting for the project window's answer
    }
    if (applicationShouldTerminate() == XATerminateReply::Now) {
        finishTermination();
    }
}

// The quit handler may be empty after setQuitHandler with an empty function; the processes are
// stopped anyway.
void XAAppDelegate::finishTermination() {
    applicationWillTerminate();
    if (quitHandler_) {
        quitHandler_();
    }
}
