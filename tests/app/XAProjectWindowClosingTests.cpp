// How the project window closes, and how it does not: Escape in the filter field and on the window leaves the window
// and its diagnostics alone; the close shortcut asks about unsaved configuration changes as the title bar's button
// does; a close during a check asks to stop it; a dismissed question closes and writes nothing; and a window with
// nothing to do wakes no timer.

#include "app/controls/XAAlerts.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATabView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/diagnostics/XATokenField.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAWindow.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowTestBase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include <fstream>
#include <iterator>

namespace {

XADiagnostic diagnosticOfRule(const std::string &shortName, int line) {
    return XADiagnostic::diagnosticWithRuleName(
        XAXMLString::text(shortName), shortName, XAXMLString("d"), std::nullopt, {}, XAXMLString("instance"),
        std::nullopt, std::string("/work/Demo/main.m"), std::nullopt, std::nullopt, std::nullopt, line, 5, 8);
}

} // namespace

class XAProjectWindowClosingTests : public XAProjectWindowTestBase {
    Q_OBJECT

private slots:
    void init() {
        setUpProjectWindowTest();
        controller_ = std::make_shared<XAProjectWindowController>(recent_.get());
    }

    void cleanup() {
        XAAlertPresenter::setShared(alerts_);
        tearDownProjectWindowTest();
    }

    // Escape while typing a filter, with or without the completion list, and again in the emptied field: the field
    // empties and shows every diagnostic again; the window, its project and its diagnostics stay.
    void escapeInTheFilterEmptiesItAndNeverClosesTheWindow() {
        QVERIFY(openCheckedProject(3));
        XADiagnosticsViewController *diagnostics = controller_->diagnosticsVC();
        XATokenField *field = diagnostics->searchTokenField();
        controller_->tabView()->selectTabViewItemAtIndex(1);
        activate();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, QStringLiteral("rule=NS"));
        QCOMPARE(field->editingText(), QStringLiteral("rule=NS"));
        for (int press = 0; press < 3; ++press) {
            QWidget *receiver =
                field->completer()->popup()->isVisible() ? static_cast<QWidget *>(field->completer()->popup()) : field;
            QTest::keyClick(receiver, Qt::Key_Escape);
            QVERIFY(controller_->window()->isVisible());
        }
        QVERIFY(!field->hasContent());
        QVERIFY(controller_->projectState());
        QCOMPARE(diagnostics->diagnostics().size(), std::size_t(3));
        QVERIFY(XAWaitFor([diagnostics] { return diagnostics->tableView()->model()->rowCount() > 0; }));
        QVERIFY(alerts_->shown().empty());
        XASaveScreenshot(controller_->window(), QStringLiteral("project-window-after-escape-in-filter"));

