#include "engine/XACursorRulePhase.h"

#include "codemodel/XAModulesCache.h"
#include "codemodel/XAParseOutputRoom.h"
#include "core/XABackgroundDisposal.h"
#include "core/XAParallelFor.h"
#include "core/XAProcessInfo.h"
#include "engine/XAFileCheckingOrder.h"
#include "engine/XAParseMemoryGate.h"
#include "engine/XAParseSchedule.h"
#include "engine/XARuleSetProfiler.h"

#include <tbb/enumerable_thread_specific.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace {

// The two libclang indexes of one worker: one that leaves out the declarations of precompiled headers and one that
// keeps them (for the first file of each header). Made when first needed, disposed of with the worker's state.
class WorkerIndexes {
public:
    CXIndex index(bool includeDeclarationsFromPCH) {
        XAClangIndexOwner &index = includeDeclarationsFromPCH ? including_ : excluding_;
        if (!index) {
            index.reset(XALibclang::fn().clang_createIndex(includeDeclarationsFromPCH ? 0 : 1, 0));
        }
        return index.get();
    }

private:
    XAClangIndexOwner excluding_;
    XAClangIndexOwner including_;
};

// Per index of the infos, the kind of the queued files (XAParseKindKey).
std::vector<std::size_t> parseKinds(const XACursorRulePhase::CompilationInfos &infos,
                                    const std::vector<std::size_t> &queuedFiles) {
    std::vector<std::size_t> kinds(infos.size());
    std::map<std::vector<std::string>, std::size_t> numbers;
    for (std::size_t index : queuedFiles) {
        const std::size_t number = numbers.size();
        kinds[index] = numbers.emplace(XAParseKindKey(infos[index]->parsingCompilerArgs()), number).first->second;
    }
    return kinds;
}

// The number of modules in the modules cache folders.
std::size_t builtModules(const std::vector<std::string> &cacheFolders) {
    std::size_t count = 0;
    for (const std::string &folder : cacheFolders) {
        count += XANumberOfBuiltModules(folder);
    }
    return count;
}

// The modules cache folders of a file whose parse may build modules, as it is parsed alone of its kind; none for the
// others.
std::vector<std::string> modulesCacheFoldersIfAlone(XAParseSchedule &schedule, const XACompilationInfo &info,
                                                    std::size_t index) {
    return schedule.isParsedAlone(index) ? XAModulesCacheFolders(info.parsingCompilerArgs())
                                         : std::vector<std::string>();
}

XADictionary fileUserInfo(std::size_t index, std::size_t total, std::int64_t remaining, const std::string &file) {
    return XADictionary{{"num", XAValue(static_cast<std::int64_t>(index))},
                        {"total", XAValue(static_cast<std::int64_t>(total))},
                        {"remaining", XAValue(remaining)},
                        {"file", XAValue(file)}};
}

