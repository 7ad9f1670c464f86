#include "engine/XAParseMemoryLimit.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;

} // namespace

TEST(ParseMemoryLimitTest, HalfOfWhatTheProcessMayUseButNeverLessThanTheLeast) {
    struct Case {
        std::optional<XAAvailableMemory> available;
        std::uint64_t bytes;
        std::string description;
    };
    const std::string prefix = "Parsing files while the check's resident memory leaves room for one more unit below ";
    const std::vector<Case> cases = {
        {XAAvailableMemory{20480 * MiB, "MemAvailable"}, 10240 * MiB,
         prefix + "10,240 MiB: half of the 20,480 MiB available (MemAvailable)"},
        {XAAvailableMemory{3072 * MiB, "the cgroup's memory.max"}, 1750 * MiB,
         prefix + "1,750 MiB, the least: more than half of the 3,072 MiB available (the cgroup's memory.max)"},
        {XAAvailableMemory{3500 * MiB, "the address-space limit"}, 1750 * MiB,
         prefix + "1,750 MiB: half of the 3,500 MiB available (the address-space limit)"},
        {std::nullopt, 1750 * MiB, prefix + "1,750 MiB, the least: the memory available is unknown"},
    };
    for (const Case &test : cases) {
        const XAParseMemoryLimit limit = XAParseMemoryLimitFor(test.available);
        EXPECT_EQ(limit.bytes, test.bytes) << test.description;
        EXPECT_EQ(limit.description, test.description);
    }
}
