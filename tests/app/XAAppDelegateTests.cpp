// The application delegate: launch in unit-test mode, initialisation that fails or succeeds, project requests that
// arrive during "Initializing…", quitting with and without a project window, closing windows and opening one
// project over another, the Help menu's addresses, and log lines on the GUI thread.

#include "app/config/XADocumentWindows.h"
#include "app/integrations/XAURLOpener.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAMainMenu.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAProjectWindow.h"
#include "app/shell/XAQtMessageRouting.h"
#include "app/shell/XAWindow.h"
#include "app/shell/XAWindowController.h"
#include "core/XALaunchMode.h"
#include "core/XALog.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QLoggingCategory>
#include <QMenuBar>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <thread>

#include <unistd.h>

namespace {

// A project window that records requests instead of showing anything. Each open is appended to
// opened. Each close request is counted and its completion stored, so a test answers "may close"
// (true) or "cancel" (false) later by calling pendingCompletion. The return value is
// mayCloseAtOnce; the last step of aProjectOpenedOverAnotherAsksFirst shows that true lets the
// delegate go on without that completion being called.
class XAFakeProjectWindow : public XAProjectWindow {
public:
    XAWindowController &windowController() override { return *controller; }
    void openProject(const std::string &path) override { opened.push_back(path); }
    bool closeProjectWithPossibleUserPromptAndCompletion(std::function<void(bool)> completion) override {
        ++closeRequests;
        pendingCompletion = std::move(completion);
        return mayCloseAtOnce;
    }

    // Each fake owns a controller, and the tests read its window's visibility to see whether the
    // delegate showed the project.
    std::shared_ptr<XAWindowController> controller = std::make_shared<XAWindowController>();
    std::vector<std::string> opened;
    // False by default, so every close request waits until the test calls pendingCompletion.
    bool mayCloseAtOnce = false;
    int closeRequests = 0;
    // Holds only the latest completion: a new request replaces it. Calling it a second time is how
    // quittingWaitsForTheProjectWindowsAnswer checks that a repeated answer changes nothing.
    std::function<void(bool)> pendingCompletion;
};

// Blocks the developer-tools set-up until released, so that requests can arrive during "Initializing…".
class XAGatedSetUp : public XAFakeDevEnvironmentSetUp {
public:
    // Blocks until release() has been called. The tests check the loading UI after
    // applicationDidFinishLaunching returns and only then call release, so this must run off the
    // test thread. The predicate makes a release that comes before the wait still let it through.
    bool setUp() override {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return open_; });
        return XAFakeDevEnvironmentSetUp::setUp();
    }
    void release() {
        // open_ is set under the same mutex the waiter holds while it checks the predicate, so the
        // notification cannot fall between that check and the wait.
        std::lock_guard lock(mutex_);
        open_ = true;
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    // Only ever goes from false to true, so the gate opens once and stays open.
    bool open_ = false;
};

} // namespace

// The menus a window's menu bar shows, in order.
QList<QMenu *> shownMenus(QWidget *window) {
    // Only visible actions that carry a menu count. A window without a menu bar gives an empty
    // list, which compares unequal to any expected list of menus.
    QList<QMenu *> menus;
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->isVisible() && action->menu()) {
                menus << action->menu();
            }
        }
    }
    return menus;
}

