#include "codemodel/XACompilationInfo.h"

#include "codemodel/XALibclangTestSupport.h"
#include "codemodel/XAModulesCache.h"
#include "codemodel/XAParseOutputRoom.h"
#include "codemodel/XATranslationUnit.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"
#include "core/XATimeBoundTestSupport.h"
#include "project/XAProject.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectModelTestSupport.h"
#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

namespace {

// Shared by most tests as the project the steps belong to; its folder serves as working directory
// when a step has no cd line.
const XAProject kParseProject(kXAParseFixturesDir + "/App.xcodeproj");

// A compile step: the header line, then the command lines.
XABuildStep compileStep(const std::string &source, const std::string &architecture,
                        const std::vector<std::string> &commands) {
    // The source and architecture written into this header line come back later from filePath()
    // and architecture().
    std::vector<std::string> lines = {"CompileC /DD/Objects-normal/" + architecture + "/x.o " + source + " normal " +
                                      architecture + " objective-c com.apple.compilers.llvm.clang.1_0.compiler"};
    for (const std::string &command : commands) {
        // Commands follow the header line with four leading spaces each.
        lines.push_back("    " + command);
    }
    return XABuildStep(lines);
}

// Stands in for the loaded libclang: no builtin headers, no developer directory, source types of the usual kinds.
XAParsingEnvironment plainEnvironment(bool vendorBuild) {
    XAParsingEnvironment environment;
    // vendorBuild changes the result. With false, arm64 compilations count as ignored and
    // -Wno-format-extra-args joins the parse arguments.
    environment.vendorBuild = vendorBuild;
    // Extensions map to fixed numbers: mm and cpp give 7, m and c give 3, and anything else gives
    // 0. A missing extension compares unequal to every literal, so it also gives 0.
    environment.sourceTypeForFileExtension = [](const std::optional<std::string> &extension) {
        if (extension == "mm" || extension == "cpp") {
            return 7;
        }
        return extension == "m" || extension == "c" ? 3 : 0;
    };
    return environment;
}

XAProjectFileCompilationInfo projectFileInfo(const std::vector<std::string> &commands, bool vendorBuild = true,
                                             const std::string &source = "/a/b.m",
                                             const std::optional<Arguments> &pchPaths = std::nullopt,
                                             const std::string &architecture = "x86_64") {
    // No build settings, no extra arguments and no progress handler, so only the commands, the
    // vendor flag, the source, the PCH list and the architecture vary between calls.
    return XAProjectFileCompilationInfo(compileStep(source, architecture, commands), kParseProject, {}, pchPaths,
                                        std::nullopt, nullptr, plainEnvironment(vendorBuild));
}

std::string escaped(const std::string &path) {
    std::string result;
    for (char c : path) {
        if (c == ' ' || c == '\\' || c == '"') {
            result.push_back('\\');
        }
        result.push_back(c);
    }
    return result;
}

} // namespace

