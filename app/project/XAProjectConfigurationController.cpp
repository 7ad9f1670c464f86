/*
 * Runs the project window's configuration workflow: the save prompt on close, saving and loading
 * configuration files, and the modal sheets for general options, rule selection and the setup
 * wizard. The state lives in the host's XAProjectGUIState. configuration is what the window edits,
 * and lastLoadedOrSavedConfiguration is the baseline that decides whether closing asks to save.
 * Each asynchronous callback holds a weak_ptr to alive_, which dies with the controller, and stops
 * once it has expired instead of touching this. presentedSheet_ keeps to one sheet at a time.
 */
#include "app/project/XAProjectConfigurationController.h"

#include "app/config/XAConfigurationViewController.h"
#include "app/config/XAProjectConfigWizardWindowController.h"
#include "app/config/XARuleSelectionWindowController.h"
#include "app/controls/XAAlerts.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/integrations/XADiffWindowController.h"
#include "app/project/XAProjectConfigurationFiles.h"
#include "app/project/XAProjectWindowServices.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAWrapperWindowController.h"
#include "core/XADiffTools.h"
#include "core/XAPaths.h"
#include "core/XAUserDefaults.h"
#include "engine/XAConfigurationFileWriter.h"
#include "project/XADevEnvironment.h"
#include "project/XAProject.h"

#include <algorithm>

namespace {

// promptAnsweredWith matches answers against these titles. The same constants must build the
// button list and be compared, or a button would fall through to Cancel.
const QString kSaveButton = QStringLiteral("Save…");
const QString kDontSaveButton = QStringLiteral("Don’t Save");
const QString kShowDifferencesButton = QStringLiteral("Show Differences");
const QString kCancelButton = QStringLiteral("Cancel");

// The script bridge's generic action: its name and parameter in the notification's user info.
constexpr const char *kWebActionNameKey = "XAWebDelegateGenericActionNameKey";
constexpr const char *kWebActionParamKey = "XAWebDelegateGenericActionParamKey";
constexpr const char *kConfigureRuleAction = "configure-rule";

// The prompt's save waits this long, so that the prompt's sheet has gone before the save's own sheet comes.
constexpr double kSaveAfterPromptDelaySeconds = 0.1;

// Hands two texts to the external diff tool. Command names are resolved to executables through the
// developer environment, and text that comes back as printed output is shown in a difference
// window. Failures reach the given callback.
void runInUsersDiffTool(const std::string &left, const std::string &right,
                        std::function<void(const XAError &)> failure) {
    xa_showDiffInExternalToolWithString(
        left, right,
        [](const std::string &command) { return XADevEnvironment::sharedEnvironment().pathToExecutable(command); },
        [](const std::optional<std::string> &printed) {
            XAShowPrintedDifference(QStringLiteral("Configuration Differences"), printed);
        },
        std::move(failure));
}

// The application's rule selection sheet.
class XARuleSelectionWindowSheet : public XARuleSelectionSheet {
public:
    explicit XARuleSelectionWindowSheet(std::shared_ptr<XARuleSelectionWindowController> controller)
        : controller_(std::move(controller)) {}
    XAWindowController &windowController() override { return *controller_; }
    std::vector<std::string> selectedRuleTags() const override { return controller_->selectedRuleTags(); }
    std::vector<std::string> selectedRuleShortNames() const override { return controller_->selectedRuleShortNames(); }
    std::vector<std::string> excludedRuleShortNames() const override { return controller_->excludedRuleShortNames(); }
    XAConfiguration::RuleOptionValues selectedRuleOptionValues() const override {
        return controller_->selectedRuleOptionValues();
    }

private:
    std::shared_ptr<XARuleSelectionWindowController> controller_;
};

// The default ruleSheetFactory_. Each call builds a fresh window controller for the current
// configuration, the rule to focus and the search query.
std::shared_ptr<XARuleSelectionSheet> makeRuleSelectionWindowSheet(const XAConfiguration &configuration,
                                                                   const std::optional<std::string> &focus,
                                                                   const std::optional<std::string> &query) {
    return std::make_shared<XARuleSelectionWindowSheet>(
        std::make_shared<XARuleSelectionWindowController>(configuration, focus, query));
}

const std::string *stringValue(const XADictionary &userInfo, const char *key) {
    const XAValue *value = userInfo.get(key);
    // A missing key or a non-string value gives nullptr.
    return value ? value->string() : nullptr;
}

} // namespace

