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
//
// The memory of a destroyed unit mostly stays with the allocator, free but still resident, where the next units reuse
// it. Given back each time the gate waited, it made a large check a third slower, and given back around every module
// build, a check of small units a tenth, as the pages come anew (and small where the allocator asks for huge ones). It
// goes back to the system only while the resident memory is over half the limit, before a parse that may build
// modules and while one runs: building a framework's modules nests one compiler in another for each module it depends
// on, which takes far more memory than the unit left at the end (over a gigabyte for AppKit), unseen by the room kept
// for it.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class XAParseMemoryGate {
public:
    using ResidentMemory = std::function<std::optional<std::uint64_t>()>;
    using ReleaseFreeMemory = std::function<void()>;
    // The kind of file whose units are alike (XAParseKindKey).
    using FileKind = std::size_t;

    // `residentMemory` gives the process's resident memory in bytes (no value when unknown: the gate then never waits);
    // `releaseFreeMemory` gives the allocator's free memory back to the system.
    XAParseMemoryGate(std::uint64_t limitBytes, ResidentMemory residentMemory, ReleaseFreeMemory releaseFreeMemory);

    // Whether a parse that may build modules waits until no other file is in hand, and no other parse starts until it
    // has ended: where the limit is tight (the address space), since building a framework's modules takes far more
    // than the room kept for it. Off unless set.
    void setBuildsModulesAlone(bool alone) { buildsModulesAlone_ = alone; }

    // Returns when a parse of a file of `kind` may start, with the room kept for it; the caller then holds a file until
    // leave(). `mayBuildModules`: the parse may build modules (the file is the one parsed alone of its kind).
    std::uint64_t enter(FileKind kind, bool mayBuildModules = false);
    // The parse that entered with `room` has ended with a unit of `unitBytes` (0 when it made none).
    void parseEnded(FileKind kind, std::uint64_t room, std::uint64_t unitBytes, bool mayBuildModules = false);
    // Whether a unit is best destroyed at once and its memory given back (giveMemoryBack()) rather than kept by the
    // allocator: a parse that may build modules is under way while the resident memory is over half the limit.
    bool keepsMemoryLow() const;
    void giveMemoryBack();
    // The caller's file is finished and its unit handed over for disposal.
    void leave();

private:
    std::uint64_t expectedUnitBytes(FileKind kind) const;          // called under the lock
    bool hasRoomFor(std::uint64_t room) const;                     // called under the lock
    bool mayStart(bool mayBuildModules, std::uint64_t room) const; // called under the lock
    bool isMemoryHigh() const;

    const std::uint64_t limitBytes_;
    const ResidentMemory residentMemory_;
    const ReleaseFreeMemory releaseFreeMemory_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<FileKind, std::uint64_t> largestUnitBytes_;
    std::uint64_t largestOfAnyKind_ = 0;
    std::uint64_t roomOfParsesUnderWay_ = 0; // their memory may not show in the resident memory yet
    std::size_t inHand_ = 0;                 // files entered and not left
    std::size_t moduleBuildsUnderWay_ = 0;
    bool buildsModulesAlone_ = false;
    std::size_t moduleBuildsWaiting_ = 0; // parses that build modules alone, waiting for the others to leave
};
