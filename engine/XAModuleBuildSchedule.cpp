/*
 * Keys files by module context and hands them to jobs so that only one parse per context builds
 * its modules. The constructor sizes the per-context state. Under one lock, next() takes the first
 * file in order that is ready and makes the first file of an unbuilt context that context's
 * builder. The other files of that context are skipped until the builder's parseEnded() marks it
 * built and wakes the waiting jobs. Every handed-out file must reach parseEnded(), or jobs waiting
 * on its context wait on.
 */
#include "engine/XAModuleBuildSchedule.h"

#include <algorithm>

namespace {

// Warning options only name diagnostics to report, which Clang keeps out of a module's context; -w, -Werror and
// -pedantic change how diagnostics are treated and are part of it.
bool namesWarningOnly(const std::string &argument) {
    // "-Wall" is dropped, while "-Werror" is kept. "-Wl,", "-Wa," and "-Wp," pass options to other
    // tools and are kept. "-w" does not start with "-W", so it is kept.
    return argument.starts_with("-W") && argument != "-Werror" && !argument.starts_with("-Wl,") &&
           !argument.starts_with("-Wa,") && !argument.starts_with("-Wp,");
}

bool includesFileBeforeSource(const std::string &argument) {
    return argument == "-include" || argument == "-include-pch" || argument == "-imacros";
}

} // namespace

std::optional<std::vector<std::string>> XAModuleContextKey(const std::vector<std::string> &parsingArguments) {
    // Only an exact "-fmodules" argument counts; without it the file has no context.
    if (std::find(parsingArguments.begin(), parsingArguments.end(), "-fmodules") == parsingArguments.end()) {
        return std::nullopt;
    }
    std::vector<std::string> key;
    for (std::size_t index = 0; index < parsingArguments.size(); ++index) {
        const std::string &argument = parsingArguments[index];
        if (includesFileBeforeSource(argument)) {
            // For example, ["-include", "Prefix.pch", "-fmodules"] gives the key ["-fmodules"].
            ++index; // with the file it names
        } else if (!namesWarningOnly(argument)) {
            key.push_back(argument);
        }
    }
    return key;
}

XAModuleBuildSchedule::XAModuleBuildSchedule(std::vector<std::size_t> files,
                                             std::vector<std::optional<std::size_t>> contexts)
    : files_(std::move(files)), taken_(files_.size(), false), contextOfFile_(std::move(contexts)) {
    std::size_t numberOfContexts = 0;
    for (const std::optional<std::size_t> &context : contextOfFile_) {
        // The count is one more than the largest index: contexts {2, none, 0} give 3.
        numberOfContexts = context ? std::max(numberOfContexts, *context + 1) : numberOfContexts;
    }
    contextStates_.assign(numberOfContexts, ContextState::unbuilt);
    builderOfContext_.assign(numberOfContexts, std::nullopt);
}

std::optional<std::size_t> XAModuleBuildSchedule::takeFirstReady() {
    // This only moves forward past the taken prefix, so scans start later and an empty tail is
    // easy to detect.
    while (firstUntaken_ < files_.size() && taken_[firstUntaken_]) {
        ++firstUntaken_;
    }
    for (std::size_t position = firstUntaken_; position < files_.size(); ++position) {
        if (taken_[position]) {
            continue;
        }
        const std::size_t file = files_[position];
        // Each index in `files` must be below the size of `contexts`; it is used unchecked.
        const std::optional<std::size_t> context = contextOfFile_[file];
        // Skipping keeps later files of other contexts flowing while this context builds.
        if (context && contextStates_[*context] == ContextState::building) {
            continue;
        }
        // Files of built contexts and files without a context are taken without any change of
        // state.
        if (context && contextStates_[*context] == ContextState::unbuilt) {
            contextStates_[*context] = ContextState::building;
            builderOfContext_[*context] = file;
        }
        taken_[position] = true;
        return file;
    }
    return std::nullopt;
}

std::optional<std::size_t> XAModuleBuildSchedule::next() {
    std::unique_lock lock(lock_);
    for (;;) {
        if (const std::optional<std::size_t> file = takeFirstReady()) {
            return file;
        }
        // When files remain untaken but none is ready, all of them belong to contexts being built,
        // so the job waits for a builder's end.
        if (firstUntaken_ == files_.size()) {
            return std::nullopt;
        }
        contextBuilt_.wait(lock);
    }
}

void XAModuleBuildSchedule::parseEnded(std::size_t file) {
    {
        std::lock_guard lock(lock_);
        // An index outside the contexts counts as a file without one.
        const std::optional<std::size_t> context = file < contextOfFile_.size() ? contextOfFile_[file] : std::nullopt;
        // Only the builder's end marks the context built; ends of other files of that context
        // change nothing.
        if (!context || builderOfContext_[*context] != file) {
            return;
        }
        contextStates_[*context] = ContextState::built;
    }
    // The notification comes after the lock is released, and every waiter rescans.
    contextBuilt_.notify_all();
}
