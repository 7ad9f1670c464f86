// The project window with a fake project, engine and notifier: loading, the pop-ups and the icon, the new-rules
// notice, checking with cancel and completion, reloading, the availability of its actions, the project actions and
// the log feed.

#include "app/controls/XAButtons.h"
#include "app/controls/XAElidingLabel.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XAScrollView.h"
#include "app/controls/XAScroller.h"
#include "app/controls/XASidebarButtonCell.h"
#include "app/controls/XASidebarView.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATabView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAMainMenu.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAOperationWindowController.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "core/XALog.h"
#include "core/XAUserDefaults.h"
#include "engine/XARuleRegistry.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowTestBase.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// One non-empty line of the log view: its text and a colour name taken from the foreground of the
// line's first fragment.
struct XALoggedLine {
    QString text;
    QString colour; // "plain", "red", "yellow", "gray" or "other"
};

// Maps a text colour back to a name by comparing it with the text colour that
// XALogLineStyleForColor gives for no colour, red, yellow and gray, in that order. The first match
// wins, so if two styles shared a text colour the earlier name would be reported. A colour
// matching none of them is "other".
QString colourName(const QColor &textColour) {
    // The empty optional stands for the default, uncoloured style, which is reported as "plain".
    const std::vector<std::pair<QString, std::optional<XAColor>>> colours{{"plain", std::nullopt},
                                                                          {"red", XAColor::redColor()},
                                                                          {"yellow", XAColor::yellowColor()},
                                                                          {"gray", XAColor::grayColor()}};
    for (const auto &[name, colour] : colours) {
        if (XALogLineStyleForColor(colour).textColor == textColour) {
            return name;
        }
    }
    return QStringLiteral("other");
}

// Flushes queued messages first, then walks every text block of the log's document and skips empty
// blocks. The colour comes from the block's first fragment only, so a line whose later fragments
// differ is reported by how it starts.
std::vector<XALoggedLine> loggedLines(XACheckingOperationLogView *view) {
    // Without the flush, messages still waiting in the view's queue would be missing, and
    // comparisons made right after posting would depend on timing.
    view->flushQueuedMessages();
    std::vector<XALoggedLine> lines;
    for (QTextBlock block = view->textView()->document()->begin(); block.isValid(); block = block.next()) {
        // Empty blocks never become lines. A message with empty text therefore never shows up,
        // which the loading test relies on.
        if (!block.text().isEmpty()) {
            lines.push_back({block.text(), colourName(block.begin().fragment().charFormat().foreground().color())});
        }
    }
    return lines;
}

// The texts of loggedLines, in document order, without colours.
QStringList loggedTexts(XACheckingOperationLogView *view) {
    QStringList texts;
    for (const XALoggedLine &line : loggedLines(view)) {
        texts << line.text;
    }
    return texts;
}

// Returns the colour of the first line whose text matches exactly. It returns "missing" when no
// line matches, and tests compare against "missing" to assert that a line was never logged.
QString colourOfLine(XACheckingOperationLogView *view, const QString &text) {
    for (const XALoggedLine &line : loggedLines(view)) {
        if (line.text == text) {
            return line.colour;
        }
    }
    return QStringLiteral("missing");
}

// Builds a diagnostic whose rule name text and short name are both shortName, located in
// /work/Demo/main.m. The remaining arguments are fixed, because the tests only count diagnostics
// or tell them apart by rule.
XADiagnostic diagnosticOfRule(const std::string &shortName) {
    return XADiagnostic::diagnosticWithRuleName(
        XAXMLString::text(shortName), shortName, XAXMLString("d"), std::nullopt, {}, XAXMLString("instance"),
        std::nullopt, std::string("/work/Demo/main.m"), std::nullopt, std::nullopt, std::nullopt, 1, 5, 8);
}

// All item titles of a pop-up in index order, empty titles included, so a target with an empty
// name still takes up its place.
QStringList popUpTitles(QComboBox *popUp) {
    QStringList titles;
    for (int index = 0; index < popUp->count(); ++index) {
        titles << popUp->itemText(index);
    }
    return titles;
}

// The badge texts of the sidebar's first button, keyed by badge type. An empty map means no
// badges. The badge test fills its expected map only for non-zero error and warning counts.
std::map<std::int64_t, QString> logBadges(XASidebarView *sidebar) { return sidebar->buttons()[0]->badgeTextsByType(); }

} // namespace

// Each test function gets a fresh controller from init and is torn down by cleanup, which Qt Test
// calls around every test function and every data row. The project, engine, notifier, alert
// recorder, recent list and environment used below are set up by setUpProjectWindowTest in
// XAProjectWindowTestBase.
class XAProjectWindowTests : public XAProjectWindowTestBase {
    Q_OBJECT

private:
    // Records the paths the controller asks to reveal in the file manager. It is installed as the
    // shared revealer in init, so theAnnotationHeader can read back what was revealed.
    std::shared_ptr<XARecordingFileRevealer> revealer_;

    // Waits until a project state exists, which means the load succeeded, or until the window is
    // hidden, which means the failed load closed it. It returns false only when neither happens in
    // time. A failed load therefore still returns true, and callers check which outcome they got.
    bool openProject() {
        controller_->showWindow(nullptr);
        controller_->openProject(project_->path);
        return XAWaitFor([this] { return controller_->projectState() || !controller_->window()->isVisible(); });
    }

    // Returns null when pressing run appended no new run, for example because the controller
    // showed an error instead, or when the new run never reports that it started. Comparing the
    // count before and after keeps a run from an earlier check from being mistaken for the new
    // one.
    std::shared_ptr<XAFakeCheckingRun> startCheck() {
        const std::size_t before = project_->runs.size();
        controller_->runButtonPressed();
        if (project_->runs.size() == before) {
            return nullptr;
        }
        std::shared_ptr<XAFakeCheckingRun> run = project_->runs.back();
        // started is read atomically, because the run may set it off the GUI thread.
        return XAWaitFor([run] { return run->started.load(); }) ? run : nullptr;
    }

    // Writes into the test environment's directory and returns the full path. The stream is a
    // temporary, so it is flushed and closed at the end of the statement, before the path is
    // handed to the project.
    std::string writeFile(const std::string &name, const std::string &contents) const {
        const std::string path = environment_->path() + "/" + name;
        std::ofstream(path) << contents;
        return path;
    }

