// Changing, saving and loading the project window's working configuration: when closing asks "Save configuration
// changes?" and what each answer does (a failed save included), the differences in the diff tool, the save and load
// actions, the configuration and rule selection sheets, rule links from the diagnostics, the wizard after a load, and
// a quit that waits for the answer.

#include "app/config/XAConfigurationViewController.h"
#include "app/config/XAProjectConfigWizardWindowController.h"
#include "app/config/XARuleSelectionWindowController.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/integrations/XADiffWindowController.h"
#include "app/project/XAProjectConfigurationController.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAProjectWindow.h"
#include "app/shell/XAWindow.h"
#include "app/shell/XAWindowController.h"
#include "app/shell/XAWrapperWindowController.h"
#include "core/XADiffTools.h"
#include "core/XALaunchMode.h"
#include "core/XAUserDefaults.h"
#include "project/XAProject.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

const XAConfigurationOption &option(const char *longName) { return *XAConfiguration::appOptionWithLongName(longName); }

// The project window as the controller sees it: a window, its log, the project's state and a target pop-up that
// only holds a name.
class FakeProjectWindow : public XAProjectConfigurationHost {
public:
    // The working configuration starts empty. The last loaded or saved configuration is a snapshot
    // of the GUI's configuration at construction, which already carries the "Shop" pop-up, so a
    // fresh window has nothing to ask about until a test changes the pop-up or an option. The
    // working configuration must exist before that snapshot because
    // configurationRepresentedInTheGUI dereferences it.
    explicit FakeProjectWindow(std::string xcodeprojPath) : xcodeprojPath_(std::move(xcodeprojPath)) {
        state.configuration = std::make_shared<XAConfiguration>();
        state.lastLoadedOrSavedConfiguration = std::make_shared<XAConfiguration>(configurationRepresentedInTheGUI());
        window.show();
    }

    // Clearing hasProject makes the controller see no project state at all.
    XAProjectGUIState *projectState() override { return hasProject ? &state : nullptr; }
    std::string xcodeprojPath() override { return xcodeprojPath_; }
    // Asks XAProject about the real path on each call, so a configuration file written during a
    // test, as in the wizard test, counts at once.
    bool hasProjectSpecificTessaryConfigFile() override {
        return XAProject(xcodeprojPath_).hasProjectSpecificTessaryConfigFile();
    }
    // Copies the working configuration's main and rule option values and its load path, then lays
    // the target pop-up over them when it is non-empty. For example, with no target in the working
    // configuration and "Other" in the pop-up, the result has target "Other" while the working
    // configuration still has none.
    XAConfiguration configurationRepresentedInTheGUI() override {
        XAConfiguration gui;
        gui.applyMainOptionValuesFromDictionary(state.configuration->mainOptionValuesDictionary());
        gui.applyRuleOptionValuesFromDictionary(state.configuration->ruleOptionValuesDictionary());
        gui.setOriginalLoadFilePath(state.configuration->originalLoadFilePath());
        if (!selectedTarget.empty()) {
            gui.setValue(XAOptionValue(selectedTarget), option("target"));
        }
        return gui;
    }
    // The pop-up follows the working configuration's target and keeps its current name when that
    // target is unset. After a load with target "Loaded", it becomes "Loaded" and refills goes
    // from 0 to 1.
    void updateUIStateFromProjectState() override {
        ++refills;
        selectedTarget = state.configuration->targetName().value_or(selectedTarget);
    }
    // Counts rule set updates so a test can tell an OK from a Cancel; newRuleNotices counts the
    // notices the same way.
    void updateRuleSetFromConfiguration() override { ++ruleSetUpdates; }
    void notifyAboutNewRulesIfNeeded() override { ++newRuleNotices; }
    QWidget *sheetParentWindow() override { return &window; }
    XACheckingOperationLogView *logView() override { return &log; }
    // Counts the close and really closes the widget, so tests can check both the count and
    // isVisible.
    void closeWindowWithoutPrompt() override {
        ++closes;
        window.close();
    }

    // Every line the log has shown or still queues.
    QString logText() const {
        // Starts from the text view and appends the first element of each queued message with a
        // newline, so a message not yet flushed into the view still passes a contains() check.
        QString text = log.textView()->toPlainText();
        for (const auto &queued : log.queuedMessages()) {
            text += QString::fromStdString(queued.first()) + QLatin1Char('\n');
        }
        return text;
    }

    // The state the controller reaches through projectState, and the one the tests change
    // directly.
    XAProjectGUIState state;
    bool hasProject = true;
    // Starts as "Shop", the target that init's project is made with; the snapshot taken at
    // construction holds it, so any other name is a change.
    std::string selectedTarget = "Shop";
    QWidget window;
    XACheckingOperationLogView log;
    // Counters that the tests compare; each starts at 0 with every new window.
    int refills = 0;
    int ruleSetUpdates = 0;
    int newRuleNotices = 0;
    int closes = 0;

private:
    std::string xcodeprojPath_;
};

