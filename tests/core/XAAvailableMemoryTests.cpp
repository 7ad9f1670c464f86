/*
 * Checks how the memory a process may use is worked out: the least of MemAvailable from
 * /proc/meminfo, a control group limit and an address-space limit, reported with the bound that
 * set it and its kind. Files are served from a map through a reader callback, so each case
 * describes a whole machine without touching the real file system. A version 2 group's memory.max
 * is read for the group and the groups above it; a version 1 group's memory.limit_in_bytes is
 * found through the memory controller's line.
 */
#include "core/XAAvailableMemory.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

// 20971520 kB is 20 × 1024 × 1024 kB, 20 GiB; the other lines are there to be skipped.
const std::string kMeminfo = "MemTotal:       24576000 kB\n"
                             "MemFree:        10000000 kB\n"
                             "MemAvailable:   20971520 kB\n" // 20 GiB
                             "Buffers:          100000 kB\n";

// A path missing from the map reads as nullopt, as an unreadable file would.
std::optional<XAAvailableMemory> availableWith(const std::map<std::string, std::string> &files,
                                               std::optional<std::uint64_t> addressSpaceLimit = std::nullopt) {
    return XAMemoryAvailableToProcess(
        [&files](const std::string &path) -> std::optional<std::string> {
            const auto found = files.find(path);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        },
        addressSpaceLimit);
}

} // namespace

TEST(AvailableMemoryTest, TheLeastOfMemAvailableAndTheProcesssLimitsWithWhatSetsIt) {
    struct Case {
        const char *title;
        std::map<std::string, std::string> files;
        std::optional<std::uint64_t> addressSpaceLimit;
        std::optional<std::uint64_t> bytes;
        std::string bound;
    };
    // Version 2 has one line with hierarchy 0 and no controllers; its path is taken under
    // /sys/fs/cgroup.
    const std::string v2 = "0::/user.slice/check.scope\n";
    // Version 1 lists several hierarchies; only the line naming memory, /jobs/check, leads to a
    // limit, under /sys/fs/cgroup/memory.
    const std::string v1 = "9:name=systemd:/\n5:cpu,memory:/jobs/check\n1:cpu:/\n0::/\n";
    // In bytes, 3221225472 is 3 GiB, 8589934592 is 8, 17179869184 is 16, 34359738368 is 32,
    // 2147483648 is 2 and 4294967296 is 4. A file without a final newline still reads, and
    // 9223372036854771712 counts as no limit.
    const std::vector<Case> cases = {
        {"no cgroup", {{"/proc/meminfo", kMeminfo}}, std::nullopt, 20 * GiB, "MemAvailable"},
        {"v2, own group's limit",
         {{"/proc/meminfo", kMeminfo},
          {"/proc/self/cgroup", v2},
          {"/sys/fs/cgroup/user.slice/check.scope/memory.max", "3221225472\n"},
          {"/sys/fs/cgroup/user.slice/memory.max", "max\n"}},
         std::nullopt, 3 * GiB, "the cgroup's memory.max"},
        {"v2, a group above sets the least",
         {{"/proc/meminfo", kMeminfo},
          {"/proc/self/cgroup", v2},
          {"/sys/fs/cgroup/user.slice/check.scope/memory.max", "max\n"},
          {"/sys/fs/cgroup/user.slice/memory.max", "8589934592\n"},
          {"/sys/fs/cgroup/memory.max", "17179869184\n"}},
         std::nullopt, 8 * GiB, "the cgroup's memory.max"},
        {"v2, no limit anywhere",
         {{"/proc/meminfo", kMeminfo},
          {"/proc/self/cgroup", v2},
          {"/sys/fs/cgroup/user.slice/check.scope/memory.max", "max\n"}},
         std::nullopt, 20 * GiB, "MemAvailable"},
        {"v2, a limit above what is available",
         {{"/proc/meminfo", kMeminfo},
          {"/proc/self/cgroup", "0::/\n"},
          {"/sys/fs/cgroup/memory.max", "34359738368\n"}},
         std::nullopt, 20 * GiB, "MemAvailable"},
        {"v1, among other controllers",
         {{"/proc/meminfo", kMeminfo},
          {"/proc/self/cgroup", v1},
          {"/sys/fs/cgroup/memory/jobs/check/memory.limit_in_bytes", "2147483648\n"}},
         std::nullopt, 2 * GiB, "the cgroup's memory.limit_in_bytes"},
        {"v1, the value that means no limit",
         {{"/proc/meminfo", kMeminfo},
          {"/proc/self/cgroup", v1},
          {"/sys/fs/cgroup/memory/jobs/check/memory.limit_in_bytes", "9223372036854771712\n"}},
         std::nullopt, 20 * GiB, "MemAvailable"},
        {"address-space limit", {{"/proc/meminfo", kMeminfo}}, 3 * GiB, 3 * GiB, "the address-space limit"},
        {"no MemAvailable, a cgroup limit",
         {{"/proc/meminfo", "MemTotal: 1000 kB\n"},
          {"/proc/self/cgroup", v2},
          {"/sys/fs/cgroup/user.slice/check.scope/memory.max", "4294967296"}},
         std::nullopt, 4 * GiB, "the cgroup's memory.max"},
        {"nothing readable", {}, std::nullopt, std::nullopt, ""},
    };
    // Only the address-space limit counts mappings that hold no memory; the rest count resident memory.
    const std::map<std::string, XAMemoryBoundKind> kinds = {
        {"MemAvailable", XAMemoryBoundKind::memAvailable},
        {"the cgroup's memory.max", XAMemoryBoundKind::controlGroup},
        {"the cgroup's memory.limit_in_bytes", XAMemoryBoundKind::controlGroup},
        {"the address-space limit", XAMemoryBoundKind::addressSpace},
    };
    // With no bound readable the result is empty; otherwise bytes, bound name and kind are all
    // checked.
    for (const Case &test : cases) {
        SCOPED_TRACE(test.title);
        const std::optional<XAAvailableMemory> available = availableWith(test.files, test.addressSpaceLimit);
        ASSERT_EQ(available.has_value(), test.bytes.has_value());
        if (available) {
            EXPECT_EQ(available->bytes, *test.bytes);
            EXPECT_EQ(available->bound, test.bound);
            EXPECT_EQ(available->kind, kinds.at(test.bound));
        }
    }
}
