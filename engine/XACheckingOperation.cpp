// The checking operation's inputs, file filters, rules and statistics. The preparation and the run are in
// XACheckingOperationPreparation.cpp and XACheckingOperationRun.cpp.

#include "engine/XACheckingOperation.h"

#include "codemodel/XABuild.h"
#include "codemodel/XAClangVersion.h"
#include "core/XACollections.h"
#include "core/XADates.h"
#include "core/XAPaths.h"
#include "engine/XADiagnosticSuppression.h"
#include "engine/XAProgressMessageRecord.h"
#include "engine/XARuleContext.h"
#include "engine/XARuleSet.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Forwards the message only when a handler is set, so every caller may pass an empty handler.
void send(const XAProgressHandler &progress, XAProgressMessageKind kind, const std::string &text) {
    if (progress) {
        progress(XAProgressMessage(kind, text));
    }
}

// Gives 0 while either date is missing. Otherwise it gives the signed difference: a start at t and
// an end at t+1.5 s give 1.5.
double secondsBetween(const std::optional<XACheckingOperation::Date> &start,
                      const std::optional<XACheckingOperation::Date> &end) {
    return start && end ? std::chrono::duration<double>(*end - *start).count() : 0.0;
}

} // namespace

// ---- Choosing the inputs ----

std::shared_ptr<XAProjectTarget> XACheckingOperation::determineTargetForProject(const XAProject &project,
                                                                                const XAConfiguration &configuration,
                                                                                const XAProgressHandler &progress) {
    // A configured name wins outright. When the project has no target of that name, the error is
    // sent and null is returned, with no fallback to the automatic choice.
    if (const std::optional<std::string> name = configuration.targetName()) {
        std::shared_ptr<XAProjectTarget> target = project.targetForName(*name);
        if (!target) {
            send(progress, XAProgressMessageKindError, "Error: Cannot find specified target '" + *name + "'");
        }
        return target;
    }
    // Without a configured name, the first application target in the project's order is taken.
    const auto targets = project.targets();
    for (const auto &target : targets) {
        if (target->targetType() == XAProjectTargetTypeApplication) {
            return target;
        }
    }
    // With no application target the first target is used, and a project without targets gives
    // null.
    return targets.empty() ? nullptr : targets.front();
}

std::shared_ptr<XAProjectBuildConfiguration>
XACheckingOperation::determineBuildConfigForProject(const XAProject &project, const XAProjectTarget *target,
                                                    const XAConfiguration &configuration,
                                                    const XAProgressHandler &progress) {
    // A configured name is looked up only in the target. A null target therefore yields null and
    // the error, just like an unknown name.
    if (const std::optional<std::string> name = configuration.buildConfigName()) {
        std::shared_ptr<XAProjectBuildConfiguration> buildConfig =
            target ? target->buildConfigurationForName(*name) : nullptr;
        if (!buildConfig) {
            send(progress, XAProgressMessageKindError,
                 "Error: Cannot find specified build configuration '" + *name + "'");
        }
        return buildConfig;
    }
    // The project's default is consulted even when the target is null.
    if (std::shared_ptr<XAProjectBuildConfiguration> byDefault = project.defaultBuildConfiguration()) {
        return byDefault;
    }
    // The candidates are tried in this order on the target, so the project's own name beats
    // "Release". Without a target none can match, and the error below lists all of them.
    const std::vector<std::string> tried = {project.projectName(), "Release", "AppStore", "App Store", "App",
                                            "Application",         "Debug"};
    for (const std::string &name : tried) {
        if (auto buildConfig = target ? target->buildConfigurationForName(name) : nullptr) {
            return buildConfig;
        }
    }
    // Each tried name is quoted and the names are joined by ", ", e.g. "\"Release\", \"Debug\"".
    send(progress, XAProgressMessageKindError,
         "Error: Cannot determine default build configuration (tried: " +
             xa_nonEmptyComponentsJoinedWithString(xa_doubleQuotedComponents(tried), ", ") +
             "). You can specify one with the --buildConfig argument.");
    return nullptr;
}