// Points the temporary folder ($TMPDIR) into a folder of the test's environment for the scope, and back afterwards:
// the diff runner leaves the two files it gives a tool there (the tool may still read them after it returned), and
// they go with the environment.
class ScopedTemporaryFolder {
public:
    // Creates the folder first and remembers any earlier TMPDIR value, then overwrites the
    // variable (the third argument 1) for the object's lifetime.
    explicit ScopedTemporaryFolder(const std::string &path) : path_(path) {
        std::filesystem::create_directories(path_);
        if (const char *old = std::getenv("TMPDIR")) {
            saved_ = old;
        }
        ::setenv("TMPDIR", path_.c_str(), 1);
    }
    // Puts back the earlier value, or removes the variable when there was none, so the process
    // ends as it started.
    ~ScopedTemporaryFolder() {
        if (saved_) {
            ::setenv("TMPDIR", saved_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    // Copying is deleted because each copy would restore TMPDIR again from its own saved value.
    ScopedTemporaryFolder(const ScopedTemporaryFolder &) = delete;
    ScopedTemporaryFolder &operator=(const ScopedTemporaryFolder &) = delete;

    // The names of the diff runner's files in the folder.
    std::vector<std::string> diffFiles() const {
        // Keeps only entries whose names start with "TempFileDiff-". The tests expect 2 after a
        // graphical tool has returned and 0 once the terminal diff has printed.
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(path_)) {
            if (entry.path().filename().string().starts_with("TempFileDiff-")) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

private:
    std::string path_;
    std::optional<std::string> saved_;
};

// Holds the handler of every alert until the test answers it, as a person would some time later.
class DeferredAlertPresenter : public XAAlertPresenter {
public:
    // Only records the alert, whether it had a window (a sheet), and the handler. Nothing is shown
    // or answered until answer() is called.
    void present(const XAAlert &alert, QWidget *window, Handler handler) override {
        pending.push_back({alert, window != nullptr, std::move(handler)});
    }
    // Drops every pending sheet with this title; the window argument is ignored and window-less
    // alerts stay.
    void withdrawSheet(QWidget *, const QString &title) override {
        std::erase_if(pending, [&title](const Pending &sheet) { return sheet.asSheet && sheet.alert.title == title; });
    }
    // Answers the oldest pending alert first. The alert is removed before its handler runs, so an
    // alert the handler presents queues behind the rest. The return code is the first-button code
    // plus the button's index: "Cancel", third of three buttons, gives first + 2.
    void answer(const QString &button) {
        Pending next = std::move(pending.front());
        pending.erase(pending.begin());
        if (next.handler) {
            next.handler(next.alert, XAAlertFirstButtonReturn + int(next.alert.buttons.indexOf(button)));
        }
    }
    // One alert waiting for its answer: what was shown, whether as a sheet, and the code to call
    // back.
    struct Pending {
        XAAlert alert;
        bool asSheet;
        Handler handler;
    };
    std::vector<Pending> pending;
};

// The rule selection sheet with its answers set by the test.
class FakeRuleSheet : public XARuleSelectionSheet {
public:
    // The shared window controller through which the test ends the sheet with a return code, as a
    // user's OK or Cancel would.
    XAWindowController &windowController() override { return *controller; }
    // Hands back whatever the test stored in the fields below at the moment the controller reads
    // it.
    std::vector<std::string> selectedRuleTags() const override { return tags; }
    std::vector<std::string> selectedRuleShortNames() const override { return rules; }
    std::vector<std::string> excludedRuleShortNames() const override { return excluded; }
    XAConfiguration::RuleOptionValues selectedRuleOptionValues() const override { return optionValues; }

    std::shared_ptr<XAWindowController> controller = std::make_shared<XAWindowController>();
    std::vector<std::string> tags, rules, excluded;
    XAConfiguration::RuleOptionValues optionValues;
    // Record what the sheet factory was given, so a test can check whether the sheet was opened on
    // a rule or with a search text.
    std::optional<std::string> focus, query;
};

// One closing scenario: askDefault is the "askToSaveProjectConfig" setting; hasConfiguration false
// removes the working configuration; changeTarget and changeOption alter the pop-up or
// "fullBuild"; expectPrompt is the outcome.
struct PromptCase {
    const char *name;
    bool askDefault;
    bool hasConfiguration;
    bool changeTarget;
    bool changeOption;
    bool expectPrompt;
};

} // namespace

// QTest runs init before and cleanup after each private slot; tests that loop over cases also call
// them by hand to start each case from a fresh project.
class XAProjectConfigurationControllerTests : public QObject {
    Q_OBJECT

private slots:
    // Each run gets a new environment and project "Shop". It installs shared scripted file panels
    // and registers defaults, so the save prompt and the wizard are both on unless a test turns
    // them off. The rule sheet factory stores each sheet it makes in ruleSheet_ and counts it.
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        panels_ = std::make_shared<XAScriptedFilePanels>();
        XAFilePanelFactory::setShared(panels_);
        XAUserDefaults::standard().registerDefaults(
            {{"askToSaveProjectConfig", true}, {"offerProjectConfigWizardIfNoConfigFile", true}});
        projectPath_ = environment_->makeProject("Shop", "Shop");
        window_ = std::make_unique<FakeProjectWindow>(projectPath_);
        controller_ = std::make_unique<XAProjectConfigurationController>(*window_);
        controller_->setRuleSelectionSheetFactory(
            [this](const XAConfiguration &, const std::optional<std::string> &focus,
                   const std::optional<std::string> &query) -> std::shared_ptr<XARuleSelectionSheet> {
                ruleSheet_ = std::make_shared<FakeRuleSheet>();
                ruleSheet_->focus = focus;
                ruleSheet_->query = query;
                ++ruleSheetsMade_;
                return ruleSheet_;
            });
    }

    // Tears down in the reverse order of construction: the controller, which was built on the
    // window, then the window, and the environment holding the project files last. ruleSheetsMade_
    // is reset here because init does not reset it.
    void cleanup() {
        controller_.reset();
        window_.reset();
        ruleSheet_.reset();
        ruleSheetsMade_ = 0;
        environment_.reset();
    }

    // No prompt without the default, without a working configuration, or while the GUI shows what was last loaded
    // or saved; a changed target pop-up alone is a change.
    void closingAsksOnlyAboutRealChanges() {
        // The "default off" case changes both target and option yet expects no prompt, so the
        // setting is checked before any comparison.
        const PromptCase cases[] = {
            {"unchanged", true, true, false, false, false},
            {"default off", false, true, true, true, false},
            {"no working configuration", true, false, true, true, false},
            {"only the target pop-up changed", true, true, true, false, true},
            {"an option changed", true, true, false, true, true},
        };
        for (const PromptCase &test : cases) {
            // Each case starts from a fresh project, so settings and changes do not carry from one
            // case into the next.
            cleanup();
            init();
            XAUserDefaults::standard().setBool("askToSaveProjectConfig", test.askDefault);
            if (test.changeTarget) {
                window_->selectedTarget = "ShopTests";
            }
            if (test.changeOption) {
                window_->state.configuration->setValue(XAOptionValue(true), option("fullBuild"));
            }
            // The reset comes after the changes because setting "fullBuild" needs the working
            // configuration to exist.
            if (!test.hasConfiguration) {
                window_->state.configuration.reset();
            }
            bool answered = false;
            // True means the close may happen at once; false means a prompt is waiting.
            const bool closesNow =
                controller_->closeProjectWithPossibleUserPromptAndCompletion([&](bool) { answered = true; });
            QVERIFY2(closesNow == !test.expectPrompt, test.name);
            QVERIFY2(alerts_->shown().size() == (test.expectPrompt ? 1u : 0u), test.name);
            // When the close goes ahead at once, the completion is not called, so the return value
            // alone reports the outcome.
            QVERIFY2(!answered || test.expectPrompt, test.name);
        }
    }

    // Three buttons for a configuration never loaded from a file, four for one that was; "Cancel" cancels, starts
    // no diff tool and closes nothing, whichever set is shown.
    void thePromptsButtonsAndCancel() {
        // The two passes differ only in whether the last saved configuration has a load path; that
        // path is what adds "Show Differences".
        for (const bool loadedFromFile : {false, true}) {
            cleanup();
            init();
            if (loadedFromFile) {
                window_->state.lastLoadedOrSavedConfiguration->setOriginalLoadFilePath("/p/main.tessary.json");
            }
            int diffs = 0;
            // Counts runs of the diff tool, which must stay at 0 after "Cancel".
            controller_->setDiffRunner([&](auto &&...) { ++diffs; });
            // "Other" differs from the "Shop" in the snapshot, so closing asks.
            window_->selectedTarget = "Other";
            // The scripted presenter answers as soon as the prompt is shown, so the completion has
            // run by the time the call returns.
            alerts_->answerNextWith(QStringLiteral("Cancel"));
            std::optional<bool> answer;
            QVERIFY(!controller_->closeProjectWithPossibleUserPromptAndCompletion([&](bool may) { answer = may; }));

            const XAAlert &prompt = alerts_->shown().at(0).alert;
            QVERIFY(alerts_->shown()[0].asSheet);
            QCOMPARE(prompt.title, QStringLiteral("Save configuration changes?"));
            QCOMPARE(
                prompt.message,
                QStringLiteral("The project configuration has been modified. Would you like to save the changes?"));
            // The button order is checked too, because the presenter turns a button's position
            // into its return code.
            const QStringList expected = loadedFromFile
                                             ? QStringList{"Save…", "Don’t Save", "Show Differences", "Cancel"}
                                             : QStringList{"Save…", "Don’t Save", "Cancel"};
            QCOMPARE(prompt.buttons, expected);
            QCOMPARE(answer, std::optional<bool>(false));
            QCOMPARE(diffs, 0);
            QCOMPARE(window_->closes, 0);
            QVERIFY(window_->window.isVisible());
        }
    }

    // "Don’t Save" lets the close go ahead and writes nothing: no file appears at the default save
    // path.
    void dontSaveClosesAndSaysYes() {
        window_->selectedTarget = "Other";
        alerts_->answerNextWith(QStringLiteral("Don’t Save"));
        std::optional<bool> answer;
        controller_->closeProjectWithPossibleUserPromptAndCompletion([&](bool may) { answer = may; });
        QCOMPARE(answer, std::optional<bool>(true));
        QCOMPARE(window_->closes, 1);
        QVERIFY(!std::filesystem::exists(XAProject(projectPath_).defaultPathForSavingNewConfigFile()));
    }

    // "Save…" opens the "Save configuration" sheet after the prompt has gone; cancelling it, or a write that fails,
    // keeps the window open and says NO; a save that succeeds closes it, says YES and becomes the last saved.
    void saveFromThePromptClosesOnlyAfterASuccessfulWrite() {
        // sheetAnswer answers the "Save configuration" sheet. blockTheFolder puts a regular file
        // where the configuration folder belongs, so the write fails.
        struct Case {
            const char *name;
            QString sheetAnswer;
            bool blockTheFolder;
            bool expectSaved;
        };
        const Case cases[] = {{"cancelled", QStringLiteral("Cancel"), false, false},
                              {"write fails", QStringLiteral("Save"), true, false},
                              {"saved", QStringLiteral("Save"), false, true}};
        for (const Case &test : cases) {
            cleanup();
            init();
            const XAProject project(projectPath_);
            if (test.blockTheFolder) {
                // Because a file sits at the folder's path, the folder cannot be created and the
                // write that follows fails.
                std::ofstream(project.tessaryConfigFileFolderPath()) << "a file where the folder should be";
            }
            window_->selectedTarget = "Other";
            // The GUI's configuration at prompt time is what a successful save must both write and
            // record as the last saved.
            const XAConfiguration atPrompt = window_->configurationRepresentedInTheGUI();
            const XAConfiguration lastBefore = *window_->state.lastLoadedOrSavedConfiguration;
            // Two answers are queued in order: the first for the prompt, the second for the save
            // sheet that follows it.
            alerts_->answerNextWith(QStringLiteral("Save…"));
            alerts_->answerNextWith(test.sheetAnswer);
            std::optional<bool> answer;
            controller_->closeProjectWithPossibleUserPromptAndCompletion([&](bool may) { answer = may; });
            QVERIFY2(!answer.has_value(), test.name); // the save waits for the prompt's sheet to go
            // The save sheet comes on a later turn of the event loop, so the test waits for the
            // completion instead of checking it at once.
            QVERIFY2(XAWaitFor([&] { return answer.has_value(); }), test.name);

            QCOMPARE(alerts_->shown().size(), std::size_t(2));
            QCOMPARE(alerts_->shown()[1].alert.title, QStringLiteral("Save configuration"));
            QVERIFY(alerts_->shown()[1].asSheet);
            QVERIFY2(*answer == test.expectSaved, test.name);
            QVERIFY2(window_->closes == (test.expectSaved ? 1 : 0), test.name);
            const XAConfiguration &last = *window_->state.lastLoadedOrSavedConfiguration;
            // On success the last saved becomes the prompt-time configuration; after a cancel or a
            // failed write it stays as it was.
            QVERIFY2(last.isEqualToConfiguration(test.expectSaved ? atPrompt : lastBefore), test.name);
            if (test.expectSaved) {
                QVERIFY(XAConfiguration::configFromFile(project.defaultPathForSavingNewConfigFile(), nullptr)
                            .isEqualToConfiguration(atPrompt));
            }
        }
    }

    // The real diff-tool runner with a stand-in tool that keeps its two files: it gets the file's and the GUI's
    // texts under their headers, and nothing closes. A tool that cannot run shows its error.
    void showDifferencesGivesTheDiffToolBothTexts() {
        // The load path ends up in the left file's header line.
        const std::string loadedPath = environment_->path() + "/Shop/main.tessary.json";
        window_->state.lastLoadedOrSavedConfiguration->setOriginalLoadFilePath(loadedPath);
        window_->state.configuration->setValue(XAOptionValue(true), option("fullBuild"));
        // Sends the diff runner's temporary files into the environment's folder so they can be
        // counted below.
        const ScopedTemporaryFolder temporary(environment_->path() + "/tmp");
        const std::string tool = environment_->path() + "/stubdiff";
        const std::string copies = environment_->path() + "/diffed";
        {
            // The stub copies its first and second file arguments to ".left" and ".right" copies,
            // so the test can read what the tool received.
            std::ofstream script(tool);
            script << "#!/bin/sh\ncat \"$1\" > '" << copies << ".left'\ncat \"$2\" > '" << copies << ".right'\n";
        }
        // Makes the script executable for its owner.
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        const std::vector<XADiffTool> tools{{"Stub", {"stubdiff"}}};
        // Resolves only "stubdiff", to the script; every other command stays unresolved.
        const XAExecutableLocator locator = [tool](const std::string &command) -> std::optional<std::string> {
            return command == "stubdiff" ? std::optional<std::string>(tool) : std::nullopt;
        };
        // Forwards both texts to the real runner with the failure callback, passing nullptr for
        // the printed-output handler.
        controller_->setDiffRunner([&](const std::string &left, const std::string &right, auto failure) {
            xa_showDiffUsingTools(left, tools, right, locator, nullptr, failure);
        });
        alerts_->answerNextWith(QStringLiteral("Show Differences"));
        std::optional<bool> answer;
        controller_->closeProjectWithPossibleUserPromptAndCompletion([&](bool may) { answer = may; });
        // "Show Differences" answers false: the window stays open.
        QCOMPARE(answer, std::optional<bool>(false));
        // The shell creates ".right" before cat writes into it, so the test waits first for the
        // file and then for content.
        QVERIFY(XAWaitFor([&] { return std::filesystem::exists(copies + ".right"); }));
        QVERIFY(XAWaitFor([&] { return std::filesystem::file_size(copies + ".right") > 0; }));
        const QString left = readAll(copies + ".left");
        const QString right = readAll(copies + ".right");
        QVERIFY(left.startsWith(QString::fromStdString("// Project configuration in file: " + loadedPath + "\n")));
        QVERIFY(right.startsWith(QStringLiteral("// Configuration set in the GUI\n")));
        QVERIFY(right.contains(QStringLiteral("\"fullBuild\": true")));
        // Only the working configuration gained "fullBuild", so the file side lacks it.
        QVERIFY(!left.contains(QStringLiteral("\"fullBuild\": true")));
        QCOMPARE(window_->closes, 0);
        // After a graphical tool returns, its two files stay, since the tool may still be reading
        // them.
        QCOMPARE(temporary.diffFiles().size(), std::size_t(2));

        // Second part: a tool whose command no locator resolves.
        const std::vector<XADiffTool> missing{{"Missing", {"no-such-diff-tool"}}};
        controller_->setDiffRunner([&](const std::string &l, const std::string &r, auto failure) {
            xa_showDiffUsingTools(
                l, missing, r, [](const std::string &) { return std::nullopt; }, nullptr, failure);
        });
        alerts_->answerNextWith(QStringLiteral("Show Differences"));
        // A null completion is accepted here; only the alerts are checked.
        controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr);
        // The alerts so far: the first prompt, the second prompt, and then the error, which comes
        // asynchronously.
        QVERIFY(XAWaitFor([&] { return alerts_->shown().size() == 3; }));
        // The error comes as a window-less alert that names the missing command.
        QVERIFY(!alerts_->shown()[2].asSheet);
        QVERIFY(alerts_->shown()[2].alert.message.contains(QStringLiteral("no-such-diff-tool")));
        QCOMPARE(window_->closes, 0);
    }

    // Without a graphical tool the terminal's diff prints the difference, which a window of its own shows.
    void theTerminalDiffIsShownInAWindow() {
        window_->state.lastLoadedOrSavedConfiguration->setOriginalLoadFilePath(environment_->path() + "/main.json");
        window_->state.configuration->setValue(XAOptionValue(true), option("fullBuild"));
        const ScopedTemporaryFolder temporary(environment_->path() + "/tmp");
        // Takes the last entry of the tool list, which the locator below only resolves as "diff".
        const std::vector<XADiffTool> terminal{xa_diffTools().back()};
        const XAExecutableLocator locator = [](const std::string &command) -> std::optional<std::string> {
            return command == "diff" ? std::optional<std::string>("/usr/bin/diff") : std::nullopt;
        };
        controller_->setDiffRunner([&](const std::string &left, const std::string &right, auto failure) {
            xa_showDiffUsingTools(
                left, terminal, right, locator,
                [](const auto &printed) {
                    XAShowPrintedDifference(QStringLiteral("Configuration Differences"), printed);
                },
                failure);
        });
        alerts_->answerNextWith(QStringLiteral("Show Differences"));
        controller_->closeProjectWithPossibleUserPromptAndCompletion(nullptr);
        // The diff runs asynchronously, so the test waits for its window to appear.
        QVERIFY(XAWaitFor([] { return !XADiffWindowController::openWindows().empty(); }));
        const auto shown = XADiffWindowController::openWindows().back();
        QCOMPARE(shown->window()->windowTitle(), QStringLiteral("Configuration Differences"));
        QVERIFY(shown->window()->isVisible());
        const QString text = shown->textView()->toPlainText();
        // In the diff's output a "+" marks lines from the GUI's side; the header exists only
        // there. The text is added to the failure message.
        QVERIFY2(text.contains(QStringLiteral("+// Configuration set in the GUI")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\"fullBuild\": true")));
        QVERIFY(shown->textView()->isReadOnly());
        QVERIFY(QFile::exists(XASaveScreenshot(shown->window(), "configuration-differences")));
        shown->window()->close();
        // Closing the window removes it from openWindows.
        QVERIFY(XAWaitFor([] { return XADiffWindowController::openWindows().empty(); }));
        QCOMPARE(alerts_->shown().size(), std::size_t(1)); // only the prompt: no error
        QVERIFY(temporary.diffFiles().empty());            // the terminal diff's files go once it has printed
    }

