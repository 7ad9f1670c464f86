// The checking run: preparation, the rule passes, the per-file phase, filtering and post-processing, cancelling and
// the one completion of each run.

#include "engine/XACheckingOperation.h"

#include "codemodel/XABuild.h"
#include "codemodel/XAProjectBuildLogCache.h"
#include "core/XAAvailableMemory.h"
#include "core/XACollections.h"
#include "core/XALog.h"
#include "core/XAParallelFor.h"
#include "core/XAProcessInfo.h"
#include "core/XAProcessRegistry.h"
#include "core/XASleepPrevention.h"
#include "engine/XACursorRulePhase.h"
#include "engine/XADiagnosticSuppression.h"
#include "engine/XAFileLineIndex.h"
#include "engine/XAProgressMessageRecord.h"
#include "engine/XARuleContext.h"
#include "engine/XARuleSet.h"
#include "project/XAProject.h"
#include "project/XAProjectFile.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <optional>
#include <set>
#include <thread>
#include <unordered_set>

namespace {

// The default empty text serves the kinds that carry no text, such as the operation-started
// message.
void send(const XAProgressHandler &progress, XAProgressMessageKind kind, const std::string &text = "") {
    if (progress) {
        progress(XAProgressMessage(kind, text));
    }
}

// Diagnostics collected from the parallel rule passes; equal diagnostics collapse into one.
class XADiagnosticCollection {
public:
    // Duplicates are detected across every batch ever added, not only within one batch. The first
    // occurrence keeps its place, so the order is that of first insertion. This relies on
    // XADiagnostic providing hashing and equality.
    void add(XADiagnostics diagnostics) {
        std::lock_guard lock(mutex_);
        for (XADiagnostic &diagnostic : diagnostics) {
            if (seen_.insert(diagnostic).second) {
                inOrder_.push_back(std::move(diagnostic));
            }
        }
    }
    // Read without the lock, so callers read it only after every add has returned.
    const XADiagnostics &diagnostics() const { return inOrder_; }

private:
    std::mutex mutex_;
    std::unordered_set<XADiagnostic> seen_;
    XADiagnostics inOrder_;
};

// One pass over the rules, one parallel iteration per rule; the findings are collected in the rules' order, whatever
// order the iterations end in.
void applyPass(const XACheckingOperation::Rules &rules, XARuleDescriptor::ContextPhase XARuleDescriptor::*phase,
               XARuleContext &context, XADiagnosticCollection &collection) {
    // One slot per rule lets each parallel iteration write only its own slot without locking.
    // Merging afterwards in index order makes the result independent of timing.
    std::vector<XADiagnostics> found(rules.size());
    XAParallelFor(rules.size(), [&](std::size_t index) {
        // The pointer-to-member selects which of the rule's callbacks this pass runs. A rule
        // without that callback leaves its slot empty.
        if (XARuleDescriptor::ContextPhase apply = rules[index]->*phase) {
            found[index] = apply(context);
        }
    });
    for (XADiagnostics &diagnostics : found) {
        collection.add(std::move(diagnostics));
    }
}

std::string environmentDescription(const std::map<std::string, std::string> &variables) {
    // For example, {A: "1"} becomes "{\n    A = 1;\n}". Entries appear in the map's name order.
    std::string text = "{";
    for (const auto &[name, value] : variables) {
        text += "\n    " + name + " = " + value + ";";
    }
    return text + "\n}";
}

} // namespace

// What one run carries from step to step.
struct XACheckingOperation::RunState {
    XAProgressHandler progress; // the wrapped handler
    Completion complete;
    // Returned when sleep prevention starts, and handed back when the run finishes.
    XASleepAssertionID sleepAssertion = 0;
    // Created only after preparation succeeds; it stays null on the early failure paths.
    std::shared_ptr<XARuleContext> context;
    // Rules flagged isCursorRule go here; all others go to projectRules.
    Rules codeRules;
    Rules projectRules;
    // Findings in one file take their line positions from one scan of it. Ended before the completion runs.
    std::optional<XAFileLineIndex::RunScope> lineIndexes{std::in_place};
};

XAProgressHandler XACheckingOperation::wrappedProgressHandler(XAProgressHandler handler) {
    // The record is captured by value, so this run keeps its own record even after a later run
    // replaces messageRecord_. Every message is recorded, even when there is no handler to forward
    // it to.
    return [record = messageRecord_, handler = std::move(handler)](const XAProgressMessage &message) {
        record->record(message);
        if (handler) {
            handler(message);
        }
    };
}