std::shared_ptr<const XARuleSet>
XACheckingOperation::determineRuleSetWithConfiguration(const XAConfiguration &configuration,
                                                       const XAProgressHandler &progress) {
    // A non-empty "only" list replaces the tags, rule names and exclusions entirely; they are not
    // combined with it.
    const std::vector<std::string> only = configuration.ruleShortNamesToApplyOnly();
    if (!only.empty()) {
        return std::make_shared<const XARuleSet>(XARuleSet::ruleSetWithRulesWithTags({}, only, {}, progress));
    }
    return std::make_shared<const XARuleSet>(XARuleSet::ruleSetWithRulesWithTags(
        configuration.ruleTags(), configuration.ruleShortNames(), configuration.excludedRuleShortNames(), progress));
}

std::shared_ptr<XACheckingOperation>
XACheckingOperation::operationWithProject(std::shared_ptr<XAProject> project, std::shared_ptr<XAProjectTarget> target,
                                          std::shared_ptr<XAProjectBuildConfiguration> buildConfig,
                                          std::shared_ptr<const XARuleSet> ruleSet, XAConfiguration configuration) {
    // ConstructionKey is private, so only this factory can build an operation, which guarantees
    // the shared ownership that enable_shared_from_this and the runs rely on.
    return std::make_shared<XACheckingOperation>(ConstructionKey(), std::move(project), std::move(target),
                                                 std::move(buildConfig), std::move(ruleSet), std::move(configuration));
}

XACheckingOperation::XACheckingOperation(ConstructionKey, std::shared_ptr<XAProject> project,
                                         std::shared_ptr<XAProjectTarget> target,
                                         std::shared_ptr<XAProjectBuildConfiguration> buildConfig,
                                         std::shared_ptr<const XARuleSet> ruleSet, XAConfiguration configuration)
    : project_(std::move(project)), projectTarget_(std::move(target)), projectBuildConfig_(std::move(buildConfig)),
      ruleSet_(std::move(ruleSet)), configuration_(std::move(configuration)), ruleRegistry_(&XARuleRegistry::shared()),
      messageRecord_(std::make_shared<XAProgressMessageRecord>()) {}

XACheckingOperation::~XACheckingOperation() = default;

// ---- File filters ----

bool XACheckingOperation::filePathIsExcluded(const std::string &path) const {
    // A path the project knows is judged by its on-disk path; an unknown path is judged as given.
    const std::shared_ptr<XAProjectFile> file = project_ ? project_->projectFileWithPath(path) : nullptr;
    const std::string pathOnDisk = file && file->pathOnDisk() ? *file->pathOnDisk() : path;
    const std::optional<std::string> root = project_ ? project_->versionControlRootPath() : std::nullopt;
    // The standardized path must be inside the version-control root or equal to it. Anything
    // outside is excluded before the configuration's exclusions are even asked.
    if (root && !XAPathIsInsideOrEqual(xa_stringByStandardizingPath(pathOnDisk), *root)) {
        return true;
    }
    const std::optional<std::string> pathInXcode = file ? file->pathInXcode() : std::nullopt;
    // A file without a path in Xcode is matched with an empty string for that part.
    return configuration_.isFileExcluded(pathOnDisk, pathInXcode.value_or(""));
}

bool XACheckingOperation::allowDiagnosticForFilePath(const std::string &path) const {
    const std::string extension = xa_pathExtension(path);
    // An empty extension is passed as no value. A source type other than 0 marks the file as a
    // source file.
    const bool isSource =
        XASourceTypeForFileExtension(extension.empty() ? std::nullopt : std::optional<std::string>(extension)) != 0;
    // A source file that the project does not contain is refused even when no exclusion matches,
    // and so is any source file when there is no project. Other files go only through the
    // exclusion check.
    if (isSource && (!project_ || !project_->projectFileWithPath(path))) {
        return false;
    }
    return !filePathIsExcluded(path);
}

// ---- Rules ----