TEST(XACompilationInfoTest, ProjectFilesLoseTheirOutputsAndLinkerArguments) {
    const std::string clang = "/Xcode/usr/bin/clang";
    XAProjectFileCompilationInfo vendor = projectFileInfo(
        {"cd /a", clang + " -x objective-c -arch x86_64 -c /a/b.m -o /a/b.o -Xlinker -foo -fsyntax-only"});
    // The build's -c and -o with their values, -Xlinker with its value and -fsyntax-only are gone.
    // Then come the triple derived from -arch x86_64 with no platform setting, the cd folder as
    // working directory, and a fixed tail of diagnostic options.
    EXPECT_EQ(vendor.parsingCompilerArgs(),
              (Arguments{"--no-default-config", "-x", "objective-c", "-arch", "x86_64", "-target",
                         "x86_64-apple-macosx", "-working-directory", "/a", "-Wno-unknown-warning-option", "-Wno-error",
                         "-fretain-comments-from-system-headers", "-fno-spell-checking", "-ferror-limit=19"}));

    // In the library that is no vendor build, both copies of -fapplication-extension and
    // -ivfsoverlay with its value also go, and -Wno-format-extra-args is added.
    XAProjectFileCompilationInfo other =
        projectFileInfo({"cd /a", clang + " -fapplication-extension -x objective-c -arch x86_64 -ivfsoverlay /a/o.yaml "
                                          "-c /a/b.m -o /a/b.o -Xlinker -foo -fsyntax-only -fapplication-extension"},
                        false);
    EXPECT_EQ(
        other.parsingCompilerArgs(),
        (Arguments{"--no-default-config", "-x", "objective-c", "-arch", "x86_64", "-target", "x86_64-apple-macosx",
                   "-working-directory", "/a", "-Wno-format-extra-args", "-Wno-unknown-warning-option", "-Wno-error",
                   "-fretain-comments-from-system-headers", "-fno-spell-checking", "-ferror-limit=19"}));

    // A general compilation keeps its source, output and syntax-only arguments.
    XACompilationInfo general(compileStep("/a/b.m", "x86_64",
                                          {"cd /a", clang + " -x objective-c -c /a/b.m -o /a/b.o -Xlinker -foo "
                                                            "-fsyntax-only"}),
                              kParseProject, {}, std::nullopt, Arguments{"-DEXTRA", "-Wall"}, nullptr,
                              plainEnvironment(true));
    // The general compilation keeps the source and output words, and the configuration's extras
    // follow after the fixed tail.
    EXPECT_EQ(general.parsingCompilerArgs(),
              (Arguments{"--no-default-config", "-x", "objective-c", "-c", "/a/b.m", "-o", "/a/b.o", "-fsyntax-only",
                         "-target", "x86_64-apple-macosx", "-working-directory", "/a", "-Wno-unknown-warning-option",
                         "-Wno-error", "-fretain-comments-from-system-headers", "-fno-spell-checking",
                         "-ferror-limit=19", "-DEXTRA", "-Wall"}));
    // Options removed alone are compared by whole word. Options in the value set take the
    // following word with them.
    EXPECT_EQ(general.singleCompilerArgsToRemove(), std::set<std::string>{});
    EXPECT_EQ(vendor.singleCompilerArgsToRemove(), (std::set<std::string>{"-emit-ast", "-fsyntax-only"}));
    EXPECT_EQ(other.valueCompilerArgsToRemove(),
              (std::set<std::string>{"-xanalyzer", "-Xanalyzer", "-xlinker", "-Xlinker", "-fmodule-implementation-of",
                                     "-ivfsoverlay", "-c", "-o", "--serialize-diagnostics"}));
}

// The project's flags (OTHER_CFLAGS) and the configuration's extra arguments cannot move where a parse writes: its
// modules are built in the checker's own cache, which the arguments name last, and nowhere else.
TEST(XACompilationInfoTest, AParseBuildsItsModulesOnlyInTheCheckersCache) {
    const std::string clang = "/Xcode/usr/bin/clang";
    const std::string own = XAModulesCachePath();
    // The build line names the checker's cache first and then outside caches in every spelling the
    // parse must catch: after -Xclang, plainly, and joined as -Xclang=. It also names a dependency
    // file through a joined -MF.
    const std::string line = clang + " -x objective-c -arch x86_64 -fmodules -fmodules-cache-path=" + own +
                             " -Xclang -fmodules-cache-path=/outside/b -fmodules-cache-path=/outside/a"
                             " -Xclang=-fmodules-cache-path=/outside/c -MF/outside/d.d -c /a/b.m -o /a/b.o";
    // The extras try the same through -Xclang and a build session file beside a harmless
    // definition.
    const Arguments extra = {"-Xclang", "-fmodules-cache-path=/outside/z", "-fbuild-session-file=/outside/s",
                             "-DEXTRA"};
    for (const bool projectFile : {true, false}) {
        SCOPED_TRACE(projectFile ? "project file" : "general compilation");
        const XABuildStep step = compileStep("/a/b.m", "x86_64", {"cd /a", line});
        // A project file and a general compilation must give the same guarantees, so both are
        // built from the same step and extras.
        const Arguments arguments = projectFile ? XAProjectFileCompilationInfo(step, kParseProject, {}, std::nullopt,
                                                                               extra, nullptr, plainEnvironment(true))
                                                      .parsingCompilerArgs()
                                                : XACompilationInfo(step, kParseProject, {}, std::nullopt, extra,
                                                                    nullptr, plainEnvironment(true))
                                                      .parsingCompilerArgs();
        for (const std::string &argument : arguments) {
            EXPECT_EQ(argument.find("/outside"), std::string::npos) << testing::PrintToString(arguments);
        }
        ASSERT_FALSE(arguments.empty());
        // The own cache closes the list whatever the build line or extras held before it.
        EXPECT_EQ(arguments.back(), "-fmodules-cache-path=" + own);
        // The harmless extra survives exactly once, so extras are neither lost nor added twice
        // during filtering.
        EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-DEXTRA"), 1);
        // Among all spellings, XAModulesCacheFolders finds only the checker's cache.
        EXPECT_EQ(XAModulesCacheFolders(arguments), Arguments{own});
    }
}

