// The project window's configuration as a person meets it: the prompt before closing after changing only the target,
// the close button, loading a file through the Configuration menu's action, the rule selection sheet and its count,
// "Show" on the new-rules notice, rule links from the diagnostics, and the wizard after opening a project without a
// configuration file (with a picture of it over the window).

#include "app/config/XAConfigurationViewController.h"
#include "app/config/XAOptionValueDelegate.h"
#include "app/config/XAProjectConfigWizardWindowController.h"
#include "app/config/XARuleSelectionWindowController.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "app/shell/XAWrapperWindowController.h"
#include "core/XALaunchMode.h"
#include "core/XAPaths.h"
#include "core/XAUserDefaults.h"
#include "engine/XARuleRegistry.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowTestBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <iterator>

class XAProjectWindowConfigurationTests : public XAProjectWindowTestBase {
    Q_OBJECT

private slots:
    void init() {
        setUpProjectWindowTest();
        panels_ = std::make_shared<XAScriptedFilePanels>();
        XAFilePanelFactory::setShared(panels_);
        controller_ = std::make_shared<XAProjectWindowController>(recent_.get());
    }

    void cleanup() { tearDownProjectWindowTest(); }

    // Right after loading nothing is asked; choosing another target alone is a change worth asking about, also
    // when the user clicks the close button, whose "Cancel" keeps the window open.
    void changingOnlyTheTargetAsksBeforeClosing() {
        QVERIFY(openProjectWithConfigurationFile("{}"));
        QVERIFY(controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr));
        QVERIFY(alerts_->shown().empty());

        controller_->targetPopUpButton()->setCurrentIndex(1);
        alerts_->answerNextWith(QStringLiteral("Cancel"));
        QCloseEvent byTheUser;
        QSpontaneKeyEvent::setSpontaneous(&byTheUser);
        qApp->notify(controller_->window(), &byTheUser);
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Save configuration changes?"));
        QCOMPARE(alerts_->shown()[0].alert.buttons.size(), 4); // the configuration came from a file
        QVERIFY(controller_->window()->isVisible());
        QVERIFY(controller_->projectState());