    // Saving writes what the GUI shows and makes it the last saved, without replacing the working configuration;
    // a failed write changes nothing.
    void saveActionsRecordOnlySuccessfulWrites() {
        // Changes only the pop-up, so what gets saved differs from the working configuration.
        window_->selectedTarget = "Other";
        const XAConfiguration gui = window_->configurationRepresentedInTheGUI();
        // Answers the "Save configuration" sheet that saveConfiguration presents.
        alerts_->answerNextWith(QStringLiteral("Save"));
        controller_->saveConfiguration();
        QVERIFY(window_->state.lastLoadedOrSavedConfiguration->isEqualToConfiguration(gui));
        // The saved target lives only in the file and in the last saved configuration; the working
        // configuration still has none.
        QVERIFY(!window_->state.configuration->targetName().has_value());
        // The log line may still be queued, which logText covers, and it may come after the save
        // returns.
        QVERIFY(XAWaitFor(
            [&] { return window_->logText().contains(QStringLiteral("The configuration has been written into: ")); }));
        QVERIFY(!controller_->hasUnsavedChangesToAskAbout());

        // A new change, so a later failure can be seen as "still unsaved".
        window_->selectedTarget = "Third";
        // The chosen path runs through "nowhere.tessary.json", which the next line makes a regular
        // file, so the write cannot succeed.
        panels_->answerNextWith(environment_->path() + "/Shop/nowhere.tessary.json/inside/x.tessary.json");
        std::ofstream(environment_->path() + "/Shop/nowhere.tessary.json") << "blocks the folder";
        controller_->saveConfigurationAs();
        // After the failed write the last saved is still the first save, and the "Third" change
        // still counts.
        QVERIFY(window_->state.lastLoadedOrSavedConfiguration->isEqualToConfiguration(gui));
        QVERIFY(controller_->hasUnsavedChangesToAskAbout());

        // A valid path, so this save succeeds and clears the unsaved state.
        const std::string chosen = environment_->path() + "/Shop/Chosen.tessary.json";
        panels_->answerNextWith(chosen);
        controller_->saveConfigurationAs();
        // A configuration not read from a file is saved from the project's configuration folder on (the save above
        // made it).
        QCOMPARE(panels_->begun().back().request.directory,
                 QString::fromStdString(environment_->path() + "/Shop/TessaryConfig"));
        QVERIFY(!controller_->hasUnsavedChangesToAskAbout());
        QVERIFY(std::filesystem::exists(chosen));
    }

