/*
 * Adapts an XAProject to the document interface that the GUI uses. It translates between the GUI's
 * string target IDs and the project's target objects, and between Qt images and the engine's image
 * type. Targets are identified by their unique object ID, and targetWithID does the linear lookup
 * that most target-based queries start from. The constructor only creates the project from the
 * path; loading happens separately in loadProjectWithProgress. XAEngineCheckingRun wraps one
 * XACheckingOperation so the GUI can start, cancel and read the results of a check.
 */
#include "app/project/XAModelProjectDocument.h"

#include "app/controls/XAQtConversions.h"
#include "app/integrations/XAIcons.h"
#include "codemodel/XAProjectBuildLogCache.h"
#include "engine/XACheckingOperation.h"
#include "engine/XARuleIntroductionOrder.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleSet.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <set>

XAModelProjectDocument::XAModelProjectDocument(const std::string &xcodeprojPath)
    : project_(XAProject::projectWithXcodeproj(xcodeprojPath)) {}

bool XAModelProjectDocument::loadProjectWithProgress(const XAProgressHandler &progress) {
    // Returns the project's own success flag; progress reports pass straight through.
    return project_->loadProject(progress);
}

std::string XAModelProjectDocument::xcodeprojPath() const { return project_->xcodeprojPath(); }
std::string XAModelProjectDocument::projectName() const { return project_->projectName(); }
std::optional<std::string> XAModelProjectDocument::organizationName() const { return project_->organizationName(); }
std::optional<std::string> XAModelProjectDocument::projectHash() const { return project_->projectHash(); }

std::vector<XAProjectTargetItem> XAModelProjectDocument::targets() const {
    std::vector<XAProjectTargetItem> items;
    for (const std::shared_ptr<XAProjectTarget> &target : project_->targets()) {
        const auto &configurations = target->buildConfigurations();
        // A target without an object ID gets an empty ID. The third field is the name of the
        // target's first build configuration, or empty when the target has none.
        items.push_back({target->uniqueXcodeObjectID().value_or(""), target->name(),
                         configurations.empty() ? std::string() : configurations.front()->name()});
    }
    return items;
}

std::vector<std::string> XAModelProjectDocument::buildConfigurationNames() const {
    std::vector<std::string> names;
    for (const std::shared_ptr<XAProjectBuildConfiguration> &configuration : project_->buildConfigurations()) {
        names.push_back(configuration->name());
    }
    return names;
}

std::shared_ptr<XAProjectTarget> XAModelProjectDocument::targetWithID(const std::string &targetID) const {
    for (const std::shared_ptr<XAProjectTarget> &target : project_->targets()) {
        // An optional is compared with a string here, so a target without an object ID never
        // matches. The first match wins.
        if (target->uniqueXcodeObjectID() == targetID) {
            return target;
        }
    }
    return nullptr;
}

std::string XAModelProjectDocument::typeDescriptionForTarget(const std::string &targetID,
                                                             const std::string &buildConfigurationName) const {
    const std::shared_ptr<XAProjectTarget> target = targetWithID(targetID);
    // An unknown target ID gives an empty description rather than a failure.
    return target ? project_->typeDescriptionForTarget(*target, buildConfigurationName) : std::string();
}

QImage
XAModelProjectDocument::representativeIconForTarget(const std::optional<std::string> &targetID,
                                                    const std::optional<std::string> &buildConfigurationName) const {
    // Both a missing ID and an unknown one give an empty QImage, not the default project icon.
    const std::shared_ptr<XAProjectTarget> target = targetID ? targetWithID(*targetID) : nullptr;
    if (!target) {
        return QImage();
    }
    // The project file-type icon goes in as the fallback image. A missing build configuration name
    // is passed as an empty string, and the engine's image is converted back to a QImage.
    return XAQImage(project_->representativeIconForTarget(*target, buildConfigurationName.value_or(""),
                                                          XAImageFromQImage(XAProjectFileTypeIcon())));
}

QImage XAModelProjectDocument::defaultProjectIcon() const {
    return XAQImage(project_->defaultProjectIcon(XAImageFromQImage(XAProjectFileTypeIcon())));
}

std::optional<std::string> XAModelProjectDocument::determineTargetID(const XAConfiguration &configuration) const {
    const std::shared_ptr<XAProjectTarget> target =
        XACheckingOperation::determineTargetForProject(*project_, configuration, nullptr);
    return target ? target->uniqueXcodeObjectID() : std::nullopt;
}

std::optional<std::string>
XAModelProjectDocument::determineBuildConfigName(const std::optional<std::string> &targetID,
                                                 const XAConfiguration &configuration) const {
    // An absent or unknown target ID passes a null target, so the engine chooses the build
    // configuration without one.
    const std::shared_ptr<XAProjectTarget> target = targetID ? targetWithID(*targetID) : nullptr;
    const std::shared_ptr<XAProjectBuildConfiguration> buildConfig =
        XACheckingOperation::determineBuildConfigForProject(*project_, target.get(), configuration, nullptr);
    return buildConfig ? std::optional<std::string>(buildConfig->name()) : std::nullopt;
}

