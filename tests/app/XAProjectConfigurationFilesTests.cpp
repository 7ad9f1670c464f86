// Writing a project's configuration into its configuration file or one chosen in a save panel, and reading one chosen
// in an open panel: the sheet's texts and buttons, the panel's settings, what is written, how outcomes are reported,
// and the remembered panels.

#include "app/project/XAProjectConfigurationFiles.h"
#include "core/XAPaths.h"
#include "project/XAProject.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QDir>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>

namespace {

// Outcome gathers what the three callbacks report, so a test can check after the call returns
// which messages arrived, which saves were reported and how many cancels there were. Each handler
// captures this, so an Outcome must outlive every call it is given to, including a panel that
// finishes later.
struct Outcome {
    std::vector<XAProgressMessage> messages;
    std::vector<bool> saves;
    int cancels = 0;

    // Every progress message is kept in arrival order, so a test can check both how many came and
    // what kind each one was.
    XAProgressHandler progress() {
        return [this](const XAProgressMessage &message) { messages.push_back(message); };
    }
    // Each report keeps its flag: the tests expect true when the file was written and false when
    // the write failed.
    XAProjectConfigurationFiles::SavedHandler saved() {
        return [this](bool written) { saves.push_back(written); };
    }
    // A cancel carries no data, so only a count is kept; the tests expect one cancel per dismissed
    // sheet or panel.
    XAProjectConfigurationFiles::CancelledHandler cancelled() {
        return [this] { ++cancels; };
    }
};

// The target is set to the given name and fullBuild to true, so the configuration differs from a
// default one and a read-back comparison tests real content. Both lookups are dereferenced
// unchecked, so both long names must be known options.
XAConfiguration configurationWithTarget(const std::string &target) {
    XAConfiguration configuration;
    configuration.setValue(XAOptionValue(target), *XAConfiguration::appOptionWithLongName("target"));
    configuration.setValue(XAOptionValue(true), *XAConfiguration::appOptionWithLongName("fullBuild"));
    return configuration;
}

} // namespace