// The options a parse leaves out are kept with the info that left them out, for the build to name once: the whole line
// is judged, so the compilation's own outputs beside its -o file go without a word, and so does the build's own
// modules cache, the one the build was given or else the one its settings name.
TEST(XACompilationInfoTest, TheOptionsLeftOutOfTheParseAreKeptWithTheInfo) {
    // Besides the cache, the line has dependency outputs (-MMD, -MT, -MF), an analyzer option
    // passed through -Xclang pairs, -H, and serialized diagnostics beside the object file.
    const std::string line = "/Xcode/usr/bin/clang -x objective-c -fmodules -fmodules-cache-path=/DD/ModuleCache -MMD"
                             " -MT dependencies -MF /DD/Objects/b.d -Xclang -analyzer-checker -Xclang x -H"
                             " --serialize-diagnostics /DD/Objects/b.dia -c /a/b.m -o /DD/Objects/b.o";
    const XABuildStep step = compileStep("/a/b.m", "x86_64", {"cd /a", line});
    // The left-out list records each -Xclang pair joined into one entry, and -H alone. The
    // dependency and diagnostics outputs are not named.
    const Arguments named = {"-Xclang -analyzer-checker -Xclang x", "-H"};
    const struct {
        const char *what;
        XASharedBuildSettings settings;
        Arguments leftOut;
    } cases[] = {
        {"the cache the build was given", XASharedBuildSettings().withBuildModulesCache("/DD/ModuleCache"), named},
        {"the cache the settings name", XASharedBuildSettings({{"MODULE_CACHE_DIR", "/DD/ModuleCache"}}), named},
        {"another cache",
         XASharedBuildSettings({{"MODULE_CACHE_DIR", "/DD/Other"}}),
         {"-fmodules-cache-path=/DD/ModuleCache", "-Xclang -analyzer-checker -Xclang x", "-H"}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const XAProjectFileCompilationInfo file(step, kParseProject, testCase.settings, std::nullopt, std::nullopt,
                                                nullptr, plainEnvironment(true));
        // Both kinds of info keep the same left-out list for the same step and settings.
        EXPECT_EQ(file.leftOutCompilerArgs(), testCase.leftOut);
        const XACompilationInfo general(step, kParseProject, testCase.settings, std::nullopt, std::nullopt, nullptr,
                                        plainEnvironment(true));
        EXPECT_EQ(general.leftOutCompilerArgs(), testCase.leftOut);
        // Whatever was listed, no parse argument may still point into the build's /DD/ folder.
        for (const std::string &argument : file.parsingCompilerArgs()) {
            EXPECT_EQ(argument.find("/DD/"), std::string::npos) << testing::PrintToString(file.parsingCompilerArgs());
        }
    }
}

TEST(XACompilationInfoTest, FilteringComparesWholeArgumentsAndDropsValues) {
    // The -v value pair loses both words. -v=joined survives because only whole words compare
    // equal. -s goes, and the trailing -v with nothing after it is dropped alone.
    EXPECT_EQ(XACompilationInfo::compilerArgumentsFromArguments({"-a", "-v", "value", "-v=joined", "-s", "-v"}, {"-s"},
                                                                {"-v"}),
              (Arguments{"-a", "-v=joined"}));
    // An empty argument list stays empty whatever the filters.
    EXPECT_TRUE(XACompilationInfo::compilerArgumentsFromArguments({}, {"-s"}, {"-v"}).empty());
}

TEST(XACompilationInfoTest, TheLaterOfTheARCOptionsWins) {
    // The last ARC option on the line decides. A line with neither option gives false.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"-fobjc-arc", true},
        {"-fobjc-arc -fno-objc-arc", false},
        {"-fno-objc-arc -fobjc-arc", true},
        {"-fobjc-arc -fno-objc-arc -fobjc-arc", true},
        {"-fno-objc-arc", false},
        {"-x objective-c", false},
    };
    for (const auto &[options, arc] : cases) {
        EXPECT_EQ(projectFileInfo({"cd /a", "clang " + options}).isUsingARC(), arc) << options;
    }
    // A step with no compiler line at all also counts as not using ARC.
    EXPECT_FALSE(projectFileInfo({"cd /a"}).isUsingARC());
}