    // The loaded file becomes the working configuration, the window follows it, it counts as the last loaded, and
    // the log names the file.
    void loadingMakesTheFileTheWorkingConfiguration() {
        // A file with a target and "fullBuild", so both the option and the pop-up have something
        // to follow.
        const std::string path = environment_->path() + "/Shop/Loaded.tessary.json";
        std::ofstream(path) << "{ \"target\": \"Loaded\", \"fullBuild\": true }\n";
        panels_->answerNextWith(path);
        controller_->loadConfiguration();
        QCOMPARE(window_->state.configuration->targetName().value_or(""), std::string("Loaded"));
        QVERIFY(window_->state.configuration->performFullBuild());
        // A load refills the window exactly once.
        QCOMPARE(window_->refills, 1);
        QCOMPARE(window_->selectedTarget, std::string("Loaded"));
        // After the refill the pop-up shows "Loaded", so the GUI and the last loaded configuration
        // match and nothing counts as changed.
        QVERIFY(window_->state.lastLoadedOrSavedConfiguration->isEqualToConfiguration(
            window_->configurationRepresentedInTheGUI()));
        QCOMPARE(window_->state.lastLoadedOrSavedConfiguration->originalLoadFilePath().value_or(""), path);
        QVERIFY(window_->logText().contains(QString::fromStdString("Loaded configuration from file: " + path)));
        QVERIFY(!controller_->hasUnsavedChangesToAskAbout());
    }