std::shared_ptr<XACheckingRun> XAModelProjectDocument::operationWithTarget(const std::string &targetID,
                                                                           const std::string &buildConfigurationName,
                                                                           std::shared_ptr<const XARuleSet> ruleSet,
                                                                           const XAConfiguration &configuration) {
    std::shared_ptr<XAProjectTarget> target = targetWithID(targetID);
    std::shared_ptr<XAProjectBuildConfiguration> buildConfig =
        project_->buildConfigurationForName(buildConfigurationName);
    // Both names must resolve in this project; otherwise no run is made and the caller gets
    // nullptr.
    if (!target || !buildConfig) {
        return nullptr;
    }
    // The target, build configuration and rule set are moved into a new operation, which is
    // wrapped in the run that the GUI drives.
    return std::make_shared<XAEngineCheckingRun>(XACheckingOperation::operationWithProject(
        project_, std::move(target), std::move(buildConfig), std::move(ruleSet), configuration));
}

std::optional<std::string> XAModelProjectDocument::primaryTessaryConfigFilePath() const {
    return project_->primaryTessaryConfigFilePath();
}

bool XAModelProjectDocument::hasProjectSpecificTessaryConfigFile() const {
    return project_->hasProjectSpecificTessaryConfigFile();
}

std::uint64_t XAModelProjectDocument::lastNotificationRuleIntroOrderNumber() const {
    return project_->lastNotificationRuleIntroOrderNumber();
}

void XAModelProjectDocument::markNewRulesNotified() {
    // Stores in the project the highest introduction order number among the rules the registry
    // knows now.
    project_->markNewRulesNotified(XARuleCurrentMaximumIntroductionOrderNumber());
}

std::vector<std::string> XAModelProjectDocument::newRulesToNotifyAboutWithRuleSet(const XARuleSet &ruleSet) const {
    std::vector<XAProject::RuleIntroduction> publicRules;
    // Only public rules are collected, each with its short name and introduction order number. The
    // project compares them with its stored number.
    for (const XARuleDescriptor *rule : XARuleRegistry::shared().allRules()) {
        if (rule->isPublic) {
            publicRules.push_back({rule->shortName, rule->introductionOrderNumber()});
        }
    }
    // The rule set's short names go to the project as a set; the project decides from both inputs
    // which names to return.
    std::set<std::string> ruleSetShortNames;
    for (const XARuleDescriptor *rule : ruleSet.rules()) {
        ruleSetShortNames.insert(rule->shortName);
    }
    return project_->newRulesToNotifyAbout(publicRules, ruleSetShortNames);
}

bool XAModelProjectDocument::containsAnnotationHeader() const { return project_->containsAnnotationHeader(); }

std::string XAModelProjectDocument::annotationHeaderInstallDirPath() const {
    return project_->annotationHeaderInstallDirPath();
}

bool XAModelProjectDocument::hasAnyCachedBuildLogInfo() const { return XAHasAnyCachedBuildLogInfo(*project_); }

void XAModelProjectDocument::clearAllCachedBuildLogInfoWithProgress(const XAProgressHandler &progress) {
    XAClearAllCachedBuildLogInfo(*project_, progress);
}

// ---- The engine's run ----

void XAEngineCheckingRun::applyRulesWithProgress(XAProgressHandler progress, std::function<void()> complete) {
    // Progress and completion handlers are moved into the operation, which calls them as the check
    // proceeds.
    operation_->applyRulesWithProgress(std::move(progress), std::move(complete), false);
}

bool XAEngineCheckingRun::isRunning() const { return operation_->isRunning(); }
bool XAEngineCheckingRun::isCancelled() const { return operation_->isCancelled(); }
void XAEngineCheckingRun::cancel() { operation_->cancel(); }
std::optional<XADiagnostics> XAEngineCheckingRun::diagnostics() const { return operation_->diagnostics(); }
XAOperationProgress *XAEngineCheckingRun::progress() {
    // The operation hands out its progress only as const, while this interface returns a mutable
    // pointer. The pointer refers into the operation's own progress object.
    return const_cast<XAOperationProgress *>(&operation_->progress());
}
std::string XAEngineCheckingRun::formattedStatsMessage() const { return operation_->formattedStatsMessage(); }

bool XAEngineCheckingRun::shouldShowSuggestionsForFailedOperation() const {
    return operation_->shouldShowSuggestionsForFailedOperation();
}

bool XAEngineCheckingRun::hasFailed() const { return operation_->hasFailed(); }

std::string XAEngineCheckingRun::formattedSuggestionsForFailedOperation() const {
    // Suggestions are always formatted for the desktop front end.
    return operation_->formattedSuggestionsForFailedOperation(XAFrontEnd::Desktop);
}