// The defaults are the real rule selection sheet and the external diff tool. alive_ is held only
// so that callbacks can detect, through weak_ptrs, that the controller is gone.
XAProjectConfigurationController::XAProjectConfigurationController(XAProjectConfigurationHost &host)
    : host_(host), ruleSheetFactory_(makeRuleSelectionWindowSheet), diffRunner_(runInUsersDiffTool),
      alive_(std::make_shared<bool>(true)) {}

XAProjectConfigurationController::~XAProjectConfigurationController() = default;

// ---- The close prompt ----

bool XAProjectConfigurationController::hasUnsavedChangesToAskAbout() {
    XAProjectGUIState *state = host_.projectState();
    // No prompt is shown when the user setting turns asking off, or when there is no project state
    // or configuration yet.
    if (!xa_askToSaveProjectConfig(XAUserDefaults::standard()) || !state || !state->configuration) {
        return false;
    }
    // With no baseline (never loaded or saved, or reset by the wizard), any configuration counts
    // as unsaved. Otherwise the configuration the GUI shows now is compared with the baseline.
    return !state->lastLoadedOrSavedConfiguration ||
           !host_.configurationRepresentedInTheGUI().isEqualToConfiguration(*state->lastLoadedOrSavedConfiguration);
}

bool XAProjectConfigurationController::closeProjectWithPossibleUserPromptAndCompletion(Completion completion) {
    // closingDecided_ is true only while this controller closes the window itself after an answer,
    // so the close request that follows passes without asking again.
    if (closingDecided_ || !hasUnsavedChangesToAskAbout()) {
        return true;
    }
    // Copied now, so the later answer saves or compares exactly what the GUI showed when the
    // question was asked.
    const XAConfiguration guiConfiguration = host_.configurationRepresentedInTheGUI();
    const std::shared_ptr<XAConfiguration> &last = host_.projectState()->lastLoadedOrSavedConfiguration;
    QVariantList buttons{kSaveButton, kDontSaveButton};
    // Show Differences is offered only when the baseline came from a file with a known path, since
    // the diff's left side is that file's configuration.
    if (last && !last->originalLoadFilePath().value_or("").empty()) {
        buttons.append(kShowDifferencesButton);
    }
    buttons.append(kCancelButton);
    std::weak_ptr<bool> alive = alive_;
    xa_showInWindow(host_.sheetParentWindow(), QStringLiteral("Save configuration changes?"),
                    QStringLiteral("The project configuration has been modified. Would you like to save the changes?"),
                    XAAlertStyle::Warning, buttons,
                    [this, alive, guiConfiguration, completion](const XAAlert &alert, int response) {
                        if (alive.expired()) {
                            return;
                        }
                        // Each button acts by its title, so that the optional one shifts no other button's action.
                        const qsizetype index = response - XAAlertFirstButtonReturn;
                        // With Save, Don't Save and Cancel, the third button maps to Cancel. When
                        // Show Differences is added, the third maps to it and the fourth to
                        // Cancel. A response outside the list counts as Cancel.
                        const QString button =
                            index >= 0 && index < alert.buttons.size() ? alert.buttons[index] : kCancelButton;
                        promptAnsweredWith(button, guiConfiguration, completion);
                    });
    // False tells the caller to keep the window open for now; the decision reaches the caller
    // later through the completion.
    return false;
}

void XAProjectConfigurationController::promptAnsweredWith(const QString &button,
                                                          const XAConfiguration &guiConfiguration,
                                                          const Completion &completion) {
    // answer captures completion by reference, so it is used only within this call. The delayed
    // save captures its own copy instead.
    auto answer = [&completion](bool mayClose) {
        if (completion) {
            completion(mayClose);
        }
    };
    if (button == kSaveButton) {
        std::weak_ptr<bool> alive = alive_;
        // If the controller is destroyed during the delay, the completion still hears false and
        // nothing is saved.
        XADispatchToMainAfter(kSaveAfterPromptDelaySeconds, [this, alive, guiConfiguration, completion] {
            if (!alive.expired()) {
                saveAfterPrompt(guiConfiguration, completion);
            } else if (completion) {
                completion(false);
            }
        });
    } else if (button == kDontSaveButton) {
        // The flag is raised only around the close call, so a close request raised by
        // closeWindowWithoutPrompt returns true at once, while later closes ask again.
        closingDecided_ = true;
        host_.closeWindowWithoutPrompt();
        closingDecided_ = false;
        answer(true);
    } else if (button == kShowDifferencesButton) {
        // Showing differences keeps the window open; the user answers the prompt again by closing
        // again.
        showDifferences(guiConfiguration);
        answer(false);
    } else {
        // Cancel, and any title that matches no button, refuse the close.
        answer(false);
    }
}

