// The preparation of a checking run: inputs, version control, build settings, the rules that apply, the build and the
// XIB files. It runs on the thread that starts the run, before any other thread is involved.

#include "engine/XACheckingOperation.h"

#include "codemodel/XABuild.h"
#include "codemodel/XAClangVersion.h"
#include "core/XAControlCharacterEscaping.h"
#include "engine/XARuleSet.h"
#include "project/XADevEnvironment.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"
#include "project/XAXIB.h"

#include <algorithm>

namespace {

// Messages are dropped without error when no handler is set, so every caller may pass an empty
// handler.
void send(const XAProgressHandler &progress, XAProgressMessageKind kind, const std::string &text) {
    if (progress) {
        progress(XAProgressMessage(kind, text));
    }
}

// The missing input's message; none when all are there.
std::optional<std::string> missingInputMessage(bool hasTarget, bool hasBuildConfig, bool hasRuleSet) {
    // The checks run in a fixed order and only the first missing input is reported. For example,
    // with neither a target nor a rule set, only the target message is returned.
    if (!hasTarget) {
        return "Error: Cannot find a target (make sure that your project includes at least one). You can specify one "
               "with the --target argument.";
    }
    if (!hasBuildConfig) {
        return "Error: Cannot determine build configuration. You can specify one with the --buildConfig argument.";
    }
    if (!hasRuleSet) {
        return "Error: Cannot determine rule set.";
    }
    return std::nullopt;
}

void reportRulesNotApplied(const XARuleSet &ruleSet, const XACheckingOperation::Rules &applied,
                           const XAProgressHandler &progress) {
    // Each rule of the set that is absent from the applied list gets one debug message. Rules are
    // matched by pointer identity through a linear search, so the cost is rules × applied. The
    // rule's condition description is quoted only when the rule provides one.
    for (const XARuleDescriptor *rule : ruleSet.rules()) {
        if (std::find(applied.begin(), applied.end(), rule) != applied.end()) {
            continue;
        }
        send(progress, XAProgressMessageKindDebug,
             rule->applicationConditionDescription
                 ? "Rule " + rule->shortName + " will not be applied: “" + rule->applicationConditionDescription() + "”"
                 : "Rule " + rule->shortName + " will not be applied");
    }
}

void reportTools(const XAProgressHandler &progress) {
    const XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    // An unknown path or version becomes an empty string, so the message is still sent, with only
    // its prefix.
    send(progress, XAProgressMessageKindDebug, "Using xcrun at: " + environment.xcrunExecutablePath().value_or(""));
    send(progress, XAProgressMessageKindDebug,
         "Using xcodebuild at: " + environment.xcodebuildExecutablePath().value_or(""));
    send(progress, XAProgressMessageKindDebug, "Using " + environment.xcodebuildVersionDescription().value_or(""));
    send(progress, XAProgressMessageKindDebug, "Using " + XAClangVersionString().value_or(""));
}

// A number of jobs above what the process may use is reduced to that; the user asked for it and is told.
void reportReducedNumberOfJobs(const XAConfiguration &configuration, const XAProgressHandler &progress) {
    const std::uint64_t requested = configuration.requestedNumberOfConcurrentFileCheckingJobs();
    const std::uint64_t jobs = configuration.numberOfConcurrentFileCheckingJobs();
    // For example, 8 requested with 4 usable gives "… is 8, but this process may use only 4
    // processors; 4 files are checked at once." A usable count of 1 takes the singular wording. A
    // request at or below the usable count sends nothing.
    if (requested > jobs) {
        const std::string count = std::to_string(jobs);
        send(progress, XAProgressMessageKindWarning,
             std::string(XAConfiguration::kNumConcurrentJobs) + " is " + std::to_string(requested) +
                 ", but this process may use only " +
                 (jobs == 1 ? "1 processor; 1 file is" : count + " processors; " + count + " files are") +
                 " checked at once.");
    }
}

void interpretXIBs(XABuild &build, const XAProgressHandler &progress) {
    // Parsing happens only when the build has any XIBs. The Xcode 4 list below is checked either
    // way.
    if (const std::size_t count = build.numberOfXIBs()) {
        send(progress, XAProgressMessageKindPreparationStep,
             "Initialization: Interpreting " + std::to_string(count) + " XIB files...");
        build.parseAndCacheXIBs();
    }
    const XAXIBs oldFormat = build.xcode4FormatXIBs();
    if (oldFormat.empty()) {
        return;
    }
    std::string lines;
    for (const auto &xib : oldFormat) {
        // Control characters in paths are escaped, so one path stays on one bullet line of the
        // laid-out warning.
        lines += (lines.empty() ? "• " : "\n• ") + xa_stringByEscapingControlCharacters(xib->filePath());
    }
    if (progress) {
        progress(XAProgressMessage::withLaidOutLines(
            XAProgressMessageKindWarning,
            "Warning: Unsupported Xcode 4 -format XIBs (to convert them to the new format, save them in Xcode 5 or "
            "later, or use `ibtool --convert`):\n" +
                lines));
    }
}

} // namespace

bool XACheckingOperation::prepareOperationWithProgress(const XAProgressHandler &progress) {
    // The end date is cleared here and set only at the very end, so it stays empty after either
    // early return.
    preparationStartDate_ = std::chrono::system_clock::now();
    preparationEndDate_.reset();
    if (std::optional<std::string> missing =
            missingInputMessage(projectTarget_ != nullptr, projectBuildConfig_ != nullptr, ruleSet_ != nullptr)) {
        send(progress, XAProgressMessageKindError, *missing);
        return false;
    }
    // This is reached only once all inputs exist. A run that fails the input check above keeps the
    // previous run's diagnostics.
    diagnostics_.reset();
    reportReducedNumberOfJobs(configuration_, progress);

    send(progress, XAProgressMessageKindPreparationStep, "Initialization: Determining VCS state...");
    project_->determineAndCacheVCSInfoWithProgress(XAProgressHandlerDowngradingErrors(progress));

    send(progress, XAProgressMessageKindPreparationStep, "Initialization: Resolving build settings...");
    // The return value is discarded; the call is made only for its effect on the project.
    project_->resolvedBuildSettingsForTarget(*projectTarget_, projectBuildConfig_->name());

    // The build of this run does not exist yet: conditions see the previous run's build, or none.
    const Rules applied = rulesThatWillBeApplied();
    reportRulesNotApplied(*ruleSet_, applied, progress);
    if (applied.empty()) {
        send(progress, XAProgressMessageKindError,
             ruleSet_->rules().empty() ? "No rules to apply."
                                       : "No rules that apply to the given [project, target, build configuration].");
        return false;
    }
    if (configuration_.verbose()) {
        reportTools(progress);
    }

    // Each preparation replaces any previous build with a new one built from the current project,
    // target, configuration and settings.
    build_ = std::make_shared<XABuild>(project_, projectTarget_, projectBuildConfig_, configuration_);
    // Only a run that parses every file itself can find the files with SDK gaps.
    build_->setDefersSDKCompletion(completesSDKLazily_ && ruleSet_->requiresClang());
    // PCHs may be processed only when the rule set needs Clang. Build messages reach the caller
    // prefixed with "Initialization".
    const bool success = build_->processBuildWithPermissionToProcessPCHs(
        ruleSet_->requiresClang(), XAProgressHandlerWithMessagePrefix("Initialization", progress));
    // XIBs are interpreted even when build processing failed. The failure is still returned below.
    interpretXIBs(*build_, progress);
    preparationEndDate_ = std::chrono::system_clock::now();
    return success;
}