void XACheckingOperation::cancel() {
    // The flag is read between passes by finishWhenCancelled and, through a pointer, by the
    // per-file phase. The termination covers every registered process of that executable.
    cancelled_ = true;
    XAProcessRegistry::terminateAllForExecutable("xcodebuild");
}

// This reports false as soon as cancel is called, before finishRun has cleared running_.
bool XACheckingOperation::isRunning() const { return running_ && !isCancelled(); }

void XACheckingOperation::finishRun(RunState &run) {
    bool wasRunning = true;
    // Only the caller that flips running_ from true to false tears down the run, so the completion
    // runs at most once even if several paths reach this point.
    if (!running_.compare_exchange_strong(wasRunning, false)) {
        return;
    }
    operationEndDate_ = std::chrono::system_clock::now();
    if (build_) {
        build_->endModulesCacheUse(); // nothing of this run is parsed any more
    }
    progress_.setCompletedUnitCount(0);
    progress_.setTotalUnitCount(0);
    xa_reEnableSleepAndAppNapWithAssertionID(run.sleepAssertion);
    // The run lets go of the shared line indexes first: once the completion has run, the caller may end the process
    // (and with it the indexes) while this thread still holds the run.
    run.lineIndexes.reset();
    if (run.complete) {
        run.complete();
    }
}

// When this returns true, the run is already finished and the caller must return without touching
// the results.
bool XACheckingOperation::finishWhenCancelled(RunState &run) {
    if (!isCancelled()) {
        return false;
    }
    finishRun(run);
    return true;
}