std::shared_ptr<XARuleContext>
XACheckingOperation::newRuleContextWithProgressHandler(const XAProgressHandler &handler) const {
    // Without a rule set the context receives an empty rule list.
    const Rules none;
    return std::make_shared<XARuleContext>(project_, projectTarget_, projectBuildConfig_, configuration_, build_,
                                           handler, ruleSet_ ? ruleSet_->rules() : none);
}

XACheckingOperation::Rules XACheckingOperation::rulesThatWillBeApplied() const {
    Rules applied;
    if (!ruleSet_) {
        return applied;
    }
    // The context is made lazily, at most once, and only if some rule has a condition. It gets no
    // progress handler, so testing conditions reports nothing.
    std::shared_ptr<XARuleContext> context;
    for (const XARuleDescriptor *rule : ruleSet_->rules()) {
        if (rule->appliesToContext) {
            if (!context) {
                context = newRuleContextWithProgressHandler(nullptr);
            }
            // A rule whose condition fails is skipped. Rules without a condition are always kept,
            // and the rule set's order is preserved.
            if (!rule->appliesToContext(*context)) {
                continue;
            }
        }
        applied.push_back(rule);
    }
    return applied;
}

// ---- Results and statistics ----

std::optional<std::vector<XAProgressMessage>>
XACheckingOperation::progressMessagesOfKind(XAProgressMessageKind kind) const {
    // The record belongs to the current or last run, so the answer reflects only that run.
    return messageRecord_->messagesOfKind(kind);
}

double XACheckingOperation::preparationDuration() const {
    return secondsBetween(preparationStartDate_, preparationEndDate_);
}

double XACheckingOperation::operationDuration() const { return secondsBetween(operationStartDate_, operationEndDate_); }

std::string XACheckingOperation::formattedDuration(double seconds) {
    // The value is rounded to whole milliseconds: 62.5 gives 62500, which prints as
    // "00:01:02.500".
    const std::int64_t milliseconds = std::llround(seconds * 1000.0);
    // The double modulo folds negative values and days into one day. For example, -1 s gives
    // 86,399,000 ms, printed "23:59:59.000", and 90,000 s keeps 3,600,000 ms, printed
    // "01:00:00.000".
    const std::int64_t inDay = ((milliseconds % 86'400'000) + 86'400'000) % 86'400'000;
    char text[32];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ".%03" PRId64, inDay / 3'600'000,
                  inDay / 60'000 % 60, inDay / 1000 % 60, inDay % 1000);
    return text;
}

std::string XACheckingOperation::formattedStatsMessage() const {
    const double run = operationDuration();
    // The preparation is expressed as a percentage of the whole run: 3 s of a 12 s run gives
    // "25.0". A zero run duration gives 0 instead of dividing by zero.
    const double share = run > 0 ? preparationDuration() / run * 100.0 : 0.0;
    char percentage[32];
    std::snprintf(percentage, sizeof percentage, "%.1f", share);
    return "Checked total " + std::to_string(numCheckedStatements_) + " code statements in " +
           formattedOperationDuration() + " (the preparation took " + formattedPreparationDuration() + " (" +
           percentage + "%)).";
}

bool XACheckingOperation::enoughFileCheckingErrors() const {
    // This counts compiler-error messages, not distinct files, so one file with several errors
    // counts several times.
    const std::size_t errors =
        progressMessagesOfKind(XAProgressMessageKindCompilerError).value_or(std::vector<XAProgressMessage>{}).size();
    // A third of the files, rounded down, but at least 1. With 10 files it takes 3 errors; with 2
    // files (2/3 = 0) a single error is enough.
    const std::size_t threshold = std::max<std::size_t>(compilationInfosForFilesToCheck().size() / 3, 1);
    return errors >= threshold;
}

std::size_t XACheckingOperation::numberOfFilesThatDidNotParse() const {
    std::set<std::string> files;
    // A parse that failed altogether (libclang's error, the parser out of stack) is an error naming its file.
    for (const XAProgressMessageKind kind : {XAProgressMessageKindCompilerError, XAProgressMessageKindError}) {
        for (const XAProgressMessage &message :
             progressMessagesOfKind(kind).value_or(std::vector<XAProgressMessage>{})) {
            const XAValue *file = message.userInfo().get("file");
            if (file && file->string()) {
                files.insert(*file->string());
            } else if (kind == XAProgressMessageKindCompilerError) {
                files.insert(message.message());
            }
        }
    }
    return files.size();
}