    // True if any alert recorded so far has exactly this title, whether shown as a sheet or not.
    // It does not tell whether that alert was the latest one.
    bool alertShown(const QString &title) const {
        for (const auto &shown : alerts_->shown()) {
            if (shown.alert.title == title) {
                return true;
            }
        }
        return false;
    }

private slots:
    // The base set-up runs first, because the revealer and controller below use what it creates.
    // The revealer is made shared before the controller exists, so any reveal during the test
    // reaches it.
    void init() {
        setUpProjectWindowTest();
        revealer_ = std::make_shared<XARecordingFileRevealer>();
        XAFileRevealer::setShared(revealer_);
        controller_ = std::make_shared<XAProjectWindowController>(recent_.get());
        // The run button stays disabled for this pause after a cancel. A short pause lets the
        // cancel test see the button disabled and then wait for it to come back.
        controller_->setRunButtonPauseAfterCancel(0.3);
    }

    void cleanup() { tearDownProjectWindowTest(); }

    // ---- The dark look ----

    // The menu bar on the dark window: every title, read from the rendered bar, stands out from the bar around it
    // as the rest of the window's text does.
    void theMenuBarTitlesReadOnTheDarkWindow() {
        // Renders the menu bar of the loaded window. For each visible title, it takes the
        // strongest contrast between any pixel in the title's rectangle and the bar's colour just
        // inside that rectangle. It expects exactly four titles, each reaching at least 4.5:1.
        XAMainMenu menu;
        XAWindow *window = controller_->window();
        // The menu bar is put into the window's layout before the project opens, so it is laid out
        // and drawn with the loaded window.
        window->layout()->setMenuBar(menu.createMenuBar(window));
        window->resize(1100, 700);
        QVERIFY(openProject());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *bar = window->findChild<QMenuBar *>();
        QVERIFY(bar);
        const QImage picture = bar->grab().toImage();
        int titles = 0;
        for (QAction *action : bar->actions()) {
            const QRect title = bar->actionGeometry(action);
            // Hidden actions and actions with no geometry are skipped and are not counted toward
            // the four titles.
            if (!action->isVisible() || title.isEmpty()) {
                continue;
            }
            ++titles;
            // The background is sampled one pixel in from the top-left corner, away from the
            // title's very edge, where the text is not expected.
            const QColor background = picture.pixelColor(title.topLeft() + QPoint(1, 1));
            // A ratio of 1 is the floor. A title drawn entirely in the background colour stays at
            // 1 and fails.
            double contrast = 1;
            for (int y = title.top(); y <= title.bottom(); ++y) {
                for (int x = title.left(); x <= title.right(); ++x) {
                    contrast = std::max(contrast, XAContrastRatio(picture.pixelColor(x, y), background));
                }
            }
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1 on %3")
                                                     .arg(action->text())
                                                     .arg(contrast, 0, 'f', 1)
                                                     .arg(background.name())));
        }
        QCOMPARE(titles, 4);
        XASaveScreenshot(window, QStringLiteral("project-window-menu-bar"));
    }

    // ---- Loading ----

    void aFailedLoadShowsTheErrorsClosesTheWindowAndIsNotRemembered() {
        // Two errors and a warning are given. The alert title joins only the errors, in order,
        // with "; ", giving "a; b", and drops the warning. The alert is not a sheet, no project
        // state remains, and nothing is added to the recent list.
        project_->loadSucceeds = false;
        project_->loadMessages = {XAProgressMessage(XAProgressMessageKindError, "a"),
                                  XAProgressMessage(XAProgressMessageKindWarning, "careful"),
                                  XAProgressMessage(XAProgressMessageKindError, "b")};
        QVERIFY(openProject());
        QVERIFY(!controller_->projectState());
        QVERIFY(!controller_->window()->isVisible());
        QVERIFY(alertShown(QStringLiteral("Error reading project file: a; b")));
        QVERIFY(!alerts_->shown().back().asSheet);
        QVERIFY(recent_->projectReferences().empty());
    }

    // Each message kind goes somewhere different. The warning reaches the log in yellow. The
    // non-empty debug message becomes the overlay's subtitle, and the empty one does not replace
    // it. The info message reaches neither the log nor the subtitle.
    void loadMessagesReachTheLogAndTheOverlayByKind() {
        project_->loadMessages = {XAProgressMessage(XAProgressMessageKindWarning, "Unsupported format"),
                                  XAProgressMessage(XAProgressMessageKindDebug, "Determining build settings"),
                                  XAProgressMessage(XAProgressMessageKindDebug, ""),
                                  XAProgressMessage(XAProgressMessageKindInfo, "dropped")};
        controller_->showWindow(nullptr);
        controller_->openProject(project_->path);
        // This is checked right after openProject returns, with no wait, so the loading overlay
        // and the disabled close button must be in place synchronously.
        QVERIFY(controller_->isShowingLoadingUI());
        QCOMPARE(controller_->loadingViewTextField()->text(), QStringLiteral("Loading project Demo…"));
        QVERIFY(!controller_->isCloseButtonEnabled());
        QVERIFY(XAWaitFor([this] { return bool(controller_->projectState()); }));
        QVERIFY(controller_->isCloseButtonEnabled());
        QVERIFY(!controller_->isShowingLoadingUI());
        QCOMPARE(controller_->loadingViewSubtitleTextField()->text(), QStringLiteral("Determining build settings"));
        QCOMPARE(loggedTexts(controller_->logView()), QStringList{"Unsupported format"});
        QCOMPARE(colourOfLine(controller_->logView(), "Unsupported format"), QStringLiteral("yellow"));
        QCOMPARE(controller_->projectNameField()->text(), QStringLiteral("Demo"));
        QCOMPARE(controller_->projectOrgNameField()->text(), QStringLiteral("Quenby"));
        // The window's file path and the single recent entry are set only by a successful load.
        QCOMPARE(controller_->window()->windowFilePath().toStdString(), project_->path);
        QCOMPARE(recent_->projectReferences().size(), std::size_t(1));
    }

    // Toggling the close button during loading must not hide or re-create the native window. The
    // test counts Hide events, keeps the native window id, and checks the position set before
    // loading. Changing flags through QWidget::setWindowFlags hides a visible widget, so that path
    // would fail these checks.
    void theCloseButtonChangesWithoutTheWindowBeingMappedAgain() {
        controller_->showWindow(nullptr);
        XAWindow *window = controller_->window();
        window->move(200, 150);
        // The move may be applied later by the window system. Waiting here makes the final
        // position check compare against a position that was actually reached.
        QVERIFY(XAWaitFor([window] { return window->pos() == QPoint(200, 150); }));
        const WId platformWindow = window->winId();
        XAEventCounter hides(window, QEvent::Hide);
        controller_->openProject(project_->path);
        QVERIFY(!controller_->isCloseButtonEnabled());
        // The flag is checked on the QWindow, which the platform sees, and later also on the
        // widget, so the two layers must agree.
        QVERIFY(!window->windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(XAWaitFor([this] { return bool(controller_->projectState()); }));
        QVERIFY(controller_->isCloseButtonEnabled());
        QVERIFY(window->windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(hides.count, 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->winId(), platformWindow);
        QCOMPARE(window->pos(), QPoint(200, 150));
    }

    // A readable file naming DemoTests selects target T2. Malformed JSON falls back to T1. In both
    // rows, the first log line still announces the file's path.
    void theProjectsConfigurationFileIsUsedUnlessItCannotBeRead_data() {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("selectedTarget");
        QTest::newRow("readable") << QStringLiteral("{\"target\": \"DemoTests\"}") << QStringLiteral("T2");
        QTest::newRow("unreadable") << QStringLiteral("{ \"target\": ") << QStringLiteral("T1");
    }

    void theProjectsConfigurationFileIsUsedUnlessItCannotBeRead() {
        QFETCH(QString, contents);
        QFETCH(QString, selectedTarget);
        project_->configFilePath = writeFile("main.tessary.json", contents.toStdString());
        QVERIFY(openProject());
        // The pop-up's item data holds the target ID, not the title shown.
        QCOMPARE(controller_->targetPopUpButton()->currentData().toString(), selectedTarget);
        const QStringList lines = loggedTexts(controller_->logView());
        QVERIFY(!lines.isEmpty());
        QCOMPARE(
            lines.front(),
            QStringLiteral("Using configuration file at: %1").arg(QString::fromStdString(*project_->configFilePath)));
        // The stored configuration has a target name only when the file could be read, so the
        // expectation is simply selectedTarget == "T2".
        QCOMPARE(controller_->projectState()->configuration->targetName().has_value(), selectedTarget == "T2");
    }

    // ---- Pop-ups and icon ----

    void targetTitlesNameTheTypeOnlyWhenThereIsOneAndAllBuildConfigurationsAreListed() {
        // Only the first target ends up with a type in its title. The second shows its bare name,
        // and the third, whose name is empty, shows an empty title.
        project_->targetItems = {{"T1", "DemoApp", "Debug"}, {"T2", "DemoTests", "Beta"}, {"T3", "", "Debug"}};
        project_->configurationNames = {"Debug", "Release", "Profile"};
        QVERIFY(openProject());
        QCOMPARE(popUpTitles(controller_->targetPopUpButton()),
                 QStringList({"DemoApp (iOS Application)", "DemoTests", ""}));
        // For both selectable targets, the build configuration pop-up lists the project's full set
        // in the project's order.
        for (int index : {0, 1}) {
            controller_->targetPopUpButton()->setCurrentIndex(index);
            QCOMPARE(popUpTitles(controller_->buildConfigPopUpButton()), QStringList({"Debug", "Release", "Profile"}));
        }
    }

    // Icons are keyed by "target/build configuration". The first load fades in red once. Switching
    // to T2, which still uses Debug, looks up another red icon and must not fade again. Choosing
    // Release then fades to blue. The pop-ups change only the configuration shown in the GUI, not
    // the stored one.
    void changingAPopUpChangesTheRepresentedConfigurationAndFadesOnlyToADifferentIcon() {
        project_->icons = {{"T1/Debug", XAFilledIcon(Qt::red)},
                           {"T2/Debug", XAFilledIcon(Qt::red)},
                           {"T2/Release", XAFilledIcon(Qt::blue)}};
        QVERIFY(openProject());
        QVERIFY(XAWaitFor([this] { return controller_->projectIconFadeCount() == 1; }));
        QCOMPARE(controller_->shownProjectIcon(), XAFilledIcon(Qt::red));

        controller_->targetPopUpButton()->setCurrentIndex(1);
        // The wait is on the lookup count, because an unchanged icon produces no fade to wait for.
        // The extra 50 ms give a wrongful fade time to show up before the count is checked.
        QVERIFY(XAWaitFor([this] { return project_->iconLookups == 2; }));
        QTest::qWait(50);
        QCOMPARE(controller_->projectIconFadeCount(), 1); // the same picture: no fade

        controller_->buildConfigPopUpButton()->setCurrentIndex(1);
        QVERIFY(XAWaitFor([this] { return controller_->projectIconFadeCount() == 2; }));
        QCOMPARE(controller_->shownProjectIcon(), XAFilledIcon(Qt::blue));

        // The configuration represented in the GUI follows the pop-ups: DemoTests and Release.
        const XAConfiguration represented = controller_->configurationRepresentedInTheGUI();
        QCOMPARE(represented.targetName().value_or(""), std::string("DemoTests"));
        QCOMPARE(represented.buildConfigName().value_or(""), std::string("Release"));
        // The stored configuration still has no target or build configuration, so changing a
        // pop-up does not write back.
        QVERIFY(!controller_->projectState()->configuration->targetName());
        QVERIFY(!controller_->projectState()->configuration->buildConfigName());
    }

    // ---- New rules ----

    void theNewRulesNotice_data() {
        // The notice appears only when the project has its own configuration file and there are
        // new rules. Only "Select All" adds the new rules, after the rule already in the file.
        // "Skip" and "Show" add none.
        QTest::addColumn<bool>("ownConfigurationFile");
        QTest::addColumn<QStringList>("newRules");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("noticeShown");
        QTest::addColumn<QStringList>("addedRules");
        QTest::newRow("no own configuration file") << false << QStringList{"NSLogUsed"} << "" << false << QStringList{};
        QTest::newRow("no new rules") << true << QStringList{} << "" << false << QStringList{};
        QTest::newRow("skip") << true << QStringList{"NSLogUsed"} << "Skip" << true << QStringList{};
        QTest::newRow("show") << true << QStringList{"NSLogUsed"} << "Show" << true << QStringList{};
        QTest::newRow("select all") << true << QStringList{"NSLogUsed", "ReservedPrefix"} << "Select All" << true
                                    << QStringList{"NSLogUsed", "ReservedPrefix"};
    }

    void theNewRulesNotice() {
        QFETCH(bool, ownConfigurationFile);
        QFETCH(QStringList, newRules);
        QFETCH(QString, answer);
        QFETCH(bool, noticeShown);
        QFETCH(QStringList, addedRules);
        // This file enables one rule, IsEqualAndHash, so expected rule lists start with it.
        if (ownConfigurationFile) {
            project_->configFilePath =
                writeFile("main.tessary.json", "{\"ruleTags\": [], \"rules\": [\"IsEqualAndHash\"]}");
        }
        for (const QString &rule : newRules) {
            // Every new rule must exist in the registry. Otherwise the test fails and names the
            // rule.
            QVERIFY2(XARuleRegistry::shared().ruleWithShortName(rule.toStdString()), qPrintable(rule));
            project_->newRules.push_back(rule.toStdString());
        }
        // The answer is queued for the next alert, which must be the notice shown during
        // openProject.
        alerts_->answerNextWith(answer);
        QVERIFY(openProject());
        QCOMPARE(alertShown(QStringLiteral("New rules")), noticeShown);
        // markCount rises once exactly when the notice is shown, whatever the answer.
        QCOMPARE(project_->markCount, noticeShown ? 1 : 0);
        if (noticeShown) {
            const XAAlert &notice = alerts_->shown().back().alert;
            QVERIFY(alerts_->shown().back().asSheet);
            QCOMPARE(notice.buttons, QStringList({"Skip", "Show", "Select All"}));
            QVERIFY(
                notice.message.startsWith("The following new rules have not yet been enabled for this project:\n\n• "));
            // Each rule gets one "\n• " bullet, and the first bullet's "\n\n• " also contains "\n•
            // ". For example, with two rules, "...project:\n\n• A\n• B" counts 2.
            QCOMPARE(notice.message.count(QStringLiteral("\n• ")), qsizetype(newRules.size()));
        }
        std::vector<std::string> expected =
            ownConfigurationFile ? std::vector<std::string>{"IsEqualAndHash"} : std::vector<std::string>{};
        for (const QString &rule : addedRules) {
            expected.push_back(rule.toStdString());
        }
        // Added rules follow the file's rules in order. Without a file of its own, the list is
        // empty.
        QCOMPARE(controller_->projectState()->configuration->ruleShortNames(), expected);
        const std::size_t ruleCount = controller_->projectState()->ruleSet->rules().size();
        // The field reads "enabled/all public Rules:", with the enabled count taken from the
        // loaded rule set.
        QCOMPARE(controller_->ruleSelectionField()->text(),
                 QStringLiteral("%1/%2 Rules:")
                     .arg(ruleCount)
                     .arg(XARuleRegistry::shared().allPublicRuleShortNames().size()));
        if (!addedRules.isEmpty()) {
            QVERIFY(ruleCount >= expected.size());
        }
    }

    // ---- Checking ----

    void aCheckWithoutATargetAsksForOne() {
        // With no targets, pressing run starts no run. It shows an "Error" alert asking for a
        // target and build configuration, and no checking operation is recorded.
        project_->targetItems.clear();
        QVERIFY(openProject());
        QVERIFY(!startCheck());
        QVERIFY(alertShown(QStringLiteral("Error")));
        QCOMPARE(alerts_->shown().back().alert.message,
                 QStringLiteral("Please select a target and a build configuration."));
        QVERIFY(!controller_->projectState()->checkingOperation);
    }

    // While a check runs, the run button turns into an amber, enabled "Cancel", the target pop-up
    // is locked, and reloading is unavailable. Pressing it again cancels the check. Anything the
    // cancelled run sends or finishes with afterwards is ignored: no log line, notification,
    // diagnostic or error message.
    void aCheckStreamsMessagesAndTheRunButtonCancels() {
        QVERIFY(openProject());
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        // T1 and Debug come from the pop-ups' initial selection.
        QCOMPARE(run->targetID, std::string("T1"));
        QCOMPARE(run->buildConfigurationName, std::string("Debug"));
        QCOMPARE(controller_->runButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(controller_->runButton()->cell().xa_style(), qint64(XAButtonStyleAmber));
        QVERIFY(controller_->runButton()->isEnabled());
        QVERIFY(!controller_->targetPopUpButton()->isEnabled());
        // The window can still be closed: the close asks whether to stop the check.
        QVERIFY(controller_->isCloseButtonEnabled());
        QVERIFY(!controller_->respondsToSelector("reloadProjectFromDisk:"));

        // The message is sent from another thread, and the thread is joined first. The wait then
        // allows for the message reaching the log after send has returned.
        std::thread([run] { run->send(XAProgressMessage(XAProgressMessageKindInfo, "Preparing")); }).join();
        QVERIFY(XAWaitFor([this] { return loggedTexts(controller_->logView()).contains("Preparing"); }));

        controller_->runButtonPressed();
        QVERIFY(run->cancelled);
        // The cancellation is logged in red immediately, while the run has not finished yet.
        QCOMPARE(colourOfLine(controller_->logView(), "Checking was cancelled by the user."), QStringLiteral("red"));
        // The button is green and says "Start checking" at once, but stays disabled for the pause
        // set in init. The target pop-up is re-enabled without waiting.
        QVERIFY(!controller_->runButton()->isEnabled());
        QCOMPARE(controller_->runButton()->text(), QStringLiteral("Start checking"));
        QCOMPARE(controller_->runButton()->cell().xa_style(), qint64(XAButtonStyleGreen));
        QVERIFY(controller_->targetPopUpButton()->isEnabled());

        std::thread([run] {
            run->send(XAProgressMessage(XAProgressMessageKindError, "late error"));
            run->finish({diagnosticOfRule("NSLogUsed")});
        }).join();
        // The button comes back when the pause ends. The late finish plays no part, as the checks
        // that follow show.
        QVERIFY(XAWaitFor([this] { return controller_->runButton()->isEnabled(); }));
        QStringList lines = loggedTexts(controller_->logView());
        // Only the line sent before the cancel and the cancellation line remain. The late error is
        // dropped.
        QCOMPARE(lines, QStringList({"Preparing", "Checking was cancelled by the user."}));
        QVERIFY(notifier_->delivered.empty());
        QCOMPARE(controller_->diagnosticsVC()->diagnostics().size(), std::size_t(0));
        QVERIFY(controller_->projectState()->errorMessages.empty());
    }

    void theTabAtTheEndFollowsDiagnosticsErrorsAndScrolling_data() {
        // The selected tab after a finish is 1 when there are diagnostics or no errors. It is 0
        // for errors without diagnostics. It is also 0 whenever the user holds the log's scroller
        // down, even with diagnostics.
        QTest::addColumn<int>("diagnostics");
        QTest::addColumn<int>("errors");
        QTest::addColumn<bool>("draggingLog");
        QTest::addColumn<int>("tab");
        QTest::newRow("clean run") << 0 << 0 << false << 1;
        QTest::newRow("errors, no diagnostics") << 0 << 1 << false << 0;
        QTest::newRow("errors and diagnostics") << 2 << 1 << false << 1;
        QTest::newRow("user drags the log") << 2 << 0 << true << 0;
    }

    void theTabAtTheEndFollowsDiagnosticsErrorsAndScrolling() {
        QFETCH(int, diagnostics);
        QFETCH(int, errors);
        QFETCH(bool, draggingLog);
        QFETCH(int, tab);
        QVERIFY(openProject());
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        for (int i = 0; i < errors; ++i) {
            run->send(XAProgressMessage(XAProgressMessageKindError, "broken"));
        }
        if (draggingLog) {
            // Pressing the scroller's slider counts as the user dragging the log, which keeps the
            // tab from switching.
            controller_->logView()->scrollView()->verticalScroller()->setSliderDown(true);
        }
        run->finish(XADiagnostics(diagnostics, diagnosticOfRule("NSLogUsed")));
        // The delivered notification shows that completion handling has run, so the tab can be
        // read safely after it.
        QVERIFY(XAWaitFor([this] { return !notifier_->delivered.empty(); }));
        QCOMPARE(controller_->tabView()->indexOfSelectedTabViewItem(), tab);
        QCOMPARE(controller_->runButton()->text(), QStringLiteral("Start checking"));
        QVERIFY(controller_->isCloseButtonEnabled());
    }

    void badgesAndTheNotificationCountErrorsWarningsAndDiagnostics_data() {
        // Warnings never appear in the subtitle. Diagnostics come first, errors are joined after
        // ", ", and the error count is not made singular, as in "1 errors".
        QTest::addColumn<int>("diagnostics");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("clean") << 0 << 0 << 0 << QStringLiteral("0 diagnostics");
        QTest::newRow("diagnostics only") << 3 << 0 << 1 << QStringLiteral("3 diagnostics");
        QTest::newRow("errors only") << 0 << 2 << 0 << QStringLiteral("2 errors during checking");
        QTest::newRow("both") << 4 << 1 << 2 << QStringLiteral("4 diagnostics, 1 errors during checking");
    }

    void badgesAndTheNotificationCountErrorsWarningsAndDiagnostics() {
        QFETCH(int, diagnostics);
        QFETCH(int, errors);
        QFETCH(int, warnings);
        QFETCH(QString, subtitle);
        QVERIFY(openProject());
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        // Suggestions are turned on only when there are errors. With them on, the log gets a
        // yellow "• Try a clean build." line.
        run->showSuggestions = errors > 0;
        for (int i = 0; i < errors; ++i) {
            // Each compiler error naming file a.m is stored in the project state as "COMPILER
            // ERROR when parsing file a.m: bad\n".
            run->send(
                XAProgressMessage(XAProgressMessageKindCompilerError, "bad", XADictionary{{"file", XAValue("a.m")}}));
        }
        for (int i = 0; i < warnings; ++i) {
            run->send(XAProgressMessage(XAProgressMessageKindWarning, "odd"));
        }
        run->send(XAProgressMessage(XAProgressMessageKindInfo, "fine"));
        run->finish(XADiagnostics(diagnostics, diagnosticOfRule("NSLogUsed")));
        // A second finish must not deliver a second notification. The 20 ms wait below gives such
        // a duplicate time to arrive before the count is checked.
        run->finishAgain();
        QVERIFY(XAWaitFor([this] { return !notifier_->delivered.empty(); }));
        QTest::qWait(20);
        QCOMPARE(notifier_->delivered.size(), std::size_t(1));
        QCOMPARE(notifier_->delivered[0].first, QStringLiteral("Finished checking Demo"));
        QCOMPARE(notifier_->delivered[0].second, subtitle);
        // A badge exists only for a non-zero count. A clean run expects an empty map.
        std::map<std::int64_t, QString> expectedBadges;
        if (errors) {
            expectedBadges[XALogBadgeTypeErrors] = QString::number(errors);
        }
        if (warnings) {
            expectedBadges[XALogBadgeTypeWarnings] = QString::number(warnings);
        }
        QCOMPARE(logBadges(controller_->sidebarView()), expectedBadges);
        if (errors > 0) {
            QCOMPARE(controller_->projectState()->errorMessages.front(),
                     std::string("COMPILER ERROR when parsing file a.m: bad\n"));
        }
        const QStringList lines = loggedTexts(controller_->logView());
        // The summary line is logged in every row, whatever the counts.
        QCOMPARE(lines.contains("Checked total 12 code statements."), true);
        QCOMPARE(colourOfLine(controller_->logView(), "• Try a clean build."),
                 errors > 0 ? QStringLiteral("yellow") : QStringLiteral("missing"));
        QCOMPARE(controller_->diagnosticsVC()->diagnostics().size(), std::size_t(diagnostics));
    }

    // Everything is reset as soon as the second check starts, before it sends anything: the log,
    // badges, error and warning lists and diagnostics are cleared, the tab returns to 0, and the
    // state holds the new run.
    void aSecondCheckClearsTheLogBadgesListsAndDiagnosticsFirst() {
        QVERIFY(openProject());
        std::shared_ptr<XAFakeCheckingRun> first = startCheck();
        QVERIFY(first);
        first->send(XAProgressMessage(XAProgressMessageKindError, "first error"));
        first->send(XAProgressMessage(XAProgressMessageKindWarning, "first warning"));
        first->finish({diagnosticOfRule("NSLogUsed")});
        QVERIFY(XAWaitFor([this] { return !notifier_->delivered.empty(); }));
        QCOMPARE(controller_->diagnosticsVC()->diagnostics().size(), std::size_t(1));

        std::shared_ptr<XAFakeCheckingRun> second = startCheck();
        QVERIFY(second);
        QVERIFY(loggedTexts(controller_->logView()).isEmpty());
        QVERIFY(logBadges(controller_->sidebarView()).empty());
        QVERIFY(controller_->projectState()->errorMessages.empty());
        QVERIFY(controller_->projectState()->warningMessages.empty());
        QCOMPARE(controller_->diagnosticsVC()->diagnostics().size(), std::size_t(0));
        QCOMPARE(controller_->tabView()->indexOfSelectedTabViewItem(), 0);
        // The comparison is with the same run object the fake project handed out.
        QCOMPARE(controller_->projectState()->checkingOperation, std::shared_ptr<XACheckingRun>(second));
    }

    // Opening a project while a check runs cancels that run. Finishing it later produces no
    // notification, and the run button is usable with the reloaded project.
    void openingAnotherProjectDuringACheckCancelsIt() {
        QVERIFY(openProject());
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        controller_->openProject(project_->path);
        QVERIFY(run->cancelled);
        QVERIFY(XAWaitFor([this] { return bool(controller_->projectState()); }));
        run->finish({diagnosticOfRule("NSLogUsed")});
        // The 50 ms give a wrongful completion time to deliver a notification before its absence
        // is asserted.
        QTest::qWait(50);
        QVERIFY(notifier_->delivered.empty());
        QVERIFY(controller_->runButton()->isEnabled());
    }

    // ---- Reload ----

    void aChangedProjectFileIsAskedAboutOnce() {
        // A changed hash triggers a "Reload project?" alert when the application becomes active.
        // After "Don't reload", a second activation with the same hash asks nothing and loads
        // nothing. A further change to hash-3 asks again, and "Reload" loads the project a second
        // time.
        QVERIFY(openProject());
        alerts_->answerNextWith(QStringLiteral("Don't reload"));
        project_->setHash("hash-2");
        controller_->handleApplicationWillBecomeActive();
        controller_->handleApplicationWillBecomeActive();
        QCOMPARE(std::count_if(alerts_->shown().begin(), alerts_->shown().end(),
                               [](const auto &shown) { return shown.alert.title == "Reload project?"; }),
                 std::ptrdiff_t(1));
        QCOMPARE(project_->loadCount.load(), 1);

        project_->setHash("hash-3");
        alerts_->answerNextWith(QStringLiteral("Reload"));
        controller_->handleApplicationWillBecomeActive();
        QVERIFY(XAWaitFor([this] { return project_->loadCount == 2 && controller_->projectState(); }));
        QCOMPARE(alerts_->shown().back().alert.message,
                 QStringLiteral("The Xcode project seems to have changed on disk. Do you want to reload it?"));
    }

    void theChangeCheckRunsWhenTheApplicationBecomesActiveFromFirstMainUntilClosed() {
        // The change check runs only after the window has become main, and only on a change to the
        // active state. Going inactive asks nothing. After the window closes, further changes and
        // activations ask nothing, the state is gone, and the project stays in the recent list.
        QVERIFY(openProject());
        alerts_->answerNextWith(QStringLiteral("Don't reload"));
        project_->setHash("hash-2");
        // The did-become-main notification for this window is posted directly, as the window
        // system would post it.
        XANotificationCenter::defaultCenter().post({XAWindowDidBecomeMainNotificationName, controller_->window(), {}});
        // Emitting the application's state-change signal directly drives the controller without
        // really switching applications.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!alertShown(QStringLiteral("Reload project?")));
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(alertShown(QStringLiteral("Reload project?")));
        const std::size_t shown = alerts_->shown().size();
        controller_->window()->close();
        project_->setHash("hash-3");
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // The alert count is unchanged, so a closed window no longer checks for changes.
        QCOMPARE(alerts_->shown().size(), shown);
        QVERIFY(!controller_->projectState());
        QCOMPARE(recent_->projectReferences().size(), std::size_t(1));
    }

    void aReloadAsksOnlyWithDiagnosticsAndKeepsTheWorkingConfiguration() {
        // The file selects DemoTests and enables no rules. The new rule is skipped on open, so the
        // reloads below can show that no second notice appears.
        project_->configFilePath =
            writeFile("main.tessary.json", "{\"target\": \"DemoTests\", \"ruleTags\": [], \"rules\": []}");
        project_->newRules = {"NSLogUsed"};
        alerts_->answerNextWith(QStringLiteral("Skip"));
        QVERIFY(openProject());
        QVERIFY(alertShown(QStringLiteral("New rules")));
        const std::size_t alertsAfterOpen = alerts_->shown().size();
        // This changes the working configuration's target to DemoApp without saving. The reload
        // must keep this change.
        controller_->projectState()->configuration->setValue(std::string("DemoApp"),
                                                             *XAConfiguration::appOptionWithLongName("target"));
        project_->newRules = {"NSLogUsed", "ReservedPrefix"};
        // Without diagnostics, the reload asks nothing. It also shows neither a wizard nor a
        // notice, even though a further new rule now exists.
        controller_->reloadProjectFromDisk(); // no diagnostics: no question
        QVERIFY(XAWaitFor([this] { return project_->loadCount == 2 && controller_->projectState(); }));
        QCOMPARE(alerts_->shown().size(), alertsAfterOpen); // no wizard, no notice
        QCOMPARE(controller_->projectState()->configuration->targetName().value_or(""), std::string("DemoApp"));
        // The pop-up follows the kept working target: T1 is DemoApp's ID.
        QCOMPARE(controller_->targetPopUpButton()->currentData().toString(), QStringLiteral("T1"));
        // After the reload, the GUI configuration matches the state's last loaded or saved
        // configuration.
        QVERIFY(controller_->configurationRepresentedInTheGUI() ==
                *controller_->projectState()->lastLoadedOrSavedConfiguration);

        // With diagnostics shown, the reload asks first with "Reload" and "Cancel". Cancel keeps
        // the load count at 2. Reload loads a third time and clears the diagnostics and the
        // checking operation.
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        run->finish({diagnosticOfRule("NSLogUsed")});
        QVERIFY(XAWaitFor([this] { return !notifier_->delivered.empty(); }));
        alerts_->answerNextWith(QStringLiteral("Cancel"));
        controller_->reloadProjectFromDisk();
        QCOMPARE(alerts_->shown().back().alert.buttons, QStringList({"Reload", "Cancel"}));
        // The 50 ms give a wrongly started reload time to raise the load count.
        QTest::qWait(50);
        QCOMPARE(project_->loadCount.load(), 2);
        alerts_->answerNextWith(QStringLiteral("Reload"));
        controller_->reloadProjectFromDisk();
        QVERIFY(XAWaitFor([this] { return project_->loadCount == 3 && controller_->projectState(); }));
        QCOMPARE(controller_->diagnosticsVC()->diagnostics().size(), std::size_t(0));
        QVERIFY(!controller_->projectState()->checkingOperation);
    }

    // ---- Availability ----

    void windowActionsAreAvailableWithAProjectAndNoRunningCheck() {
        // None of these actions is available before a project is loaded. After loading, all are
        // available except clearing caches, which also needs cached logs. While a check runs, none
        // is available. copy: is not handled by the controller.
        const std::vector<std::string> projectActions{"reloadProjectFromDisk:",
                                                      "saveConfiguration:",
                                                      "saveConfigurationAs:",
                                                      "loadConfiguration:",
                                                      "addAnnotationsHeaderToProject:",
                                                      "openProjectInXcode:",
                                                      "showRuleSelection:",
                                                      "showProjectConfiguration:",
                                                      "showProjectConfigurationWizard:",
                                                      "clearProjectCaches:"};
        for (const std::string &action : projectActions) {
            QVERIFY2(!controller_->respondsToSelector(action), action.c_str());
        }
        project_->hasCachedLogs = false;
        QVERIFY(openProject());
        for (const std::string &action : projectActions) {
            QCOMPARE(controller_->respondsToSelector(action), action != "clearProjectCaches:");
        }
        QVERIFY(!controller_->respondsToSelector("copy:"));
        // Availability is worked out on each query, so changing hasCachedLogs takes effect at the
        // next respondsToSelector.
        project_->hasCachedLogs = true;
        QVERIFY(controller_->respondsToSelector("clearProjectCaches:"));
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        for (const std::string &action : projectActions) {
            QVERIFY2(!controller_->respondsToSelector(action), action.c_str());
        }
        run->finish({});
        // Clearing caches becomes available again once the finished run has been handled.
        QVERIFY(XAWaitFor([this] { return controller_->respondsToSelector("clearProjectCaches:"); }));
    }

    // ---- Project actions ----

    void clearingCachesLogsBothStepsInGray() {
        // Clearing calls the project's cache clear and the engine's module-cache clear once each.
        // The log gets a gray heading and a result for each of the two steps. Only the colour of
        // the fourth line is checked, and it must be red.
        QVERIFY(openProject());
        controller_->performAction("clearProjectCaches:");
        QCOMPARE(project_->clearCount, 1);
        QCOMPARE(engine_->moduleCacheClears, 1);
        // The wait is for four lines, because some of them may arrive after performAction returns.
        QVERIFY(XAWaitFor([this] { return loggedTexts(controller_->logView()).size() == 4; }));
        const std::vector<XALoggedLine> lines = loggedLines(controller_->logView());
        QCOMPARE(lines[0].text, QStringLiteral("Clearing project build log caches."));
        QCOMPARE(lines[0].colour, QStringLiteral("gray"));
        QCOMPARE(lines[1].text, QStringLiteral("Removed the build log cache."));
        QCOMPARE(lines[2].text, QStringLiteral("Clearing module caches."));
        QCOMPARE(lines[2].colour, QStringLiteral("gray"));
        QCOMPARE(lines[3].colour, QStringLiteral("red"));
    }

    // At its narrowest the window still shows every button of its header in full, side by side, and fits an
    // 800-pixel screen; the project's name gives way, cut with an ellipsis.
    void theHeaderFitsAtTheNarrowestWidth() {
        QVERIFY(openProject());
        XAWindow *window = controller_->window();
        // A width of 1 is clamped to the window's minimum. processEvents applies the resize and
        // layout before anything is measured.
        window->resize(1, window->height());
        QCoreApplication::processEvents();
        QVERIFY2(window->width() <= 800, qPrintable(QString::number(window->width())));
        QList<XAButton *> buttons;
        for (XAButton *button : window->findChildren<XAButton *>()) {
            // Only buttons with text that would be visible in the window count. Buttons hidden in
            // the header's current state are left out.
            if (button->isVisibleTo(window) && !button->text().isEmpty()) {
                buttons << button;
            }
        }
        QVERIFY(buttons.size() >= 3);
        for (const XAButton *button : buttons) {
            // Each button must get at least its size hint, so its label is never cut. It must also
            // lie wholly inside the window and overlap no other counted button.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
            QVERIFY2(window->rect().contains(shown), qPrintable(button->text()));
            for (const XAButton *other : buttons) {
                const QRect otherShown(other->mapTo(window, QPoint(0, 0)), other->size());
                QVERIFY2(other == button || !shown.intersects(otherShown),
                         qPrintable(button->text() + QStringLiteral(" over ") + other->text()));
            }
        }
        // The field still holds the full name. Cutting it with an ellipsis affects only how it is
        // drawn.
        QCOMPARE(controller_->projectNameField()->text(), QString::fromStdString(project_->name));
    }

    // A long organisation name gives way with an ellipsis, in the label's full height, and shows whole and as
    // written in a tool tip; one that fits has none.
    void aCutOrganisationNameShowsInFullInAToolTip() {
        // The name contains "<", ">", "&" and a dash. The label must be plain text, so these show
        // literally, and the tool tip must equal XAPlainTextToolTip of the original text.
        const QString organisation =
            QStringLiteral("Quenby <Holdings> & Partners — Research, Development and Very Long Names Division");
        project_->organization = organisation.toStdString();
        QVERIFY(openProject());
        XAWindow *window = controller_->window();
        auto *field = dynamic_cast<XAElidingLabel *>(controller_->projectOrgNameField());
        QVERIFY(field);
        QCOMPARE(field->textFormat(), Qt::PlainText);
        // Sends a tool-tip help event at (2,2) inside the field and waits for QToolTip to appear.
        // It returns an empty string when no tool tip shows in time.
        auto toolTipShown = [field] {
            QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(field, &event);
            return XAWaitFor([] { return QToolTip::isVisible(); }, 500) ? QToolTip::text() : QString();
        };
        window->resize(920, window->height());
        QCoreApplication::processEvents();
        // The field must still have real width at 920 pixels while being elided, so the test is
        // not just passing on a collapsed label.
        QVERIFY(field->width() > 50);
        QVERIFY(field->isElided());
        QVERIFY(field->height() >= field->sizeHint().height());
        QCOMPARE(toolTipShown(), XAPlainTextToolTip(organisation));
        XASaveScreenshot(window, QStringLiteral("project-window-long-organisation"));
        // The tool tip is hidden and the test waits until it is gone. Otherwise the later check
        // would read the old tool tip.
        QToolTip::hideText();
        QVERIFY(XAWaitFor([] { return !QToolTip::isVisible(); }));
        project_->organization = "Quenby";
        // The label is refreshed from the project state after the name changes. At 1200 pixels the
        // short name fits, so it shows no ellipsis and no tool tip.
        controller_->updateUIStateFromProjectState();
        window->resize(1200, window->height());
        QCoreApplication::processEvents();
        QVERIFY(!field->isElided());
        QCOMPARE(toolTipShown(), QString());
    }

    // The first open succeeds: the engine records the project's path and no alert appears. After
    // the engine is set to fail, the same action shows the "Xcode could not open the project."
    // alert.
    void openingInTheIDEShowsItsError() {
        QVERIFY(openProject());
        controller_->performAction("openProjectInXcode:");
        QCOMPARE(engine_->openedInXcode, std::vector<std::string>{project_->path});
        QVERIFY(!alertShown(QStringLiteral("Xcode could not open the project.")));
        engine_->openSucceeds = false;
        controller_->performAction("openProjectInXcode:");
        QVERIFY(alertShown(QStringLiteral("Xcode could not open the project.")));
        // The alert tells where the program that opens projects is set.
        QVERIFY(alerts_->shown().back().alert.message.contains(QStringLiteral("Preferences \u2192 Integrations")));
    }

    void theAnnotationHeader_data() {
        // Each row ends with a different last alert. If the header is already in the project, that
        // alert comes first. If the resource is missing, adding fails. If the target file already
        // exists, the alert names its path. Otherwise the header is copied and the alert reports
        // it.
        QTest::addColumn<bool>("inProject");
        QTest::addColumn<bool>("resourceExists");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<QString>("lastTitle");
        QTest::newRow("already in the project") << true << true << false << "Header file already in project";
        QTest::newRow("missing resource") << false << false << false << "Failed to add annotation header";
        QTest::newRow("existing target file") << false << true << true << "The file already exists: %1";
        QTest::newRow("copied") << false << true << false << "Header file added";
    }

    void theAnnotationHeader() {
        QFETCH(bool, inProject);
        QFETCH(bool, resourceExists);
        QFETCH(bool, targetExists);
        QFETCH(QString, lastTitle);
        const std::string resources = environment_->path() + "/Resources";
        const std::string install = environment_->path() + "/Install";
        // Both folders are always created. Whether the resource header and the target file exist
        // is set by each row.
        std::filesystem::create_directories(resources);
        std::filesystem::create_directories(install);
        if (resourceExists) {
            std::ofstream(resources + "/TessaryAnnotations.h") << "#define TESSARY_IGNORE(x)\n";
        }
        const std::string target = install + "/TessaryAnnotations.h";
        if (targetExists) {
            std::ofstream(target) << "mine\n";
        }
        project_->hasAnnotationHeader = inProject;
        project_->installDirectory = install;
        controller_->setAnnotationHeaderResourceFolder(resources);
        QVERIFY(openProject());
        // Two answers are queued: "Add" for the confirmation, then the show-in-file-manager button
        // for the result alert.
        alerts_->answerNextWith(QStringLiteral("Add"));
        alerts_->answerNextWith(XAShowInFileManagerTitle());
        controller_->performAction("addAnnotationsHeaderToProject:");
        const QString expectedTitle =
            lastTitle.contains(QStringLiteral("%1")) ? lastTitle.arg(QString::fromStdString(target)) : lastTitle;
        QVERIFY(XAWaitFor([&] { return alertShown(expectedTitle); }));
        // When the header is already in the project, its alert carries its own message and the
        // test ends there, without the later checks.
        if (inProject) {
            QCOMPARE(alerts_->shown().back().alert.message, QStringLiteral("The file already exists in the project."));
            return;
        }
        // The confirmation is the second-to-last alert, so the outcome alert must follow it
        // directly.
        QCOMPARE(alerts_->shown()[alerts_->shown().size() - 2].alert.title,
                 QStringLiteral("Add diagnostics suppression annotation header"));
        // Only a successful copy names the target in its message, reveals the file and leaves it
        // on disk. The other rows reveal nothing.
        if (lastTitle == "Header file added") {
            QVERIFY(alerts_->shown().back().alert.message.contains(QString::fromStdString(target)));
            QCOMPARE(revealer_->revealed, std::vector<std::string>{target});
            QVERIFY(std::filesystem::exists(target));
        } else {
            QVERIFY(revealer_->revealed.empty());
        }
        // An existing target file keeps its own first line, "mine", so it is never overwritten.
        if (targetExists) {
            std::ifstream kept(target);
            std::string line;
            std::getline(kept, line);
            QCOMPARE(line, std::string("mine"));
        }
    }

    // ---- The log feed ----

    void applicationLogLinesReachTheLogByLevel() {
        QVERIFY(openProject());
        // Level 1 is dropped. Levels 2, 3 and 7 reach the log in plain, yellow and red. The lines
        // are read right after posting, and loggedLines flushes anything still queued.
        for (int level : {1, 2, 3, 7}) {
            XADictionary info;
            info.set(XALogMessageNotificationLogLevelKey, XAValue(std::int64_t(level)));
            info.set(XALogMessageNotificationMessageKey, XAValue("level " + std::to_string(level)));
            // The notifications have no sender window, yet this window's log still receives them.
            XANotificationCenter::defaultCenter().post({XALogMessageNotificationName, nullptr, info});
        }
        QCOMPARE(loggedTexts(controller_->logView()), QStringList({"level 2", "level 3", "level 7"}));
        QCOMPARE(colourOfLine(controller_->logView(), "level 2"), QStringLiteral("plain"));
        QCOMPARE(colourOfLine(controller_->logView(), "level 3"), QStringLiteral("yellow"));
        QCOMPARE(colourOfLine(controller_->logView(), "level 7"), QStringLiteral("red"));
    }
};

XA_DESKTOP_TEST_MAIN(XAProjectWindowTests)
#include "XAProjectWindowTests.moc"