void XACheckingOperation::applyRulesWithProgress(XAProgressHandler progress, Completion complete, bool synchronous) {
    progress_.setCompletedUnitCount(0);
    progress_.setTotalUnitCount(0);
    // The record must be replaced before the handler is wrapped below, so the wrapper captures
    // this run's record.
    messageRecord_ = std::make_shared<XAProgressMessageRecord>();
    cancelled_ = false;
    hasFailed_ = false;
    // This is set before preparation so that finishRun on the failure paths passes its
    // compare-exchange.
    running_ = true;
    preparationSuccess_ = false;
    operationStartDate_ = std::chrono::system_clock::now();
    operationEndDate_.reset();

    auto run = std::make_shared<RunState>();
    run->complete = std::move(complete);
    run->sleepAssertion = xa_preventSleepAndAppNapWithActivityDescription("Checking project");
    run->progress = wrappedProgressHandler(std::move(progress));
    send(run->progress, XAProgressMessageKindOperationStarted);

    // Preparation always runs on the calling thread, whatever the synchronous flag says.
    preparationSuccess_ = prepareOperationWithProgress(run->progress);
    if (!preparationSuccess_) {
        send(run->progress, XAProgressMessageKindDebug, "Preparation failed → clearing build log caches");
        if (project_) {
            XAClearAllCachedBuildLogInfo(*project_, run->progress);
        }
        hasFailed_ = true;
        finishRun(*run);
        return;
    }
    if (finishWhenCancelled(*run)) {
        return;
    }
    send(run->progress, XAProgressMessageKindPreparationFinished);
    run->context = newRuleContextWithProgressHandler(run->progress);
    // The rules are asked again now that this run's build exists. Their conditions may now decide
    // differently from preparation, which saw the previous build or none, so the empty check is
    // repeated.
    for (const XARuleDescriptor *rule : rulesThatWillBeApplied()) {
        (rule->isCursorRule ? run->codeRules : run->projectRules).push_back(rule);
    }
    if (run->codeRules.empty() && run->projectRules.empty()) {
        send(run->progress, XAProgressMessageKindError, "No rules to apply.");
        hasFailed_ = true;
        finishRun(*run);
        return;
    }

    // The work holds the operation until its completion has run.
    auto work = [self = shared_from_this(), run] { self->applyRulePasses(run); };
    // There are four cases. Synchronous without a queue runs here. Synchronous with a queue posts
    // the work and blocks on the promise, which keeps the by-reference captures valid.
    // Asynchronous work goes to the queue if there is one, or else to a detached thread.
    if (synchronous && !customQueue_) {
        work();
    } else if (synchronous) {
        std::promise<void> done;
        customQueue_([&work, &done] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    } else if (customQueue_) {
        customQueue_(std::move(work));
    } else {
        std::thread(std::move(work)).detach();
    }
}

void XACheckingOperation::applyRulePasses(const std::shared_ptr<RunState> &run) {
    XARuleContext &context = *run->context;
    XADiagnosticCollection collection;
    send(run->progress, XAProgressMessageKindBeforeCodePhase, "Applying rules before checking code");
    // The order is project rules first, then the code rules' before-code pass, the per-file cursor
    // rules and the after-code pass. Cancellation is checked after each stage.
    applyPass(run->projectRules, &XARuleDescriptor::applyWithContext, context, collection);
    if (finishWhenCancelled(*run)) {
        return;
    }
    // Cleared before the cursor phase. That phase replaces the contents only when it actually
    // runs; otherwise they stay empty before the rules' own suppressions are appended.
    diagnosticSuppressions_.clear();
    if (!run->codeRules.empty()) {
        applyPass(run->codeRules, &XARuleDescriptor::applyBeforeCodeWithContext, context, collection);
        if (finishWhenCancelled(*run)) {
            return;
        }
        if (std::optional<XADiagnostics> found =
                applyCursorRules(run->codeRules, context, &diagnosticSuppressions_, run->progress)) {
            collection.add(std::move(*found));
        }
        if (finishWhenCancelled(*run)) {
            return;
        }
        send(run->progress, XAProgressMessageKindAfterCodePhase, "Applying rules after checking code");
        applyPass(run->codeRules, &XARuleDescriptor::applyAfterCodeWithContext, context, collection);
        if (finishWhenCancelled(*run)) {
            return;
        }
    }
    for (const Rules *rules : {&run->codeRules, &run->projectRules}) {
        for (const XARuleDescriptor *rule : *rules) {
            std::vector<XADiagnosticSuppression> suppressions =
                rule->diagnosticSuppressionsWithContext ? rule->diagnosticSuppressionsWithContext(context)
                                                        : XARuleDiagnosticSuppressionsWithContext(*rule, context);
            for (XADiagnosticSuppression &suppression : suppressions) {
                diagnosticSuppressions_.push_back(std::move(suppression));
            }
        }
    }

    send(run->progress, XAProgressMessageKindInfo, "Filtering diagnostics");
    XADiagnostics kept;
    for (const XADiagnostic &diagnostic : collection.diagnostics()) {
        // Path exclusion applies only to diagnostics with zero exclusion resistance and a file
        // path. Any nonzero resistance, or no path, keeps the diagnostic past this test.
        const bool excluded = diagnostic.exclusionResistance() == 0 && diagnostic.filePath() &&
                              !allowDiagnosticForFilePath(*diagnostic.filePath());
        const bool suppressed = std::any_of(
            diagnosticSuppressions_.begin(), diagnosticSuppressions_.end(),
            [&](const XADiagnosticSuppression &suppression) { return suppression.suppressesDiagnostic(diagnostic); });
        // Null diagnostics are dropped here, after deduplication, whether or not anything
        // suppresses them.
        if (!excluded && !suppressed && !diagnostic.isNullDiagnostic()) {
            kept.push_back(diagnostic);
        }
    }
    send(run->progress, XAProgressMessageKindInfo, "Post-processing diagnostics");
    // Positions are updated only for the diagnostics that survived filtering.
    XADiagnostic::updateDiagnosticPositions(kept);
    if (finishWhenCancelled(*run)) {
        return;
    }
    // Results are stored only by a run that reached this point. A cancelled run leaves them as
    // preparation reset them.
    diagnostics_ = std::move(kept);
    finishRun(*run);
}

// ---- The per-file phase ----

bool XACheckingOperation::lazySDKCompletionByDefault() {
    const char *lazily = std::getenv("TESSARY_LAZY_SDK_COMPLETION");
    // Lazy completion is on unless the variable is exactly "NO". For example, "no" or "0" still
    // leaves it on.
    return !(lazily && std::string_view(lazily) == "NO");
}

XACheckingOperation::CompilationInfos XACheckingOperation::compilationInfosForFilesToCheck() const {
    CompilationInfos infos;
    if (!build_) {
        return infos;
    }
    for (const auto &[path, info] : build_->compilationInfosByFilePath()) {
        // Only entries tied to a project file and accepted by shouldFileAtPathBeChecked are kept.
        // Without a build, the result is empty.
        if (info->file() && shouldFileAtPathBeChecked(info->filePath())) {
            infos.push_back(info);
        }
    }
    return infos;
}

void XACheckingOperation::updateEnvironmentFromCompilationInfos(const CompilationInfos &infos) {
    XALog(XALogLevelDebug, "Determining environment variables for source code parsing.");
    std::map<std::string, std::string> common;
    // The result is the intersection: a variable survives only if every compilation has it with
    // the same value. For example, {A=1,B=2} and {A=1,B=3} leave {A=1}. No compilations give an
    // empty map.
    for (std::size_t index = 0; index < infos.size(); ++index) {
        const std::map<std::string, std::string> &variables = infos[index]->environmentVariables();
        if (index == 0) {
            common = variables;
            continue;
        }
        std::erase_if(common, [&](const auto &entry) {
            auto found = variables.find(entry.first);
            return found == variables.end() || found->second != entry.second;
        });
    }
    XALog(XALogLevelDebug, "Environment variables of the compilations: " + environmentDescription(common));
    parsingEnvironmentVariables_ = std::move(common);
}

std::optional<XADiagnostics> XACheckingOperation::applyCursorRules(const Rules &codeRules, XARuleContext &context,
                                                                   std::vector<XADiagnosticSuppression> *suppressions,
                                                                   const XAProgressHandler &progress) {
    const CompilationInfos infos = compilationInfosForFilesToCheck();
    // Compiled files that are left out (a group named in the exclusions, such as "Vendor" by default) would otherwise
    // look like files the build log lost.
    std::size_t compiled = 0;
    if (build_) {
        const auto &all = build_->compilationInfosByFilePath();
        // This counts every compilation tied to a project file, before the path filter, so the
        // difference is exactly what the filter removed.
        compiled = static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [](const auto &entry) { return entry.second->file() != nullptr; }));
    }
    if (compiled > infos.size()) {
        send(progress, XAProgressMessageKindDebug,
             "Leaving out " + std::to_string(compiled - infos.size()) + " of " + std::to_string(compiled) +
                 " compiled files: excluded by the configuration or outside version control.");
    }
    return applyCursorRulesToCompilations(infos, codeRules, context, suppressions, progress);
}

