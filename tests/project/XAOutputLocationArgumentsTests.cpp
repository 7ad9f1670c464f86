/*
 * Tests two argument filters. XAArgumentsBuildingModulesIn appends a module-cache option naming
 * the given folder when the compile arguments turn modules on.
 * XAXcodebuildArgumentsWithoutOutputLocations drops xcodebuild settings and options that name
 * build folders, and reports what it dropped.
 */
#include "project/XAOutputLocationArguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

constexpr const char *kOwnCache = "/home/u/.cache/tessary/ModuleCaches/Xcode_(null)_Clang_19";

} // namespace

// The checker's own modules cache comes last when the arguments build modules, in any spelling, and the arguments stay
// as they are; without modules, or without a cache, nothing is added.
TEST(XAOutputLocationArgumentsTest, TheModulesCacheIsNamedLastOnlyForModules) {
    // The expected option is one argument, flag and path joined by =, appended after everything
    // else.
    const std::string cache = std::string("-fmodules-cache-path=") + kOwnCache;
    const struct {
        Arguments arguments;
        Arguments expected;
    } cases[] = {
        {{"-x", "objective-c", "-fmodules", "-DA"}, {"-x", "objective-c", "-fmodules", "-DA", cache}},
        {{"-fcxx-modules"}, {"-fcxx-modules", cache}},
        {{"-Xclang", "-fmodules"}, {"-Xclang", "-fmodules", cache}},
        {{"-Xclang=-fmodules"}, {"-Xclang=-fmodules", cache}},
        {{"-x", "objective-c", "-c", "/a/b.m", "-o", "/a/b.o", "-include", "/a/Prefix.pch", "-Xclang", "-fblocks"},
         {"-x", "objective-c", "-c", "/a/b.m", "-o", "/a/b.o", "-include", "/a/Prefix.pch", "-Xclang", "-fblocks"}},
        {{"-fno-modules", "-DA"}, {"-fno-modules", "-DA"}},
        {{}, {}},
    };
    // Each case is checked twice: with the cache path, and with an empty one, which must return
    // the arguments unchanged whatever they turn on. A -Xclang that passes on another flag, or
    // -fno-modules, adds nothing.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        EXPECT_EQ(XAArgumentsBuildingModulesIn(testCase.arguments, kOwnCache), testCase.expected);
        EXPECT_EQ(XAArgumentsBuildingModulesIn(testCase.arguments, ""), testCase.arguments);
    }
}

// Extra xcodebuild arguments cannot move the folders a build writes; settings of other kinds and options stay.
TEST(XAOutputLocationArgumentsTest, XcodebuildArgumentsNamingTheBuildsFoldersAreLeftOut) {
    const Arguments arguments = {"SYMROOT=/x",
                                 "OBJROOT=/y",
                                 "SHARED_PRECOMPS_DIR=/p",
                                 "MODULE_CACHE_DIR=/m",
                                 "TARGET_TEMP_DIR=/t",
                                 "OBJECT_FILE_DIR_normal=/o",
                                 "OBJROOT[arch=*]=/y",
                                 "SCRIPTS_FOLDER_PATH=../..",
                                 "-resultBundlePath",
                                 "/r",
                                 "SDKROOT=macosx",
                                 "HEADER_SEARCH_PATHS=/h",
                                 "-quiet",
                                 "ONLY_ACTIVE_ARCH=YES",
                                 "-sdk",
                                 "iphoneos"};
    // Dropped entries keep their order. A setting with an architecture condition is dropped like
    // the plain one. An option with a value, -resultBundlePath /r, is reported as one entry joined
    // by a space, while the kept -sdk iphoneos stays two arguments.
    Arguments leftOut;
    EXPECT_EQ(
        XAXcodebuildArgumentsWithoutOutputLocations(arguments, &leftOut),
        (Arguments{"SDKROOT=macosx", "HEADER_SEARCH_PATHS=/h", "-quiet", "ONLY_ACTIVE_ARCH=YES", "-sdk", "iphoneos"}));
    EXPECT_EQ(leftOut, (Arguments{"SYMROOT=/x", "OBJROOT=/y", "SHARED_PRECOMPS_DIR=/p", "MODULE_CACHE_DIR=/m",
                                  "TARGET_TEMP_DIR=/t", "OBJECT_FILE_DIR_normal=/o", "OBJROOT[arch=*]=/y",
                                  "SCRIPTS_FOLDER_PATH=../..", "-resultBundlePath /r"}));
}