TEST(XACompilationInfoTest, CommandLinesGiveTheEnvironmentAndTheCompiler) {
    // Quotes are stripped from the cd and export values. setenv takes its value after a space, and
    // a later PATH replaces an earlier one. An empty value is kept. An unclosed quote, a missing
    // equals sign, an empty name, setenv without a value and a misspelled export are all ignored.
    XAProjectFileCompilationInfo info = projectFileInfo({
        "cd \"/Users/me/My App\"",
        "export GREETING=\"two words\"",
        "setenv LANG en_US.UTF-8",
        "export PATH=/usr/bin",
        "export PATH=\"/opt/bin:/usr/bin\"",
        "export EMPTY=",
        "export QUOTE=\"",
        "export NOEQUALS",
        "export =nameless",
        "setenv ONLYNAME",
        "exporting X=1",
        "/usr/bin/clang -x c -DFIRST",
        "/usr/bin/gcc -x c -DSECOND",
        "/bin/echo done",
    });
    EXPECT_EQ(info.workingDirectory(), "/Users/me/My App");
    EXPECT_EQ(info.environmentVariables(),
              (std::map<std::string, std::string>{
                  {"GREETING", "two words"}, {"LANG", "en_US.UTF-8"}, {"PATH", "/opt/bin:/usr/bin"}, {"EMPTY", ""}}));
    // The last compiler line counts.
    EXPECT_EQ(info.compilerPath(), "/usr/bin/gcc");
    // The original arguments are the words after the compiler path of the last compiler line,
    // unfiltered.
    EXPECT_EQ(info.originalCompilerArgs(), (Arguments{"-x", "c", "-DSECOND"}));
}

TEST(XACompilationInfoTest, ClangPlusPlusIsNoCompilerLine) {
    // clang++ is not taken as a compiler, so the step has no compiler line.
    XACompilationInfo info(compileStep("/a/b.mm", "arm64", {"cd /a", "/usr/bin/clang++ -x objective-c++ -DX"}),
                           kParseProject, {{"PLATFORM_NAME", "iphoneos"}}, std::nullopt, Arguments{"-DEXTRA"}, nullptr,
                           plainEnvironment(true));
    EXPECT_EQ(info.compilerPath(), std::nullopt);
    EXPECT_EQ(info.originalCompilerArgs(), std::nullopt);
    // With no compiler line the parse arguments come from defaults alone: the triple from arm64
    // and PLATFORM_NAME iphoneos, the cd folder, the fixed tail and the extras.
    EXPECT_EQ(info.parsingCompilerArgs(),
              (Arguments{"--no-default-config", "-target", "arm64-apple-ios", "-working-directory", "/a",
                         "-Wno-unknown-warning-option", "-Wno-error", "-fretain-comments-from-system-headers",
                         "-fno-spell-checking", "-ferror-limit=19", "-DEXTRA"}));

    const std::vector<std::pair<std::string, bool>> names = {
        {"clang", true},
        {"/Xcode/usr/bin/clang", true},
        {"gcc", true},
        {"cc", true},
        {"g++", true},
        {"c++", true},
        {"/x/llvm-gcc-4.2", true},
        {"i686-apple-darwin11-llvm-g++-4.2", true},
        {"llvm-cpp", true},
        {"clang++", false},
        {"clang-19", false},
        {"", false},
        {"/bin/echo", false},
    };
    // Names with or without a path, and prefixed or versioned gcc names, count as compilers.
    // clang++, a versioned clang, an empty name and unrelated tools do not.
    for (const auto &[name, compiler] : names) {
        EXPECT_EQ(XACompilationInfo::isCompilerExecutable(name), compiler) << name;
    }
}

TEST(XACompilationInfoTest, WithoutAChangeOfDirectoryTheProjectFolderStandsIn) {
    XAProgressRecorder recorder;
    // Without a cd line, the relative source is resolved against the project folder, which also
    // serves as working directory, and a warning reaches the handler.
    XAProjectFileCompilationInfo info(compileStep("App/AppDelegate.m", "arm64", {"clang -x objective-c"}),
                                      kParseProject, {}, std::nullopt, std::nullopt, recorder.handler(),
                                      plainEnvironment(true));
    EXPECT_EQ(info.filePath(), kXAParseFixturesDir + "/App/AppDelegate.m");
    EXPECT_EQ(info.workingDirectory(), kXAParseFixturesDir);
    EXPECT_EQ(recorder.texts(XAProgressMessageKindWarning),
              std::vector<std::string>{"Warning: could not determine compiler working directory for file (using "
                                       "project root path as fallback): " +
                                       kXAParseFixturesDir + "/App/AppDelegate.m"});
    EXPECT_EQ(info.file(), nullptr);
    EXPECT_EQ(info.architecture(), "arm64");
}