void XAProjectConfigurationController::saveAfterPrompt(const XAConfiguration &guiConfiguration,
                                                       const Completion &completion) {
    // The project may have closed during the delay; then nothing is saved and the close is
    // refused.
    if (!host_.projectState()) {
        if (completion) {
            completion(false);
        }
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Saves into the folder the project implies, with sheets shown on the project window and
    // progress shown in the log view.
    XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
        XAProject(host_.xcodeprojPath()), guiConfiguration, host_.sheetParentWindow(),
        host_.logView()->standardProgressHandler(),
        [this, alive, guiConfiguration, completion](bool saved) {
            // The baseline is updated and the window closed only when the save succeeded and the
            // controller still lives. The completion gets that same outcome.
            if (saved && !alive.expired()) {
                configurationWasSaved(guiConfiguration);
                closingDecided_ = true;
                host_.closeWindowWithoutPrompt();
                closingDecided_ = false;
            }
            if (completion) {
                completion(saved && !alive.expired());
            }
        },
        [completion] {
            // This second handler always answers false and leaves the window and the baseline
            // alone.
            if (completion) {
                completion(false);
            }
        });
}

void XAProjectConfigurationController::showDifferences(const XAConfiguration &guiConfiguration) {
    // The button that leads here is offered only when a baseline with a file path exists.
    const XAConfiguration &last = *host_.projectState()->lastLoadedOrSavedConfiguration;
    const std::string fileHeader = "Project configuration in file: " + last.originalLoadFilePath().value_or("");
    // Both sides go through the same JSON writer with the same flag, so the diff shows option
    // differences rather than formatting differences.
    const std::string fileText = XAConfigurationFileWriter::jsonConfigFileRepresentation(last, fileHeader, true);
    const std::string guiText =
        XAConfigurationFileWriter::jsonConfigFileRepresentation(guiConfiguration, "Configuration set in the GUI", true);
    diffRunner_(fileText, guiText, [](const XAError &error) {
        const QString message = QString::fromStdString(error.message);
        // The alert is dispatched to the main thread, whichever thread reports the failure.
        XADispatchToMain([message] { xa_showOKTitle(QStringLiteral("Cannot show differences"), message); });
    });
}

// ---- Saving and loading ----

// A saved configuration was made with every rule of this version on offer: none of them is new to the project any
// more, so reopening it announces only rules that a later version brings.
void XAProjectConfigurationController::configurationWasSaved(const XAConfiguration &guiConfiguration) {
    if (XAProjectGUIState *current = host_.projectState()) {
        // The baseline becomes a copy of what was saved, so closing right after a save does not
        // ask.
        current->lastLoadedOrSavedConfiguration = std::make_shared<XAConfiguration>(guiConfiguration);
        if (current->project) {
            current->project->markNewRulesNotified();
        }
    }
}

void XAProjectConfigurationController::saveConfiguration() {
    XAProjectGUIState *state = host_.projectState();
    if (!state || !state->configuration) {
        return;
    }
    const XAConfiguration guiConfiguration = host_.configurationRepresentedInTheGUI();
    std::weak_ptr<bool> alive = alive_;
    // Unlike the save from the close prompt, a plain save keeps the window open. A failed or
    // cancelled save leaves the baseline as it was.
    XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
        XAProject(host_.xcodeprojPath()), guiConfiguration, host_.sheetParentWindow(),
        host_.logView()->standardProgressHandler(),
        [this, alive, guiConfiguration](bool saved) {
            if (saved && !alive.expired()) {
                configurationWasSaved(guiConfiguration);
            }
        },
        nullptr);
}

