/*
 * Gates parse starts on memory. enter() takes as room the largest unit seen for the kind, then
 * waits in 20 ms polls until mayStart() allows it, and counts the parse. parseEnded() removes the
 * room and records the unit's size, and leave() ends the file's hold. A file goes through enter,
 * parseEnded, then leave. keepsMemoryLow() and giveMemoryBack() let callers return free memory
 * while a module build runs with memory high.
 */
#include "engine/XAParseMemoryGate.h"

#include <algorithm>
#include <chrono>

namespace {

// Memory given back by a unit's disposal, on a thread of its own, is not announced: waiters look again this often.
constexpr std::chrono::milliseconds lookAgainInterval{20};

} // namespace

XAParseMemoryGate::XAParseMemoryGate(std::uint64_t limitBytes, ResidentMemory residentMemory,
                                     ReleaseFreeMemory releaseFreeMemory)
    : limitBytes_(limitBytes), residentMemory_(std::move(residentMemory)),
      releaseFreeMemory_(std::move(releaseFreeMemory)) {}

std::uint64_t XAParseMemoryGate::expectedUnitBytes(FileKind kind) const {
    const auto known = largestUnitBytes_.find(kind);
    // Before any parse has ended, the largest of any kind is 0, so the first parses keep no room.
    return known != largestUnitBytes_.end() ? known->second : largestOfAnyKind_;
}

bool XAParseMemoryGate::hasRoomFor(std::uint64_t room) const {
    if (inHand_ == 0) {
        return true;
    }
    const std::optional<std::uint64_t> resident = residentMemory_();
    // With a limit of 2,048 MiB, 1,200 resident, 600 kept for parses under way and room 300, the
    // sum is 2,100, so the parse waits.
    return !resident || *resident + roomOfParsesUnderWay_ + room <= limitBytes_;
}

bool XAParseMemoryGate::mayStart(bool mayBuildModules, std::uint64_t room) const {
    if (!buildsModulesAlone_) {
        return hasRoomFor(room);
    }
    if (mayBuildModules) {
        return inHand_ == 0;
    }
    // Other parses wait while any builder waits or runs, so a builder cannot be starved by a
    // steady stream of them.
    return moduleBuildsWaiting_ == 0 && moduleBuildsUnderWay_ == 0 && hasRoomFor(room);
}

bool XAParseMemoryGate::isMemoryHigh() const {
    const std::optional<std::uint64_t> resident = residentMemory_();
    // For a limit of 2 GiB, memory is high above 1 GiB.
    return resident && *resident > limitBytes_ / 2;
}

std::uint64_t XAParseMemoryGate::enter(FileKind kind, bool mayBuildModules) {
    // The release runs before the lock is taken, so other threads are not held up while it runs.
    if (mayBuildModules && isMemoryHigh()) {
        releaseFreeMemory_();
    }
    std::unique_lock lock(mutex_);
    std::uint64_t room = expectedUnitBytes(kind);
    const bool waitsAsBuilder = buildsModulesAlone_ && mayBuildModules;
    // Counting the builder as waiting at once makes mayStart() hold back every parse that does not
    // build.
    moduleBuildsWaiting_ += waitsAsBuilder ? 1 : 0;
    while (!mayStart(mayBuildModules, room)) {
        // The room is read again after each wait, since another parse of the kind may have ended
        // with a larger unit.
        changed_.wait_for(lock, lookAgainInterval);
        room = expectedUnitBytes(kind);
    }
    moduleBuildsWaiting_ -= waitsAsBuilder ? 1 : 0;
    roomOfParsesUnderWay_ += room;
    ++inHand_;
    moduleBuildsUnderWay_ += mayBuildModules ? 1 : 0;
    return room;
}

bool XAParseMemoryGate::keepsMemoryLow() const {
    {
        std::lock_guard lock(mutex_);
        if (moduleBuildsUnderWay_ == 0) {
            return false;
        }
    }
    return isMemoryHigh();
}

void XAParseMemoryGate::giveMemoryBack() { releaseFreeMemory_(); }

void XAParseMemoryGate::parseEnded(FileKind kind, std::uint64_t room, std::uint64_t unitBytes, bool mayBuildModules) {
    {
        std::lock_guard lock(mutex_);
        roomOfParsesUnderWay_ -= room;
        moduleBuildsUnderWay_ -= mayBuildModules ? 1 : 0;
        // A new kind starts at 0; a parse that made no unit leaves the largest unchanged.
        std::uint64_t &largest = largestUnitBytes_[kind];
        largest = std::max(largest, unitBytes);
        largestOfAnyKind_ = std::max(largestOfAnyKind_, unitBytes);
    }
    changed_.notify_all();
}

void XAParseMemoryGate::leave() {
    {
        std::lock_guard lock(mutex_);
        // The file leaves only when its unit is handed over, so until then it still keeps a
        // builder waiting.
        --inHand_;
    }
    changed_.notify_all();
}