TEST(XACompilationInfoTest, ArmIsIgnoredOnlyByLibrariesThatAreNoVendorBuild) {
    // Only an environment that is no vendor build ignores arm64.
    EXPECT_TRUE(XACompilationInfo::ignoredArchitectures(true).empty());
    EXPECT_EQ(XACompilationInfo::ignoredArchitectures(false), Arguments{"arm64"});
    // The compilation is ignored only when both hold: the build is no vendor build and the
    // architecture is arm64.
    EXPECT_TRUE(projectFileInfo({"cd /a", "clang"}, false, "/a/b.m", std::nullopt, "arm64")
                    .isCompilationForIgnoredArchitecture());
    EXPECT_FALSE(projectFileInfo({"cd /a", "clang"}, true, "/a/b.m", std::nullopt, "arm64")
                     .isCompilationForIgnoredArchitecture());
    EXPECT_FALSE(projectFileInfo({"cd /a", "clang"}, false, "/a/b.m", std::nullopt, "x86_64")
                     .isCompilationForIgnoredArchitecture());
    // Our own library counts as a vendor build, so no architecture disappears.
    ASSERT_TRUE(XALoadStagedLibclang());
    // Without an argument the loaded library's own environment decides.
    EXPECT_TRUE(XACompilationInfo::ignoredArchitectures().empty());
}

TEST(XACompilationInfoTest, PrecompiledHeaderOfACompilation) {
    // The PCH list holds two entries. The one chosen is the -include header with .pch appended,
    // not the first entry.
    XAProjectFileCompilationInfo info =
        projectFileInfo({"cd /P", "clang -x objective-c -include /P/App-Prefix.pch -c /P/a.m"}, true, "/P/a.m",
                        Arguments{"/P/Other.pch.pch", "/P/App-Prefix.pch.pch"});
    EXPECT_EQ(info.pchPath(), "/P/App-Prefix.pch.pch");
    // A file with the prefix header's name and a header extension counts, and so does any .pch.
    // App.h has another name, and App-Prefix.m is no header.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/elsewhere/App-Prefix.h", true},
        {"/x/App-Prefix.hpp", true},
        {"/x/Other.pch", true},
        {"/x/App.h", false},
        {"/x/App-Prefix.m", false},
        {"", false},
    };
    for (const auto &[path, isPCH] : cases) {
        EXPECT_EQ(info.pathIsPCHFilePath(path), isPCH) << path;
    }
    XAProjectFileCompilationInfo withoutPCH = projectFileInfo({"cd /P", "clang -x objective-c -c /P/a.m"});
    EXPECT_EQ(withoutPCH.pchPath(), std::nullopt);
    // Without a prefix header only the .pch extension still counts.
    EXPECT_FALSE(withoutPCH.pathIsPCHFilePath("/x/App-Prefix.h"));
    EXPECT_TRUE(withoutPCH.pathIsPCHFilePath("/x/App-Prefix.pch"));
}

TEST(XACompilationInfoTest, LanguageAndCPlusPlusMode) {
    struct Case {
        std::string source;
        std::string compilerLine;
        std::optional<std::string> language;
        bool cppMode;
        bool libCpp;
    };
    // An explicit -x sets the language even against the extension, and a bare -x at the end gives
    // none. A .mm source or g++ means C++ mode unless -x c says otherwise. Only -stdlib=libc++
    // sets usesLibCpp.
    const std::vector<Case> cases = {
        {"/a/b.m", "clang -x objective-c++ -stdlib=libc++", "objective-c++", true, true},
        {"/a/b.mm", "clang -x c", "c", false, false},
        {"/a/b.mm", "clang -stdlib=libstdc++", std::nullopt, true, false},
        {"/a/b.m", "clang", std::nullopt, false, false},
        {"/a/b.c", "/usr/bin/g++", std::nullopt, true, false},
        {"/a/Makefile", "clang", std::nullopt, false, false},
        {"/a/b.m", "clang -x", std::nullopt, false, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.source + " " + testCase.compilerLine);
        XAProjectFileCompilationInfo info = projectFileInfo({"cd /a", testCase.compilerLine}, true, testCase.source);
        EXPECT_EQ(info.languageCompilerArgument(), testCase.language);
        EXPECT_EQ(info.isCompilingInCPPMode(), testCase.cppMode);
        EXPECT_EQ(info.usesLibCpp(), testCase.libCpp);
    }
    // Known -x values lose their -header suffix and get capitalised names. Unknown and empty
    // values pass through unchanged, and a missing value stays missing.
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> languages = {
        {"c", "C"},
        {"c-header", "C"},
        {"c++-header", "C++"},
        {"objective-c++-header", "Objective-C++"},
        {"objective-c-header", "Objective-C"},
        {"assembler", "assembler"},
        {"", ""},
        {std::nullopt, std::nullopt},
    };
    for (const auto &[value, language] : languages) {
        EXPECT_EQ(XACompilationInfo::humanReadableLanguageFromClangLanguageArg(value), language)
            << value.value_or("(none)");
    }
}

