#pragma once

// The per-file phase of a checking run: every source file to check is parsed with libclang and handed to the code
// rules (XACursorRuleDispatch), on a pool of workers as wide as the configured number of jobs. Each worker owns its
// libclang indexes; each file's translation unit, cursors and findings belong to the worker checking it until its
// results are merged, once per file, under one lock, and the unit then goes to a thread that only disposes of units,
// so that giving back its memory does not hold up the worker's next parse. A parse starts only while the process has
// memory left for one more unit (XAParseMemoryGate), so files with large units are parsed fewer at a time. The
// declarations of a precompiled header reach the rules once, through the first file (in list order) that uses it.
//
// When the build deferred the completion of the SDK stand-in (XABuild.h), a file whose parse shows gaps of the SDK
// (XASDKCompletionCriterion.h) is held back, unreported; once the other files are done, the phase has the held-back
// files completed (the SDK-gap completion, called also when none was held back, so that the completion is finished)
// and checks them again with the compilation infos it returns. Their findings take their places in list order, as
// if they had been checked with those infos from the start. A file whose info comes back as it was, and whose first
// parse gave only a report (it failed or had compiler errors), is not parsed again: that report is sent then.
//
// Progress: kind 11 when a file starts and kind 14 when its results are merged, each with "num" (the file's place in
// the list), "total", "remaining" and "file" (its path in Xcode); a file that does not parse, has compiler errors or
// is cancelled during its walk ends without kind 14, and a file without compiler arguments is reported and never
// started. The phase changes nothing process-wide.

#include "codemodel/XABuild.h"
#include "codemodel/XACompilationInfo.h"
#include "engine/XACursorRuleDispatch.h"
#include "engine/XAOperationProgress.h"
#include "engine/XAParseMemoryLimit.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the phase found in all files.
struct XACursorRulePhaseResult {
    XADiagnostics diagnostics;
    std::vector<XADiagnosticSuppression> suppressions;
    std::uint64_t checkedStatements = 0;
};

class XACursorRulePhase {
public:
    using CompilationInfos = std::vector<std::shared_ptr<const XACompilationInfo>>;
    // Completes the SDK stand-in for the held-back files; their infos to check them with, one per file in the same
    // order (the same ones where the completion changed nothing of a file's parse, or failed).
    using SDKGapCompletion = std::function<CompilationInfos(const CompilationInfos &, const XAProgressHandler &)>;

    // `numberOfJobs` files are parsed at once, but never more than the processors the process may use: the parallel
    // library refuses more workers than that, with a warning of its own on standard error.
    XACursorRulePhase(std::vector<const XARuleDescriptor *> codeRules, XARuleContext &context,
                      std::size_t numberOfJobs);

    // Tested before each file and at every cursor; a cancelled file's findings are dropped. May be null.
    void setCancellationFlag(const std::atomic<bool> *cancelled);
    // Names the compiler arguments when libclang cannot parse a file.
    void setVerbose(bool verbose) { dispatch_.setVerbose(verbose); }
    // The registry whose public rules in-code suppressions may name; the shared one unless set.
    void setRuleRegistry(const XARuleRegistry &registry) { dispatch_.setRuleRegistry(registry); }
    // Receives the number of files as its total and the finished ones as completed. May be null.
    void setProgress(XAOperationProgress *progress) { progress_ = progress; }
    // Times every rule call and logs a ranking of the rules at the end.
    void setProfiling(bool profiling) { profiling_ = profiling; }
    // What the resident memory, or the address space, of the check may reach while its files are parsed
    // (XAParseMemoryLimit.h): units whose modules make them large are then parsed fewer at a time. The least limit of
    // resident memory unless set.
    void setMemoryLimit(XAParseMemoryLimit limit) { memoryLimit_ = std::move(limit); }
    // Holds back the files with SDK gaps and has them completed; none (the default) checks every file as it is.
    void setSDKGapCompletion(SDKGapCompletion completion) { gapCompletion_ = std::move(completion); }
    // The gap completion of a build that deferred its SDK completion: the build completes the held-back files, and
    // each keeps its info where the completion changed nothing of its parse. The build must outlive the completion.
    static SDKGapCompletion gapCompletionOfBuild(XABuild &build);

    // Checks the files: with one job in list order, with more the largest first (XAFileCheckingOrder.h), each job
    // taking the next file when it is done with one; the first file of each kind is parsed before the others of its
    // kind start (XAParseSchedule.h). Translation units are disposed of on a thread of their own.
    // Call once per phase object.
    XACursorRulePhaseResult run(const CompilationInfos &infos, const XAProgressHandler &progress);

private:
    struct RunState;
    // Checks the queued files (indexes into the state's infos) on the workers.
    void checkFiles(RunState &state, std::vector<std::size_t> queuedFiles) const;
    // Parses the file, after its start message (the first time); no value when the run is cancelled.
    std::optional<XAParsedFile> parseFile(RunState &state, std::size_t index, CXIndex libclangIndex) const;
    // Runs the rules on the parsed file and keeps its results; the unit stays in `parsed`.
    void finishFile(RunState &state, std::size_t index, XAParsedFile &parsed) const;
    void countFileFinished(RunState &state) const;
    // Has the held-back files completed and reports those whose first parse stands; the ones to parse again.
    std::vector<std::size_t> completeHeldBackFiles(RunState &state) const;

    XACursorRuleDispatch dispatch_;
    std::size_t numberOfJobs_;
    const std::atomic<bool> *cancelled_ = nullptr;
    XAOperationProgress *progress_ = nullptr;
    bool profiling_ = false;
    XAParseMemoryLimit memoryLimit_{kLeastParseMemoryLimitBytes, false, ""};
    SDKGapCompletion gapCompletion_;
};