std::optional<XADiagnostics> XACheckingOperation::applyCursorRulesToCompilations(
    const CompilationInfos &infos, const Rules &codeRules, XARuleContext &context,
    std::vector<XADiagnosticSuppression> *suppressions, const XAProgressHandler &progress) {
    // Returning nullopt means the caller adds no diagnostics and leaves the suppressions
    // untouched.
    if (infos.empty()) {
        send(progress, XAProgressMessageKindDebug, "No compilation units found — no code to check.");
        return std::nullopt;
    }
    std::vector<std::string> workingDirectories;
    for (const auto &info : infos) {
        workingDirectories.push_back(info->workingDirectory());
    }
    // Each file is parsed in its own compiler's working directory (an argument of its parse); the warning still
    // tells that the compilations do not agree.
    if (std::set<std::string>(workingDirectories.begin(), workingDirectories.end()).size() != 1) {
        send(progress, XAProgressMessageKindWarning,
             "Warning: The compilation working directories are not the same for all files. Using compilation working "
             "directory: " +
                 xa_mostCommonValue(workingDirectories).value_or(""));
    }
    updateEnvironmentFromCompilationInfos(infos);
    XACursorRulePhase phase(codeRules, context, configuration_.numberOfConcurrentFileCheckingJobs());
    // Sharing cancelled_ by pointer lets cancel() reach files that are being checked.
    phase.setCancellationFlag(&cancelled_);
    phase.setVerbose(configuration_.verbose());
    phase.setRuleRegistry(*ruleRegistry_);
    phase.setProgress(&progress_);
    phase.setProfiling(XAMinimumLogLevel() < 2);
    const XAParseMemoryLimit memoryLimit = XAParseMemoryLimitFor(xa_memoryAvailableToProcess());
    if (configuration_.verbose()) {
        send(progress, XAProgressMessageKindInfo, memoryLimit.description);
    }
    // When there is no room to parse, the phase never runs and the caller sees no code
    // diagnostics.
    if (const std::optional<std::string> error = XANoRoomToParse(memoryLimit, xa_addressSpaceBytes())) {
        send(progress, XAProgressMessageKindError, *error);
        return std::nullopt;
    }
    phase.setMemoryLimit(memoryLimit);
    if (build_ && build_->deferredSDKCompletionFolder()) {
        phase.setSDKGapCompletion(XACursorRulePhase::gapCompletionOfBuild(*build_));
    }
    XACursorRulePhaseResult result = phase.run(infos, progress);
    // Updated only when the phase ran; the early returns above leave the previous count.
    numCheckedStatements_ = result.checkedStatements;
    if (suppressions) {
        *suppressions = std::move(result.suppressions);
    }
    return std::move(result.diagnostics);
}
