// The project window with the real engine and the stand-in developer tools: the example project is opened and
// checked in the real window, and its diagnostics match what the command line reports on the same project.

#include "app/config/XAProjectConfigWizardWindowController.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "codemodel/XALibclangLoader.h"
#include "core/XATask.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleRegistryOptionGroups.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowFakes.h"
#include "support/XATestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

QString stageFolder() { return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath(); }

// Rule short name -> number of diagnostics, as `tessary check` reports them in JSON. The command line runs through
// the engine's own process runner (posix_spawn): Qt's process class starts its child with a clone that shares this
// process's memory, and ThreadSanitizer's bookkeeping of that clone marks this process as a forked child, which
// may then start no thread.
std::map<std::string, std::size_t> commandLineRuleCounts(const QString &xcodeprojPath) {
    const XATaskResults check = XATask::xa_execute((stageFolder() + QStringLiteral("/bin/tessary")).toStdString(),
                                                   {"check", xcodeprojPath.toStdString(), "-o", "json"});
    std::map<std::string, std::size_t> counts;
    const QJsonArray diagnostics = QJsonDocument::fromJson(QByteArray::fromStdString(check.standardOutput.value_or("")))
                                       .object()["diagnostics"]
                                       .toArray();
    for (const QJsonValue &diagnostic : diagnostics) {
        ++counts[diagnostic.toObject()["ruleShortName"].toString().toStdString()];
    }
    return counts;
}

} // namespace

class XAProjectWindowEndToEndTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString developer = stageFolder() + QStringLiteral("/Developer");
        qputenv("DEVELOPER_DIR", developer.toUtf8());
        qputenv("PATH", (developer + QStringLiteral("/usr/bin:")).toUtf8() + qgetenv("PATH"));
        XALoadLibclangAtStartup();
        XAUseRuleOptionGroupsOfRegistry(XARuleRegistry::shared());
    }

    void checkingTheExampleProjectShowsWhatTheCommandLineReports() {
        XADesktopTestEnvironment environment;
        QVERIFY(XAGUIState::sharedGUIState().initializeGUIStateWithProgress(nullptr));
        XAGUIState::sharedGUIState().setIsInitialized(true);
        auto notifier = std::make_shared<XARecordingUserNotifier>();
        XAUserNotifier::setShared(notifier);
        XAProjectList recent("recentProjects", 30);
        auto controller = std::make_shared<XAProjectWindowController>(&recent);
        const QString example = QString::fromStdString(XATestSourcePath("examples/TessaryDemo/TessaryDemo.xcodeproj"));

        controller->showWindow(nullptr);
        controller->openProject(example.toStdString());
        QVERIFY(XAWaitFor([&] { return bool(controller->projectState()); }, 60000));
        controller->runButtonPressed();
        QVERIFY(XAWaitFor([&] { return !notifier->delivered.empty(); }, 240000));

        // The table shows one row per group of like diagnostics; a rule may have several groups.
        XADiagnosticsViewController *diagnosticsVC = controller->diagnosticsVC();
        QVERIFY(XAWaitFor([&] { return !diagnosticsVC->tableRows().empty(); }, 60000));
        std::map<std::string, std::size_t> shown;
        for (const XADiagnosticTableRow &row : diagnosticsVC->tableRows()) {
            if (row.group && row.group->representative()) {
                shown[row.group->representative()->ruleShortName()] += row.group->diagnostics().size();
            }
        }
        const std::map<std::string, std::size_t> reported = commandLineRuleCounts(example);
        QVERIFY(!reported.empty());
        QCOMPARE(shown, reported);

        controller->logView()->flushQueuedMessages();
        const QString log = controller->logView()->textView()->toPlainText().trimmed();
        QVERIFY2(log.section(QLatin1Char('\n'), -1).startsWith(QStringLiteral("Checked total ")),
                 qPrintable(log.right(300)));
        QCOMPARE(notifier->delivered.front().first, QStringLiteral("Finished checking TessaryDemo"));
        QTest::qWait(500); // the progress bar's fade
        QVERIFY(!XASaveScreenshot(controller->window(), QStringLiteral("project-window")).isEmpty());

        XAUserNotifier::setShared(nullptr);
        XAGUIState::sharedGUIState().setIsInitialized(false);
    }

    // A project configured in the window (the wizard, then "Save Configuration") and opened again announces no
    // "new rules": every rule of this version was on offer when its configuration was made.
    void reopeningAProjectConfiguredInTheWindowAnnouncesNoNewRules() {
        XADesktopTestEnvironment environment;
        QVERIFY(XAGUIState::sharedGUIState().initializeGUIStateWithProgress(nullptr));
        XAGUIState::sharedGUIState().setIsInitialized(true);
        XAProjectList recent("recentProjects", 30);
        auto controller = std::make_shared<XAProjectWindowController>(&recent);
        const std::filesystem::path copy = std::filesystem::path(environment.path()) / "TessaryDemo";
        std::filesystem::copy(XATestSourcePath("examples/TessaryDemo"), copy, std::filesystem::copy_options::recursive);
        const std::string xcodeproj = (copy / "TessaryDemo.xcodeproj").string();
        auto open = [&] {
            controller->showWindow(nullptr);
            controller->openProject(xcodeproj);
            return XAWaitFor([&] { return bool(controller->projectState()); }, 60000);
        };

        QVERIFY(open());
        auto wizard = std::dynamic_pointer_cast<XAProjectConfigWizardWindowController>(
            controller->configurationController().presentedSheet());
        QVERIFY(wizard);
        QVERIFY(XAWaitFor([&] { return wizard->workspacesLoaded(); }));
        wizard->saveConfigurationAndDismiss();
        environment.alerts()->answerNextWith(QStringLiteral("Save"));
        controller->performAction("saveConfiguration:");
        QVERIFY(controller->projectState()->project->hasProjectSpecificTessaryConfigFile());
        QVERIFY(controller->closeProjectWithPossibleUserPromptAndCompletion(nullptr));

        QVERIFY(open());
        QTest::qWait(300);
        for (const XAScriptedAlertPresenter::Shown &shown : environment.alerts()->shown()) {
            QVERIFY2(shown.alert.title != QStringLiteral("New rules"), qPrintable(shown.alert.message));
        }
        QVERIFY(controller->closeProjectWithPossibleUserPromptAndCompletion(nullptr));
        XAGUIState::sharedGUIState().setIsInitialized(false);
    }
};

XA_DESKTOP_TEST_MAIN(XAProjectWindowEndToEndTests)
#include "XAProjectWindowEndToEndTests.moc"