        alerts_->answerNextWith(QStringLiteral("Don’t Save"));
        std::optional<bool> answer;
        QVERIFY(!controller_->closeProjectWithPossibleUserPromptAndCompletion([&](bool may) { answer = may; }));
        QCOMPARE(answer, std::optional<bool>(true));
        QVERIFY(!controller_->window()->isVisible());
        QVERIFY(!controller_->projectState()); // the window's close resets the project
    }

    // Save Configuration by keyboard alone in the window with the application's menu bar: F10 opens the first menu,
    // the arrows walk to "Configuration" and its item's underlined letter saves; Ctrl+S saves as well. Either way
    // the question where to save comes first, and its "Save" writes the window's configuration.
    void saveConfigurationIsReachedByKeyboardAlone_data() {
        QTest::addColumn<bool>("throughTheMenus");
        QTest::newRow("F10, arrows and letter") << true;
        QTest::newRow("Ctrl+S") << false;
    }

    void saveConfigurationIsReachedByKeyboardAlone() {
        QFETCH(bool, throughTheMenus);
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt));
        XAAppDelegate delegate(recent_.get());
        delegate.setProjectWindowFactory([this] { return controller_; });
        delegate.setQuitHandler([] {});
        XASetRunningUnitTests(false);
        delegate.applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([&] { return delegate.userInterfaceEnabled(); }));
        const std::string configuration = writeFile("main.tessary.json", "{}");
        project_->configFilePath = configuration;
        delegate.openProjectAtPath(project_->path);
        QVERIFY(XAWaitFor([this] { return bool(controller_->projectState()); }));
        controller_->targetPopUpButton()->setCurrentIndex(1);
        XAWindow *window = controller_->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        alerts_->answerNextWith(QStringLiteral("Save"));

        if (throughTheMenus) {
            auto openMenu = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
            QTest::keyClick(window, Qt::Key_F10);
            QVERIFY(XAWaitFor([&] { return openMenu() == delegate.mainMenu().fileMenu(); }));
            for (QMenu *next : {delegate.mainMenu().projectMenu(), delegate.mainMenu().configurationMenu()}) {
                QTest::keyClick(openMenu(), Qt::Key_Right);
                QVERIFY(XAWaitFor([&] { return openMenu() == next; }));
            }
            XASaveWindowScreenshot(window, QStringLiteral("project-window-configuration-menu-by-keyboard"));
            QTest::keyClick(openMenu(), Qt::Key_S);
        } else {
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        }
        QVERIFY(XAWaitFor([this] { return !alerts_->shown().empty(); }));
        QCOMPARE(alerts_->shown().back().alert.title, QStringLiteral("Save configuration"));
        std::ifstream file(configuration);
        const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        QVERIFY2(saved.find("\"target\": \"DemoTests\"") != std::string::npos, saved.c_str());
        QVERIFY(controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr)); // nothing left unsaved
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
    }

    // The Configuration menu's load: the file becomes the working configuration, the pop-ups and the rule count
    // follow it, the log names it, and closing asks nothing.
    void loadingAFileThroughTheMenuRefillsTheWindow() {
        QVERIFY(openProjectWithConfigurationFile("{}"));
        const std::string path = writeFile("Other.tessary.json", "{\"target\": \"DemoTests\", \"buildConfig\": "
                                                                 "\"Release\", \"ruleTags\": [], \"rules\": "
                                                                 "[\"NSLogUsed\"]}");
        panels_->answerNextWith(path);
        QVERIFY(controller_->respondsToSelector("loadConfiguration:"));
        controller_->performAction("loadConfiguration:");
        QCOMPARE(controller_->targetPopUpButton()->currentText().startsWith(QStringLiteral("DemoTests")), true);
        QCOMPARE(controller_->buildConfigPopUpButton()->currentText(), QStringLiteral("Release"));
        QCOMPARE(controller_->ruleSelectionField()->text(), rulesText(1));
        QVERIFY(XAWaitFor(
            [&] { return logText().contains(QString::fromStdString("Loaded configuration from file: " + path)); }));
        QVERIFY(controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr));
    }

    // A file made for another project names a target and a build configuration this one lacks: the window keeps
    // its choice and says what was not found; the file's rules still apply.
    void loadingAFileOfAnotherProjectKeepsTheChoiceAndSaysWhy() {
        QVERIFY(openProjectWithConfigurationFile("{\"target\": \"DemoTests\"}"));
        const std::string path = writeFile("Other.tessary.json", "{\"target\": \"OtherApp\", \"buildConfig\": "
                                                                 "\"Staging\", \"ruleTags\": [], \"rules\": "
                                                                 "[\"NSLogUsed\"]}");
        panels_->answerNextWith(path);
        controller_->performAction("loadConfiguration:");
        QVERIFY(controller_->targetPopUpButton()->currentText().startsWith(QStringLiteral("DemoTests")));
        QCOMPARE(controller_->buildConfigPopUpButton()->currentText(), QStringLiteral("Debug"));
        QCOMPARE(controller_->ruleSelectionField()->text(), rulesText(1));
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("The configuration is for another project"));
        QCOMPARE(alerts_->shown()[0].alert.message,
                 QString::fromUtf8("This project has no target “OtherApp”; “DemoTests” stays selected.\nThis project "
                                   "has no build configuration “Staging”; “Debug” stays selected."));
        QCOMPARE(controller_->configurationRepresentedInTheGUI().targetName(), std::optional<std::string>("DemoTests"));
        QVERIFY(controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr));
    }

    // The rule selection sheet from the window: Cancel leaves the count, OK with a tag updates "%lu/%lu Rules:".
    void theRuleSheetUpdatesTheRuleCountOnlyOnOK() {
        QVERIFY(openProjectWithConfigurationFile("{\"ruleTags\": [], \"rules\": [\"NSLogUsed\"]}"));
        QCOMPARE(controller_->ruleSelectionField()->text(), rulesText(1));
        for (const bool accept : {false, true}) {
            controller_->ruleSelectButton()->click();
            auto sheet = presentedSheet<XARuleSelectionWindowController>();
            QVERIFY(sheet);
            sheet->state().selectedTags = {"Style"};
            accept ? sheet->okPressed() : sheet->cancelPressed();
            settle(*sheet);
        }
        const std::size_t count = controller_->projectState()->ruleSet->rules().size();
        QVERIFY(count > 1);
        QCOMPARE(controller_->ruleSelectionField()->text(), rulesText(count));
        QCOMPARE(controller_->projectState()->configuration->ruleTags(), std::vector<std::string>{"Style"});
    }

    // "Show" on the notice opens the rule selection on the first new rule, listing rules newer than the number
    // announced before (110 for a project never told).
    void showOnTheNewRulesNoticeOpensTheRuleSheet() {
        project_->newRules = {"NSLogUsed", "ReservedPrefix"};
        alerts_->answerNextWith(QStringLiteral("Show"));
        QVERIFY(openProjectWithConfigurationFile("{\"ruleTags\": [], \"rules\": []}"));
        QVERIFY(XAWaitFor([&] { return presentedSheet<XARuleSelectionWindowController>() != nullptr; }));
        auto sheet = presentedSheet<XARuleSelectionWindowController>();
        QVERIFY(XAWaitFor([&] { return sheet->searchField()->text() == QStringLiteral("new_since:110"); }));
        QCOMPARE(project_->markCount, 1);
        sheet->cancelPressed();
        settle(*sheet);
    }

    // A rule link of the diagnostics pages opens the rule selection; other actions do not.
    void ruleLinksFromTheDiagnosticsOpenTheRuleSheet() {
        QVERIFY(openProjectWithConfigurationFile("{}"));
        post("open-docs", "NSLogUsed");
        QVERIFY(!controller_->configurationController().presentedSheet());
        post("configure-rule", "NSLogUsed");
        auto sheet = presentedSheet<XARuleSelectionWindowController>();
        QVERIFY(sheet);
        QVERIFY(sheet->window()->isVisible());
        sheet->cancelPressed();
        settle(*sheet);
    }

    // A project without a configuration file of its own gets the wizard after loading, and the notice only after
    // the wizard; accepted, its answers are in the working configuration, which is then a change to save.
    void theWizardFollowsTheLoadOfAProjectWithoutConfigurationFile() {
        controller_->window()->resize(900, 620);
        QVERIFY(openProject());
        auto wizard = presentedSheet<XAProjectConfigWizardWindowController>();
        QVERIFY(wizard);
        QVERIFY(!wizard->wasInitializedWithBaseConfiguration());
        QVERIFY(XAWaitFor([&] { return wizard->workspacesLoaded(); }));
        wizard->codeGeneratedCheckBox()->setChecked(true);
        XASaveSheetScreenshot(controller_->window(), wizard->window(), QStringLiteral("wizard"));
        wizard->saveConfigurationAndDismiss();
        QVERIFY(controller_->projectState()->configuration->performFullBuild());
        QVERIFY(!controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr));
    }

    // The wizard's default answers are answers too: kept in no file yet, closing asks to save them (else the wizard
    // would ask again at the next opening).
    void theWizardsDefaultAnswersAreAskedAboutBeforeClosing() {
        QVERIFY(openProject());
        auto wizard = presentedSheet<XAProjectConfigWizardWindowController>();
        QVERIFY(wizard);
        QVERIFY(XAWaitFor([&] { return wizard->workspacesLoaded(); }));
        wizard->saveConfigurationAndDismiss();
        alerts_->answerNextWith(QStringLiteral("Cancel"));
        QVERIFY(!controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr));
        QCOMPARE(alerts_->shown().back().alert.title, QStringLiteral("Save configuration changes?"));
        QCOMPARE(alerts_->shown().back().alert.buttons.size(), 3); // nothing saved to compare with
    }

    // Values from the project's configuration file show as written: the option table draws the characters of a
    // value holding markup (not a bold word, a broken image and "&"), and no label of the window or its sheets
    // leaves Qt to guess whether its text is markup.
    void theConfigureSheetShowsValuesHoldingMarkupAsWritten() {
        controller_->window()->resize(900, 620);
        QVERIFY(openProjectWithConfigurationFile(
            R"({"fileExclusionPrefixes": ["<b>bold</b>", "<img src=x onerror=alert(1)>", "&amp;"]})"));
        controller_->performAction("showProjectConfiguration:");
        auto sheet = presentedSheet<XAWrapperWindowController>();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet->window()));
        const auto options = std::static_pointer_cast<XAConfigurationViewController>(sheet->viewController());
        const auto &rows = options->optionRows();
        const auto row = std::ranges::find_if(rows,
                                              [](const XAConfigTableRow &candidate) {
                                                  return !candidate.isGroupRow() &&
                                                         candidate.option()->longName() == "fileExclusionPrefixes";
                                              }) -
                         rows.begin();
        const int column = XAConfigurationViewController::ValueColumn;
        const QModelIndex value = options->tableView()->model()->index(int(row), column);
        QCOMPARE(value.data(Qt::DisplayRole).toString(),
                 QStringLiteral("&amp;, <b>bold</b>, <img src=x onerror=alert(1)>"));
        const QRect frame = XAOptionValueDelegate::cellFrame(options->tableView()->visualRect(value));
        const QRect ink = XAInkBounds(options->tableView()->viewport()->grab(frame).toImage());
        const QFontMetrics metrics(options->dataCell(column, int(row)).font);
        QVERIFY2(ink.width() >= metrics.horizontalAdvance(QStringLiteral("&amp;, <b>bold</b>, <img")),
                 qPrintable(QStringLiteral("%1 pixels of ink").arg(ink.width())));
        QVERIFY2(ink.height() > metrics.height(), "the value wraps onto a second line");
        XASaveSheetScreenshot(controller_->window(), sheet->window(), QStringLiteral("configuration-markup-values"));
        for (QWidget *window :
             {static_cast<QWidget *>(controller_->window()), static_cast<QWidget *>(sheet->window())}) {
            QCOMPARE(XALabelsGuessingTheirFormat(window).join(QLatin1Char('\n')), QString());
        }
        sheet->cancelPressed();
        controller_->performAction("showRuleSelection:");
        auto rules = presentedSheet<XARuleSelectionWindowController>();
        QVERIFY(rules);
        QCOMPARE(XALabelsGuessingTheirFormat(rules->window()).join(QLatin1Char('\n')), QString());
        rules->cancelPressed();
        settle(*rules);
        controller_->performAction("showProjectConfigurationWizard:");
        auto wizard = presentedSheet<XAProjectConfigWizardWindowController>();
        QVERIFY(wizard);
        QCOMPARE(XALabelsGuessingTheirFormat(wizard->window()).join(QLatin1Char('\n')), QString());
        wizard->cancelAndUseDefaultConfig();
    }

    // Every file dialog of the window opens in the project's folder, its configuration folder for configurations:
    // in a fresh session, and after the wizard's Browse… went into another project's folder (Qt's dialogs would
    // otherwise open where the last one was, or where the application started).
    void everyFileDialogOpensInTheProjectsFolder() {
        XAFilePanelFactory::setShared(nullptr); // the real dialogs
        XAExportSavePanel::setShared(nullptr);
        const QString projectFolder = QString::fromStdString(xa_stringByDeletingLastPathComponent(project_->path));
        const QString configurationFolder = projectFolder + QStringLiteral("/TessaryConfig");
        QVERIFY(QDir().mkpath(configurationFolder));
        const QString otherProjectFolder =
            QString::fromStdString(xa_stringByDeletingLastPathComponent(environment_->makeProject("Other", "Other")));
        QVERIFY(QDir::currentPath() != projectFolder);
        project_->configFilePath = configurationFolder.toStdString() + "/main.tessary.json";
        std::ofstream(*project_->configFilePath) << "{}";
        QVERIFY(openProject());
        const std::vector<std::pair<QString, std::function<void()>>> dialogs = {
            {configurationFolder, [&] { controller_->performAction("loadConfiguration:"); }},
            {configurationFolder, [&] { controller_->performAction("saveConfigurationAs:"); }},
            {projectFolder, [&] { controller_->diagnosticsVC()->exportDiagnosticsPressed(); }},
        };
        for (const bool afterBrowsing : {false, true}) {
            if (afterBrowsing) {
                controller_->performAction("showProjectConfigurationWizard:");
                auto wizard = presentedSheet<XAProjectConfigWizardWindowController>();
                QVERIFY(wizard);
                wizard->browseOtherWorkspace();
                QFileDialog *browse = openFileDialog();
                QVERIFY(browse);
                QCOMPARE(browse->directory().absolutePath(), projectFolder);
                browse->setDirectory(otherProjectFolder); // the user goes to the other project
                browse->reject();
                wizard->cancelAndUseDefaultConfig();
            }
            for (const auto &[folder, open] : dialogs) {
                open();
                QFileDialog *dialog = openFileDialog();
                QVERIFY(dialog);
                QCOMPARE(dialog->directory().absolutePath(), folder);
                dialog->reject();
                QVERIFY(XAWaitFor([&] { return !openFileDialog(); }));
            }
        }
    }