void XAProjectConfigurationController::saveConfigurationAs() {
    XAProjectGUIState *state = host_.projectState();
    if (!state || !state->configuration) {
        return;
    }
    const XAConfiguration guiConfiguration = host_.configurationRepresentedInTheGUI();
    std::weak_ptr<bool> alive = alive_;
    // The user picks the destination folder, starting in the folder that holds the project file.
    XAProjectConfigurationFiles::saveConfigurationIntoUserSpecifiedFolderWithConfiguration(
        guiConfiguration, xa_stringByDeletingLastPathComponent(host_.xcodeprojPath()),
        host_.logView()->standardProgressHandler(),
        [this, alive, guiConfiguration](bool saved) {
            if (saved && !alive.expired()) {
                configurationWasSaved(guiConfiguration);
            }
        },
        nullptr);
}

void XAProjectConfigurationController::loadConfiguration() {
    if (!host_.projectState() || !host_.projectState()->configuration) {
        return;
    }
    XACheckingOperationLogView *log = host_.logView();
    std::weak_ptr<bool> alive = alive_;
    XAProjectConfigurationFiles::loadConfigurationFromUserSpecifiedPathWithHandler(
        xa_stringByDeletingLastPathComponent(host_.xcodeprojPath()),
        [this, alive, log](const XAConfiguration &loaded) {
            // The loaded file may arrive after the window has gone. With no controller or no
            // project state, it is dropped.
            XAProjectGUIState *state = alive.expired() ? nullptr : host_.projectState();
            if (!state) {
                return;
            }
            auto configuration = std::make_shared<XAConfiguration>(loaded);
            // Names the project lacks are replaced before the configuration is installed, so the
            // GUI never shows a target or build configuration the project lacks.
            const QStringList unknownChoices = keepCurrentChoiceWhereProjectLacksLoadedOne(*configuration);
            state->configuration = configuration;
            host_.updateUIStateFromProjectState();
            // The baseline is taken from the GUI after it shows the loaded configuration, not from
            // the file. That makes the baseline equal to what hasUnsavedChangesToAskAbout
            // compares, so a fresh load never counts as unsaved.
            state->lastLoadedOrSavedConfiguration =
                std::make_shared<XAConfiguration>(host_.configurationRepresentedInTheGUI());
            log->logMessage("Loaded configuration from file: " + loaded.originalLoadFilePath().value_or(""),
                            std::nullopt);
            // The warning appears only when something in the file was replaced; the lines list
            // each replacement.
            if (!unknownChoices.isEmpty()) {
                xa_showInWindow(host_.sheetParentWindow(), QStringLiteral("The configuration is for another project"),
                                unknownChoices.join(QStringLiteral("\n")), XAAlertStyle::Warning,
                                {QStringLiteral("OK")}, nullptr);
            }
        },
        log->standardProgressHandler());
}

// A loaded file may name a target or build configuration that this project lacks (a file made for another
// project): the window's current choice stays, and the returned lines say what was not found.
QStringList
XAProjectConfigurationController::keepCurrentChoiceWhereProjectLacksLoadedOne(XAConfiguration &loaded) const {
    // Without a project document there is nothing to check against, so the loaded values stay as
    // they are.
    if (!host_.projectState()->project) {
        return {};
    }
    const XAProjectDocument &project = *host_.projectState()->project;
    const XAConfiguration current = host_.configurationRepresentedInTheGUI();
    QStringList lines;
    auto keepCurrent = [&](const char *longName, const std::optional<std::string> &loadedName,
                           const std::optional<std::string> &currentName, bool exists, const QString &what) {
        // A file that names no value, or names one the project has, is left alone.
        if (!loadedName || exists) {
            return;
        }
        const XAConfigurationOption &option = *XAConfiguration::appOptionWithLongName(longName);
        // Suppose the file names target "App2", the project has only "App", and the window shows
        // "App". The loaded value becomes "App", and the line reads "This project has no target
        // “App2”; “App” stays selected." With nothing selected, the option is cleared instead.
        currentName ? loaded.setValue(*currentName, option) : loaded.setValue(XAOptionValue(), option);
        lines << (currentName
                      ? QStringLiteral("This project has no %1 “%2”; “%3” stays selected.")
                            .arg(what, QString::fromStdString(*loadedName), QString::fromStdString(*currentName))
                      : QStringLiteral("This project has no %1 “%2”.").arg(what, QString::fromStdString(*loadedName)));
    };
    const std::vector<XAProjectTargetItem> targets = project.targets();
    const std::optional<std::string> target = loaded.targetName();
    // Targets are matched by name, since the file stores a target name rather than an object ID.
    keepCurrent(XAConfiguration::kTarget, target, current.targetName(),
                target && std::any_of(targets.begin(), targets.end(),
                                      [&](const XAProjectTargetItem &item) { return item.name == *target; }),
                QStringLiteral("target"));
    const std::vector<std::string> buildConfigs = project.buildConfigurationNames();
    const std::optional<std::string> buildConfig = loaded.buildConfigName();
    keepCurrent(XAConfiguration::kBuildConfig, buildConfig, current.buildConfigName(),
                buildConfig && std::find(buildConfigs.begin(), buildConfigs.end(), *buildConfig) != buildConfigs.end(),
                QStringLiteral("build configuration"));
    return lines;
}