TEST(XACompilationInfoTest, PrecompiledHeaderStepsNeedAnOutputPath) {
    const XABuildStep step({"ProcessPCH /P/App-Prefix.pch.pch /P/App-Prefix.pch normal x86_64 objective-c x",
                            "    cd /P",
                            "    clang -x objective-c-header -arch x86_64 -fobjc-arc -c /P/App-Prefix.pch -o "
                            "/P/App-Prefix.pch.pch"});
    auto info = XAPCHCompilationInfo::compilationInfoWithBuildStep(step, kParseProject, {}, std::nullopt, nullptr,
                                                                   plainEnvironment(true));
    ASSERT_NE(info, nullptr);
    // The output path is the value after -o.
    EXPECT_EQ(info->outputPath(), "/P/App-Prefix.pch.pch");
    // The description joins the ARC state, the readable language and the architecture. The C
    // header's line has no -arch and no -fobjc-arc, so it reads Non-ARC with no architecture.
    EXPECT_EQ(info->pchTypeDescription(), "ARC, Objective-C, x86_64");
    // The header is named by the arguments: its "-c" stays, unlike a project file's.
    EXPECT_NE(std::find(info->parsingCompilerArgs().begin(), info->parsingCompilerArgs().end(), "/P/App-Prefix.pch"),
              info->parsingCompilerArgs().end());

    const XABuildStep cHeader({"ProcessPCH /P/C.pch.pch /P/C.pch normal x86_64 c x", "    cd /P",
                               "    clang -x c-header -c /P/C.pch -o /P/C.pch.pch"});
    EXPECT_EQ(XAPCHCompilationInfo::compilationInfoWithBuildStep(cHeader, kParseProject, {}, std::nullopt, nullptr,
                                                                 plainEnvironment(true))
                  ->pchTypeDescription(),
              "Non-ARC, C");

    XAProgressRecorder recorder;
    // The -o at the end has no value, so no info comes back. The error lists the arguments with
    // the quoted path still quoted.
    const XABuildStep withoutOutput({"ProcessPCH /P/App-Prefix.pch.pch /P/App-Prefix.pch normal x86_64 c x",
                                     "    cd /P", "    clang -x c-header \"/P/My Prefix.pch\" -o"});
    EXPECT_EQ(XAPCHCompilationInfo::compilationInfoWithBuildStep(withoutOutput, kParseProject, {}, std::nullopt,
                                                                 recorder.handler(), plainEnvironment(true)),
              nullptr);
    EXPECT_EQ(recorder.texts(XAProgressMessageKindError),
              std::vector<std::string>{"Error handling precompiled header: cannot find value for output (-o) "
                                       "argument. Arguments: (-x, c-header, \"/P/My Prefix.pch\", -o)"});
}

TEST(XACompilationInfoTest, FindsTheProjectsFileReference) {
    // The project file is read first so that the info can find the source's file reference.
    XAProject project(XATestFixturePath("projects/iOSApp/iOSApp.xcodeproj"));
    ASSERT_TRUE(project.readPbxproj(nullptr));
    XAProjectFileCompilationInfo info(compileStep("iOSApp/AppDelegate.m", "arm64", {"cd /a", "clang -x objective-c"}),
                                      project, {}, std::nullopt, std::nullopt, nullptr, plainEnvironment(true));
    ASSERT_NE(info.file(), nullptr);
    // The file reference found has the same path on disk as the info's own file path.
    EXPECT_EQ(info.file()->pathOnDisk(), info.filePath());
    EXPECT_NE(info.debugDescription().find("XAProjectFileCompilationInfo"), std::string::npos);
    EXPECT_NE(info.debugDescription().find(info.filePath()), std::string::npos);
}

