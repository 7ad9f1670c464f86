/*
 * Checks XAParseMemoryLimitFor and XANoRoomToParse. The first turns what is known of the memory
 * available (its size, a label for its source and its kind) into a limit in bytes, whether that
 * limit measures the address space, and the message shown. The second gives an error text only
 * when an address-space limit leaves no room for a parse.
 */
#include "engine/XAParseMemoryLimit.h"

#include <gtest/gtest.h>

namespace {

// 2^20 bytes; all figures below are in MiB.
constexpr std::uint64_t MiB = std::uint64_t{1} << 20;

} // namespace

// Resident memory: half of what the process may use, never less than the least, which a cgroup's limit lowers to
// three quarters of it. The address-space limit: that limit less half of it (at least 512 MiB), with no least.
TEST(ParseMemoryLimitTest, FollowsWhatBoundsTheProcess) {
    struct Case {
        // Empty when the available memory is unknown.
        std::optional<XAAvailableMemory> available;
        std::uint64_t bytes;
        bool measuresAddressSpace;
        std::string description;
    };
    const std::string prefix = "Parsing files while the check's resident memory leaves room for one more unit below ";
    const std::string addressPrefix =
        "Parsing files while the check's address space leaves room for one more unit and the files it maps below ";
    const auto memAvailable = XAMemoryBoundKind::memAvailable;
    const auto controlGroup = XAMemoryBoundKind::controlGroup;
    const auto addressSpace = XAMemoryBoundKind::addressSpace;
    // Worked: 2,048 MiB from a cgroup gives a half of 1,024 and a least of three quarters, 1,536,
    // below the usual 1,750. 3,072 MiB from a cgroup lowers nothing, since three quarters is
    // 2,304. For 400 MiB of address space, taking away 512 is clamped to 0.
    const std::vector<Case> cases = {
        {XAAvailableMemory{20480 * MiB, "MemAvailable", memAvailable}, 10240 * MiB, false,
         prefix + "10,240 MiB: half of the 20,480 MiB available (MemAvailable)"},
        {XAAvailableMemory{2048 * MiB, "MemAvailable", memAvailable}, 1750 * MiB, false,
         prefix + "1,750 MiB, the least: more than half of the 2,048 MiB available (MemAvailable)"},
        {XAAvailableMemory{3072 * MiB, "the cgroup's memory.max", controlGroup}, 1750 * MiB, false,
         prefix + "1,750 MiB, the least: more than half of the 3,072 MiB available (the cgroup's memory.max)"},
        {XAAvailableMemory{2048 * MiB, "the cgroup's memory.max", controlGroup}, 1536 * MiB, false,
         prefix + "1,536 MiB, the least: more than half of the 2,048 MiB available (the cgroup's memory.max)"},
        {XAAvailableMemory{3072 * MiB, "the address-space limit", addressSpace}, 1536 * MiB, true,
         addressPrefix +
             "1,536 MiB: the 3,072 MiB of the address-space limit less 1,536 MiB for a parse's passing needs"},
        {XAAvailableMemory{2048 * MiB, "the address-space limit", addressSpace}, 1024 * MiB, true,
         addressPrefix +
             "1,024 MiB: the 2,048 MiB of the address-space limit less 1,024 MiB for a parse's passing needs"},
        {XAAvailableMemory{400 * MiB, "the address-space limit", addressSpace}, 0, true,
         addressPrefix + "0 MiB: the 400 MiB of the address-space limit less 512 MiB for a parse's passing needs"},
        {std::nullopt, 1750 * MiB, false, prefix + "1,750 MiB, the least: the memory available is unknown"},
    };
    for (const Case &test : cases) {
        const XAParseMemoryLimit limit = XAParseMemoryLimitFor(test.available);
        EXPECT_EQ(limit.bytes, test.bytes) << test.description;
        EXPECT_EQ(limit.measuresAddressSpace, test.measuresAddressSpace) << test.description;
        // The whole description is compared, so any change of wording fails the case.
        EXPECT_EQ(limit.description, test.description);
    }
}

TEST(ParseMemoryLimitTest, NoParseWhenTheAddressSpaceAlreadyReachesTheLimit) {
    const XAParseMemoryLimit address{1024 * MiB, true, ""};
    const XAParseMemoryLimit nothingLeft{0, true, ""};
    const XAParseMemoryLimit resident{1750 * MiB, false, ""};
    // 600 MiB in use is below the 1,024 MiB limit, so there is no error.
    EXPECT_FALSE(XANoRoomToParse(address, 600 * MiB));
    // Without a reading there is no error while the limit is above zero.
    EXPECT_FALSE(XANoRoomToParse(address, std::nullopt));
    EXPECT_FALSE(XANoRoomToParse(resident, 4096 * MiB)); // resident memory is not what the address space tells
    EXPECT_EQ(XANoRoomToParse(address, 1100 * MiB),
              "ERROR: No file can be parsed within the address-space limit: parses may take up to 1,024 MiB and the "
              "checker takes 1,100 MiB already. The code is not checked; raise the limit (ulimit -v) to check it.");
    // A zero limit fails even without a reading, and the message then leaves out what the checker
    // takes.
    EXPECT_EQ(XANoRoomToParse(nothingLeft, std::nullopt),
              "ERROR: No file can be parsed within the address-space limit: parses may take up to 0 MiB. The code is "
              "not checked; raise the limit (ulimit -v) to check it.");
}