        // A filter made a token goes too.
        QTest::keyClicks(field, QStringLiteral("rule=NSLogUsed"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->tokens(), QStringList{QStringLiteral("rule=NSLogUsed")});
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->hasContent());
        QVERIFY(controller_->window()->isVisible());
    }

    // Escape on the window itself, away from any field, closes nothing, also with unsaved changes.
    void escapeOnTheWindowClosesNothing() {
        QVERIFY(openCheckedProject(1));
        controller_->targetPopUpButton()->setCurrentIndex(1);
        activate();
        QTest::keyClick(controller_->window(), Qt::Key_Escape);
        QVERIFY(controller_->window()->isVisible());
        QVERIFY(controller_->projectState());
        QVERIFY(alerts_->shown().empty());
    }

    // Ctrl+W asks about the unsaved configuration, as the title bar's button does: Cancel keeps the window and its
    // changes, "Don’t Save" closes it. Without changes it closes at once.
    void theCloseShortcutAsksAboutUnsavedChanges() {
        QVERIFY(openCheckedProject(2));
        controller_->targetPopUpButton()->setCurrentIndex(1);
        activate();

        // The real question, as a sheet on the window.
        XAAlertPresenter::setShared(nullptr);
        QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
        QPointer<QMessageBox> question;
        QVERIFY(XAWaitFor([&] {
            question = controller_->window()->findChild<QMessageBox *>();
            return question && question->isVisible();
        }));
        QCOMPARE(question->text(), QStringLiteral("Save configuration changes?"));
        XASaveSheetScreenshot(controller_->window(), question,
                              QStringLiteral("project-window-close-shortcut-question"));
        QAbstractButton *cancel = nullptr;
        for (QAbstractButton *button : question->buttons()) {
            cancel = button->text() == QStringLiteral("Cancel") ? button : cancel;
        }
        QVERIFY(cancel);
        cancel->click();
        QVERIFY(XAWaitFor([&] { return question.isNull() || !question->isVisible(); }));
        QVERIFY(controller_->window()->isVisible());
        QVERIFY(controller_->projectState());
        XAAlertPresenter::setShared(alerts_);

        alerts_->answerNextWith(QStringLiteral("Don’t Save"));
        activate();
        QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Save configuration changes?"));
        QVERIFY(!controller_->window()->isVisible());

        QVERIFY(openCheckedProject(0));
        activate();
        QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!controller_->window()->isVisible());
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
    }

    // Closing during a check, by the close shortcut, the title bar's close, or a quit or an opened project (which ask
    // with a completion), asks once whether to stop the check. Cancel keeps the window and its check running; "Stop
    // Checking" cancels the check as the run button does, then asks about unsaved changes ("Don’t Save") and closes.
    void closingDuringACheckAsksToStopIt_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        for (const char *way : {"close shortcut", "title bar", "quit or open"}) {
            for (const bool changed : {false, true}) {
                for (const char *answer : {"Stop Checking", "Keep Checking"}) {
                    QTest::addRow("%s, %s, %s", way, changed ? "changed" : "unchanged", answer)
                        << QString::fromLatin1(way) << changed << QString::fromLatin1(answer);
                }
            }
        }
    }

    void closingDuringACheckAsksToStopIt() {
        QFETCH(QString, way);
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        const std::shared_ptr<XAFakeCheckingRun> run = openProjectAndStartCheck(changed);
        QVERIFY(run);
        alerts_->setAnswersSheetsLater(true);
        alerts_->answerNextWith(answer);
        alerts_->answerNextWith(QStringLiteral("Don’t Save"));

        std::vector<bool> completions;
        const bool completes = way == QLatin1String("quit or open");
        closeDuringCheck(way, completions);
        QVERIFY(XAWaitFor([this] { return !alerts_->shown().empty(); }));
        QTest::qWait(300);

        const bool stops = answer == QLatin1String("Stop Checking");
        QStringList titles;
        for (const XAScriptedAlertPresenter::Shown &shown : alerts_->shown()) {
            titles << shown.alert.title;
        }
        QStringList expected{QStringLiteral("Stop checking?")};
        if (stops && changed) {
            expected << QStringLiteral("Save configuration changes?");
        }
        QCOMPARE(titles, expected);
        QVERIFY(alerts_->shown().front().asSheet);
        QCOMPARE(bool(run->cancelled), stops);
        if (completes) {
            QCOMPARE(completions, std::vector<bool>{stops});
        }
        // A quit or an opened project goes on by itself after the stop; the configuration question's answer closes.
        const bool closed = stops && (!completes || changed);
        QCOMPARE(controller_->window()->isVisible(), !closed);
        if (!closed) { // a closed window has put its log away
            QCOMPARE(loggedTexts().contains(QStringLiteral("Checking was cancelled by the user.")), stops);
        }
        if (!stops) {
            QVERIFY(controller_->projectState());
            QCOMPARE(controller_->projectState()->checkingOperation, std::shared_ptr<XACheckingRun>(run));
            QVERIFY(run->isRunning());
            QCOMPARE(controller_->runButton()->text(), QStringLiteral("Cancel"));
        }
    }

    // A check that ends while "Stop checking?" is open has answered it: the real question goes away, the check's
    // results arrive, and the close goes on as if it had been asked for after the check. Without changes the window
    // closes (a quit or an opened project is told it may go on); with changes "Save configuration changes?" follows,
    // and its "Don’t Save" closes. The check is never cancelled.
    void aCheckEndingDuringTheStopQuestionTakesItAwayAndTheCloseGoesOn_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("changed");
        for (const char *way : {"close shortcut", "title bar", "quit or open"}) {
            for (const bool changed : {false, true}) {
                QTest::addRow("%s, %s", way, changed ? "changed" : "unchanged") << QString::fromLatin1(way) << changed;
            }
        }
    }

    void aCheckEndingDuringTheStopQuestionTakesItAwayAndTheCloseGoesOn() {
        QFETCH(QString, way);
        QFETCH(bool, changed);
        const std::shared_ptr<XAFakeCheckingRun> run = openProjectAndStartCheck(changed);
        QVERIFY(run);
        XAAlertPresenter::setShared(nullptr);
        std::vector<bool> completions;
        const bool completes = way == QLatin1String("quit or open");
        closeDuringCheck(way, completions);
        QPointer<QMessageBox> question = waitForQuestion(QStringLiteral("Stop checking?"));
        QVERIFY(question);

        const std::size_t notified = notifier_->delivered.size();
        run->finish({diagnosticOfRule("NSLogUsed", 1)});
        QVERIFY(XAWaitFor([&] { return question.isNull() || !question->isVisible(); }));
        QCOMPARE(notifier_->delivered.size(), notified + 1); // the check's end was shown
        if (changed) {
            QPointer<QMessageBox> save = waitForQuestion(QStringLiteral("Save configuration changes?"));
            QVERIFY(save);
            QVERIFY(controller_->window()->isVisible());
            buttonTitled(save, QStringLiteral("Don’t Save"))->click();
        }
        const bool closes = changed || !completes;
        QVERIFY(XAWaitFor([&] { return controller_->window()->isVisible() != closes; }));
        if (completes) {
            QCOMPARE(completions, std::vector<bool>{true});
        }
        QTest::qWait(200);
        QVERIFY(!visibleQuestion());
        QVERIFY(!run->cancelled);
    }

    // The real question over the window whose check runs, saved as a picture. Its buttons say what they do, and
    // none reads "Cancel" beside the window's own "Cancel", which stops the check; keeping the check, by its button
    // or by Escape, leaves it running.
    void theStopCheckingQuestionIsSavedAsAPicture() {
        QVERIFY(openProjectWithConfigurationFile());
        const std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        QVERIFY(run);
        run->send(XAProgressMessage(XAProgressMessageKindInfo, "Checking"));
        QTest::qWait(600); // the progress bar's fade
        XAAlertPresenter::setShared(nullptr);
        for (const bool byEscape : {false, true}) {
            activate();
            QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
            QPointer<QMessageBox> question = waitForQuestion(QStringLiteral("Stop checking?"));
            QVERIFY(question);
            QCOMPARE(question->informativeText(),
                     QStringLiteral("“Demo” is being checked. Closing the project stops the check."));
            QStringList titles;
            for (QAbstractButton *button : question->buttons()) {
                titles << button->text();
            }
            QCOMPARE(titles, (QStringList{QStringLiteral("Stop Checking"), QStringLiteral("Keep Checking")}));
            QVERIFY(!titles.contains(controller_->runButton()->text()));
            if (byEscape) {
                QTest::keyClick(question, Qt::Key_Escape);
            } else {
                XASaveSheetScreenshot(controller_->window(), question,
                                      QStringLiteral("project-window-stop-checking-question"));
                buttonTitled(question, QStringLiteral("Keep Checking"))->click();
            }
            QVERIFY(XAWaitFor([&] { return question.isNull() || !question->isVisible(); }));
            QTest::qWait(100);
            QVERIFY(run->isRunning());
            QVERIFY(controller_->window()->isVisible());
            QVERIFY(!visibleQuestion());
        }
    }

    // While the project loads the window cannot close; a close then says why instead of doing nothing.
    void aCloseWhileLoadingSaysWhy() {
        project_->configFilePath = writeConfigurationFile();
        controller_->showWindow(nullptr);
        controller_->openProject(project_->path);
        QVERIFY(controller_->isShowingLoadingUI());
        XACloseFromTitleBar(controller_->window());
        QVERIFY(controller_->window()->isVisible());
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("The project is still loading"));
        QVERIFY(XAWaitFor([this] { return controller_->projectState() != nullptr; }));
        XACloseFromTitleBar(controller_->window());
        QVERIFY(!controller_->window()->isVisible());
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
    }

    // Dismissing the real questions by the title bar or Escape is Cancel: "Save configuration changes?" saves nothing,
    // and the "Save configuration" sheet that "Save…" leads to writes nothing; the window stays with its changes.
    void dismissingTheSaveQuestionsWritesAndClosesNothing_data() {
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("title bar") << true;
        QTest::newRow("Escape") << false;
    }

    void dismissingTheSaveQuestionsWritesAndClosesNothing() {
        QFETCH(bool, byTitleBar);
        QVERIFY(openCheckedProject(1));
        const std::string configuration = *project_->configFilePath;
        controller_->targetPopUpButton()->setCurrentIndex(1);
        activate();
        XAAlertPresenter::setShared(nullptr);
        auto dismiss = [byTitleBar](QMessageBox *box) {
            if (byTitleBar) {
                XACloseFromTitleBar(box);
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        };

        QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
        QPointer<QMessageBox> question = waitForQuestion(QStringLiteral("Save configuration changes?"));
        QVERIFY(question);
        dismiss(question);
        QVERIFY(XAWaitFor([&] { return question.isNull() || !question->isVisible(); }));
        QTest::qWait(400); // the save's sheet would come 0.1 s after "Save…"
        QVERIFY(!visibleQuestion());
        QVERIFY(controller_->window()->isVisible());
        QCOMPARE(fileText(configuration), std::string("{}"));

        activate();
        QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
        question = waitForQuestion(QStringLiteral("Save configuration changes?"));
        QVERIFY(question);
        QAbstractButton *save = buttonTitled(question, QStringLiteral("Save…"));
        QVERIFY(save);
        save->click();
        QPointer<QMessageBox> sheet = waitForQuestion(QStringLiteral("Save configuration"));
        QVERIFY(sheet);
        XASaveSheetScreenshot(controller_->window(), sheet, QStringLiteral("project-window-save-configuration-sheet"));
        dismiss(sheet);
        QVERIFY(XAWaitFor([&] { return sheet.isNull() || !sheet->isVisible(); }));
        QTest::qWait(200);
        QVERIFY(!visibleQuestion());
        QVERIFY(controller_->window()->isVisible());
        QVERIFY(controller_->projectState());
        QCOMPARE(fileText(configuration), std::string("{}"));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(environment_->path()) + "/TessaryConfig"));
    }

    // After a check, with its log written and its diagnostics shown, the window waits without any timer.
    void anIdleWindowWakesNoTimer() {
        QVERIFY(openCheckedProject(3));
        controller_->tabView()->selectTabViewItemAtIndex(1);
        activate();
        QTest::qWait(1500); // one-shot delays of the check's end run out first
        const QStringList wakeUps = XATimerEventsWhileIdle(1500);
        QVERIFY2(wakeUps.isEmpty(), qPrintable(wakeUps.join(QStringLiteral(", "))));
    }