// A compile step as Xcode logs it for an arm64 iOS file with ARC, a prefix header, a relative header search path and
// a preprocessor definition, together with what only a real build on a Mac has: the SDK inside Xcode, header maps,
// index and dependency outputs, a response file. The file parses without errors once the arguments are prepared.
TEST(XACompilationInfoTest, ATypicalCompileStepParsesWithoutErrors) {
    ASSERT_TRUE(XALoadStagedLibclang());
    const std::string root = kXAParseFixturesDir;
    const std::string clang = "/Applications/Xcode.app/Contents/Developer/Toolchains/XcodeDefault.xctoolchain/usr/"
                              "bin/clang";
    const std::string sdk = "/Applications/Xcode.app/Contents/Developer/Platforms/iPhoneOS.platform/Developer/SDKs/"
                            "iPhoneOS14.0.sdk";
    const std::string derived = "/Users/me/Library/Developer/Xcode/DerivedData/App-abc/Build/Intermediates.noindex/"
                                "App.build/Debug-iphoneos/App.build";
    // The fixture root goes through escaped() in both the -include and -c values, so it stays one
    // word when the line is split.
    const std::string common =
        " -fmessage-length=0 -fdiagnostics-show-note-include-stack -fmacro-backtrace-limit=0 -std=gnu11 -fobjc-arc "
        "-fobjc-weak -fmodules -gmodules -fmodules-cache-path=/Users/me/Library/Developer/Xcode/DerivedData/"
        "ModuleCache.noindex -fmodules-prune-interval=86400 -fmodules-prune-after=345600 -Wnon-modular-include-in-"
        "framework-module -Werror=non-modular-include-in-framework-module -Wno-trigraphs -fpascal-strings -O0 "
        "-fno-common -Werror=return-type -Wunreachable-code -Werror=deprecated-objc-isa-usage -Werror=objc-root-class "
        "-Wimplicit-retain-self -Wshorten-64-to-32 -DDEBUG=1 -DAPP_FLAVOR=2 -DOBJC_OLD_DISPATCH_PROTOTYPES=0 "
        "-isysroot " +
        sdk +
        " -fstrict-aliasing -g -fobjc-abi-version=2 -fobjc-legacy-dispatch -fembed-bitcode-marker "
        "-index-store-path /Users/me/Library/Developer/Xcode/DerivedData/App-abc/Index/DataStore -iquote " +
        derived + "/App-generated-files.hmap -I" + derived + "/App-own-target-headers.hmap -I" + derived +
        "/App-all-target-headers.hmap -iquote " + derived + "/App-project-headers.hmap -I" + derived +
        "/DerivedSources/arm64 -IApp/Include -include " + escaped(root) +
        "/App/App-Prefix.pch -MMD -MT dependencies "
        "-MF " +
        derived + "/Objects-normal/arm64/AppDelegate.d --serialize-diagnostics " + derived +
        "/Objects-normal/arm64/AppDelegate.dia @" + derived + "/Objects-normal/arm64/7187-common-args.resp -c " +
        escaped(root) + "/App/AppDelegate.m -o " + derived + "/Objects-normal/arm64/AppDelegate.o";
    struct Case {
        const char *name;
        std::string targetArguments;
        std::string expectedTriple;
    };
    // Both spellings of the target lead to a full triple with a three-part version: 12.0 from
    // -target, and 11.0 from the deployment option together with -arch.
    const std::vector<Case> cases = {
        {"with a target triple", " -target arm64-apple-ios12.0", "arm64-apple-ios12.0.0"},
        {"with -arch and a deployment option", " -arch arm64 -miphoneos-version-min=11.0", "arm64-apple-ios11.0.0"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const XABuildStep step({"CompileC " + derived +
                                    "/Objects-normal/arm64/AppDelegate.o App/AppDelegate.m normal arm64 objective-c "
                                    "com.apple.compilers.llvm.clang.1_0.compiler (in target 'App' from project 'App')",
                                "    cd " + escaped(root), "    export LANG=en_US.US-ASCII",
                                "    " + clang + " -x objective-c" + testCase.targetArguments + common});
        XAProjectFileCompilationInfo info(step, kParseProject, {{"PLATFORM_NAME", "iphoneos"}}, std::nullopt,
                                          std::nullopt, nullptr, XATestParsingEnvironment());
        ASSERT_EQ(info.filePath(), root + "/App/AppDelegate.m");
        EXPECT_TRUE(info.isUsingARC());

        XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
        XAError error;
        XATranslationUnitOwner unit(
            XAParseTranslationUnit(index.get(), info.filePath(), info.parsingCompilerArgs(), 0, &error));
        ASSERT_NE(unit, nullptr) << error.message;
        const std::vector<std::string> diagnostics = XAFormattedDiagnosticsWithChildren(unit.get());
        std::string arguments;
        for (const std::string &argument : info.parsingCompilerArgs()) {
            arguments += " " + argument;
        }
        // Errors are counted apart from all diagnostics so that a failure also shows the full
        // argument list behind it.
        EXPECT_EQ(XANumberOfErrorDiagnostics(unit.get()), 0u)
            << testing::PrintToString(diagnostics) << "\nwith" << arguments;
        EXPECT_TRUE(diagnostics.empty()) << testing::PrintToString(diagnostics);

        const XALibclangFunctions &clangFunctions = XALibclang::fn();
        // The triple is read back from the parsed unit, so it shows what the prepared arguments
        // made of the target options.
        CXTargetInfo target = clangFunctions.clang_getTranslationUnitTargetInfo(unit.get());
        EXPECT_EQ(XAStringFromCXString(clangFunctions.clang_TargetInfo_getTriple(target)), testCase.expectedTriple);
        // The target info from clang_getTranslationUnitTargetInfo is released once its triple has
        // been read.
        clangFunctions.clang_TargetInfo_dispose(target);
    }
}

// A module whose header includes a header found through the search paths holds what the search paths found, so two
// projects that share the modules cache must not share that module.
TEST(XACompilationInfoTest, ModulesBuiltWithOtherSearchPathsAreNotReadFromASharedCache) {
    ASSERT_TRUE(XALoadStagedLibclang());
    XAScratchFolder scratch;
    // Wrapper.h includes Inner.h through the search paths, so the built module holds whichever
    // Inner.h was found.
    scratch.write("M/module.modulemap", "module Wrapper { header \"Wrapper.h\" export * }\n");
    scratch.write("M/Wrapper.h", "#include <Inner.h>\n");
    XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
    // Both projects share one index and name the same cache folder on their build lines. Only
    // their -I folder differs, and each Inner.h declares a different function. If B read A's
    // Wrapper module, onlyInB would be undeclared and B would get diagnostics.
    for (const std::string project : {"A", "B"}) {
        scratch.write(project + "/Inner.h", "int onlyIn" + project + "(void);\n");
        const std::string source =
            scratch.write(project + ".m", "@import Wrapper;\nint use(void) { return onlyIn" + project + "(); }\n");
        const XAProjectFileCompilationInfo info = projectFileInfo(
            {"cd " + scratch.path(), "/usr/bin/clang -x objective-c -fmodules -fmodules-cache-path=" + scratch.path() +
                                         "/ModuleCache -IM -I" + project + " -c " + source + " -o x.o"},
            true, source);
        XAError error;
        XATranslationUnitOwner unit(XAParseTranslationUnit(index.get(), source, info.parsingCompilerArgs(),
                                                           CXTranslationUnit_DetailedPreprocessingRecord, &error));
        ASSERT_TRUE(unit) << error.message;
        EXPECT_EQ(XAFormattedDiagnostics(unit.get()), std::vector<std::string>{}) << project;
    }
}

TEST(XACompilationInfoTest, AFileWithThousandsOfUnknownNamesIsParsedQuicklyWithBoundedErrors) {
    ASSERT_TRUE(XALoadStagedLibclang());
    XAScratchFolder scratch;
    // Each of the 5000 assignments uses an undeclared name close to the declared one, so every
    // line invites typo correction.
    std::string text = "int measure;\nvoid f(void) {\n";
    for (int index = 0; index < 5000; ++index) {
        text += "    measur" + std::to_string(index) + " = measur;\n";
    }
    const std::string source = scratch.write("Unknown.c", text + "}\n");
    // A build line that asks for typo correction and for every error.
    const XAProjectFileCompilationInfo info = projectFileInfo(
        {"cd " + scratch.path(), "/usr/bin/clang -x c -fspell-checking -ferror-limit=0 -c " + source + " -o x.o"}, true,
        source);
    ASSERT_TRUE(info.parsingCompilerArgs().size() >= 2);
    // The parse arguments end with these two options, after whatever the build line carried.
    EXPECT_EQ(Arguments(info.parsingCompilerArgs().end() - 2, info.parsingCompilerArgs().end()),
              (Arguments{"-fno-spell-checking", "-ferror-limit=19"}));

    XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
    XAError error;
    const auto start = std::chrono::steady_clock::now();
    XATranslationUnitOwner unit(XAParseTranslationUnit(index.get(), source, info.parsingCompilerArgs(),
                                                       CXTranslationUnit_DetailedPreprocessingRecord, &error));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    ASSERT_TRUE(unit) << error.message;
    const std::vector<std::string> diagnostics = XAFormattedDiagnostics(unit.get());
    EXPECT_EQ(diagnostics.size(), 20u) << "19 errors and the compiler's note that it stopped";
    for (const std::string &diagnostic : diagnostics) {
        // No message suggests a name, so typo correction stayed off.
        EXPECT_EQ(diagnostic.find("did you mean"), std::string::npos) << diagnostic;
    }
    // The five seconds are passed through XATimeBound before the comparison.
    EXPECT_LT(seconds, XATimeBound(5.0));
}
