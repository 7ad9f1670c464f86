/*
 * Checks XAParseKindKey and XAParseSchedule. XAParseKindKey keeps the arguments that shape a
 * parse's unit, including -x and -fmodules. XAParseSchedule hands out files with next() and is
 * told by parseEnded() that a parse is over and whether it built modules. The first file of each
 * kind in the given order is parsed alone within its kind, and so is each next one while the files
 * keep building modules, up to four. After that, or after a file that built nothing, the rest of
 * the kind go out together; isParsedAlone tells which files were held to this.
 */
#include "engine/XAParseSchedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

using ::testing::ElementsAre;

namespace {

std::vector<std::size_t> takeAllReady(XAParseSchedule &schedule, std::size_t count) {
    std::vector<std::size_t> taken;
    for (std::size_t index = 0; index < count; ++index) {
        taken.push_back(*schedule.next());
    }
    return taken;
}

} // namespace

TEST(XAParseKindKeyTest, LeavesOutWhatClangKeepsOutOfAModuleContext) {
    const std::vector<std::string> arguments = {"-x",           "objective-c", "-fmodules",   "-Wno-unused", "-include",
                                                "Pre.pch",      "-DDEBUG=1",   "-Werror=vla", "-w",          "-Werror",
                                                "-include-pch", "p.pch",       "-fobjc-arc"};
    // The same arguments survive as for the module-context key, but the result is a plain list,
    // which lets files without -fmodules be compared too.
    EXPECT_THAT(XAParseKindKey(arguments),
                ElementsAre("-x", "objective-c", "-fmodules", "-DDEBUG=1", "-w", "-Werror", "-fobjc-arc"));
}

TEST(XAParseKindKeyTest, FilesDifferingOnlyInWarningsAndPrefixHeadersAreOfOneKind) {
    EXPECT_EQ(XAParseKindKey({"-fmodules", "-Wall", "-include", "A.h"}),
              XAParseKindKey({"-fmodules", "-Wno-deprecated", "-include", "B.h"}));
    EXPECT_NE(XAParseKindKey({"-fmodules", "-fobjc-arc"}), XAParseKindKey({"-fmodules", "-fno-objc-arc"}));
    // Without modules, C and Objective-C++ files make units of very different sizes.
    EXPECT_NE(XAParseKindKey({"-x", "c", "-Wall"}), XAParseKindKey({"-x", "objective-c++", "-Wall"}));
    // -fmodules is itself part of the key.
    EXPECT_NE(XAParseKindKey({"-x", "objective-c"}), XAParseKindKey({"-x", "objective-c", "-fmodules"}));
}

// Files 0-2 are of kind 0, file 3 of kind 2, file 4 of kind 1.
TEST(XAParseScheduleTest, OtherKindsGoAheadWhileTheFirstFileOfAKindIsParsed) {
    // File 0 is first of kind 0, so 1 and 2 wait, while 3 and 4, first of their kinds, go out.
    XAParseSchedule schedule({0, 1, 2, 3, 4}, {0, 0, 0, 2, 1});
    EXPECT_THAT(takeAllReady(schedule, 3), ElementsAre(0, 3, 4));
    schedule.parseEnded(4);
    schedule.parseEnded(0);
    EXPECT_THAT(takeAllReady(schedule, 2), ElementsAre(1, 2));
    EXPECT_EQ(schedule.next(), std::nullopt);
}

TEST(XAParseScheduleTest, AJobWaitsUntilTheFirstFileOfItsKindHasBeenParsed) {
    XAParseSchedule schedule({5, 7}, {1, 1, 1, 1, 1, 0, 1, 0});
    EXPECT_EQ(schedule.next(), 5u);
    std::future<std::optional<std::size_t>> waiting = std::async(std::launch::async, [&] { return schedule.next(); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    schedule.parseEnded(7); // not the first: its kind is still held back
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    schedule.parseEnded(5);
    EXPECT_EQ(waiting.get(), 7u);
}

TEST(XAParseScheduleTest, FilesOfAKindAreParsedAloneWhileTheyBuildModules) {
    // Kind 0: files 0-5; file 6 of kind 1 goes ahead meanwhile.
    XAParseSchedule schedule({0, 1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0, 1});
    EXPECT_THAT(takeAllReady(schedule, 2), ElementsAre(0, 6));
    EXPECT_TRUE(schedule.isParsedAlone(0));
    EXPECT_TRUE(schedule.isParsedAlone(6));
    schedule.parseEnded(0, true); // Foundation: the next file may import more
    EXPECT_THAT(takeAllReady(schedule, 1), ElementsAre(1));
    EXPECT_TRUE(schedule.isParsedAlone(1));
    schedule.parseEnded(1, false); // built nothing: the modules are there
    // File 1 built nothing, so 2 to 5 are handed out without any of them ending.
    EXPECT_THAT(takeAllReady(schedule, 4), ElementsAre(2, 3, 4, 5));
    EXPECT_FALSE(schedule.isParsedAlone(2));
}

TEST(XAParseScheduleTest, AtMostFourFilesOfAKindAreParsedAlone) {
    XAParseSchedule schedule({0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0});
    // Files 0 to 3 each go out alone and build, which uses up the four.
    for (std::size_t file = 0; file < 4; ++file) {
        EXPECT_EQ(schedule.next(), file);
        schedule.parseEnded(file, true); // every file builds a module of its own
    }
    // With the limit reached, 4 and 5 go out together.
    EXPECT_THAT(takeAllReady(schedule, 2), ElementsAre(4, 5));
}

TEST(XAParseScheduleTest, OneJobTakesTheFilesInOrder) {
    // Kinds by file number: 2 is first of kind 1, 0 is first of kind 0, and 1 follows the end of
    // 0, so one job ending each file sees the given order.
    XAParseSchedule schedule({2, 0, 1}, {0, 0, 1});
    std::vector<std::size_t> taken;
    while (const std::optional<std::size_t> file = schedule.next()) {
        taken.push_back(*file);
        schedule.parseEnded(*file);
    }
    EXPECT_THAT(taken, ElementsAre(2, 0, 1));
}