// ---- Sheets ----

void XAProjectConfigurationController::presentSheet(std::shared_ptr<XAWindowController> sheet,
                                                    std::function<void(int returnCode)> ended) {
    // Recorded before the sheet is shown, so the show methods refuse a second sheet while this one
    // is up.
    presentedSheet_ = sheet;
    std::weak_ptr<bool> alive = alive_;
    sheet->xa_showModalInParent(host_.sheetParentWindow(),
                                [this, alive, ended](XAWindowController *controller, int returnCode) {
                                    if (alive.expired()) {
                                        return;
                                    }
                                    // Cleared only if the ending sheet is still the recorded one,
                                    // so a late end of an older sheet cannot clear a newer one.
                                    if (presentedSheet_.get() == controller) {
                                        presentedSheet_.reset();
                                    }
                                    // ended runs after the record is cleared, so it may present
                                    // another sheet.
                                    ended(returnCode);
                                });
}

void XAProjectConfigurationController::showProjectConfiguration() {
    XAProjectGUIState *state = host_.projectState();
    if (!state || !state->configuration || presentedSheet_) {
        return;
    }
    auto view = std::make_shared<XAConfigurationViewController>(*state->configuration, true, std::nullopt,
                                                                QStringLiteral("GeneralConfigTable"));
    auto sheet = std::make_shared<XAWrapperWindowController>(view, QStringLiteral("Configuration"),
                                                             QStringLiteral("configWindow"));
    presentSheet(sheet, [this, view](int returnCode) {
        XAProjectGUIState *current = host_.projectState();
        // Any non-zero return code applies the view's main options to the live configuration. The
        // baseline is untouched, so closing later asks to save.
        if (returnCode != 0 && current && current->configuration) {
            current->configuration->applyMainOptionValuesFromDictionary(view->selectedMainOptionValues());
        }
    });
}

void XAProjectConfigurationController::configureRulesFocusingOnRuleWithShortName(
    const std::optional<std::string> &ruleShortName, const std::optional<std::string> &searchQuery) {
    XAProjectGUIState *state = host_.projectState();
    if (!state || !state->configuration || !ruleSheetFactory_ || presentedSheet_) {
        return;
    }
    std::shared_ptr<XARuleSelectionSheet> ruleSheet =
        ruleSheetFactory_(*state->configuration, ruleShortName, searchQuery);
    if (!ruleSheet) {
        return;
    }
    // An aliasing shared_ptr: it points at the sheet's window controller but shares ownership of
    // ruleSheet, which keeps that controller alive while the sheet is shown.
    std::shared_ptr<XAWindowController> window(ruleSheet, &ruleSheet->windowController());
    // The callback holds ruleSheet so the selection can still be read after the sheet has ended.
    presentSheet(window, [this, ruleSheet](int returnCode) {
        if (returnCode != 0) {
            applyRuleSelection(*ruleSheet);
        }
    });
}

