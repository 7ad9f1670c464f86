// An idle application does not wake: once the start window has settled after launch (with the hidden project
// window made beside it), and after a file dialog was used and closed, no timer runs and no file system watcher or
// file dialog is left in any object of the application.

#include "app/controls/XAFilePanels.h"
#include "app/controls/XAProgressIndicator.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XAOpenProjectDialog.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAProjectWindow.h"
#include "app/shell/XAWindow.h"
#include "core/XALaunchMode.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

// Every object of the application: the top-level widgets and the application object, with all their descendants.
std::set<QObject *> allObjects() {
    std::set<QObject *> objects;
    QList<QObject *> roots;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        roots << widget;
    }
    roots << QCoreApplication::instance();
    for (QObject *root : roots) {
        objects.insert(root);
        for (QObject *child : root->findChildren<QObject *>()) {
            objects.insert(child);
        }
    }
    return objects;
}

// What keeps the application from sleeping: objects with a registered timer, running QTimers and file system
// watchers, one line each, named by class, object name and parent class.
QStringList wakeUpSources() {
    QStringList sources;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *object : allObjects()) {
        const QString name = QStringLiteral("%1 '%2' in %3")
                                 .arg(QLatin1String(object->metaObject()->className()), object->objectName(),
                                      object->parent() ? QLatin1String(object->parent()->metaObject()->className())
                                                       : QStringLiteral("nothing"));
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(object)) {
            sources << QStringLiteral("timer every %1 ms: %2").arg(timer.interval).arg(name);
        }
        if (auto *watcher = qobject_cast<QFileSystemWatcher *>(object)) {
            if (!watcher->directories().isEmpty() || !watcher->files().isEmpty()) {
                sources << QStringLiteral("watcher of %1: %2")
                               .arg((watcher->directories() + watcher->files()).join(", "), name);
            }
        }
        if (qobject_cast<QFileDialog *>(object)) {
            sources << QStringLiteral("file dialog kept: %1").arg(name);
        }
    }
    return sources;
}

// Takes the chosen project without a window of its own.
class XARecordingProjectWindow : public XAProjectWindow {
public:
    XAWindowController &windowController() override { return *controller; }
    void openProject(const std::string &path) override { opened.push_back(path); }
    bool closeProjectWithPossibleUserPromptAndCompletion(std::function<void(bool)>) override { return true; }

    std::shared_ptr<XAWindowController> controller = std::make_shared<XAWindowController>();
    std::vector<std::string> opened;
};

} // namespace

class XAIdleTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt));
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        XAGUIState::sharedGUIState().setIsInitialized(false);
        XASetRunningUnitTests(false);
        recent_ = std::make_unique<XAProjectList>("recentProjects", 30);
        delegate_ = std::make_unique<XAAppDelegate>(recent_.get());
        delegate_->setQuitHandler([] {});
        projectWindow_ = std::make_shared<XARecordingProjectWindow>();
        delegate_->setProjectWindowFactory([this] { return projectWindow_; });
    }

    void cleanup() {
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        delegate_.reset();
        projectWindow_.reset();
        recent_.reset();
        environment_.reset();
    }

    // As in the application, the project window is made (and stays hidden) at launch.
    void theStartWindowSleepsOnceLaunched() {
        delegate_->setProjectWindowFactory([] { return std::make_shared<XAProjectWindowController>(); });
        launchAndSettle();
        const QStringList sources = wakeUpSources();
        QVERIFY2(sources.isEmpty(), qPrintable(sources.join(QStringLiteral("; "))));
    }

    // The progress indicator animates only while it is seen: an indicator whose view is hidden keeps no timer.
    void aHiddenProgressIndicatorKeepsNoTimer() {
        QWidget window;
        auto *indicator = new XAProgressIndicator(&window);
        indicator->startAnimation();
        QVERIFY(indicator->isAnimating());
        QVERIFY(!indicator->isAnimationTimerRunning());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(indicator->isAnimationTimerRunning());
        indicator->hide();
        QVERIFY(!indicator->isAnimationTimerRunning());
        QVERIFY(indicator->isAnimating());
        indicator->show();
        QVERIFY(indicator->isAnimationTimerRunning());
        indicator->stopAnimation();
        QVERIFY(!indicator->isAnimationTimerRunning());
    }

    void theOpenProjectDialogGoesWhenClosed_data() {
        QTest::addColumn<bool>("chooses");
        QTest::newRow("cancelled") << false;
        QTest::newRow("a project chosen") << true;
    }

    void theOpenProjectDialogGoesWhenClosed() {
        QFETCH(bool, chooses);
        launchAndSettle();
        const std::string project = environment_->makeProject("Projects", "App");
        delegate_->openDocument(nullptr);
        QFileDialog *dialog = nullptr;
        QVERIFY(XAWaitFor([&] {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        }));
        dialog->setDirectory(QString::fromStdString(environment_->path() + "/Projects"));
        QTest::qWait(200); // the dialog's model reads the folder and starts watching it
        if (chooses) {
            emit dialog->directoryEntered(QString::fromStdString(project)); // a double click on the project
        } else {
            dialog->reject();
        }
        XAWaitFor([] { return wakeUpSources().isEmpty(); }, 3000);
        const QStringList sources = wakeUpSources();
        QVERIFY2(sources.isEmpty(), qPrintable(sources.join(QStringLiteral("; "))));
        QCOMPARE(projectWindow_->opened, chooses ? std::vector<std::string>{project} : std::vector<std::string>{});
    }

    void aFilePanelGoesWhenFinished() {
        launchAndSettle();
        std::shared_ptr<XAFilePanel> panel = XAFilePanelFactory::shared().makePanel();
        XAFilePanelRequest request;
        request.directory = QString::fromStdString(environment_->path());
        int completions = 0;
        panel->begin(request, delegate_->mainNaviVC()->window(),
                     [&](const std::optional<std::string> &) { ++completions; });
        QFileDialog *dialog = nullptr;
        QVERIFY(XAWaitFor([&] {
            dialog = delegate_->mainNaviVC()->window()->findChild<QFileDialog *>();
            return dialog && dialog->isVisible();
        }));
        QTest::qWait(200);
        dialog->reject();
        QCOMPARE(completions, 1);
        // The owner keeps its panel; the dialog and its watchers go anyway.
        XAWaitFor([] { return wakeUpSources().isEmpty(); }, 3000);
        const QStringList sources = wakeUpSources();
        QVERIFY2(sources.isEmpty(), qPrintable(sources.join(QStringLiteral("; "))));
    }

private:
    void launchAndSettle() {
        delegate_->applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([this] { return delegate_->userInterfaceEnabled(); }));
        XAMainNaviWindowController *start = delegate_->mainNaviVC();
        QVERIFY(XAWaitFor([start] {
            return !start->isShowingLoadingUI() && !XAMainNaviWindowController::isProjectListLoadInProgress();
        }));
        QVERIFY(QTest::qWaitForWindowExposed(start->window()));
        QTest::qWait(500);
    }

    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::unique_ptr<XAProjectList> recent_;
    std::unique_ptr<XAAppDelegate> delegate_;
    std::shared_ptr<XARecordingProjectWindow> projectWindow_;
};

XA_DESKTOP_TEST_MAIN(XAIdleTests)
#include "XAIdleTests.moc"
