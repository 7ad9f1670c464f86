#include "project/XAOutputLocationArguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

constexpr const char *kOwnCache = "/home/u/.cache/tessary/ModuleCaches/Xcode_(null)_Clang_19";

} // namespace

// Every spelling of an argument that chooses where the compiler writes is left out, with the arguments that went with
// it, and the checker's own modules cache comes last when the arguments build modules.
TEST(XAOutputLocationArgumentsTest, ArgumentsThatChooseWhereTheCompilerWritesAreLeftOutInEverySpelling) {
    struct Case {
        Arguments arguments;
        Arguments leftOut;
    };
    const std::vector<Case> cases = {
        {{"-fmodules-cache-path=/z"}, {"-fmodules-cache-path=/z"}},
        {{"-Xclang", "-fmodules-cache-path=/z"}, {"-Xclang -fmodules-cache-path=/z"}},
        {{"-Xclang=-fmodules-cache-path=/z"}, {"-Xclang=-fmodules-cache-path=/z"}},
        {{"-Xclang", "-fmodules-cache-path", "-Xclang", "/z"}, {"-Xclang -fmodules-cache-path -Xclang /z"}},
        {{"-Xclang=-fmodules-cache-path", "-Xclang=/z"}, {"-Xclang=-fmodules-cache-path -Xclang=/z"}},
        {{"-Xpreprocessor", "-MF", "-Xpreprocessor", "/d.d"}, {"-Xpreprocessor -MF -Xpreprocessor /d.d"}},
        {{"-Xarch_arm64", "-MF/d.d"}, {"-Xarch_arm64 -MF/d.d"}},
        {{"-MF", "/d.d"}, {"-MF /d.d"}},
        {{"-MF/d.d"}, {"-MF/d.d"}},
        {{"-MD"}, {"-MD"}},
        {{"-Wp,-MD,/d.d"}, {"-Wp,-MD,/d.d"}},
        {{"--serialize-diagnostics", "/a.dia"}, {"--serialize-diagnostics /a.dia"}},
        {{"-Xclang", "-serialize-diagnostic-file", "-Xclang", "/a.dia"},
         {"-Xclang -serialize-diagnostic-file -Xclang /a.dia"}},
        {{"-fbuild-session-file=/s"}, {"-fbuild-session-file=/s"}},
        {{"-index-store-path", "/i"}, {"-index-store-path /i"}},
        {{"-Xclang", "-emit-pch"}, {"-Xclang -emit-pch"}},
        {{"-fmodule-output=/m.pcm"}, {"-fmodule-output=/m.pcm"}},
        {{"-ftime-trace=/t.json"}, {"-ftime-trace=/t.json"}},
        {{"-save-temps=obj"}, {"-save-temps=obj"}},
        {{"-fcrash-diagnostics-dir=/c"}, {"-fcrash-diagnostics-dir=/c"}},
        {{"-mllvm", "-info-output-file=/x"}, {"-mllvm -info-output-file=/x"}},
        {{"-objcmt-migrate-literals"}, {"-objcmt-migrate-literals"}},
        {{"@/outside/arguments.rsp"}, {"@/outside/arguments.rsp"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        Arguments arguments = {"-x", "objective-c", "-fmodules"};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        arguments.insert(arguments.end(), {"-DKEPT", "-Xclang", "-fno-validate-pch"});
        Arguments leftOut;
        EXPECT_EQ(XAArgumentsWritingOnlyTo(arguments, kOwnCache, &leftOut),
                  (Arguments{"-x", "objective-c", "-fmodules", "-DKEPT", "-Xclang", "-fno-validate-pch",
                             std::string("-fmodules-cache-path=") + kOwnCache}));
        EXPECT_EQ(leftOut, testCase.leftOut);
    }
}

// What writes nothing stays as it is; without modules no cache is named, and the object file of -o stays (a parse
// writes none).
TEST(XAOutputLocationArgumentsTest, OtherArgumentsStayAndACacheIsNamedOnlyForModules) {
    const Arguments arguments = {
        "-x",           "objective-c",       "-c",      "/a/b.m", "-o",      "/a/b.o",  "-include", "/a/Prefix.pch",
        "-include-pch", "/a/Prefix.pch.pch", "-MMacro", "-ObjC",  "-Xclang", "-fblocks"};
    Arguments leftOut;
    EXPECT_EQ(XAArgumentsWritingOnlyTo(arguments, kOwnCache, &leftOut), arguments);
    EXPECT_TRUE(leftOut.empty());
    EXPECT_EQ(XAArgumentsWritingOnlyTo({"-fcxx-modules"}, kOwnCache),
              (Arguments{"-fcxx-modules", std::string("-fmodules-cache-path=") + kOwnCache}));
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
    Arguments leftOut;
    EXPECT_EQ(
        XAXcodebuildArgumentsWithoutOutputLocations(arguments, &leftOut),
        (Arguments{"SDKROOT=macosx", "HEADER_SEARCH_PATHS=/h", "-quiet", "ONLY_ACTIVE_ARCH=YES", "-sdk", "iphoneos"}));
    EXPECT_EQ(leftOut, (Arguments{"SYMROOT=/x", "OBJROOT=/y", "SHARED_PRECOMPS_DIR=/p", "MODULE_CACHE_DIR=/m",
                                  "TARGET_TEMP_DIR=/t", "OBJECT_FILE_DIR_normal=/o", "OBJROOT[arch=*]=/y",
                                  "SCRIPTS_FOLDER_PATH=../..", "-resultBundlePath /r"}));
}
