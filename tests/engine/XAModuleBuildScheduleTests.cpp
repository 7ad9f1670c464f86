/*
 * Checks XAModuleContextKey, which keeps the arguments that set a module context and is empty
 * without -fmodules, and XAModuleBuildSchedule, which hands out files with next() and learns
 * through parseEnded() that a parse is over. The first file of a context in the given order builds
 * that context. Later files of the same context wait for its parse to end, while files of other
 * contexts or without modules go ahead of them.
 */
#include "engine/XAModuleBuildSchedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

using ::testing::ElementsAre;
using ::testing::Optional;

namespace {

// Takes count files without ending any parse, so the caller must ask only for files next() can
// hand out at once; a held-back file would block here.
std::vector<std::size_t> takeAllReady(XAModuleBuildSchedule &schedule, std::size_t count) {
    std::vector<std::size_t> taken;
    for (std::size_t index = 0; index < count; ++index) {
        taken.push_back(*schedule.next());
    }
    return taken;
}

} // namespace

TEST(XAModuleContextKeyTest, LeavesOutWhatClangKeepsOutOfAModuleContext) {
    const std::vector<std::string> arguments = {"-x",           "objective-c", "-fmodules",   "-Wno-unused", "-include",
                                                "Pre.pch",      "-DDEBUG=1",   "-Werror=vla", "-w",          "-Werror",
                                                "-include-pch", "p.pch",       "-fobjc-arc"};
    EXPECT_THAT(XAModuleContextKey(arguments),
                Optional(ElementsAre("-x", "objective-c", "-fmodules", "-DDEBUG=1", "-w", "-Werror", "-fobjc-arc")));
}

TEST(XAModuleContextKeyTest, ArgumentsWithoutModulesHaveNoContext) {
    EXPECT_EQ(XAModuleContextKey({"-x", "objective-c", "-fobjc-arc"}), std::nullopt);
}

TEST(XAModuleContextKeyTest, FilesDifferingOnlyInWarningsAndPrefixHeadersShareAContext) {
    EXPECT_EQ(XAModuleContextKey({"-fmodules", "-Wall", "-include", "A.h"}),
              XAModuleContextKey({"-fmodules", "-Wno-deprecated", "-include", "B.h"}));
    EXPECT_NE(XAModuleContextKey({"-fmodules", "-fobjc-arc"}), XAModuleContextKey({"-fmodules", "-fno-objc-arc"}));
}

// Files 0-2 share context 0, file 3 uses no modules, file 4 has context 1.
TEST(XAModuleBuildScheduleTest, OtherContextsAndFilesWithoutModulesGoAheadWhileAContextIsBuilt) {
    // Contexts are indexed by file number: 0 builds context 0 and 4 builds context 1, so 0, 3 and
    // 4 go out while 1 and 2 wait.
    XAModuleBuildSchedule schedule({0, 1, 2, 3, 4}, {0, 0, 0, std::nullopt, 1});
    EXPECT_THAT(takeAllReady(schedule, 3), ElementsAre(0, 3, 4));
    schedule.parseEnded(4);
    // Ending 4 released nothing for context 0; ending its builder 0 frees 1 and 2 together.
    schedule.parseEnded(0);
    EXPECT_THAT(takeAllReady(schedule, 2), ElementsAre(1, 2));
    // Empty once every file is handed out, even though 1 and 2 have not ended.
    EXPECT_EQ(schedule.next(), std::nullopt);
}

TEST(XAModuleBuildScheduleTest, AJobWaitsUntilTheBuilderOfItsContextHasBeenParsed) {
    XAModuleBuildSchedule schedule(
        {5, 7}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt, 0});
    EXPECT_EQ(schedule.next(), 5u);
    std::future<std::optional<std::size_t>> waiting = std::async(std::launch::async, [&] { return schedule.next(); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    schedule.parseEnded(7); // not the builder: the context is still being built
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Only the end of the builder, 5, wakes the waiting call.
    schedule.parseEnded(5);
    EXPECT_EQ(waiting.get(), 7u);
}

TEST(XAModuleBuildScheduleTest, OneJobTakesTheFilesInOrder) {
    XAModuleBuildSchedule schedule({2, 0, 1}, {0, 0, std::nullopt});
    std::vector<std::size_t> taken;
    while (const std::optional<std::size_t> file = schedule.next()) {
        taken.push_back(*file);
        schedule.parseEnded(*file);
    }
    EXPECT_THAT(taken, ElementsAre(2, 0, 1));
}
