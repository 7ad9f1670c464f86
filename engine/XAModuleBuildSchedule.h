#pragma once

// Hands the files of a checking run to its jobs so that every job stays busy while the Clang modules are built.
//
// A parse builds the modules its file imports into the shared module cache when they are missing, and parses in one
// process that build the same module at the same time can fail to build it ("could not build module"). Files parsed
// with the same module context (XAModuleContextKey) build and read the same modules, so the first file of each context
// to be handed out builds them alone: the other files of its context are held back until its parse has ended, while
// the first files of the other contexts and the files that use no modules go to the other jobs meanwhile. A job waits
// only when every file left belongs to a context whose modules are being built.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// What sets a file's module context apart from another's, from its parsing arguments: the arguments without those
// that Clang leaves out of a module's context (warning options, which name diagnostics only, and files included before
// the source, precompiled or not). No value for arguments without Clang modules.
std::optional<std::vector<std::string>> XAModuleContextKey(const std::vector<std::string> &parsingArguments);

class XAModuleBuildSchedule {
public:
    // `files`: the files (indexes) in the order they are to be taken; `contexts`: for each index, its module context
    // (an index into the distinct contexts) or no value for a file without modules.
    XAModuleBuildSchedule(std::vector<std::size_t> files, std::vector<std::optional<std::size_t>> contexts);

    // The next file to check, waiting while only files held back remain; no value when every file has been handed
    // out. Safe on any thread.
    std::optional<std::size_t> next();
    // The file's parse has ended (or it was not parsed): the modules of its context are there when it built them.
    void parseEnded(std::size_t file);

private:
    enum class ContextState { unbuilt, building, built };

    // The first file in order that may be taken now, taken; no value when none may. Called under the lock.
    std::optional<std::size_t> takeFirstReady();

    std::mutex lock_;
    std::condition_variable contextBuilt_;
    std::vector<std::size_t> files_;
    std::vector<bool> taken_;      // per position in `files_`
    std::size_t firstUntaken_ = 0; // no file before this position is left
    std::vector<std::optional<std::size_t>> contextOfFile_;
    std::vector<ContextState> contextStates_;
    std::vector<std::optional<std::size_t>> builderOfContext_;
};