class XAProjectConfigurationFilesTests : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test slot, so every test starts with a new project folder, no shown alerts
    // and no begun panels.
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        panels_ = std::make_shared<XAScriptedFilePanels>();
        // The scripted panels become the shared factory here, before any code under test asks for
        // a panel, so every panel it opens is recorded and answered from the script.
        XAFilePanelFactory::setShared(panels_);
        project_ = XAProject::projectWithXcodeproj(environment_->makeProject("Shop", "Shop"));
        window_ = std::make_unique<QWidget>();
    }

    // The window and project are dropped before the environment they were made in; alerts_ and
    // panels_ are replaced by the next init.
    void cleanup() {
        window_.reset();
        project_.reset();
        environment_.reset();
    }

    // A new configuration goes to "TessaryConfig/main.tessary.json", whose folder is made on the way; what is
    // written reads back as the same configuration.
    void savingANewConfigurationCreatesTheFolderAndReadsBack() {
        // The target path is taken before the save, and the missing folder is checked first, so
        // the test proves that the save itself made the folder.
        const std::string path = project_->defaultPathForSavingNewConfigFile();
        QVERIFY(!std::filesystem::exists(project_->tessaryConfigFileFolderPath()));
        Outcome outcome;
        const XAConfiguration configuration = configurationWithTarget("Shop");
        // Answers are scripted before the call: the presenter gives "Save" to the next sheet it
        // shows.
        alerts_->answerNextWith(QStringLiteral("Save"));
        XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
            *project_, configuration, window_.get(), outcome.progress(), outcome.saved(), outcome.cancelled());

        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        const XAAlert &sheet = alerts_->shown()[0].alert;
        QVERIFY(alerts_->shown()[0].asSheet);
        QCOMPARE(sheet.title, QStringLiteral("Save configuration"));
        QCOMPARE(sheet.message, QStringLiteral("The configuration file will be written into the following path:\n\n") +
                                    QString::fromStdString(path));
        // The order is fixed: Save first, then Cancel, then Other Path… last.
        QCOMPARE(sheet.buttons, (QStringList{"Save", "Cancel", "Other Path…"}));
        QCOMPARE(outcome.saves, std::vector<bool>{true});
        QCOMPARE(outcome.cancels, 0);
        QCOMPARE(outcome.messages.size(), std::size_t(1));
        QCOMPARE(outcome.messages[0].kind(), XAProgressMessageKindSuccess);
        // A written file gives exactly one success message, naming the full path.
        QCOMPARE(outcome.messages[0].message(), "The configuration has been written into: " + path);

        const XAConfiguration readBack = XAConfiguration::configFromFile(path, nullptr);
        QVERIFY(readBack.isEqualToConfiguration(configuration));
        // Once the file is written, the project reports it as its primary configuration file.
        QCOMPARE(project_->primaryTessaryConfigFilePath().value_or(""), path);
        std::ifstream file(path);
        std::string firstLine;
        std::getline(file, firstLine);
        // The file begins with a comment line before its JSON, and configFromFile still read it
        // back above.
        QCOMPARE(firstLine, std::string("// Generated from the Tessary GUI"));
    }

    // A configuration read from a file is written back over that file, and the sheet says so.
    void aLoadedConfigurationOverwritesItsFile() {
        // The file sits in the project folder outside TessaryConfig and holds only "{}", so a
        // matching read-back shows that it was overwritten.
        const std::string path = environment_->path() + "/Shop/Other.tessary.json";
        { std::ofstream(path) << "{}\n"; }
        XAConfiguration configuration = configurationWithTarget("Shop");
        configuration.setOriginalLoadFilePath(path);
        Outcome outcome;
        alerts_->answerNextWith(QStringLiteral("Save"));
        XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
            *project_, configuration, window_.get(), outcome.progress(), outcome.saved(), outcome.cancelled());

        // With a load path the sheet speaks of overwriting rather than of a new file.
        QCOMPARE(alerts_->shown().back().alert.message,
                 QStringLiteral("This will overwrite the configuration file at the following path:\n\n") +
                     QString::fromStdString(path));
        QCOMPARE(outcome.saves, std::vector<bool>{true});
        QVERIFY(XAConfiguration::configFromFile(path, nullptr).isEqualToConfiguration(configuration));
        // Writing back to the loaded file does not create the configuration folder.
        QVERIFY(!std::filesystem::exists(project_->tessaryConfigFileFolderPath()));
    }

    // Cancel calls only the cancel handler once: no save is reported, no message is sent, no file
    // is written and no panel is begun.
    void cancellingTheSheetWritesNothing() {
        Outcome outcome;
        alerts_->answerNextWith(QStringLiteral("Cancel"));
        XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
            *project_, configurationWithTarget("Shop"), window_.get(), outcome.progress(), outcome.saved(),
            outcome.cancelled());
        QCOMPARE(outcome.cancels, 1);
        QVERIFY(outcome.saves.empty());
        QVERIFY(outcome.messages.empty());
        QVERIFY(!std::filesystem::exists(project_->defaultPathForSavingNewConfigFile()));
        QVERIFY(panels_->begun().empty());
    }

    // "Other Path…" opens the save panel beside the file the configuration came from, and writes where it says.
    void otherPathGoesToTheSavePanel() {
        // This file is never created; the check at the end shows that taking another path leaves
        // the original location untouched.
        const std::string loadedFrom = environment_->path() + "/Shop/Team.tessary.json";
        XAConfiguration configuration = configurationWithTarget("Shop");
        configuration.setOriginalLoadFilePath(loadedFrom);
        const std::string chosen = environment_->path() + "/elsewhere/Chosen.tessary.json";
        // Both answers are scripted before the call: the sheet takes "Other Path…", then the save
        // panel returns the chosen path.
        panels_->answerNextWith(chosen);
        alerts_->answerNextWith(QStringLiteral("Other Path…"));
        Outcome outcome;
        XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
            *project_, configuration, window_.get(), outcome.progress(), outcome.saved(), outcome.cancelled());

        QCOMPARE(panels_->begun().size(), std::size_t(1));
        const XAFilePanelRequest &request = panels_->begun()[0].request;
        QCOMPARE(request.kind, XAFilePanelRequest::Kind::Save);
        // Unlike the confirmation sheet, the save panel is not attached to the window as a sheet.
        QVERIFY(!panels_->begun()[0].asSheet);
        QCOMPARE(request.title, QStringLiteral("Save configuration"));
        // The panel is seeded from the load path: its message and name field carry the file name,
        // and its folder is that file's parent.
        QCOMPARE(request.message, QStringLiteral("Originally loaded from “Team.tessary.json”"));
        QCOMPARE(request.directory, QString::fromStdString(environment_->path() + "/Shop"));
        QCOMPARE(request.nameFieldValue, QStringLiteral("Team.tessary.json"));
        QCOMPARE(request.allowedExtensions, QStringList{"json"});
        QVERIFY(request.canCreateDirectories);
        QVERIFY(!request.extensionHidden);
        QCOMPARE(outcome.saves, std::vector<bool>{true});
        // The success message names the path chosen in the panel, not the load path.
        QCOMPARE(outcome.messages.back().message(), "The configuration has been written into: " + chosen);
        QVERIFY(XAConfiguration::configFromFile(chosen, nullptr).isEqualToConfiguration(configuration));
        QVERIFY(!std::filesystem::exists(loadedFrom));
    }

    // A configuration never read from a file gets a plain panel in the project's folder (not the folder the
    // application was started from), whether it comes from "Other Path…" or directly; cancelling it only reports the
    // cancel.
    // The configuration panels open in the project's configuration folder, or in the project's folder while it has
    // none.
    void theConfigurationPanelsOpenInTheConfigurationFolderWhereThereIsOne() {
        // With no TessaryConfig folder, panelFolder returns the project folder itself: ".../Shop"
        // gives ".../Shop". After mkpath it gives ".../Shop/TessaryConfig".
        const std::string projectFolder = environment_->path() + "/Shop";
        QCOMPARE(XAProjectConfigurationFiles::panelFolder(projectFolder), projectFolder);
        QVERIFY(QDir().mkpath(QString::fromStdString(projectFolder + "/TessaryConfig")));
        QCOMPARE(XAProjectConfigurationFiles::panelFolder(projectFolder), projectFolder + "/TessaryConfig");
    }

    void aNewConfigurationsSavePanelOpensInTheProjectsFolder() {
        // The check runs twice, once through the sheet's "Other Path…" and once through the direct
        // call. Begun panels pile up across both passes, hence back().
        for (const bool fromTheSheet : {true, false}) {
            // An empty answer stands for a panel the user cancelled.
            panels_->answerNextWith(std::nullopt);
            Outcome outcome;
            if (fromTheSheet) {
                alerts_->answerNextWith(QStringLiteral("Other Path…"));
                XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
                    *project_, configurationWithTarget("Shop"), window_.get(), outcome.progress(), outcome.saved(),
                    outcome.cancelled());
            } else {
                XAProjectConfigurationFiles::saveConfigurationIntoUserSpecifiedFolderWithConfiguration(
                    configurationWithTarget("Shop"), environment_->path() + "/Shop", outcome.progress(),
                    outcome.saved(), outcome.cancelled());
            }
            // No TessaryConfig folder exists in this fresh project, so panelFolder's rule places
            // the panel in the project folder.
            const XAFilePanelRequest &request = panels_->begun().back().request;
            QCOMPARE(request.directory, QString::fromStdString(environment_->path() + "/Shop"));
            QVERIFY(request.message.isEmpty());
            QVERIFY(request.nameFieldValue.isEmpty());
            // Each pass has its own Outcome, so exactly one cancel per pass shows that cancelling
            // the panel reports nothing else.
            QCOMPARE(outcome.cancels, 1);
            QVERIFY(outcome.saves.empty());
            QVERIFY(outcome.messages.empty());
        }
    }

    // A file that cannot be written is reported as an error and handed on as a failed save, from the sheet and
    // from the panel alike.
    void aFailedWriteIsReportedAndIsNoSave() {
        // A plain file named blocker means no folder can be made under it, so any write below it
        // fails.
        const std::string blocker = environment_->path() + "/Shop/blocker";
        { std::ofstream(blocker) << "a file where a folder should be"; }
        XAConfiguration configuration = configurationWithTarget("Shop");
        // A load path under the blocker makes the sheet's "Save" aim at a path that cannot be
        // written.
        configuration.setOriginalLoadFilePath(blocker + "/main.tessary.json");
        Outcome outcome;
        alerts_->answerNextWith(QStringLiteral("Save"));
        XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
            *project_, configuration, window_.get(), outcome.progress(), outcome.saved(), outcome.cancelled());
        // The panel call shares the same Outcome, so its results join the sheet's: two false saves
        // and two messages.
        panels_->answerNextWith(blocker + "/chosen.tessary.json");
        XAProjectConfigurationFiles::saveConfigurationIntoUserSpecifiedFolderWithConfiguration(
            configuration, environment_->path() + "/Shop", outcome.progress(), outcome.saved(), outcome.cancelled());

        QCOMPARE(outcome.saves, (std::vector<bool>{false, false}));
        QCOMPARE(outcome.messages.size(), std::size_t(2));
        for (const XAProgressMessage &message : outcome.messages) {
            QCOMPARE(message.kind(), XAProgressMessageKindError);
            // Only the kind and that some text exists are checked; the wording of the error is
            // not.
            QVERIFY(!message.message().empty());
        }
    }

    // The chosen file is read with its messages going to the handler; a cancelled panel is kept and shown again, a
    // panel still open is only brought to the front, and a panel that loaded is forgotten.
    void loadingReadsTheChosenFileAndRemembersTheOpenPanel() {
        const std::string path = environment_->path() + "/Shop/Loaded.tessary.json";
        { std::ofstream(path) << "{ \"target\": \"Loaded\", \"noSuchOption\": 1 }\n"; }
        std::vector<XAConfiguration> loaded;
        Outcome outcome;
        // Each load starts the open panel in the project folder and appends every configuration
        // the handler receives.
        auto load = [&] {
            XAProjectConfigurationFiles::loadConfigurationFromUserSpecifiedPathWithHandler(
                environment_->path() + "/Shop",
                [&](const XAConfiguration &configuration) { loaded.push_back(configuration); }, outcome.progress());
        };

        // The first panel is cancelled: nothing loads and one panel has been made.
        panels_->answerNextWith(std::nullopt);
        load();
        QVERIFY(loaded.empty());
        QCOMPARE(panels_->panelsMade(), 1);

        // The kept panel is begun again instead of a new one being made, so panelsMade stays 1
        // while begun grows to 2.
        load(); // no answer scripted: the panel stays open
        QCOMPARE(panels_->panelsMade(), 1);
        QCOMPARE(panels_->begun().size(), std::size_t(2));
        // While that panel is still open, a further load only brings it to the front and begins
        // nothing.
        load();
        QCOMPARE(panels_->ordersFront, 1);
        QCOMPARE(panels_->begun().size(), std::size_t(2));

        // finishPending answers the open panel with the path, and that answer drives the load
        // handler.
        panels_->finishPending(path);
        QCOMPARE(loaded.size(), std::size_t(1));
        QCOMPARE(loaded[0].targetName().value_or(""), std::string("Loaded"));
        // The loaded configuration remembers its file, the path that a later save overwrites.
        QCOMPARE(loaded[0].originalLoadFilePath().value_or(""), path);
        QVERIFY(!outcome.messages.empty()); // the unknown key
        const XAFilePanelRequest &request = panels_->begun()[0].request;
        QCOMPARE(request.kind, XAFilePanelRequest::Kind::Open);
        QCOMPARE(request.directory, QString::fromStdString(environment_->path() + "/Shop"));
        QCOMPARE(request.allowedExtensions, QStringList{"json"});
        QVERIFY(request.canChooseFiles && !request.canChooseDirectories && !request.canCreateDirectories);

        // After a successful load the panel is forgotten, so this load makes a second panel and
        // loads again at once.
        panels_->answerNextWith(path);
        load();
        QCOMPARE(panels_->panelsMade(), 2);
        QCOMPARE(loaded.size(), std::size_t(2));
    }

private:
    // The environment owns the temporary folders; the alert presenter and file panels are shared
    // with the code under test, and the window is the parent for sheets.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::shared_ptr<XAScriptedFilePanels> panels_;
    std::shared_ptr<XAProject> project_;
    std::unique_ptr<QWidget> window_;
};

// The macro provides main for this test class, and the moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
XA_DESKTOP_TEST_MAIN(XAProjectConfigurationFilesTests)
#include "XAProjectConfigurationFilesTests.moc"