private:
    // The file dialog on the screen, if any.
    static QFileDialog *openFileDialog() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }

    bool openProject() {
        controller_->showWindow(nullptr);
        controller_->openProject(project_->path);
        return XAWaitFor([this] { return bool(controller_->projectState()); });
    }

    bool openProjectWithConfigurationFile(const std::string &contents) {
        project_->configFilePath = writeFile("main.tessary.json", contents);
        return openProject();
    }

    std::string writeFile(const std::string &name, const std::string &contents) const {
        const std::string path = environment_->path() + "/" + name;
        std::ofstream(path) << contents;
        return path;
    }

    // Lets the sheet's delayed focus and its searches end while its window is still there.
    static void settle(XARuleSelectionWindowController &sheet) {
        QTest::qWait(500);
        QVERIFY(sheet.searchQueue().pool().waitForDone(5000));
        QCoreApplication::processEvents();
    }

    template <typename Sheet> std::shared_ptr<Sheet> presentedSheet() {
        return std::dynamic_pointer_cast<Sheet>(controller_->configurationController().presentedSheet());
    }

    static QString rulesText(std::size_t count) {
        return QStringLiteral("%1/%2 Rules:").arg(count).arg(XARuleRegistry::shared().allPublicRuleShortNames().size());
    }

    QString logText() const {
        QString text = controller_->logView()->textView()->toPlainText();
        for (const auto &queued : controller_->logView()->queuedMessages()) {
            text += QString::fromStdString(queued.first()) + QLatin1Char('\n');
        }
        return text;
    }

    static void post(const char *action, const char *parameter) {
        XANotificationCenter::defaultCenter().post({XAWebDelegateGenericActionNotificationName, nullptr,
                                                    XADictionary{{XAWebDelegateGenericActionNameKey, action},
                                                                 {XAWebDelegateGenericActionParamKey, parameter}}});
    }

    std::shared_ptr<XAScriptedFilePanels> panels_;
};

XA_DESKTOP_TEST_MAIN(XAProjectWindowConfigurationTests)
#include "XAProjectWindowConfigurationTests.moc"
