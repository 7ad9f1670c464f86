/*
 * Tests the process and host queries, version-string comparison and the monotonic clock, running
 * each against the live process wherever it can. Pure parsers such as the cpuinfo core counter and
 * the machine-id reformatter are fed fixed texts, and the live results are then checked against
 * them. XAEnvironmentTest snapshots the whole environment when it is constructed and puts it back
 * in its destructor, so the environment tests can empty or replace it freely.
 */
#include "core/XAMachTime.h"
#include "core/XAProcessInfo.h"
#include "core/XAVersionStrings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

namespace {

// ---- Executable and environment ----

TEST(XAProcessInfoTest, ExecutablePathIsTheRunningTestProgram) {
    // The path must be absolute and must name an existing regular file whose file name is this
    // test binary's.
    const std::optional<std::string> path = xa_executablePath();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->starts_with('/'));
    EXPECT_EQ(std::filesystem::path(*path).filename(), "tessary_core_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(*path));
}

TEST(XAProcessInfoTest, ResidentMemoryGrowsWithTouchedPages) {
    const std::optional<std::uint64_t> before = xa_residentMemoryBytes();
    ASSERT_TRUE(before);
    // 64 << 20 is 64 MiB; filling every byte with 1 makes each page resident.
    constexpr std::size_t size = 64 << 20;
    std::vector<char> touched(size, 1); // every page written, so resident
    const std::optional<std::uint64_t> after = xa_residentMemoryBytes();
    ASSERT_TRUE(after);
    // Only half of the vector's size is required, which leaves room for memory the process
    // releases between the two readings. Streaming the last byte reads the vector after the second
    // reading, so it is still alive and written when that reading is taken.
    EXPECT_GE(*after, *before + size / 2) << touched[size - 1];
}

// Puts the whole process environment back as it was at the end of the test.
class XAEnvironmentTest : public ::testing::Test {
protected:
    // The restore runs after every test body, so a test that empties the environment cannot leak
    // that into the tests after it. The check confirms that xa_assignEnvironment can rebuild the
    // full original set.
    ~XAEnvironmentTest() override {
        xa_assignEnvironment(saved_);
        EXPECT_EQ(XAProcessEnvironment(), saved_);
    }

private:
    // A default member initialiser runs before the test body, so the snapshot holds the
    // environment as it was before any test change.
    std::map<std::string, std::string> saved_ = XAProcessEnvironment();
};

TEST_F(XAEnvironmentTest, AssigningMakesTheEnvironmentEqualToTheDictionary) {
    ::setenv("TESSARY_TEST_OLD", "old", 1);
    // TESSARY_TEST_OLD exists beforehand with another value, so this checks both overwriting and
    // that every other variable is removed. The UTF-8 value checks that non-ASCII bytes are kept.
    xa_assignEnvironment({{"TESSARY_TEST_A", "1"}, {"TESSARY_TEST_OLD", "new"}, {"TESSARY_TEST_UTF8", "caf\xC3\xA9"}});
    EXPECT_EQ(XAProcessEnvironment(), (std::map<std::string, std::string>{
                                          {"TESSARY_TEST_A", "1"},
                                          {"TESSARY_TEST_OLD", "new"},
                                          {"TESSARY_TEST_UTF8", "caf\xC3\xA9"},
                                      }));
    // The change must reach the C library's own environment, not only the map that
    // XAProcessEnvironment returns.
    EXPECT_STREQ(std::getenv("TESSARY_TEST_UTF8"), "caf\xC3\xA9");
}

TEST_F(XAEnvironmentTest, AssigningNothingEmptiesTheEnvironment) {
    xa_assignEnvironment({});
    EXPECT_TRUE(XAProcessEnvironment().empty());
    // PATH disappearing shows that assigning an empty map removes even variables that the process
    // started with.
    EXPECT_EQ(std::getenv("PATH"), nullptr);
}

TEST_F(XAEnvironmentTest, AddingOverwritesAndRemovesNothingAndSkipsImpossibleNames) {
    ::setenv("TESSARY_TEST_KEEP", "kept", 1);
    ::setenv("TESSARY_TEST_OLD", "old", 1);
    std::map<std::string, std::string> expected = XAProcessEnvironment();
    // The empty name and the name containing '=' cannot be environment names, so they are skipped.
    // The empty value is a legal value and is set. Variables not named in the call, such as
    // TESSARY_TEST_KEEP, stay.
    xa_addEnvironmentVariables(
        {{"TESSARY_TEST_OLD", "new"}, {"", "empty name"}, {"A=B", "equals"}, {"TESSARY_TEST_E", ""}});
    expected["TESSARY_TEST_OLD"] = "new";
    expected["TESSARY_TEST_E"] = "";
    EXPECT_EQ(XAProcessEnvironment(), expected);

    // Assigning skips the same impossible names, so the environment ends up holding only the one
    // valid entry.
    xa_assignEnvironment({{"", "x"}, {"A=B", "y"}, {"TESSARY_TEST_ONLY", "1"}});
    EXPECT_EQ(XAProcessEnvironment(), (std::map<std::string, std::string>{{"TESSARY_TEST_ONLY", "1"}}));
}

// ---- Cores and host ----

TEST(XAProcessInfoTest, CountsDistinctPhysicalCoresOfCPUInfo) {
    // Each (physical id, core id) pair counts once: two processors sharing physical 0 and core 0
    // give 1, and two sockets with two cores each give 4.
    const std::string twoThreadsOneCore = "processor\t: 0\nphysical id\t: 0\ncore id\t\t: 0\n\n"
                                          "processor\t: 1\nphysical id\t: 0\ncore id\t\t: 0\n\n";
    const std::string twoSocketsTwoCores = "processor: 0\nphysical id: 0\ncore id: 0\n\nprocessor: 1\nphysical id: 0\n"
                                           "core id: 1\n\nprocessor: 2\nphysical id: 1\ncore id: 0\n\n"
                                           "processor: 3\nphysical id: 1\ncore id: 1\n";
    // With no physical id, the core ids alone are counted, so 0 and 1 give 2.
    const std::string withoutPhysicalID = "processor: 0\ncore id: 0\n\nprocessor: 1\ncore id: 1\n";
    // Without any core id lines the parser reports 0, and so does empty text.
    const std::string withoutCoreIDs = "processor\t: 0\nBogoMIPS\t: 48.00\n\nprocessor\t: 1\nBogoMIPS\t: 48.00\n";
    EXPECT_EQ(XAPhysicalCoreCountFromCPUInfo(twoThreadsOneCore), 1u);
    EXPECT_EQ(XAPhysicalCoreCountFromCPUInfo(twoSocketsTwoCores), 4u);
    EXPECT_EQ(XAPhysicalCoreCountFromCPUInfo(withoutPhysicalID), 2u);
    EXPECT_EQ(XAPhysicalCoreCountFromCPUInfo(withoutCoreIDs), 0u);
    EXPECT_EQ(XAPhysicalCoreCountFromCPUInfo(""), 0u);

    const uint32_t cores = xa_numberOfCPUCores();
    EXPECT_GE(cores, 1u);
    // hardware_concurrency may return 0 when it cannot tell, and then no upper bound can be
    // checked.
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_LE(cores, std::thread::hardware_concurrency());
    }
}