private:
    // With a configuration file of its own the project opens without the wizard.
    std::string writeConfigurationFile() {
        const std::string configuration = environment_->path() + "/main.tessary.json";
        std::ofstream(configuration) << "{}";
        return configuration;
    }

    bool openProjectWithConfigurationFile() {
        project_->configFilePath = writeConfigurationFile();
        controller_->showWindow(nullptr);
        controller_->openProject(project_->path);
        return XAWaitFor([this] { return controller_->projectState() != nullptr; });
    }

    // Starts a check of the open project; the run, once started, or null.
    std::shared_ptr<XAFakeCheckingRun> startCheck() {
        const std::size_t before = project_->runs.size();
        controller_->runButtonPressed();
        if (project_->runs.size() == before) {
            return nullptr;
        }
        std::shared_ptr<XAFakeCheckingRun> run = project_->runs.back();
        return XAWaitFor([run] { return run->started.load(); }) ? run : nullptr;
    }

    // Opens the project, with its target changed when asked, starts a check and activates the window; the run, or
    // null.
    std::shared_ptr<XAFakeCheckingRun> openProjectAndStartCheck(bool changed) {
        if (!openProjectWithConfigurationFile()) {
            return nullptr;
        }
        if (changed) {
            controller_->targetPopUpButton()->setCurrentIndex(1);
        }
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        controller_->window()->activateWindow();
        return QTest::qWaitForWindowActive(controller_->window()) ? run : nullptr;
    }

    // Closes the window by the close shortcut, its title bar, or as a quit or an opened project does, whose answers
    // go into the completions.
    void closeDuringCheck(const QString &way, std::vector<bool> &completions) {
        if (way == QLatin1String("close shortcut")) {
            QTest::keyClick(controller_->window(), Qt::Key_W, Qt::ControlModifier);
        } else if (way == QLatin1String("title bar")) {
            XACloseFromTitleBar(controller_->window());
        } else {
            QVERIFY(!controller_->closeProjectWithPossibleUserPromptAndCompletion(
                [&completions](bool mayClose) { completions.push_back(mayClose); }));
        }
    }

    bool openCheckedProject(int diagnosticCount) {
        if (!openProjectWithConfigurationFile()) {
            return false;
        }
        std::shared_ptr<XAFakeCheckingRun> run = startCheck();
        if (!run) {
            return false;
        }
        run->send(XAProgressMessage(XAProgressMessageKindInfo, "Checking"));
        XADiagnostics diagnostics;
        for (int line = 1; line <= diagnosticCount; ++line) {
            diagnostics.push_back(diagnosticOfRule("NSLogUsed", line));
        }
        const std::size_t notified = notifier_->delivered.size();
        run->finish(diagnostics);
        // The check's end is told by its notification; then the window can close again.
        return XAWaitFor([this, notified, diagnosticCount] {
            return notifier_->delivered.size() > notified && controller_->isCloseButtonEnabled() &&
                   controller_->diagnosticsVC()->diagnostics().size() == std::size_t(diagnosticCount);
        });
    }

    QStringList loggedTexts() const {
        controller_->logView()->flushQueuedMessages();
        QStringList texts;
        const QTextDocument *document = controller_->logView()->textView()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            texts << block.text();
        }
        return texts;
    }

    QMessageBox *visibleQuestion(const QString &title = QString()) const {
        for (QMessageBox *box : controller_->window()->findChildren<QMessageBox *>()) {
            if (box->isVisible() && (title.isNull() || box->text() == title)) {
                return box;
            }
        }
        return nullptr;
    }

    QPointer<QMessageBox> waitForQuestion(const QString &title) const {
        XAWaitFor([&] { return visibleQuestion(title) != nullptr; });
        return visibleQuestion(title);
    }

    static QAbstractButton *buttonTitled(QMessageBox *box, const QString &title) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == title) {
                return button;
            }
        }
        return nullptr;
    }

    static std::string fileText(const std::string &path) {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    void activate() {
        controller_->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(controller_->window()));
    }
};

XA_DESKTOP_TEST_MAIN(XAProjectWindowClosingTests)
#include "XAProjectWindowClosingTests.moc"