void XAProjectConfigurationController::applyRuleSelection(const XARuleSelectionSheet &sheet) {
    XAProjectGUIState *state = host_.projectState();
    if (!state || !state->configuration) {
        return;
    }
    XAConfiguration &configuration = *state->configuration;
    // Tags, chosen rules and excluded rules each replace the stored list wholesale.
    configuration.setValue(XAOptionValue::stringArray(sheet.selectedRuleTags()),
                           *XAConfiguration::appOptionWithLongName(XAConfiguration::kRuleTags));
    configuration.setValue(XAOptionValue::stringArray(sheet.selectedRuleShortNames()),
                           *XAConfiguration::appOptionWithLongName(XAConfiguration::kRules));
    configuration.setValue(XAOptionValue::stringArray(sheet.excludedRuleShortNames()),
                           *XAConfiguration::appOptionWithLongName(XAConfiguration::kExcludedRules));
    // Rule options are merged by group. Groups the sheet returns replace the stored ones, and
    // other groups keep their stored values.
    XAConfiguration::RuleOptionValues ruleOptions = configuration.ruleOptionValuesDictionary();
    for (auto &[group, values] : sheet.selectedRuleOptionValues()) {
        ruleOptions[group] = values;
    }
    configuration.applyRuleOptionValuesFromDictionary(ruleOptions);
    // The host rebuilds its rule set from the changed configuration, so the window reflects the
    // new selection.
    host_.updateRuleSetFromConfiguration();
}

void XAProjectConfigurationController::handleWebDelegateActionNotification(const XANotification &notification) {
    const std::string *name = stringValue(notification.userInfo, kWebActionNameKey);
    // Only the configure-rule action is handled; its parameter, when it is a string, names the
    // rule to focus.
    if (!name || *name != kConfigureRuleAction) {
        return;
    }
    const std::string *parameter = stringValue(notification.userInfo, kWebActionParamKey);
    configureRulesFocusingOnRuleWithShortName(parameter ? std::optional<std::string>(*parameter) : std::nullopt,
                                              std::nullopt);
}

// ---- The wizard ----

void XAProjectConfigurationController::configureProjectUsingWizardDialogProvidingCurrentConfiguration(
    bool provideCurrentConfiguration, std::function<void()> completion) {
    XAProjectGUIState *state = host_.projectState();
    // The completion runs even when no wizard is shown, so offerWizardThenNotifyAboutNewRules
    // still goes on to announce new rules.
    if (!state || presentedSheet_) {
        if (completion) {
            completion();
        }
        return;
    }
    // When provideCurrentConfiguration is false, or there is no configuration, the wizard starts
    // without a base configuration.
    const XAConfiguration *base =
        provideCurrentConfiguration && state->configuration ? state->configuration.get() : nullptr;
    auto wizard = std::make_shared<XAProjectConfigWizardWindowController>(
        XAProject::projectWithXcodeproj(host_.xcodeprojPath()), base);
    presentSheet(wizard, [this, wizard, completion](int returnCode) {
        XAProjectGUIState *current = host_.projectState();
        // Only return code 1 applies the answers; every other code leaves the configuration
        // unchanged.
        if (returnCode == 1 && current && current->configuration) {
            wizard->modifyConfigurationBasedOnUserChoices(*current->configuration);
            // Without a configuration file of the project's own the answers are kept nowhere yet, even when they
            // are the defaults: closing asks to save them, so that the wizard does not ask again next time.
            if (!host_.hasProjectSpecificTessaryConfigFile()) {
                current->lastLoadedOrSavedConfiguration.reset();
            }
        }
        // The completion runs whatever the wizard's outcome.
        if (completion) {
            completion();
        }
    });
}

void XAProjectConfigurationController::offerWizardThenNotifyAboutNewRules() {
    // The wizard is offered only when the user setting allows it and the project has no
    // configuration file of its own. New rules are announced only after the wizard has ended, so
    // the two sheets never overlap.
    if (host_.projectState() && xa_offerProjectConfigWizardIfNoConfigFile(XAUserDefaults::standard()) &&
        !host_.hasProjectSpecificTessaryConfigFile()) {
        std::weak_ptr<bool> alive = alive_;
        // False: the offered wizard starts from scratch rather than from the current
        // configuration.
        configureProjectUsingWizardDialogProvidingCurrentConfiguration(false, [this, alive] {
            if (!alive.expired()) {
                host_.notifyAboutNewRulesIfNeeded();
            }
        });
        return;
    }
    // When no wizard is offered, new rules are announced right away.
    host_.notifyAboutNewRulesIfNeeded();
}