TEST(XAProcessInfoTest, HostUUIDIsTheMachineIDInUUIDForm) {
    // The trailing newline is dropped, and the 32 hex digits are uppercased and grouped
    // 8-4-4-4-12.
    EXPECT_EQ(XAHostUUIDFromMachineID("0123456789abcdef0123456789ABCDEF\n"), "01234567-89AB-CDEF-0123-456789ABCDEF");
    // Exactly 32 hex digits are required: 31 digits, a non-hex 'g', or text that is already dashed
    // are all rejected.
    EXPECT_EQ(XAHostUUIDFromMachineID("0123456789abcdef0123456789abcde"), std::nullopt);
    EXPECT_EQ(XAHostUUIDFromMachineID("0123456789abcdef0123456789abcdeg"), std::nullopt);
    EXPECT_EQ(XAHostUUIDFromMachineID("01234567-89ab-cdef-0123-456789abcd"), std::nullopt);
    EXPECT_EQ(XAHostUUIDFromMachineID(""), std::nullopt);

    std::ifstream machineID("/etc/machine-id");
    std::string text;
    // >> reads the first whitespace-separated token, and the live comparison only runs when that
    // file exists and holds a valid id.
    if (machineID >> text && XAHostUUIDFromMachineID(text)) {
        EXPECT_EQ(xa_hostUUID(), XAHostUUIDFromMachineID(text));
    }
    // The value must be stable across calls, even on hosts without a usable machine id.
    EXPECT_EQ(xa_hostUUID(), xa_hostUUID());
}

