#include "engine/XAParseMemoryGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

using namespace std::chrono_literals;

namespace {

const XAParseMemoryGate::FileKind objectiveC = 0;
const XAParseMemoryGate::FileKind plainC = 1;

// A gate with a limit of 1,000 bytes over a resident memory the test sets, of which `freeButResident` goes when the
// free memory is given back.
struct GateWithFakeMemory {
    std::atomic<std::uint64_t> resident{100};
    std::atomic<std::uint64_t> freeButResident{0};
    std::atomic<int> releases{0};
    XAParseMemoryGate gate{1000, [this] { return std::optional<std::uint64_t>(resident.load()); },
                           [this] {
                               ++releases;
                               resident -= freeButResident.exchange(0);
                           }};

    // Parses one file of `kind` whose unit has `unitBytes`, and keeps it in hand.
    void parse(XAParseMemoryGate::FileKind kind, std::uint64_t unitBytes) {
        gate.parseEnded(kind, gate.enter(kind), unitBytes);
    }
    // Enters on another thread; the future is ready once the gate has let it in.
    std::future<std::uint64_t> enterElsewhere(XAParseMemoryGate::FileKind kind) {
        return std::async(std::launch::async, [this, kind] { return gate.enter(kind); });
    }
};

} // namespace

TEST(XAParseMemoryGateTest, WaitsForRoomForTheLargestUnitAndLooksAgainWithoutBeingTold) {
    GateWithFakeMemory fake;
    fake.parse(objectiveC, 400);
    fake.parse(objectiveC, 400); // 100 resident + 400 kept for it
    fake.resident = 900;

    std::future<std::uint64_t> third = fake.enterElsewhere(objectiveC); // 900 + 400 would pass the limit
    EXPECT_EQ(third.wait_for(150ms), std::future_status::timeout);
    fake.resident = 500; // a unit given back on the disposal thread: nobody calls the gate
    ASSERT_EQ(third.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(third.get(), 400u);
}

TEST(XAParseMemoryGateTest, KeepsRoomForTheParsesUnderWayWhoseMemoryDoesNotShowYet) {
    GateWithFakeMemory fake;
    fake.parse(objectiveC, 300);
    const std::uint64_t room = fake.gate.enter(objectiveC); // 100 + 300
    fake.gate.enter(objectiveC);                            // 100 + 300 * 2
    fake.gate.enter(objectiveC);                            // 100 + 300 * 3 = 1,000
    std::future<std::uint64_t> fifth = fake.enterElsewhere(objectiveC);
    EXPECT_EQ(fifth.wait_for(150ms), std::future_status::timeout);
    fake.gate.parseEnded(objectiveC, room, 300);
    EXPECT_EQ(fifth.wait_for(2s), std::future_status::ready);
}

TEST(XAParseMemoryGateTest, ExpectsAUnitAsLargeAsTheLargestOfItsKindOrOfAnyKindBeforeItsFirst) {
    GateWithFakeMemory fake;
    fake.parse(plainC, 50);
    fake.parse(objectiveC, 600);
    fake.parse(plainC, 40);
    // Small units of their own kind still fit beside the large one; a first file of a new kind is taken to be large.
    EXPECT_EQ(fake.gate.enter(plainC), 50u);
    EXPECT_EQ(fake.gate.enter(XAParseMemoryGate::FileKind(2)), 600u);
}

TEST(XAParseMemoryGateTest, NeverStallsTheCheck) {
    // Over the limit, files are parsed one at a time: a file always starts when no other is in hand.
    GateWithFakeMemory fake;
    fake.resident = 5000;
    const std::uint64_t firstRoom = fake.gate.enter(objectiveC);
    std::future<std::uint64_t> second = fake.enterElsewhere(objectiveC);
    EXPECT_EQ(second.wait_for(150ms), std::future_status::timeout);
    fake.gate.parseEnded(objectiveC, firstRoom, 400);
    fake.gate.leave();
    EXPECT_EQ(second.wait_for(2s), std::future_status::ready);

    // Without a reading of the resident memory the gate never waits.
    XAParseMemoryGate unknownMemory(
        1000, [] { return std::optional<std::uint64_t>(); }, [] {});
    unknownMemory.parseEnded(objectiveC, unknownMemory.enter(objectiveC), 4000);
    EXPECT_EQ(std::async(std::launch::async, [&] { return unknownMemory.enter(objectiveC); }).wait_for(2s),
              std::future_status::ready);
}

TEST(XAParseMemoryGateTest, GivesFreeMemoryBackBeforeAndWhileParsesThatMayBuildModulesRunWithMemoryHigh) {
    GateWithFakeMemory fake;
    fake.parse(objectiveC, 400); // in hand
    fake.resident = 900;
    EXPECT_FALSE(fake.gate.keepsMemoryLow()); // no build: the allocator keeps its free memory for the next units

    // Destroyed units left 500 free but resident: given back first, it makes room for a parse that may build modules.
    fake.freeButResident = 500;
    std::future<std::uint64_t> building =
        std::async(std::launch::async, [&] { return fake.gate.enter(objectiveC, true); });
    ASSERT_EQ(building.wait_for(2s), std::future_status::ready);
    const std::uint64_t buildingRoom = building.get();
    EXPECT_EQ(fake.releases, 1);
    EXPECT_EQ(fake.resident, 400u);
    EXPECT_FALSE(fake.gate.keepsMemoryLow()) << "under half the limit";
    fake.resident = 700;
    EXPECT_TRUE(fake.gate.keepsMemoryLow());

    // A build that starts with the memory low gives nothing back; the gate counts builds of two kinds at once.
    fake.resident = 100;
    const std::uint64_t otherBuildingRoom = fake.gate.enter(plainC, true);
    EXPECT_EQ(fake.releases, 1);
    fake.resident = 700;
    fake.gate.parseEnded(objectiveC, buildingRoom, 200, true);
    EXPECT_TRUE(fake.gate.keepsMemoryLow());
    fake.gate.parseEnded(plainC, otherBuildingRoom, 50, true);
    EXPECT_FALSE(fake.gate.keepsMemoryLow());
}

TEST(XAParseMemoryGateTest, BuildsModulesAloneWhereSet) {
    GateWithFakeMemory fake;
    fake.gate.setBuildsModulesAlone(true);
    fake.parse(objectiveC, 100); // in hand, far below the limit
    std::future<std::uint64_t> building = std::async(std::launch::async, [&] { return fake.gate.enter(plainC, true); });
    EXPECT_EQ(building.wait_for(150ms), std::future_status::timeout) << "another file is in hand";
    // A waiting build goes first: a parse that would fit waits too.
    std::future<std::uint64_t> later = fake.enterElsewhere(objectiveC);
    EXPECT_EQ(later.wait_for(150ms), std::future_status::timeout);
    fake.gate.leave();
    ASSERT_EQ(building.wait_for(2s), std::future_status::ready);
    const std::uint64_t buildingRoom = building.get();
    EXPECT_EQ(later.wait_for(150ms), std::future_status::timeout) << "the build is under way";
    fake.gate.parseEnded(plainC, buildingRoom, 50, true); // its rules run beside the next parses
    EXPECT_EQ(later.wait_for(2s), std::future_status::ready);
}
