// How the project window closes, and how it does not: Escape in the filter field and on the window leaves the window
// and its diagnostics alone; the close shortcut asks about unsaved configuration changes as the title bar's button
// does; and a window with nothing to do wakes no timer.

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
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <fstream>

namespace {

XADiagnostic diagnosticOfRule(const std::string &shortName, int line) {
    return XADiagnostic::diagnosticWithRuleName(XAXMLString(shortName), shortName, XAXMLString("d"), std::nullopt, {},
                                                XAXMLString("instance"), std::nullopt, std::string("/work/Demo/main.m"),
                                                std::nullopt, std::nullopt, std::nullopt, line, 5, 8);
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
    bool openCheckedProject(int diagnosticCount) {
        // With a configuration file of its own the project opens without the wizard.
        const std::string configuration = environment_->path() + "/main.tessary.json";
        std::ofstream(configuration) << "{}";
        project_->configFilePath = configuration;
        controller_->showWindow(nullptr);
        controller_->openProject(project_->path);
        if (!XAWaitFor([this] { return controller_->projectState() != nullptr; })) {
            return false;
        }
        const std::size_t before = project_->runs.size();
        controller_->runButtonPressed();
        if (project_->runs.size() == before) {
            return false;
        }
        std::shared_ptr<XAFakeCheckingRun> run = project_->runs.back();
        if (!XAWaitFor([run] { return run->started.load(); })) {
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

    void activate() {
        controller_->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(controller_->window()));
    }
};

XA_DESKTOP_TEST_MAIN(XAProjectWindowClosingTests)
#include "XAProjectWindowClosingTests.moc"