// Each slot runs between init and cleanup with a fresh environment, delegate, project list and
// fake project window, so no test sees another's state.
class XAAppDelegateTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The environment comes first because alerts_ is taken from it.
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        // Installing the counting fake as the shared query lets tests compare queryCount before
        // and after initialisation to tell whether the project lists were reloaded.
        ide_ = std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt);
        XAXcodeProjectsQuery::setShared(ide_);
        // The GUI state and the unit-test flag are process-wide, so each test resets them and
        // starts uninitialised and outside unit-test mode.
        XAGUIState::sharedGUIState().setIsInitialized(false);
        XASetRunningUnitTests(false);
        quitCount_ = 0;
        recent_ = std::make_unique<XAProjectList>("recentProjects", 30);
        projectWindow_ = std::make_shared<XAFakeProjectWindow>();
        delegate_ = std::make_unique<XAAppDelegate>(recent_.get());
        // The factory hands back the same fake every time, so the test can inspect whatever
        // project window the delegate opens.
        delegate_->setProjectWindowFactory([this] { return projectWindow_; });
        // Counting quits instead of leaving the process lets tests assert how many times, and
        // when, quitting happened.
        delegate_->setQuitHandler([this] { ++quitCount_; });
    }

    void cleanup() {
        // Waits until any project-list load started by the start window has ended, so none is
        // still running when the delegate and the environment are destroyed.
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        // The delegate goes first: it was given recent_.get() as a raw pointer, so the list must
        // outlive it.
        delegate_.reset();
        projectWindow_.reset();
        recent_.reset();
        // Cleared again because unitTestModeOpensNoWindowAndObservesNothing sets it.
        XASetRunningUnitTests(false);
        environment_.reset();
    }

    void unitTestModeOpensNoWindowAndObservesNothing() {
        XASetRunningUnitTests(true);
        // The count is taken beforehand because other objects may already observe the default
        // center; the test only checks that launching adds none.
        const std::size_t observersBefore = XANotificationCenter::defaultCenter().observerCount();
        delegate_->applicationDidFinishLaunching();
        QVERIFY(!delegate_->mainNaviVC());
        QCOMPARE(delegate_->observerCount(), size_t(0));
        QCOMPARE(XANotificationCenter::defaultCenter().observerCount(), observersBefore);
    }

    // Two set-up errors lead to one alert that lists both, with no heading before the first
    // bullet. The application then quits, the interface stays disabled, and the loading view still
    // goes away.
    void aFailedSetUpShowsTheErrorsAndQuits() {
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>(
            std::vector<XAError>{XAError("Cannot find Xcode."), XAError("Cannot find xcrun.")}));
        delegate_->applicationDidFinishLaunching();
        // Waiting allows the quit to come after applicationDidFinishLaunching has returned.
        QVERIFY(XAWaitFor([this] { return quitCount_ == 1; }));
        QCOMPARE(alerts_->shown().size(), size_t(1));
        const XAAlert &alert = alerts_->shown()[0].alert;
        QCOMPARE(alert.title, QStringLiteral("Error initializing application"));
        // On failure, qPrintable puts the whole message into the test output.
        QVERIFY2(alert.message.startsWith(QStringLiteral("• ")), qPrintable(alert.message));
        QVERIFY(alert.message.contains(QStringLiteral("• Cannot find Xcode.")));
        QVERIFY(alert.message.contains(QStringLiteral("• Cannot find xcrun.")));
        QVERIFY(alert.message.contains(QStringLiteral("Install the developer tools.")));
        // The failure is shown as a standalone alert rather than as a sheet.
        QVERIFY(!alerts_->shown()[0].asSheet);
        QVERIFY(!delegate_->userInterfaceEnabled());
        QVERIFY(!delegate_->mainMenu().openDocumentAction()->isEnabled());
        // Even after a failed set-up, the loading view is eventually hidden.
        QVERIFY(XAWaitFor([this] { return !delegate_->mainNaviVC()->isShowingLoadingUI(); }));
    }

    void openingAndInstallingAreEnabledOnlyAfterSuccess() {
        // The gated set-up holds the delegate in "Initializing…", so the disabled state can be
        // checked before release() lets initialisation finish.
        auto setUp = std::make_shared<XAGatedSetUp>();
        XADevEnvironmentSetUp::setShared(setUp);
        delegate_->applicationDidFinishLaunching();
        QVERIFY(delegate_->mainNaviVC()->isShowingLoadingUI());
        QCOMPARE(delegate_->mainNaviVC()->loadingViewTextField()->text(), QStringLiteral("Initializing…"));
        QVERIFY(!delegate_->mainMenu().openDocumentAction()->isEnabled());
        // Until initialisation succeeds, the delegate answers no to opening and installing, while
        // Help stays available.
        QVERIFY(!delegate_->respondsToSelector("installCLITools:"));
        QVERIFY(!delegate_->respondsToSelector("openDocument:"));
        QVERIFY(delegate_->respondsToSelector("showHelp:"));
        setUp->release();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        QVERIFY(delegate_->mainMenu().openDocumentAction()->isEnabled());
        QVERIFY(delegate_->respondsToSelector("installCLITools:"));
        QVERIFY(delegate_->respondsToSelector("openDocument:"));
        QVERIFY(!delegate_->mainNaviVC()->isShowingLoadingUI());
        QCOMPARE(quitCount_, 0);
        QVERIFY(alerts_->shown().empty());
        // Once initialised, the start window's menu bar shows only File and Help, in that order.
        QCOMPARE(shownMenus(delegate_->mainNaviVC()->window()),
                 (QList<QMenu *>{delegate_->mainMenu().fileMenu(), delegate_->mainMenu().helpMenu()}));
    }

    void theLastRequestDuringInitializationOpensAfterwards() {
        auto setUp = std::make_shared<XAGatedSetUp>();
        XADevEnvironmentSetUp::setShared(setUp);
        delegate_->applicationDidFinishLaunching();
        // Waits for the load that showing the start window began, so queriesAfterShowing is a
        // settled baseline.
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        const int queriesAfterShowing = ide_->queryCount;
        // Two requests arrive while initialising: a file handed over, then an open-project
        // notification from the start window. Only the later path, Second, is kept.
        delegate_->application_openFile("/projects/First.xcodeproj");
        // A double click on the start window while the interface is disabled is kept like any early request.
        XANotificationCenter::defaultCenter().post(
            {XAOpenProjectNotificationName, delegate_->mainNaviVC(),
             XADictionary{{XAOpenProjectNotificationProjectPathKey, XAValue("/projects/Second.xcodeproj")}}});
        QCOMPARE(delegate_->deferredProjectPathToOpen().value_or(""), std::string("/projects/Second.xcodeproj"));
        QVERIFY(projectWindow_->opened.empty());
        setUp->release();
        QVERIFY(XAWaitFor([this] { return !projectWindow_->opened.empty(); }));
        QCOMPARE(projectWindow_->opened, std::vector<std::string>{"/projects/Second.xcodeproj"});
        QVERIFY(!delegate_->deferredProjectPathToOpen());
        // Gives a reload time to start, if one were going to, before the query count is compared.
        QTest::qWait(50);
        QCOMPARE(ide_->queryCount, queriesAfterShowing); // the lists were not reloaded
        // Opening the deferred project shows the project window and hides the start window.
        QVERIFY(projectWindow_->controller->window()->isVisible());
        QVERIFY(!delegate_->mainNaviVC()->window()->isVisible());
    }

    void withoutARequestTheListsReloadAfterInitialization() {
        auto setUp = std::make_shared<XAGatedSetUp>();
        XADevEnvironmentSetUp::setShared(setUp);
        delegate_->applicationDidFinishLaunching();
        // The load that showing the window started has ended, so the one after initialisation is not refused.
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        // One query so far, from showing the start window. After release, initialisation with
        // nothing deferred brings the count to 2.
        QCOMPARE(ide_->queryCount, 1);
        setUp->release();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        QVERIFY(XAWaitFor([this] { return ide_->queryCount == 2; }));
    }

    void openingSeveralFilesOpensTheFirst() {
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        delegate_->applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        // Only the first path is opened; B is dropped.
        delegate_->application_openFiles({"/p/A.xcodeproj", "/p/B.xcodeproj"});
        QCOMPARE(projectWindow_->opened, std::vector<std::string>{"/p/A.xcodeproj"});
    }

    // Steps: with no project shown, terminate quits at once (1). With A open, terminate asks once
    // and does not quit. Asking again adds no second question. A "cancel" answer leaves the count
    // at 1. Quitting again and answering yes brings it to 2.
    void quittingWaitsForTheProjectWindowsAnswer() {
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        delegate_->applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));

        // The project window closed: the quit happens at once, without asking it.
        delegate_->terminate();
        // No project window is showing yet, so terminate quits without asking it.
        QCOMPARE(quitCount_, 1);
        QCOMPARE(projectWindow_->closeRequests, 0);

        delegate_->openProjectAtPath("/p/A.xcodeproj");
        QVERIFY(projectWindow_->controller->window()->isVisible());
        delegate_->terminate();
        QCOMPARE(projectWindow_->closeRequests, 1);
        QCOMPARE(quitCount_, 1);
        delegate_->terminate(); // asked again while the answer is pending: still one question
        QCOMPARE(projectWindow_->closeRequests, 1);
        // Answering "cancel" ends this quit without calling the quit handler.
        projectWindow_->pendingCompletion(false);
        QCOMPARE(quitCount_, 1);
        // After the cancel, a new terminate answered with true does quit: the count goes from 1 to
        // 2.
        delegate_->terminate();
        projectWindow_->pendingCompletion(true);
        QCOMPARE(quitCount_, 2);
        projectWindow_->pendingCompletion(true); // a second answer changes nothing
        QCOMPARE(quitCount_, 2);
    }

    // Linux has no dock to bring a hidden window back: closing the project window (the File menu's "Close", which
    // shows the platform's close key) brings the start window back, and Escape on the start window quits; neither
    // leaves the process without a visible window.
    void closingNeverLeavesTheApplicationWithoutAWindow() {
        // Starting from the project window, Close hides it and brings the start window back
        // without quitting. Escape then hides the start window and quits.
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        delegate_->applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        XAWindow *start = delegate_->mainNaviVC()->window();
        // Waits until the start window is really exposed, so its later visibility checks mean
        // something.
        QVERIFY(QTest::qWaitForWindowExposed(start));

        delegate_->openProjectAtPath("/p/A.xcodeproj");
        XAWindow *project = projectWindow_->controller->window();
        QVERIFY(project->isVisible() && !start->isVisible());
        // The project window is made active before Close is triggered.
        project->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(project));
        QAction *close = delegate_->mainMenu().closeAction();
        QVERIFY(delegate_->mainMenu().fileMenu()->actions().contains(close));
        // The shortcut follows a tab in the action's text, so the menu shows the close key.
        QCOMPARE(close->text(), QStringLiteral("&Close\tCtrl+W"));
        close->trigger();
        QVERIFY(!project->isVisible());
        // The start window may come back after trigger() returns, hence the wait.
        QVERIFY(XAWaitFor([start] { return start->isVisible(); }));
        QCOMPARE(quitCount_, 0);

        // Escape hides the start window at once, but the quit may come later, so quitCount_ is
        // waited for.
        QTest::keyClick(start, Qt::Key_Escape);
        QVERIFY(!start->isVisible());
        QVERIFY(XAWaitFor([this] { return quitCount_ == 1; }));
    }

    // A project opened over the one shown (Ctrl+O, a file handed over) waits for the project window's answer about
    // unsaved changes: it opens on "may close", and not at all on "cancel".
    void aProjectOpenedOverAnotherAsksFirst() {
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        delegate_->applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        // The first project opens without any question. Then B is refused by "cancel" (opened
        // stays [A]), C is accepted by "may close" (opened becomes [A, C]), and D goes straight
        // through because the fake returns true.
        delegate_->openProjectAtPath("/p/A.xcodeproj");
        QCOMPARE(projectWindow_->closeRequests, 0); // nothing was shown yet
        delegate_->openProjectAtPath("/p/B.xcodeproj");
        QCOMPARE(projectWindow_->closeRequests, 1);
        QCOMPARE(projectWindow_->opened, std::vector<std::string>{"/p/A.xcodeproj"});
        projectWindow_->pendingCompletion(false);
        QCOMPARE(projectWindow_->opened, std::vector<std::string>{"/p/A.xcodeproj"});

        delegate_->openProjectAtPath("/p/C.xcodeproj");
        projectWindow_->pendingCompletion(true);
        QCOMPARE(projectWindow_->opened, (std::vector<std::string>{"/p/A.xcodeproj", "/p/C.xcodeproj"}));
        QVERIFY(projectWindow_->controller->window()->isVisible());

        projectWindow_->mayCloseAtOnce = true;
        // mayCloseAtOnce makes the close request return true, and D opens without
        // pendingCompletion being called.
        delegate_->openProjectAtPath("/p/D.xcodeproj");
        QCOMPARE(projectWindow_->opened.back(), std::string("/p/D.xcodeproj"));
    }

    // Feedback and the issue tracker are offered only with an address; an address no application can open is said
    // so, with what to change.
    void feedbackAndTheIssueTrackerNeedAnAddressAndSayWhenNothingOpensIt() {
        QMenu *help = delegate_->mainMenu().helpMenu();
        QAction *feedback = delegate_->mainMenu().feedbackAction();
        QAction *tracker = delegate_->mainMenu().issueTrackerAction();
        // Which Help items show is decided when the menu is about to show, so the signal is
        // emitted by hand after each change to the defaults.
        Q_EMIT help->aboutToShow();
        QVERIFY(!feedback->isVisible());
        QVERIFY(!tracker->isVisible());

        XAUserDefaults::standard().setObject("IssueTrackerURL", XAValue("https://tracker.example.com/issues"));
        XAUserDefaults::standard().setObject("FeedbackEmailAddress", XAValue("feedback@example.com"));
        Q_EMIT help->aboutToShow();
        QVERIFY(feedback->isVisible());
        QVERIFY(tracker->isVisible());

        auto opener = std::make_shared<XARecordingURLOpener>();
        // Every open reports failure, so both failure alerts, for the browser and for the mail
        // program, can be checked.
        opener->succeeds = false;
        XAURLOpener::setShared(opener);
        tracker->trigger();
        QCOMPARE(opener->opened, std::vector<QUrl>{QUrl(QStringLiteral("https://tracker.example.com/issues"))});
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Could not start a web browser"));
        QVERIFY(alerts_->shown()[0].alert.message.contains(QStringLiteral("default web browser")));

        // Alerts so far: 1 is the tracker failure. The feedback item then shows a confirmation
        // naming the address (2), which "Send" accepts, and then the mail failure (3).
        alerts_->answerNextWith(QStringLiteral("Send"));
        feedback->trigger();
        QCOMPARE(alerts_->shown().size(), std::size_t(3));
        QVERIFY(alerts_->shown()[1].alert.message.contains(QStringLiteral("feedback@example.com")));
        // The feedback address is opened as a mailto URL.
        QVERIFY(opener->opened.back().toString().startsWith(QStringLiteral("mailto:feedback")));
        QCOMPARE(alerts_->shown()[2].alert.title, QStringLiteral("Could not start an email application"));
        // Clears the recording opener so later tests do not use it.
        XAURLOpener::setShared(nullptr);
    }

    // Qt's own messages (the web engine's graphics information, widget warnings) stay off the terminal on a normal
    // run; verbose logging shows them like any debugging line.
    void qtsOwnMessagesStayOffTheTerminal() {
        std::vector<std::pair<int, std::string>> logged;
        XASetLogNotificationHandler([&](int level, const std::string &line) { logged.emplace_back(level, line); });
        // Standard error and notifications are both targets here, so the test can check that the
        // Qt messages reach neither.
        XASetLogTargets(XALogTargetStandardError | XALogTargetNotification);
        QTemporaryFile terminal;
        QVERIFY(terminal.open());
        // Flushed before the redirection, so output already buffered goes to the real terminal and
        // not into the file.
        std::fflush(stderr);
        // The original descriptor is kept so standard error can be restored afterwards.
        const int savedStandardError = ::dup(STDERR_FILENO);
        ::dup2(terminal.handle(), STDERR_FILENO);
        // qInstallMessageHandler returns the previous handler, which is put back once the Qt
        // messages have been sent.
        const QtMessageHandler testHandler = qInstallMessageHandler(&XARouteQtMessage);
        const QLoggingCategory webEngineContext("qt.webenginecontext");
        // An info message in the web engine's category and a widget warning, both sent while
        // logging is not verbose; neither may appear.
        qCInfo(webEngineContext) << "GL Type: disabled";
        qWarning("QAbstractItemView::closeEditor called with an editor that does not belong to this view");
        // With verbose logging, the same kind of warning is written to the terminal with a
        // "default" prefix and reaches the notification handler at debug level.
        XASetVerboseLogging(true);
        qWarning("a warning shown when logging is verbose");
        XASetVerboseLogging(false);
        qInstallMessageHandler(testHandler);
        // Flushed again before stderr is restored, so everything written so far lands in the file.
        std::fflush(stderr);
        ::dup2(savedStandardError, STDERR_FILENO);
        ::close(savedStandardError);
        XASetLogNotificationHandler(nullptr);
        QVERIFY(terminal.seek(0)); // the writes through the descriptor moved the shared offset to the end
        QCOMPARE(QString::fromUtf8(terminal.readAll()),
                 QStringLiteral("default: a warning shown when logging is verbose\n"));
        // The Qt warning is logged at debug level, not as a warning.
        QCOMPARE(logged, (std::vector<std::pair<int, std::string>>{
                             {XALogLevelDebug, "default: a warning shown when logging is verbose"}}));
    }

    // Each window shows its own menus whichever window is active: the project window all of them, also while the
    // Help window, a sheet or the start window is the active one, and the start window File and Help.
    void theProjectMenusShowOnlyForTheProjectWindow() {
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        delegate_->applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        const XAMainMenu &menus = delegate_->mainMenu();
        // Whichever window becomes main, the project window keeps all four menus and the start
        // window keeps File and Help.
        const QList<QMenu *> all{menus.fileMenu(), menus.projectMenu(), menus.configurationMenu(), menus.helpMenu()};
        const QList<QMenu *> fileAndHelp{menus.fileMenu(), menus.helpMenu()};
        XAWindowController sheet;
        // The casts give the braced list one element type; the entries are the project window, the
        // Help window, a plain controller standing in as a sheet, and the start window.
        for (XAWindowController *active :
             {projectWindow_->controller.get(), static_cast<XAWindowController *>(delegate_->docsWindowController()),
              &sheet, static_cast<XAWindowController *>(delegate_->mainNaviVC())}) {
            XANotificationCenter::defaultCenter().post({XAWindowDidBecomeMainNotificationName, active->window(), {}});
            QCOMPARE(shownMenus(projectWindow_->controller->window()), all);
            QCOMPARE(shownMenus(delegate_->mainNaviVC()->window()), fileAndHelp);
        }
        // Without debugging features, the menu has no crash item.
        QVERIFY(!menus.crashAction());
    }

    void debuggingFeaturesAddTheCrashItem() {
        // Enabled before launching; the crash item is then expected as the last entry of the Help
        // menu.
        xa_setDebugFeaturesEnabled(XAUserDefaults::standard(), true);
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        delegate_->applicationDidFinishLaunching();
        QVERIFY(delegate_->mainMenu().crashAction());
        QCOMPARE(delegate_->mainMenu().crashAction()->text(), QStringLiteral("&Crash The App"));
        QCOMPARE(delegate_->mainMenu().helpMenu()->actions().last(), delegate_->mainMenu().crashAction());
        alerts_->answerNextWith(QStringLiteral("Cancel"));
        // The confirmation titled "Crash?" is answered with Cancel, so the process goes on and
        // still finishes initialising.
        delegate_->crashTheApp(nullptr); // cancelled: nothing happens
        QCOMPARE(alerts_->shown().back().alert.title, QStringLiteral("Crash?"));
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
    }

    void logLinesFromAnyThreadArriveOnTheGUIThread() {
        XAInstallLogNotificationForwarding();
        XASetLogTargets(XALogTargetStandardError | XALogTargetNotification);
        std::vector<std::pair<std::int64_t, std::string>> received;
        // Starts true and is ANDed on every call, so a single delivery off the GUI thread leaves
        // it false.
        bool onGUIThread = true;
        const std::uint64_t observer = XANotificationCenter::defaultCenter().addObserver(
            XALogMessageNotificationName, nullptr, [&](const XANotification &notification) {
                onGUIThread = onGUIThread && QThread::currentThread() == qApp->thread();
                // The notification carries the level as an integer and the message as a string
                // under their keys.
                received.emplace_back(*notification.userInfo.get(XALogMessageNotificationLogLevelKey)->integer(),
                                      *notification.userInfo.get(XALogMessageNotificationMessageKey)->string());
            });
        // The message has spaces around it, and the expected text is trimmed.
        std::thread worker([] { XALog(XALogLevelError, "  from a worker \n"); });
        // The log call has returned by the time of the join; delivery to the observer happens
        // later, while XAWaitFor lets the GUI thread run.
        worker.join();
        QVERIFY(XAWaitFor([&received] { return !received.empty(); }));
        // Targets are restored and the observer removed before the asserts, so a failing check
        // does not leave this test's observer behind.
        XASetLogTargets(XALogTargetStandardError);
        XANotificationCenter::defaultCenter().removeObserver(observer);
        QVERIFY(onGUIThread);
        QCOMPARE(received.size(), size_t(1));
        QCOMPARE(received[0].first, std::int64_t(XALogLevelError));
        QCOMPARE(received[0].second, std::string("from a worker"));
    }

private:
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // The scripted presenter records every alert shown and answers with whatever answerNextWith
    // queued.
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::shared_ptr<XAFakeXcodeProjectsQuery> ide_;
    // Must outlive delegate_, which holds a raw pointer to it.
    std::unique_ptr<XAProjectList> recent_;
    std::shared_ptr<XAFakeProjectWindow> projectWindow_;
    std::unique_ptr<XAAppDelegate> delegate_;
    int quitCount_ = 0;
};

XA_DESKTOP_TEST_MAIN(XAAppDelegateTests)
#include "XAAppDelegateTests.moc"