    // OK applies the main options edited in the sheet; Cancel applies nothing.
    void theConfigurationSheetAppliesOnlyOnOK() {
        // 0 is Cancel and 1 is OK; each pass starts from a fresh project.
        for (const int returnCode : {0, 1}) {
            cleanup();
            init();
            controller_->showProjectConfiguration();
            auto sheet = std::dynamic_pointer_cast<XAWrapperWindowController>(controller_->presentedSheet());
            QVERIFY(sheet);
            QCOMPARE(sheet->title(), QStringLiteral("Configuration"));
            QVERIFY(sheet->window()->isVisible());
            auto view = std::dynamic_pointer_cast<XAConfigurationViewController>(sheet->viewController());
            QCOMPARE(view->autosaveName(), QStringLiteral("GeneralConfigTable"));
            // The row of "fullBuild" in the sheet's table, or -1 when it is not listed.
            const int row = rowOf(*view, "fullBuild");
            QVERIFY(row >= 0);
            view->assignValue(XAOptionValue(true), view->optionRows()[std::size_t(row)], false);
            // Ends the sheet through the button that matches the pass.
            returnCode ? sheet->okPressed() : sheet->cancelPressed();
            // Either button dismisses the sheet.
            QVERIFY(!controller_->presentedSheet());
            QCOMPARE(window_->state.configuration->performFullBuild(), returnCode == 1);
            // Applying the sheet does not refill the window.
            QCOMPARE(window_->refills, 0);
        }
    }