template <typename T> void appendAll(std::vector<T> &all, std::vector<T> &&more) {
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

struct XACursorRulePhase::RunState {
    RunState(const CompilationInfos &infos, const XAProgressHandler &progress)
        : infos(infos), progress(progress), remaining(static_cast<std::int64_t>(infos.size())) {}

    CompilationInfos infos; // a held-back file's info is replaced by its completed one
    const XAProgressHandler &progress;
    // While set, files with SDK gaps are held back: their indexes are collected, their start messages already sent.
    bool holdBackSDKGaps = false;
    std::mutex heldBackLock;
    std::vector<std::size_t> heldBack;
    std::vector<std::optional<std::vector<XAProgressMessage>>> heldBackReports; // per file, written by its task
    std::vector<char> announced; // per file; not vector<bool>, whose neighbouring flags share a word
    std::vector<std::size_t> queuedFiles;          // indexes of the files with compiler arguments, in list order
    std::vector<bool> includesDeclarationsFromPCH; // per file: it is the first user of its precompiled header
    std::atomic<std::int64_t> remaining;
    std::atomic<std::uint64_t> checkedStatements{0};
    // Per file, each written only by the task of its file and joined in list order at the end, so that the order of
    // the findings does not depend on the workers' timing.
    std::vector<XADiagnostics> diagnosticsByFile;
    std::vector<std::vector<XADiagnosticSuppression>> suppressionsByFile;
    std::mutex profilerLock;
    XACursorRulePhaseResult result;
    std::unique_ptr<XARuleSetProfiler> profiler;
};

XACursorRulePhase::SDKGapCompletion XACursorRulePhase::gapCompletionOfBuild(XABuild &build) {
    return [&build](const CompilationInfos &heldBack, const XAProgressHandler &progress) {
        const auto debug = [&progress](const std::string &text) {
            if (progress) {
                progress(XAProgressMessage(XAProgressMessageKindDebug, text));
            }
        };
        std::vector<std::string> sources;
        for (const auto &info : heldBack) {
            sources.push_back(info->filePath());
        }
        if (!heldBack.empty()) {
            debug("Completing the SDK stand-in for " + std::to_string(heldBack.size()) +
                  (heldBack.size() == 1 ? " file whose parse shows gaps" : " files whose parse shows gaps"));
        }
        if (!build.completeDeferredSDKCompletionForSources(sources, progress)) {
            return heldBack;
        }
        CompilationInfos completed;
        std::size_t changed = 0;
        const XACompilationInfosByFilePath &infos = build.compilationInfosByFilePath();
        for (const auto &info : heldBack) {
            // A file the completion left as it was keeps its info, which tells the phase that its first parse stands.
            const auto found = infos.find(info->filePath());
            const bool changes = found != infos.end() && !build.parsesAsBeforeCompletion(*info, *found->second);
            completed.push_back(changes ? found->second : info);
            changed += changes ? 1 : 0;
        }
        if (!heldBack.empty()) {
            debug("The SDK completion changed the compile lines of " + std::to_string(changed) + " of them");
        }
        return completed;
    };
}

XACursorRulePhase::XACursorRulePhase(std::vector<const XARuleDescriptor *> codeRules, XARuleContext &context,
                                     std::size_t numberOfJobs)
    : dispatch_(std::move(codeRules), context),
      numberOfJobs_(std::clamp<std::size_t>(numberOfJobs, 1, xa_numberOfUsableProcessors())) {}

void XACursorRulePhase::setCancellationFlag(const std::atomic<bool> *cancelled) {
    cancelled_ = cancelled;
    dispatch_.setCancellationFlag(cancelled);
}

void XACursorRulePhase::countFileFinished(RunState &state) const {
    const std::int64_t remaining = --state.remaining;
    if (progress_) {
        progress_->setCompletedUnitCount(static_cast<std::int64_t>(state.infos.size()) - remaining);
    }
}

std::optional<XAParsedFile> XACursorRulePhase::parseFile(RunState &state, std::size_t index,
                                                         CXIndex libclangIndex) const {
    if (cancelled_ && cancelled_->load(std::memory_order_relaxed)) {
        return std::nullopt;
    }
    const XACompilationInfo &info = *state.infos[index];
    if (state.progress && !state.announced[index]) {
        state.progress(XAProgressMessage(
            XAProgressMessageKindFileStarted, std::nullopt,
            fileUserInfo(index, state.infos.size(), state.remaining.load(), XAPathInXcodeOfCompilation(info))));
    }
    state.announced[index] = true; // each index belongs to one worker at a time
    return dispatch_.parseFile(libclangIndex, info, state.progress, state.holdBackSDKGaps);
}

void XACursorRulePhase::finishFile(RunState &state, std::size_t index, XAParsedFile &parsed) const {
    const XACompilationInfo &info = *state.infos[index];
    std::unique_ptr<XARuleSetProfiler> fileProfiler =
        state.profiler ? std::make_unique<XARuleSetProfiler>(dispatch_.rules()) : nullptr;
    XAFileCheckResult checked = dispatch_.checkParsedFile(parsed, info, state.progress, fileProfiler.get());
    if (checked.heldBack) {
        state.heldBackReports[index] = std::move(checked.heldBackReport);
        std::lock_guard lock(state.heldBackLock);
        state.heldBack.push_back(index);
        return;
    }
    state.checkedStatements += checked.checkedStatements;
    const bool cancelled = checked.cancelled || (cancelled_ && cancelled_->load(std::memory_order_relaxed));
    if (!checked.parsed || checked.hasCompilerErrors || cancelled) {
        countFileFinished(state);
        return;
    }
    state.diagnosticsByFile[index] = std::move(checked.diagnostics);
    state.suppressionsByFile[index] = std::move(checked.suppressions);
    if (state.profiler) {
        std::lock_guard lock(state.profilerLock);
        state.profiler->addDurationsFromProfiler(fileProfiler.get());
    }
    countFileFinished(state);
    if (state.progress) {
        state.progress(XAProgressMessage(
            XAProgressMessageKindFileFinished, std::nullopt,
            fileUserInfo(index, state.infos.size(), state.remaining.load(), XAPathInXcodeOfCompilation(info))));
    }
}

std::vector<std::size_t> XACursorRulePhase::completeHeldBackFiles(RunState &state) const {
    // In list order, as the completion's request names them.
    std::sort(state.heldBack.begin(), state.heldBack.end());
    CompilationInfos heldBackInfos;
    for (std::size_t index : state.heldBack) {
        heldBackInfos.push_back(state.infos[index]);
    }
    const CompilationInfos completed = gapCompletion_(heldBackInfos, state.progress);
    std::vector<std::size_t> parseAgain;
    for (std::size_t position = 0; position < state.heldBack.size(); ++position) {
        const std::size_t index = state.heldBack[position];
        const bool unchanged = position >= completed.size() || !completed[position] ||
                               completed[position] == state.infos[index];
        if (unchanged && state.heldBackReports[index]) {
            // Parsed again with the same arguments, the file would give the same report, and nothing more.
            if (state.progress) {
                for (const XAProgressMessage &message : *state.heldBackReports[index]) {
                    state.progress(message);
                }
            }
            countFileFinished(state);
            continue;
        }
        if (!unchanged) {
            state.infos[index] = completed[position];
        }
        parseAgain.push_back(index);
    }
    return parseAgain;
}

XACursorRulePhaseResult XACursorRulePhase::run(const CompilationInfos &infos, const XAProgressHandler &progress) {
    RunState state(infos, progress);
    if (profiling_) {
        state.profiler = std::make_unique<XARuleSetProfiler>(dispatch_.rules());
    }
    if (progress_) {
        progress_->setTotalUnitCount(static_cast<std::int64_t>(infos.size()));
        progress_->setCompletedUnitCount(0);
    }
    // Decided in list order before any file starts, so that which file brings a header's declarations to the rules
    // does not depend on the workers' timing.
    std::set<std::string> precompiledHeadersSeen;
    state.announced.resize(infos.size());
    state.includesDeclarationsFromPCH.resize(infos.size());
    state.diagnosticsByFile.resize(infos.size());
    state.heldBackReports.resize(infos.size());
    state.suppressionsByFile.resize(infos.size());
    for (std::size_t index = 0; index < infos.size(); ++index) {
        const XACompilationInfo &info = *infos[index];
        if (info.parsingCompilerArgs().empty()) {
            if (progress) {
                progress(
                    XAProgressMessage(XAProgressMessageKindError,
                                      "ERROR: Could not determine compiler arguments for file: " + info.filePath()));
            }
            continue;
        }
        state.includesDeclarationsFromPCH[index] =
            info.pchPath() && precompiledHeadersSeen.insert(*info.pchPath()).second;
        state.queuedFiles.push_back(index);
    }

    state.holdBackSDKGaps = static_cast<bool>(gapCompletion_);
    checkFiles(state, state.queuedFiles);
    if (gapCompletion_ && !(cancelled_ && cancelled_->load(std::memory_order_relaxed))) {
        // The units of the first parses are gone: their memory goes back to the system for the completion's tool and
        // for the modules the parses after it build anew (with no file held back, neither runs).
        if (!state.heldBack.empty()) {
            xa_releaseFreeMemory();
        }
        state.holdBackSDKGaps = false;
        checkFiles(state, completeHeldBackFiles(state));
    }

    for (std::size_t index = 0; index < infos.size(); ++index) {
        appendAll(state.result.diagnostics, std::move(state.diagnosticsByFile[index]));
        appendAll(state.result.suppressions, std::move(state.suppressionsByFile[index]));
    }
    state.result.checkedStatements = state.checkedStatements.load();
    if (state.profiler) {
        state.profiler->logMeasurements();
    }
    return std::move(state.result);
}

void XACursorRulePhase::checkFiles(RunState &state, std::vector<std::size_t> queuedFiles) const {
    if (queuedFiles.empty()) {
        return;
    }
    const CompilationInfos &infos = state.infos;
    tbb::enumerable_thread_specific<WorkerIndexes> workerIndexes;
    if (numberOfJobs_ > 1) {
        std::vector<std::uintmax_t> sizes(infos.size());
        for (std::size_t index : queuedFiles) {
            sizes[index] = XAFileSizeOrZero(infos[index]->filePath());
        }
        queuedFiles = XALargestFilesFirst(std::move(queuedFiles), sizes);
    }
    // The first file of each kind builds its modules, and shows how large its units are, while the others of that kind
    // wait; its rules then run beside the other files.
    const std::vector<std::size_t> kinds = parseKinds(infos, queuedFiles);
    XAParseSchedule schedule(queuedFiles, kinds);
    // Declared after the indexes, so that every unit is disposed of before its index.
    // A waiting unit still holds all its memory (its copy of a precompiled header alone can be 100 MB), so only a few
    // wait: with more jobs a worker destroys its own unit rather than add to the peak.
    XABackgroundDisposal<XATranslationUnitOwner> disposal(std::min<std::size_t>(numberOfJobs_, 2));
    const bool measuresAddressSpace = memoryLimit_.measuresAddressSpace;
    XAParseMemoryGate memoryGate(
        memoryLimit_.bytes, measuresAddressSpace ? xa_addressSpaceBytes : xa_residentMemoryBytes, xa_releaseFreeMemory);
    memoryGate.setBuildsModulesAlone(measuresAddressSpace);
    // Each job takes the next file when it has finished its last one, so that all stay busy to the end.
    static const char start = 0;
    static const char end = 0;
    const auto work = [&] {
        XAHappensAfter(&start);
        while (const std::optional<std::size_t> index = schedule.next()) {
            const XACompilationInfo &info = *infos[*index];
            const std::vector<std::string> cacheFolders = modulesCacheFoldersIfAlone(schedule, info, *index);
            const bool buildsModules = !cacheFolders.empty();
            const std::uint64_t room = memoryGate.enter(kinds[*index], buildsModules);
            // Whether a file parsed alone built modules tells whether the others of its kind may go ahead.
            const std::size_t modulesBefore = builtModules(cacheFolders);
            std::optional<XAParsedFile> parsed =
                parseFile(state, *index, workerIndexes.local().index(state.includesDeclarationsFromPCH[*index]));
            schedule.parseEnded(*index, buildsModules && builtModules(cacheFolders) > modulesBefore);
            const std::uint64_t unitBytes =
                !parsed ? 0 : parsed->unitOwnMemoryBytes + (measuresAddressSpace ? parsed->unitMappedFileBytes : 0);
            memoryGate.parseEnded(kinds[*index], room, unitBytes, buildsModules);
            if (parsed) {
                finishFile(state, *index, *parsed);
                if (memoryGate.keepsMemoryLow()) {
                    // Destroyed here rather than on the disposal thread, so that its memory goes back at once.
                    parsed->unit.reset();
                    memoryGate.giveMemoryBack();
                } else {
                    disposal.dispose(std::move(parsed->unit));
                }
            }
            memoryGate.leave();
        }
        XAHappensBefore(&end);
    };
    tbb::task_arena arena(static_cast<int>(numberOfJobs_));
    XAHappensBefore(&start);
    arena.execute([&] {
        tbb::task_group jobs;
        for (std::size_t job = 0; job < numberOfJobs_; ++job) {
            jobs.run(work);
        }
        jobs.wait();
    });
    XAHappensAfter(&end);
}