bool XACheckingOperation::shouldShowSuggestionsForFailedOperation() const {
    // With no rules nothing was checked, so no remedies are offered whatever failed.
    if (!ruleSet_ || ruleSet_->rules().empty()) {
        return false;
    }
    // An unreadable strings table or framework folder is mended by mending that file, never by building otherwise.
    const std::vector<XAProgressMessage> errors =
        progressMessagesOfKind(XAProgressMessageKindError).value_or(std::vector<XAProgressMessage>{});
    // A single error without the unreadable-file key is enough to offer remedies.
    const bool mendableError = std::any_of(errors.begin(), errors.end(), [](const XAProgressMessage &error) {
        return !error.userInfo().contains(XARuleContext::kUnreadableFileKey);
    });
    return mendableError || !preparationSuccess_ || enoughFileCheckingErrors();
}

std::string XACheckingOperation::optionNameForFrontEnd(std::string_view longName, XAFrontEnd frontEnd) {
    // The command line shows the long name behind "--"; the desktop shows the option's title from
    // the configuration.
    return frontEnd == XAFrontEnd::CommandLine ? "--" + std::string(longName)
                                               : XAConfiguration::descriptionForAppOption(longName);
}

std::vector<std::string> XACheckingOperation::suggestionsForFailedOperation(XAFrontEnd frontEnd) const {
    std::vector<std::string> suggestions;
    // The first remedy depends on whether the preparation succeeded.
    suggestions.push_back(
        preparationSuccess_ ? "Try clearing the project caches (Project → Clear Project Caches… menu item in the GUI, "
                              "or `tessary clearcaches <path_to_xcodeproj>` in the CLI)"
                            : "Just try again — the project caches have now been cleared");
    // The full-build remedy is offered only while that option is off.
    if (!configuration_.performFullBuild()) {
        suggestions.push_back("If source files are generated during builds, or if interpreting this project's source "
                              "code otherwise depends on full builds to occur, enable the '" +
                              optionNameForFrontEnd(XAConfiguration::kFullBuild, frontEnd) + "' option.");
    }
    // The workspace remedy is offered only when no workspace is configured.
    if (!configuration_.associatedWorkspacePath()) {
        suggestions.push_back("If this project must be built via a workspace (and cannot be built independently), "
                              "specify the workspace and scheme to build the project with by using the '" +
                              optionNameForFrontEnd(XAConfiguration::kWorkspace, frontEnd) + "' and '" +
                              optionNameForFrontEnd(XAConfiguration::kScheme, frontEnd) + "' options.");
    }
    suggestions.push_back("In general, ensure that the xcodebuild arguments Tessary uses are correct: enable the "
                          "'verbose' option and try performing the checks to see what arguments are being used, and "
                          "then determine if they need to be adjusted");
    return suggestions;
}

std::string XACheckingOperation::formattedSuggestionsForFailedOperation(XAFrontEnd frontEnd) const {
    std::string text;
    if (const std::size_t unparsed = numberOfFilesThatDidNotParse()) {
        // The denominator is never below the count of unparsed files: 5 unparsed out of 3
        // compilations reads "5 of 5".
        const std::size_t checked = std::max(unparsed, compilationInfosForFilesToCheck().size());
        text = std::to_string(unparsed) + " of " + std::to_string(checked) +
               (checked == 1 ? " source file" : " source files") + " could not be parsed.\n";
    }
    // The heading and the remedies are always present. Only the parse-count line depends on failed
    // parses.
    text += "Some errors were encountered. If these are a problem, please consider the following remedies:";
    for (const std::string &suggestion : suggestionsForFailedOperation(frontEnd)) {
        text += "\n• " + suggestion;
    }
    return text;
}
