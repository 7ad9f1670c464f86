#pragma once

// Hands the files of a checking run to its jobs so that every job stays busy while the first file of each kind is
// parsed alone.
//
// Files parsed with the same arguments but for their warnings and prefix headers (one kind, XAParseKindKey) read the
// same headers: with Clang modules they build and read the same modules, and without they make translation units of
// about the same size. The first file of each kind to be handed out is therefore parsed alone, the other files of its
// kind being held back until its parse has ended:
// - a parse builds the modules its file imports into the shared module cache when they are missing, and parses in one
//   process that build the same module at the same time can fail to build it ("could not build module");
// - the memory gate (XAParseMemoryGate.h) learns from that first unit how large the units of the kind are, before
//   several of them, each perhaps of hundreds of megabytes, are under way at once.
// A first file that built modules may not have built all that the kind's files import (a large file of Foundation
// alone, then files of AppKit): the next file of its kind is then parsed alone in turn, up to four files, until one
// builds none. Meanwhile the first files of the other kinds go to the other jobs. A job waits only when every file left
// belongs to a kind whose first file is being parsed.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// What sets a file's kind apart from another's, from its parsing arguments: the arguments without those that Clang
// leaves out of a module's context (warning options, which name diagnostics only, and files included before the
// source, precompiled or not).
std::vector<std::string> XAParseKindKey(const std::vector<std::string> &parsingArguments);

class XAParseSchedule {
public:
    // `files`: the files (indexes) in the order they are to be taken; `kinds`: for each index, its kind (an index into
    // the distinct kinds).
    XAParseSchedule(std::vector<std::size_t> files, std::vector<std::size_t> kinds);

    // The next file to check, waiting while only files held back remain; no value when every file has been handed
    // out. Safe on any thread.
    std::optional<std::size_t> next();
    // Whether the file is parsed alone among the files of its kind: whether it may build the kind's modules.
    bool isParsedAlone(std::size_t file);
    // The file's parse has ended (or it was not parsed), having built modules or not: the files of its kind go ahead
    // when it was parsed alone and built none.
    void parseEnded(std::size_t file, bool builtModules = false);

private:
    enum class KindState { nextParsedAlone, oneParsedAlone, open };
    static constexpr std::size_t maximumFilesParsedAlone = 4;

    // The first file in order that may be taken now, taken; no value when none may. Called under the lock.
    std::optional<std::size_t> takeFirstReady();
    // Whether the file is the one parsed alone of its kind. Called under the lock.
    bool parsedAloneUnderLock(std::size_t file) const;

    std::mutex lock_;
    std::condition_variable kindChanged_;
    std::vector<std::size_t> files_;
    std::vector<bool> taken_;      // per position in `files_`
    std::size_t firstUntaken_ = 0; // no file before this position is left
    std::vector<std::size_t> kindOfFile_;
    std::vector<KindState> kindStates_;
    std::vector<std::optional<std::size_t>> parsedAloneOfKind_; // while one is (KindState::oneParsedAlone)
    std::vector<std::size_t> filesParsedAlone_;                 // per kind
};
