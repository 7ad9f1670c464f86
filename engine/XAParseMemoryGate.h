#pragma once

// Holds back the start of a parse while the process's memory leaves no room for one more translation unit, so that a
// check with many jobs stays within a fixed amount of memory.
//
// A unit of a file that imports the large framework modules holds hundreds of megabytes for as long as its rules run
// (libclang 19 keeps, for every module it loads with a detailed preprocessing record, a place for each excluded
// conditional block of every module that module was built from), so eight of them at once can pass 2 GiB. Before a
// parse starts, the gate adds to the resident memory of the process the room it keeps for each parse under way and
// for the new one: as much as the largest unit seen so far of the file's kind (XAParseSchedule.h), or of any kind
// before one of its own has ended. It lets the parse start when the sum stays within its limit, and always when no
// other file is in hand, so that the check never stalls; with small units the gate never waits.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class XAParseMemoryGate {
public:
    using ResidentMemory = std::function<std::optional<std::uint64_t>()>;
    // The kind of file whose units are alike (XAParseKindKey).
    using FileKind = std::size_t;

    // `residentMemory` gives the process's resident memory in bytes (no value when unknown: the gate then never waits).
    XAParseMemoryGate(std::uint64_t limitBytes, ResidentMemory residentMemory);

    // Returns when a parse of a file of `kind` may start, with the room kept for it; the caller then holds a file until
    // leave().
    std::uint64_t enter(FileKind kind);
    // The parse that entered with `room` has ended with a unit of `unitBytes` (0 when it made none).
    void parseEnded(FileKind kind, std::uint64_t room, std::uint64_t unitBytes);
    // The caller's file is finished and its unit handed over for disposal.
    void leave();

private:
    std::uint64_t expectedUnitBytes(FileKind kind) const; // called under the lock
    bool hasRoomFor(std::uint64_t room) const;            // called under the lock

    const std::uint64_t limitBytes_;
    const ResidentMemory residentMemory_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<FileKind, std::uint64_t> largestUnitBytes_;
    std::uint64_t largestOfAnyKind_ = 0;
    std::uint64_t roomOfParsesUnderWay_ = 0; // their memory may not show in the resident memory yet
    std::size_t inHand_ = 0;                 // files entered and not left
};
