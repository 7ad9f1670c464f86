/*
 * Implements the schedule declared in the header. XAParseKindKey reduces a file's arguments to the
 * key that decides its kind. One mutex guards every member: next() hands out files in order and
 * skips those whose kind has a file parsed alone. parseEnded clears that state and wakes the
 * threads waiting in next(). A job takes a file with next(), may ask isParsedAlone, and reports
 * parseEnded.
 */
#include "engine/XAParseSchedule.h"

#include <algorithm>

namespace {

// Warning options only name diagnostics to report, which Clang keeps out of a module's context; -w, -Werror and
// -pedantic change how diagnostics are treated and are part of it.
bool namesWarningOnly(const std::string &argument) {
    // "-Wl,", "-Wa," and "-Wp," pass options to the linker, assembler and preprocessor, so they
    // stay in the key: "-Wall" is dropped, while "-Werror" and "-Wl,-rpath" are kept; "-w" does
    // not start with "-W" and is kept.
    return argument.starts_with("-W") && argument != "-Werror" && !argument.starts_with("-Wl,") &&
           !argument.starts_with("-Wa,") && !argument.starts_with("-Wp,");
}

bool includesFileBeforeSource(const std::string &argument) {
    return argument == "-include" || argument == "-include-pch" || argument == "-imacros";
}

} // namespace

std::vector<std::string> XAParseKindKey(const std::vector<std::string> &parsingArguments) {
    std::vector<std::string> key;
    for (std::size_t index = 0; index < parsingArguments.size(); ++index) {
        const std::string &argument = parsingArguments[index];
        if (includesFileBeforeSource(argument)) {
            // {"-include", "Prefix.h", "-DX"} gives {"-DX"}; a trailing "-include" moves the index
            // past the end, which ends the loop.
            ++index; // with the file it names
        } else if (!namesWarningOnly(argument)) {
            key.push_back(argument);
        }
    }
    return key;
}

XAParseSchedule::XAParseSchedule(std::vector<std::size_t> files, std::vector<std::size_t> kinds)
    : files_(std::move(files)), taken_(files_.size(), false), kindOfFile_(std::move(kinds)) {
    // The kind count is one more than the largest kind among the listed files; each listed index
    // must be within `kinds`.
    std::size_t numberOfKinds = 0;
    for (std::size_t file : files_) {
        numberOfKinds = std::max(numberOfKinds, kindOfFile_[file] + 1);
    }
    // Every kind starts here, so the first file of each kind taken is parsed alone.
    kindStates_.assign(numberOfKinds, KindState::nextParsedAlone);
    parsedAloneOfKind_.assign(numberOfKinds, std::nullopt);
    filesParsedAlone_.assign(numberOfKinds, 0);
}

std::optional<std::size_t> XAParseSchedule::takeFirstReady() {
    // Taken positions at the front are skipped once and for all, so later scans start past them.
    while (firstUntaken_ < files_.size() && taken_[firstUntaken_]) {
        ++firstUntaken_;
    }
    for (std::size_t position = firstUntaken_; position < files_.size(); ++position) {
        if (taken_[position]) {
            continue;
        }
        const std::size_t file = files_[position];
        const std::size_t kind = kindOfFile_[file];
        // Files of a kind whose alone file is running are passed over, and a later file of another
        // kind may go first.
        if (kindStates_[kind] == KindState::oneParsedAlone) {
            continue;
        }
        // Only the first file taken in this state becomes the alone file; files of an open kind
        // are taken at once.
        if (kindStates_[kind] == KindState::nextParsedAlone) {
            kindStates_[kind] = KindState::oneParsedAlone;
            parsedAloneOfKind_[kind] = file;
            ++filesParsedAlone_[kind];
        }
        taken_[position] = true;
        return file;
    }
    return std::nullopt;
}

std::optional<std::size_t> XAParseSchedule::next() {
    std::unique_lock lock(lock_);
    for (;;) {
        if (const std::optional<std::size_t> file = takeFirstReady()) {
            return file;
        }
        // Nothing was ready but untaken files remain, so every one of them is held back.
        if (firstUntaken_ == files_.size()) {
            return std::nullopt;
        }
        // Woken by parseEnded; the loop checks again, which also covers spurious wakeups.
        kindChanged_.wait(lock);
    }
}

bool XAParseSchedule::parsedAloneUnderLock(std::size_t file) const {
    // Bounds checks make an unknown index or kind answer false.
    return file < kindOfFile_.size() && kindOfFile_[file] < parsedAloneOfKind_.size() &&
           parsedAloneOfKind_[kindOfFile_[file]] == file;
}

bool XAParseSchedule::isParsedAlone(std::size_t file) {
    std::lock_guard lock(lock_);
    return parsedAloneUnderLock(file);
}

void XAParseSchedule::parseEnded(std::size_t file, bool builtModules) {
    {
        std::lock_guard lock(lock_);
        // A file that was not parsed alone, or whose end was already reported, changes nothing.
        if (!parsedAloneUnderLock(file)) {
            return;
        }
        const std::size_t kind = kindOfFile_[file];
        // With modules built and one file parsed alone so far (1 < 4), the next file is parsed
        // alone too; after the fourth, the kind opens whatever was built.
        const bool anotherAlone = builtModules && filesParsedAlone_[kind] < maximumFilesParsedAlone;
        kindStates_[kind] = anotherAlone ? KindState::nextParsedAlone : KindState::open;
        parsedAloneOfKind_[kind] = std::nullopt;
    }
    // Notified after the lock is released, so woken threads do not at once block on it.
    kindChanged_.notify_all();
}