    // OK sets the rule selection options, lays the edited option values over the others and recomputes the rule
    // set; Cancel changes nothing, the edited option values included.
    void theRuleSheetAppliesOnlyOnOK() {
        // Two groups are seeded, so the OK pass can show that an edited value replaces its old
        // value while the untouched group survives.
        XAConfiguration::RuleOptionValues seeded;
        seeded["GroupA"]["limit"] = XAOptionValue(3);
        seeded["GroupB"]["names"] = XAOptionValue::stringArray({"x"});
        window_->state.configuration->applyRuleOptionValuesFromDictionary(seeded);
        const XAConfiguration before = *window_->state.configuration;
        // Cancel runs first and OK second on the same controller, so the OK pass starts from the
        // unchanged state that the Cancel pass checked.
        for (const int returnCode : {0, 1}) {
            controller_->showRuleSelection();
            QVERIFY(ruleSheet_);
            // Opened from the menu, the sheet gets neither a focus rule nor a search text.
            QVERIFY(!ruleSheet_->focus && !ruleSheet_->query);
            ruleSheet_->tags = {"Recommended"};
            ruleSheet_->rules = {"NSLogUsed"};
            ruleSheet_->excluded = {"OldRule"};
            // The sheet hands back only GroupA's limit; GroupB is not mentioned by it.
            ruleSheet_->optionValues["GroupA"]["limit"] = XAOptionValue(7);
            ruleSheet_->controller->xa_endSelfSheetWithReturnCode(returnCode);
            if (returnCode == 0) {
                QVERIFY(window_->state.configuration->isEqualToConfiguration(before));
                QCOMPARE(window_->ruleSetUpdates, 0);
            }
        }
        const XAConfiguration &after = *window_->state.configuration;
        QCOMPARE(after.ruleTags(), std::vector<std::string>{"Recommended"});
        QCOMPARE(after.ruleShortNames(), std::vector<std::string>{"NSLogUsed"});
        QCOMPARE(after.excludedRuleShortNames(), std::vector<std::string>{"OldRule"});
        // GroupA's limit goes from 3 to 7 while GroupB's "x" remains, so the sheet's values are
        // laid over the existing ones rather than replacing them.
        QCOMPARE(after.valueOfRuleOption("GroupA", "limit"), std::optional<XAOptionValue>(XAOptionValue(7)));
        QCOMPARE(after.valueOfRuleOption("GroupB", "names"),
                 std::optional<XAOptionValue>(XAOptionValue::stringArray({"x"})));
        // One update, from the OK pass alone.
        QCOMPARE(window_->ruleSetUpdates, 1);
    }

    // The application's own rule selection sheet: what is chosen in it reaches the working configuration on OK.
    void theRealRuleSheetHandsBackItsChoices() {
        controller_->setRuleSelectionSheetFactory({});
        // A new controller without the factory from init presents the application's own sheet.
        controller_ = std::make_unique<XAProjectConfigurationController>(*window_);
        // No focus rule; the search text is passed as it is.
        controller_->configureRulesFocusingOnRuleWithShortName(std::nullopt, std::string("new_since:110"));
        auto sheet = std::dynamic_pointer_cast<XARuleSelectionWindowController>(controller_->presentedSheet());
        QVERIFY(sheet);
        QVERIFY(sheet->window()->isVisible());
        // The sheet types the search text itself once it is up.
        QVERIFY(XAWaitFor([&] { return sheet->searchField()->text() == QStringLiteral("new_since:110"); }));
        // Chooses in the sheet through its state directly, without its table.
        sheet->state().selectedTags = {"Style"};
        sheet->state().excludedShortNames = {"Gone"};
        sheet->okPressed();
        QVERIFY(!controller_->presentedSheet());
        // The sheet's first search ends while its window is still there.
        QVERIFY(sheet->searchQueue().pool().waitForDone(5000));
        // Delivers what the finished search has posted before the configuration is checked.
        QCoreApplication::processEvents();
        QCOMPARE(window_->state.configuration->ruleTags(), std::vector<std::string>{"Style"});
        QCOMPARE(window_->state.configuration->excludedRuleShortNames(), std::vector<std::string>{"Gone"});
        QCOMPARE(window_->ruleSetUpdates, 1);
    }