// ---- Version strings ----

TEST(XAVersionStringsTest, ComparesComponentsAsIntegers) {
    // An absent string is std::nullopt and sorts below any present string; two absent strings
    // compare equal.
    struct Case {
        std::optional<std::string_view> first;
        std::optional<std::string_view> second;
        XAComparisonResult result;
    };
    const std::vector<Case> cases = {
        {"1.10", "1.9", XAOrderedDescending},
        {"10", "10.0", XAOrderedSame},
        {"1.2a", "1.2", XAOrderedSame},
        {"", "0", XAOrderedSame},
        {std::nullopt, "1", XAOrderedAscending},
        {"1", std::nullopt, XAOrderedDescending},
        {std::nullopt, std::nullopt, XAOrderedSame},
        {"7.0", "8", XAOrderedAscending},
        {"10.15.2", "10.15.10", XAOrderedAscending},
        {"2", "10", XAOrderedAscending},
        {"1..2", "1.0.2", XAOrderedSame},
        {"x.1", "0.1", XAOrderedSame},
        {" 3", "3", XAOrderedSame},
        {"-1", "0", XAOrderedAscending},
        {"1.99999999999999999999999", "1.9223372036854775806", XAOrderedDescending}, // saturates, does not wrap
        {"1.0.0.0.0.1", "1", XAOrderedDescending},
    };
    // Each component is compared as an integer, for example 10.15.2 against 10.15.10 compares 2
    // with 10. Missing components count as 0, so "10" equals "10.0". A component's non-numeric
    // tail is ignored, so "1.2a" equals "1.2".
    for (const Case &c : cases) {
        EXPECT_EQ(XACompareVersionStrings(c.first, c.second), c.result)
            << c.first.value_or("(none)") << " vs " << c.second.value_or("(none)");
        // Negating the expected result relies on ascending and descending being opposite numbers,
        // which makes every case also check that swapping the operands flips the order.
        EXPECT_EQ(XACompareVersionStrings(c.second, c.first), -c.result) << "reversed";
    }
}

// ---- Mach time ----

TEST(XAMachTimeTest, ConvertsUnitsWithTheTimebase) {
    const XAMachTimebase timebase = XAMachTimebaseInfo();
    // Here the timebase is 1/1, so ticks are already nanoseconds.
    EXPECT_EQ(timebase.numerator, 1u);
    EXPECT_EQ(timebase.denominator, 1u);
    EXPECT_EQ(XAMachTimeToNanoseconds(1'000'000), 1'000'000u);
    EXPECT_DOUBLE_EQ(XAMachTimeToSeconds(1'000'000), 0.001);

    const XAMachTimebase appleSilicon{125, 3};
    // Ticks are multiplied by the numerator and then divided by the denominator: 3 × 125 / 3 =
    // 125.
    EXPECT_EQ(XAMachTimeToNanoseconds(3, appleSilicon), 125u);
    // The product exceeds 64 bits although the result does not.
    EXPECT_EQ(XAMachTimeToNanoseconds(300'000'000'000'000'000u, appleSilicon), 12'500'000'000'000'000'000u);
    // A result that cannot fit in 64 bits saturates at the maximum.
    EXPECT_EQ(XAMachTimeToNanoseconds(std::numeric_limits<uint64_t>::max(), appleSilicon),
              std::numeric_limits<uint64_t>::max());
    // A zero denominator is treated as a 1/1 timebase and does not cause a division by zero.
    EXPECT_EQ(XAMachTimeToNanoseconds(7, XAMachTimebase{1, 0}), 7u);
}

TEST(XAMachTimeTest, TheClockIsMonotonicAndCountsNanoseconds) {
    const uint64_t start = XAMachAbsoluteTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint64_t end = XAMachAbsoluteTime();
    ASSERT_GE(end, start);
    // The 5-second bound is loose enough for a slow or loaded machine, yet still catches a clock
    // running in the wrong unit.
    EXPECT_GE(XAMachTimeToSeconds(end - start), 0.02);
    EXPECT_LT(XAMachTimeToSeconds(end - start), 5.0);
}

} // namespace