    // A "configure-rule" link opens the rule sheet focused on its rule, with no search text; other actions do
    // nothing.
    void ruleLinksOpenTheRuleSheetOnTheirRule() {
        // Any action other than "configure-rule" is ignored: no sheet is made.
        controller_->handleWebDelegateActionNotification(
            {"XAWebDelegateGenericActionNotificationName", nullptr,
             XADictionary{{"XAWebDelegateGenericActionNameKey", "open-docs"},
                          {"XAWebDelegateGenericActionParamKey", "NSLogUsed"}}});
        QCOMPARE(ruleSheetsMade_, 0);
        controller_->handleWebDelegateActionNotification(
            {"XAWebDelegateGenericActionNotificationName", nullptr,
             XADictionary{{"XAWebDelegateGenericActionNameKey", "configure-rule"},
                          {"XAWebDelegateGenericActionParamKey", "NSLogUsed"}}});
        // The link's parameter becomes the focus rule, with no search text.
        QCOMPARE(ruleSheetsMade_, 1);
        QCOMPARE(ruleSheet_->focus, std::optional<std::string>("NSLogUsed"));
        QVERIFY(!ruleSheet_->query);
        QCOMPARE(controller_->presentedSheet().get(), ruleSheet_->controller.get());

        // One sheet at a time on the window.
        controller_->handleWebDelegateActionNotification(
            {"XAWebDelegateGenericActionNotificationName", nullptr,
             XADictionary{{"XAWebDelegateGenericActionNameKey", "configure-rule"},
                          {"XAWebDelegateGenericActionParamKey", "Other"}}});
        // The configuration sheet is refused as well while the rule sheet is up.
        controller_->showProjectConfiguration();
        QCOMPARE(ruleSheetsMade_, 1);
        QCOMPARE(controller_->presentedSheet().get(), ruleSheet_->controller.get());
    }

    // After a load: the wizard first for a project without a configuration file of its own (when wanted), the
    // notice about new rules after it whatever the wizard's answer; otherwise the notice at once.
    void theWizardComesBeforeTheNewRulesNotice() {
        // With the offer on and no configuration file of the project's own, the wizard comes
        // first.
        controller_->offerWizardThenNotifyAboutNewRules();
        auto wizard = std::dynamic_pointer_cast<XAProjectConfigWizardWindowController>(controller_->presentedSheet());
        QVERIFY(wizard);
        // After a load the wizard starts without a base configuration, unlike the wizard opened on
        // request.
        QVERIFY(!wizard->wasInitializedWithBaseConfiguration());
        QCOMPARE(window_->newRuleNotices, 0);
        wizard->codeGeneratedCheckBox()->setChecked(true);
        // Cancelling still leads to the notice, and the ticked checkbox leaves "fullBuild" off; in
        // the wizard-on-request test the same checkbox, accepted, turns it on.
        wizard->cancelAndUseDefaultConfig();
        QCOMPARE(window_->newRuleNotices, 1);
        QVERIFY(!window_->state.configuration->performFullBuild());

        // With the offer off, the notice comes at once and no sheet is shown.
        XAUserDefaults::standard().setBool("offerProjectConfigWizardIfNoConfigFile", false);
        controller_->offerWizardThenNotifyAboutNewRules();
        QVERIFY(!controller_->presentedSheet());
        QCOMPARE(window_->newRuleNotices, 2);

        XAUserDefaults::standard().setBool("offerProjectConfigWizardIfNoConfigFile", true);
        // A file at the default save path gives the project a configuration file of its own, so no
        // wizard appears even with the offer on.
        const std::string configFile = XAProject(projectPath_).defaultPathForSavingNewConfigFile();
        std::filesystem::create_directories(std::filesystem::path(configFile).parent_path());
        std::ofstream(configFile) << "{}\n";
        controller_->offerWizardThenNotifyAboutNewRules();
        QVERIFY(!controller_->presentedSheet());
        QCOMPARE(window_->newRuleNotices, 3);
    }

    // The wizard on request starts from the working configuration and, accepted, writes its answers into it.
    void theWizardOnRequestChangesTheWorkingConfiguration() {
        controller_->showProjectConfigurationWizard();
        auto wizard = std::dynamic_pointer_cast<XAProjectConfigWizardWindowController>(controller_->presentedSheet());
        QVERIFY(wizard);
        QVERIFY(wizard->wasInitializedWithBaseConfiguration());
        // On request the wizard's cancel button reads "Cancel".
        QCOMPARE(wizard->cancelButton()->text(), QStringLiteral("Cancel"));
        wizard->codeGeneratedCheckBox()->setChecked(true);
        wizard->saveConfigurationAndDismiss();
        QVERIFY(window_->state.configuration->performFullBuild());
        // The wizard on request does not trigger the notice about new rules.
        QCOMPARE(window_->newRuleNotices, 0);
    }

    // A window asks its controller before the user closes it, with the close button or Escape; closing it from the
    // code does not ask.
    void closingAWindowAsksItsController() {
        // Counts each time the window asks and answers with allow.
        struct Guarded : XAWindowController {
            bool windowShouldClose() override {
                ++asked;
                return allow;
            }
            int asked = 0;
            bool allow = false;
        };
        auto guarded = std::make_shared<Guarded>();
        guarded->window()->show();
        int willClose = 0;
        // Counts the will-close notifications for this window only.
        const std::uint64_t observer = XANotificationCenter::defaultCenter().addObserver(
            XAWindowWillCloseNotificationName, guarded->window(), [&](const XANotification &) { ++willClose; });
        QCloseEvent byTheUser;
        // Marking the event spontaneous makes it count as the user's close, the only kind that
        // asks the controller.
        QSpontaneKeyEvent::setSpontaneous(&byTheUser);
        qApp->notify(guarded->window(), &byTheUser); // as the window system delivers it
        // A refused close leaves the event rejected.
        QVERIFY(!byTheUser.isAccepted());
        QCOMPARE(willClose, 0); // a refused close is no close
        // Escape asks too, which makes two questions so far.
        QTest::keyClick(guarded->window(), Qt::Key_Escape);
        QVERIFY(guarded->window()->isVisible());
        QCOMPARE(guarded->asked, 2);
        guarded->allow = true;
        QTest::keyClick(guarded->window(), Qt::Key_Escape);
        QVERIFY(!guarded->window()->isVisible());
        QCOMPARE(guarded->asked, 3);
        QCOMPARE(willClose, 1); // Escape closes the window as the close button does
        guarded->allow = false;
        guarded->window()->show();
        // A close from code skips the question (asked stays 3) but still sends the will-close
        // notification (2).
        guarded->window()->close();
        QVERIFY(!guarded->window()->isVisible());
        QCOMPARE(guarded->asked, 3);
        QCOMPARE(willClose, 2);
        // The observer captures a local counter, so it must go before the test returns.
        XANotificationCenter::defaultCenter().removeObserver(observer);
    }

    // The application's quit asks the project window and waits: "Cancel" keeps it running, "Don’t Save" quits.
    void quittingWaitsForThePromptsAnswer() {
        // Answers are held, so the test can check that quitting waits for them.
        auto deferred = std::make_shared<DeferredAlertPresenter>();
        XAAlertPresenter::setShared(deferred);
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt));
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        XASetRunningUnitTests(false);
        XAGUIState::sharedGUIState().setIsInitialized(false);
        // A project window that passes the close question on to the test's controller, so the quit
        // meets its prompt.
        struct PromptingProjectWindow : XAProjectWindow {
            explicit PromptingProjectWindow(XAProjectConfigurationController &controller) : controller_(controller) {}
            XAWindowController &windowController() override { return *windowController_; }
            void openProject(const std::string &) override {}
            bool closeProjectWithPossibleUserPromptAndCompletion(std::function<void(bool)> completion) override {
                return controller_.closeProjectWithPossibleUserPromptAndCompletion(std::move(completion));
            }
            XAProjectConfigurationController &controller_;
            std::shared_ptr<XAWindowController> windowController_ = std::make_shared<XAWindowController>();
        };
        XAProjectList recent("recentProjects", 30);
        XAAppDelegate delegate(&recent);
        int quits = 0;
        // Counts quits instead of ending the process.
        delegate.setQuitHandler([&] { ++quits; });
        auto projectWindow = std::make_shared<PromptingProjectWindow>(*controller_);
        // Every project the delegate opens uses this one window.
        delegate.setProjectWindowFactory([projectWindow] { return projectWindow; });
        delegate.applicationDidFinishLaunching();
        // Launching finishes asynchronously, so the test waits for the interface to be enabled.
        QVERIFY(XAWaitFor([&] { return delegate.userInterfaceEnabled(); }));
        delegate.openProjectAtPath(projectPath_);
        QVERIFY(projectWindow->windowController().window()->isVisible());
        // A changed pop-up makes the quit ask about saving.
        window_->selectedTarget = "Changed";

        // Asking to quit only shows the prompt; no quit happens before the answer.
        delegate.terminate();
        QCOMPARE(deferred->pending.size(), std::size_t(1));
        QCOMPARE(deferred->pending[0].alert.title, QStringLiteral("Save configuration changes?"));
        QCOMPARE(quits, 0);
        deferred->answer(QStringLiteral("Cancel"));
        QCOMPARE(quits, 0);

        // The second quit asks again, because "Cancel" left the changes in place.
        delegate.terminate();
        QCOMPARE(deferred->pending.size(), std::size_t(1));
        deferred->answer(QStringLiteral("Don’t Save"));
        QCOMPARE(quits, 1);
        // Waits for the project list load to finish before the delegate and the list leave scope.
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
    }

private:
    // A file that cannot be opened reads as empty, so a missing copy fails the header checks
    // instead of the read.
    static QString readAll(const std::string &path) {
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // Skips group rows and compares long names; returns -1 when no row matches.
    static int rowOf(const XAConfigurationViewController &view, const std::string &longName) {
        for (std::size_t row = 0; row < view.optionRows().size(); ++row) {
            const XAConfigTableRow &entry = view.optionRows()[row];
            if (!entry.isGroupRow() && entry.option()->longName() == longName) {
                return int(row);
            }
        }
        return -1;
    }

    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // The environment's scripted presenter: it answers with queued labels and records each alert
    // shown.
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::shared_ptr<XAScriptedFilePanels> panels_;
    std::string projectPath_;
    std::unique_ptr<FakeProjectWindow> window_;
    std::unique_ptr<XAProjectConfigurationController> controller_;
    // The last sheet the factory made; it is replaced on each call.
    std::shared_ptr<FakeRuleSheet> ruleSheet_;
    int ruleSheetsMade_ = 0;
};

// The test's main function; the moc include that follows is needed because Q_OBJECT is declared in
// this source file.
XA_DESKTOP_TEST_MAIN(XAProjectConfigurationControllerTests)
#include "XAProjectConfigurationControllerTests.moc"
