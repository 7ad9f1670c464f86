/*
 * Tests how compiler arguments are turned into arguments for a libclang parse. The first tests
 * cover the pure steps: splitting response-file text, expanding `@file` arguments, finding or
 * deriving a target triple, and naming an SDK folder for a triple. The later tests cover
 * XAArgumentsAdaptedForLoadedClang and XACompilerOptionsRejected. They check which options are
 * dropped, which are replaced, which are tried against an acceptance function, and which additions
 * are appended. Most of them pass an XAParsingArgumentsContext whose fields steer each step. A few
 * tests load the staged libclang and parse for real, so their answers come from the library
 * itself.
 */
#include "project/XACompilerOptionAllowList.h"
#include "project/XAParsingArguments.h"

#include "codemodel/XACodeSnippetSupport.h"
#include "codemodel/XACompilerArgumentTrial.h"
#include "codemodel/XALibclangTestSupport.h"
#include "codemodel/XATranslationUnit.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

using Arguments = std::vector<std::string>;

namespace {

// An SDK path that the cases below treat as absent, so the adaptation has to replace it or keep it
// as it is.
const std::string kMissingSDK =
    "/Applications/Xcode.app/Contents/Developer/Platforms/iPhoneOS.platform/Developer/SDKs/iPhoneOS14.0.sdk";
// The path XASDKStandInPathForTriple builds for an iOS device triple under the staged developer
// folder, following the pattern checked in SDKStandInFollowsTheTriplesPlatform.
const std::string kIPhoneOSStandIn = kXAStagedDeveloperDir + "/Platforms/iPhoneOS.platform/Developer/SDKs/iPhoneOS.sdk";

// Only the working directory is set; every other field keeps its default, so no triple, SDK or
// resource folder comes from settings.
XAParsingArgumentsContext contextIn(const std::string &workingDirectory) {
    XAParsingArgumentsContext context;
    context.workingDirectory = workingDirectory;
    return context;
}

// The adapted arguments after the first, which always keeps libclang from reading configuration files.
Arguments adaptedAfterConfigFileGuard(const Arguments &arguments, const XAParsingArgumentsContext &context,
                                      Arguments *rejected = nullptr) {
    // Every adapted line is expected to begin with the guard, whatever the input, so each test
    // strips it here and compares only the rest.
    Arguments adapted = XAArgumentsAdaptedForLoadedClang(arguments, context, rejected);
    // The check comes before the erase, so a missing guard is reported as a failure instead of
    // silently removing a real argument; the whole vector is returned so the caller's comparison
    // still shows it.
    if (adapted.empty() || adapted.front() != "--no-default-config") {
        ADD_FAILURE() << "not first: --no-default-config";
        return adapted;
    }
    adapted.erase(adapted.begin());
    return adapted;
}

} // namespace

// Quoting follows the shell-like rules of GNU response files: single and double quotes group text,
// a backslash escapes the next character, and any whitespace, including CR and LF, separates
// arguments.
TEST(XAParsingArgumentsTest, ResponseFilesAreTokenisedAsGNUToolsDo) {
    // Traced cases: `""` makes one empty argument because quotes start a token even with no
    // characters; an unterminated quote keeps the rest of the text; a lone trailing backslash
    // stays literal; whitespace alone yields no arguments.
    const std::vector<std::pair<std::string, Arguments>> cases = {
        {"-DA=1 -I\"/path with space\"\n-fobjc-arc\r\n", {"-DA=1", "-I/path with space", "-fobjc-arc"}},
        {"'single quoted' back\\ slash \"esc\\\"aped\" -DX=\"a b\"c",
         {"single quoted", "back slash", "esc\"aped", "-DX=a bc"}},
        {"\"\" \t", {""}},
        {"\"unterminated quote", {"unterminated quote"}},
        {"trailing\\", {"trailing\\"}},
        {" \n\t ", {}},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(XAResponseFileArguments(text), expected) << text;
    }
}

// Relative `@` names resolve against the given folder; nested files expand in place; missing
// files, relative or absolute, vanish; a bare `@` names no file and passes through unchanged.
TEST(XAParsingArgumentsTest, ExistingResponseFilesAreExpandedAndMissingOnesDropped) {
    XAScratchFolder folder;
    folder.write("args.resp", "-DFROM_FILE @nested.resp");
    folder.write("nested.resp", "-DNESTED");
    folder.write("loop.resp", "@loop.resp -DLOOP");
    EXPECT_EQ(XAExpandResponseFiles({"-x", "@args.resp", "@missing.resp", "@/nonexistent/abs.resp", "@", "-c"},
                                    folder.path()),
              (Arguments{"-x", "-DFROM_FILE", "-DNESTED", "@", "-c"}));
    // A file that names itself ends after a fixed nesting depth.
    EXPECT_EQ(XAExpandResponseFiles({"@" + (folder / "loop.resp")}, folder.path()), Arguments(16, "-DLOOP"));
}

// The cases rank the sources. An explicit `-arch` with a `-m…-version-min` option beats both the
// step's architecture and the build settings, but the version from the option is not put into the
// triple. Settings give the platform, and their deployment target is appended. The platform can
// also come from SDKROOT or from the SDK folder named by `-isysroot`.
TEST(XAParsingArgumentsTest, TripleComesFromTheArgumentsElseTheStepElseTheSettings) {
    struct Case {
        const char *name;
        Arguments arguments;
        std::optional<std::string> architecture;
        XABuildSettings settings;
        std::string expected;
    };
    // Examples: `-arch arm64 -miphoneos-version-min=11.0` gives `arm64-apple-ios` even with a step
    // architecture of armv7. With only settings for iphoneos 9.0 and step armv7, the result is
    // `armv7-apple-ios9.0`. When CURRENT_ARCH is `undefined_arch`, the first word of ARCHS is
    // used. Malformed values such as `x;y` or `10.9 beta` are ignored, which falls back to
    // `arm64-apple-macosx`.
    const std::vector<Case> cases = {
        {"iOS device by option", {"-arch", "arm64", "-miphoneos-version-min=11.0"}, "armv7", {}, "arm64-apple-ios"},
        {"simulator by option",
         {"-arch", "x86_64", "-mios-simulator-version-min=11.0"},
         {},
         {},
         "x86_64-apple-ios-simulator"},
        {"macOS by option, settings ignored",
         {"-arch", "x86_64", "-mmacosx-version-min=10.13"},
         {},
         {{"PLATFORM_NAME", "iphoneos"}, {"IPHONEOS_DEPLOYMENT_TARGET", "12.0"}},
         "x86_64-apple-macosx"},
        {"step architecture and settings' platform",
         {"-fobjc-arc"},
         "armv7",
         {{"PLATFORM_NAME", "iphoneos"}, {"IPHONEOS_DEPLOYMENT_TARGET", "9.0"}},
         "armv7-apple-ios9.0"},
        {"SDKROOT and CURRENT_ARCH",
         {},
         {},
         {{"SDKROOT", "appletvsimulator"}, {"TVOS_DEPLOYMENT_TARGET", "15.0"}, {"CURRENT_ARCH", "arm64"}},
         "arm64-apple-tvos15.0-simulator"},
        {"logged SDK and the first of ARCHS",
         {"-isysroot", "/X/WatchOS7.0.sdk"},
         {},
         {{"ARCHS", "arm64_32 armv7k"}, {"CURRENT_ARCH", "undefined_arch"}},
         "arm64_32-apple-watchos"},
        {"nothing known", {}, {}, {}, "arm64-apple-macosx"},
        {"malformed architecture and version",
         {"-arch", "x;y"},
         {},
         {{"PLATFORM_NAME", "macosx"}, {"MACOSX_DEPLOYMENT_TARGET", "10.9 beta"}},
         "arm64-apple-macosx"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        XAParsingArgumentsContext context;
        context.architecture = testCase.architecture;
        context.buildSettings = testCase.settings;
        // None of the cases names a target, so an explicit triple must be absent and only the
        // derived one is checked.
        EXPECT_EQ(XAExplicitTargetTriple(testCase.arguments), std::nullopt);
        EXPECT_EQ(XADerivedTargetTriple(testCase.arguments, context), testCase.expected);
    }
    // When several target options appear, the last one wins, and the joined `--target=` spelling
    // counts the same as `-target value`.
    EXPECT_EQ(XAExplicitTargetTriple({"-target", "a-apple-ios", "--target=b-apple-macos"}), "b-apple-macos");
}

// The SDK folder depends only on the platform and environment in the triple, never on its version;
// an x86_64 iOS triple without `-simulator` still maps to the simulator SDK.
TEST(XAParsingArgumentsTest, SDKStandInFollowsTheTriplesPlatform) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"arm64-apple-ios12.0", "iPhoneOS"},
        {"arm64-apple-ios14.0-simulator", "iPhoneSimulator"},
        {"x86_64-apple-ios12.0", "iPhoneSimulator"},
        {"x86_64-apple-macosx10.15", "MacOSX"},
        {"arm64-apple-darwin", "MacOSX"},
        {"arm64-apple-tvos", "AppleTVOS"},
        {"arm64_32-apple-watchos", "WatchOS"},
        {"x86_64-pc-linux-gnu", std::nullopt},
        {"arm64", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[triple, folder] : cases) {
        // Builds `<dev>/Platforms/<Name>.platform/Developer/SDKs/<Name>.sdk`; a non-Apple triple,
        // a bare architecture or an empty string yields no folder.
        const std::optional<std::string> expected =
            folder ? std::optional<std::string>("/Dev/Platforms/" + *folder + ".platform/Developer/SDKs/" + *folder +
                                                ".sdk")
                   : std::nullopt;
        EXPECT_EQ(XASDKStandInPathForTriple("/Dev", triple), expected) << triple;
    }
}

// The scratch folder serves as the working directory, so the relative names `Existing.hmap`,
// `overlay.yaml` and `module.modulemap` exist. The matching `/DD/...` absolute paths do not exist.
TEST(XAParsingArgumentsTest, DropsWhatADryRunNeverWroteAndWhatWouldWriteFiles) {
    XAScratchFolder folder;
    folder.write("Existing.hmap", "");
    folder.write("overlay.yaml", "");
    folder.write("module.modulemap", "");
    const Arguments arguments = {
        "-x", "objective-c", "-target", "arm64-apple-ios12.0",
        // outputs of a real compilation
        "-MMD", "-MT", "dependencies", "-MF", "/DD/a.d", "-MFjoined.d", "--serialize-diagnostics", "/DD/a.dia",
        // replaced by what fits here
        "-resource-dir", "/Xcode/lib/clang/15", "-working-directory=/Users/me",
        // header maps, overlays and module maps: kept when they exist
        "-iquote", "/DD/App-generated-files.hmap", "-I/DD/App-own-target-headers.hmap", "-I", "Existing.hmap",
        "-iquoteExisting.hmap", "-I/DD/include", "-ivfsoverlay", "/DD/all-product-headers.yaml", "-ivfsoverlay",
        "overlay.yaml", "-fmodule-map-file=/DD/App.modulemap", "-fmodule-map-file=module.modulemap",
        // without a libclang to ask, every other admitted option stays
        "-fobjc-arc", "-DDEBUG=1", "-Xclang", "-fblocks", "-fmodules", "-c", "/src/a.m"};
    // In the expected result, dependency and diagnostics outputs are gone in both separate and
    // joined forms. The logged `-resource-dir` and `-working-directory=` are dropped, and only the
    // context's working directory is appended at the end in separate form. Missing maps and
    // overlays are dropped, while existing relative ones stay.
    EXPECT_EQ(adaptedAfterConfigFileGuard(arguments, contextIn(folder.path())),
              (Arguments{"-x",
                         "objective-c",
                         "-target",
                         "arm64-apple-ios12.0",
                         "-I",
                         "Existing.hmap",
                         "-iquoteExisting.hmap",
                         "-I/DD/include",
                         "-ivfsoverlay",
                         "overlay.yaml",
                         "-fmodule-map-file=module.modulemap",
                         "-fobjc-arc",
                         "-DDEBUG=1",
                         "-Xclang",
                         "-fblocks",
                         "-fmodules",
                         "-c",
                         "/src/a.m",
                         "-working-directory",
                         folder.path()}));
    // An option that would take a value at the very end drops alone.
    EXPECT_EQ(adaptedAfterConfigFileGuard({"-target", "arm64-apple-ios", "-MF"}, contextIn("")),
              (Arguments{"-target", "arm64-apple-ios"}));
}

// Every spelling of an option that makes clang write a file (dependency files named after the input, in the current
// folder; files named by a value; front-end and preprocessor options passed through) is left out of the trials and
// of the parse: run from a folder of their own, neither the adaptation, nor the search for refused options, nor the
// parse with what the adaptation keeps leaves anything behind, there or at any path the options name.
TEST(XAParsingArgumentsTest, NoOptionMakesATrialOrAParseWriteAFile) {
    // The test needs the real library, because its point is that a real trial or parse leaves no
    // file behind.
    ASSERT_TRUE(XALoadStagedLibclang());
    XAScratchFolder folder;
    const std::string source = folder.write("Source/a.m", "int answer(void) { return 42; }\n");
    const std::string out = folder / "out"; // exists, so that a file named into it could be written
    std::filesystem::create_directories(out);
    // One text holding options that write a dependency file and a header include list; it is saved
    // as a named configuration, under the driver's own name and as a response file.
    const std::string writing = "-MD -MF " + out + "/config.d -Xclang -header-include-file -Xclang " + out + "/h.txt";
    const std::string configuration = folder.write("Source/evil.cfg", writing);
    // A copy under the driver's own name, so that the `--config-user-dir` and
    // `--config-system-dir` cases point at a folder with a configuration file in it.
    folder.write("Source/clang.cfg", writing);
    const std::string responseFile = folder.write("Source/arguments.rsp", writing);
    const std::vector<Arguments> hostileOptions = {
        {"-MD"},
        {"-MMD"},
        {"--write-dependencies"},
        {"--write-user-dependencies"},
        {"-M"},
        {"--dependencies"},
        {"-MD", "-MF", out + "/a.d"},
        {"-MJ", out + "/a.json"},
        {"-MJ" + out + "/b.json"},
        {"-Wp,-MD," + out + "/wp.d"},
        {"-Wp,-MMD," + out + "/wpm.d"},
        {"-Wp,-MD"},
        {"-Xpreprocessor", "-MD"},
        {"-Xpreprocessor", "-MD", "-Xpreprocessor", "-MF", "-Xpreprocessor", out + "/xp.d"},
        {"-Xclang", "-dependency-file", "-Xclang", out + "/xc.d", "-Xclang", "-MT", "-Xclang", "a.o"},
        {"-Xclang", "-dependency-dot", "-Xclang", out + "/a.dot"},
        {"-Xclang", "-header-include-file", "-Xclang", out + "/h.txt", "-Xclang", "-H"},
        {"--serialize-diagnostics", out + "/a.dia"},
        {"--serialize-diagnostics=" + out + "/b.dia"},
        {"-save-temps"},
        {"-save-temps=cwd"},
        {"-ftime-trace"},
        {"-ftime-trace=" + out + "/trace.json"},
        {"-fprofile-instr-generate"},
        {"-fsave-optimization-record"},
        {"-foptimization-record-file=" + out + "/r.yaml"},
        {"-fcrash-diagnostics-dir=" + out},
        {"-o", out + "/a.o"},
        {"-o" + out + "/b.o"},
        {"-c", "-o", out + "/c.o"},
        // Configuration files that hold such options, and response files, which the checker reads itself.
        {"--config=" + configuration},
        {"--config", configuration},
        {"--config-user-dir=" + folder / "Source"},
        {"--config-system-dir=" + folder / "Source"},
        {"@" + responseFile},
        {"-Xarch_x86_64", "-MF" + out + "/xarch.d"},
        {"-Xarch_arm64", "-MD"},
    };
    // Trials go to the loaded library, so the refused-options search really parses each trial.
    XAParsingArgumentsContext context;
    context.acceptsArguments = XALoadedClangAcceptsArguments;
    // The old directory is saved so it can be restored. The test then moves into an empty
    // `current` folder, so that dependency files named after the input, which land in the current
    // folder, would show up in the final listing.
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    const std::string current = folder / "current";
    std::filesystem::create_directories(current);
    ASSERT_EQ(::chdir(current.c_str()), 0);
    XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
    for (const Arguments &options : hostileOptions) {
        Arguments line = {"-x", "objective-c", "-target", "arm64-apple-ios12.0"};
        line.insert(line.end(), options.begin(), options.end());
        line.push_back(source);
        // Response files are expanded before admission, as in real use, so the `@arguments.rsp`
        // case is judged by the options it contains.
        line = XAExpandResponseFiles(line, current);
        const Arguments leftOut = XAAdmittedCompilerArgumentsOf(line).leftOut;
        // Admission must leave something out for every case except the `-o` forms and `-c`, which
        // it admits; the parse must still not write those outputs.
        EXPECT_EQ(leftOut.empty(), options.front().starts_with("-o") || options.front() == "-c")
            << testing::PrintToString(options) << " left out " << testing::PrintToString(leftOut);
        const Arguments adapted = XAArgumentsAdaptedForLoadedClang(line, context);
        // The result is ignored; the call is made so that its trials also count toward the check
        // that no file appears.
        XACompilerOptionsRejected(adapted, XALoadedClangAcceptsArguments);
        XAError error;
        // The parse with the adapted line must still succeed for every case, so dropping the
        // writing options must not break the rest of the line.
        XATranslationUnitOwner unit(XAParseTranslationUnit(index.get(), std::nullopt, adapted, 0, &error));
        EXPECT_NE(unit.get(), nullptr) << testing::PrintToString(options) << ": " << error.message;
    }
    // The previous directory is restored before the listing, so a failed check does not leave
    // later tests running inside the scratch folder.
    EXPECT_EQ(::chdir(previous), 0);
    std::vector<std::string> written;
    // Every path under the scratch folder is collected, relative to it; the expected list holds
    // exactly what the test itself created, with `out` and `current` still empty.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        written.push_back(entry.path().lexically_relative(folder.path()).string());
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Source", "Source/a.m", "Source/arguments.rsp", "Source/clang.cfg",
                                                 "Source/evil.cfg", "current", "out"}));
}

// The options are tried with the language and target of the parse, each once per occurrence, and only those that
// are not search paths, definitions, warnings, inputs or outputs.
TEST(XAParsingArgumentsTest, OptionsAreTriedWithTheirValuesAndFrontEndGroups) {
    // The tails after the five-argument prefix (guard, language, target) that the fake library
    // accepts; every other tail is refused.
    const std::set<Arguments> accepted = {
        {"-fobjc-arc"}, {"--sysroot", "/SDK"}, {"-Xclang", "-fblocks"}, {"-fmodule-name=App"}};
    struct Case {
        const char *name;
        Arguments arguments;
        Arguments kept;
        Arguments rejected;
    };
    // In the `--sysroot` case, `--sysroot` alone is refused but `--sysroot /SDK` is accepted, so
    // both stay. `-iprefix /DD/Prefix` is refused with and without its value, so the pair is
    // reported as one space-joined entry. Search paths, definitions, warnings, `-include`, `-o`
    // and inputs are never tried.
    const std::vector<Case> cases = {
        {"accepted flags stay, untried ones are never asked about",
         {"-fobjc-arc", "-DA=1", "-I/x", "-Wall", "-include", "/p.h", "-o", "/a.o", "-c", "/a.m"},
         {"-fobjc-arc", "-DA=1", "-I/x", "-Wall", "-include", "/p.h", "-o", "/a.o", "-c", "/a.m"},
         {}},
        {"a refused flag goes alone before another option",
         {"-fpascal-strings", "-fobjc-arc"},
         {"-fobjc-arc"},
         {"-fpascal-strings"}},
        {"a refused option takes the non-option after it along",
         {"-iprefix", "/DD/Prefix", "-fmodule-name=App"},
         {"-fmodule-name=App"},
         {"-iprefix /DD/Prefix"}},
        {"an option refused alone stays with the value that makes it acceptable",
         {"--sysroot", "/SDK", "-fobjc-arc"},
         {"--sysroot", "/SDK", "-fobjc-arc"},
         {}},
        {"front-end options go with their -Xclang",
         {"-Xclang", "-fexperimental-optimized-noescape", "-Xclang", "-fblocks"},
         {"-Xclang", "-fblocks"},
         {"-Xclang -fexperimental-optimized-noescape"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<Arguments> trials;
        std::mutex trialsMutex;
        XAParsingArgumentsContext context;
        // Trials are recorded under a lock because they can run at the same time, as the next test
        // requires.
        context.acceptsArguments = [&](const Arguments &trial) {
            std::lock_guard lock(trialsMutex);
            trials.push_back(trial);
            // A trial of exactly five arguments is the bare prefix. Accepting it shows the
            // language and target parse at all, and without that no option would be judged.
            return trial.size() == 5 || accepted.contains(Arguments(trial.begin() + 5, trial.end()));
        };
        Arguments arguments = {"-x", "objective-c", "-target", "arm64-apple-ios12.0"};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        Arguments kept = {"-x", "objective-c", "-target", "arm64-apple-ios12.0"};
        kept.insert(kept.end(), testCase.kept.begin(), testCase.kept.end());
        Arguments rejected;
        EXPECT_EQ(adaptedAfterConfigFileGuard(arguments, context, &rejected), kept);
        EXPECT_EQ(rejected, testCase.rejected);
        // Every trial must start with the guard, then the line's own language and target, in that
        // order.
        for (const Arguments &trial : trials) {
            ASSERT_GE(trial.size(), 5u);
            EXPECT_EQ(Arguments(trial.begin(), trial.begin() + 5),
                      (Arguments{"--no-default-config", "-x", "objective-c", "-target", "arm64-apple-ios12.0"}));
        }
    }
}

// Each trial is a parse: the options of a line are asked about at the same time, each once. The library is asked
// here by a stand-in that answers only once two trials are waiting at once (or after a long wait, which fails).
TEST(XAParsingArgumentsTest, TheOptionsOfALineAreTriedAtTheSameTime) {
    // The fake library blocks the first trial that carries options until a second one arrives, so
    // the adaptation finishes only if it runs trials concurrently.
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t waiting = 0;
    bool metAnother = false;
    bool gaveUp = false;
    std::vector<Arguments> trials;
    XAParsingArgumentsContext context;
    context.acceptsArguments = [&](const Arguments &trial) {
        std::unique_lock lock(mutex);
        trials.push_back(trial);
        // Trials of five arguments or fewer are the bare prefix and pass straight through. Once
        // two trials have met, or one has given up, later trials do not wait, so a sequential run
        // costs one timeout, not one per trial.
        if (trial.size() > 5 && !metAnother && !gaveUp) {
            ++waiting;
            changed.notify_all();
            // The predicate guards against spurious wakeups. A 60-second timeout sets gaveUp, and
            // the check on metAnother then fails the test instead of hanging it.
            if (changed.wait_for(lock, std::chrono::seconds(60), [&] { return waiting >= 2; })) {
                metAnother = true;
            } else {
                gaveUp = true;
            }
        }
        // Any trial containing `-fpascal-strings` is refused, whether it appears alone or with the
        // value after it.
        return std::find(trial.begin(), trial.end(), "-fpascal-strings") == trial.end();
    };
    const Arguments arguments = {"-x",         "objective-c",      "-target",    "arm64-apple-ios12.0",
                                 "-fobjc-arc", "-fpascal-strings", "-std=gnu11", "-c",
                                 "/src/a.m"};
    Arguments rejected;
    EXPECT_EQ(adaptedAfterConfigFileGuard(arguments, context, &rejected),
              (Arguments{"-x", "objective-c", "-target", "arm64-apple-ios12.0", "-fobjc-arc", "-std=gnu11", "-c",
                         "/src/a.m"}));
    EXPECT_EQ(rejected, Arguments{"-fpascal-strings"});
    EXPECT_TRUE(metAnother) << "no two trials ran at the same time";
    // -fobjc-arc, -fpascal-strings (alone, then with "-std=gnu11" after it, refused both times) and -std=gnu11.
    std::set<Arguments> distinct(trials.begin(), trials.end());
    // Distinct trials equal all trials, so no option and no option-plus-value pair was asked about
    // twice.
    EXPECT_EQ(distinct.size(), trials.size()) << "a trial was asked twice";
}

// A target the library cannot parse for fails every trial, so no trial tells anything: every option stays, and the
// parse names the target when it fails.
TEST(XAParsingArgumentsTest, ATargetTheLibraryRefusesLeavesEveryOption) {
    // The fake refuses any trial naming this target, including the bare prefix, so no trial can
    // tell a bad option from a bad target.
    XAParsingArgumentsContext context;
    context.acceptsArguments = [](const Arguments &trial) {
        return std::find(trial.begin(), trial.end(), "undefined_arch-apple-tvos9.0") == trial.end();
    };
    const Arguments arguments = {"-x",         "objective-c", "-target", "undefined_arch-apple-tvos9.0",
                                 "-fobjc-arc", "-Xclang",     "-fblocks"};
    Arguments rejected;
    // The line comes back unchanged and nothing is reported as rejected, because a failed bare
    // prefix makes every option trial meaningless.
    EXPECT_EQ(adaptedAfterConfigFileGuard(arguments, context, &rejected), arguments);
    EXPECT_THAT(rejected, testing::IsEmpty());
}

// Which admitted options stay is asked of the loaded library itself: it refuses a C++ standard for Objective-C.
// The options of Apple's clang and of analyzer-minded projects are not admitted at all, so never asked about.
TEST(XAParsingArgumentsTest, TheLoadedLibclangDecidesWhichOptionsStay) {
    // The real library decides here. In the expected line, the index-store path and the vendor and
    // analyzer `-Xclang` options are gone without being reported, because admission left them out
    // before any trial. Only `-std=c++17` is refused by a trial.
    ASSERT_TRUE(XALoadStagedLibclang());
    XAParsingArgumentsContext context;
    context.acceptsArguments = XALoadedClangAcceptsArguments;
    const Arguments arguments = {"-x",
                                 "objective-c",
                                 "-target",
                                 "arm64-apple-ios12.0",
                                 "-index-store-path",
                                 "/DD/Index/DataStore",
                                 "-fno-odr-hash-protocols",
                                 "-Xclang",
                                 "-clang-vendor-feature=+x",
                                 "-Xclang",
                                 "-analyzer-tidy-checker=osx.cocoa.Loops",
                                 "-std=c++17",
                                 "-fobjc-arc",
                                 "-fmodules",
                                 "-std=gnu11",
                                 "-fmodule-name=App",
                                 "-c",
                                 "/src/a.m"};
    Arguments rejected;
    EXPECT_EQ(adaptedAfterConfigFileGuard(arguments, context, &rejected),
              (Arguments{"-x", "objective-c", "-target", "arm64-apple-ios12.0", "-fobjc-arc", "-fmodules", "-std=gnu11",
                         "-fmodule-name=App", "-c", "/src/a.m"}));
    EXPECT_EQ(rejected, (Arguments{"-std=c++17"}));
    // The answer depends on the language of the parse.
    EXPECT_TRUE(XALoadedClangAcceptsArguments({"-x", "c++", "-target", "arm64-apple-ios12.0", "-std=c++17"}));
    EXPECT_FALSE(XALoadedClangAcceptsArguments({"-x", "objective-c", "-target", "arm64-apple-ios12.0", "-std=c++17"}));
}

// What a refused parse names: every option is tried, also those the adaptation takes on trust; a target the library
// cannot parse for fails every trial and is named alone.
TEST(XAParsingArgumentsTest, TheCauseOfARefusedParseIsFoundAmongAllOptions) {
    // Refused: a target of no known architecture, -include without its value, a prefix header that does not fit, an
    // unknown front-end option.
    const Arguments context = {"--no-default-config", "-x", "objective-c", "-target", "arm64-apple-ios12.0"};
    // `-include` is refused both alone and with its value, so pairing it with the following
    // argument cannot rescue it and the pair is reported.
    const std::set<Arguments> refused = {{"-include"}, {"-include", "/DD/Prefix.pch"}, {"-Xclang", "-fno-such"}};
    // A trial counts only if its first five arguments equal the context. Since the line puts
    // `-target` last, the accepted trials show that the function moves the language and target to
    // the front.
    const XACompilerArgumentsAcceptance accepts = [&](const Arguments &trial) {
        const std::size_t split = std::min<std::size_t>(5, trial.size());
        return Arguments(trial.begin(), trial.begin() + split) == context &&
               !refused.contains(Arguments(trial.begin() + split, trial.end()));
    };
    Arguments arguments = {"-x",    "objective-c", "-fobjc-arc", "-include", "/DD/Prefix.pch",
                           "-DA=1", "-Xclang",     "-fno-such",  "-target",  "arm64-apple-ios12.0"};
    // `-fobjc-arc` and `-DA=1` are tried and pass, so neither is reported; the two refused groups
    // are named in line order, each joined with a space.
    EXPECT_EQ(XACompilerOptionsRejected(arguments, accepts),
              (Arguments{"-include /DD/Prefix.pch", "-Xclang -fno-such"}));
    // With this target every trial, including the bare prefix, fails the prefix check, so only the
    // target is named as the cause.
    arguments.back() = "undefined_arch-apple-tvos";
    EXPECT_EQ(XACompilerOptionsRejected(arguments, accepts), (Arguments{"-target undefined_arch-apple-tvos"}));
}

TEST(XAParsingArgumentsTest, MissingHeaderMapsAreReplacedByTheirStandIns) {
    XAScratchFolder folder;
    folder.write("App-project-headers.hmap", "");
    std::vector<std::string> asked;
    XAParsingArgumentsContext context = contextIn(folder.path());
    context.headerMapStandIn = [&asked](const std::string &logged) -> std::optional<std::string> {
        asked.push_back(logged);
        if (logged.ends_with("-generated-files.hmap")) {
            return std::nullopt;
        }
        return "/caches/" + xa_lastPathComponent(logged);
    };
    const std::string missing = "/DD/App.build/App";
    const Arguments arguments = {"-target",
                                 "arm64-apple-ios12",
                                 "-iquote",
                                 missing + "-generated-files.hmap",
                                 "-I" + missing + "-own-target-headers.hmap",
                                 "-I",
                                 missing + "-all-target-headers.hmap",
                                 "-iquote",
                                 "relative/App-project-headers.hmap",
                                 "-iquote",
                                 "App-project-headers.hmap",
                                 "-I/DD/include"};
    // Replacements keep the spelling of the original option, so a joined `-I…` stays joined and a
    // separate `-I`, `-iquote` stays separate. The relative map that exists in the working
    // directory stays as written.
    EXPECT_EQ(adaptedAfterConfigFileGuard(arguments, context),
              (Arguments{"-target", "arm64-apple-ios12", "-I/caches/App-own-target-headers.hmap", "-I",
                         "/caches/App-all-target-headers.hmap", "-iquote", "/caches/App-project-headers.hmap",
                         "-iquote", "App-project-headers.hmap", "-I/DD/include", "-working-directory", folder.path()}));
    // The stand-ins are asked for by absolute path; an existing map is never replaced.
    EXPECT_EQ(asked,
              (Arguments{missing + "-generated-files.hmap", missing + "-own-target-headers.hmap",
                         missing + "-all-target-headers.hmap", folder.path() + "/relative/App-project-headers.hmap"}));
    // Without stand-ins a missing map is dropped.
    EXPECT_EQ(adaptedAfterConfigFileGuard({"-target", "t-apple-ios", "-I" + missing + ".hmap", "-DB"}, {}),
              (Arguments{"-target", "t-apple-ios", "-DB"}));
}

// A missing `-isysroot` is removed from its place, in either spelling, and the replacement is
// appended after the target. When the target came from `-arch` and `-miphoneos-version-min`, the
// derived `arm64-apple-ios` is appended first.
TEST(XAParsingArgumentsTest, AMissingSDKIsReplacedByTheStandInOfItsPlatform) {
    XAScratchFolder folder;
    struct Case {
        const char *name;
        Arguments arguments;
        std::optional<std::string> developerDirectory;
        Arguments expected;
    };
    // An existing SDK stays where it is. Without a developer directory, or for a platform with no
    // SDK folder such as driverkit, the missing path is kept unchanged.
    const std::vector<Case> cases = {
        {"missing SDK",
         {"-isysroot", kMissingSDK, "-target", "arm64-apple-ios12"},
         kXAStagedDeveloperDir,
         {"-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn}},
        {"joined form",
         {"-isysroot" + kMissingSDK, "-arch", "arm64", "-miphoneos-version-min=12"},
         kXAStagedDeveloperDir,
         {"-arch", "arm64", "-miphoneos-version-min=12", "-target", "arm64-apple-ios", "-isysroot", kIPhoneOSStandIn}},
        {"no SDK named",
         {"--target=arm64-apple-ios12"},
         kXAStagedDeveloperDir,
         {"--target=arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn}},
        {"an existing SDK stays",
         {"-target", "arm64-apple-ios12", "-isysroot", folder.path()},
         kXAStagedDeveloperDir,
         {"-target", "arm64-apple-ios12", "-isysroot", folder.path()}},
        {"no developer directory",
         {"-target", "arm64-apple-ios12", "-isysroot", kMissingSDK},
         std::nullopt,
         {"-target", "arm64-apple-ios12", "-isysroot", kMissingSDK}},
        {"the stand-in of another platform",
         {"-target", "arm64-apple-xros1", "-isysroot", kMissingSDK},
         kXAStagedDeveloperDir,
         {"-target", "arm64-apple-xros1", "-isysroot",
          kXAStagedDeveloperDir + "/Platforms/XROS.platform/Developer/SDKs/XROS.sdk"}},
        {"no stand-in for the platform",
         {"-target", "arm64-apple-driverkit20", "-isysroot", kMissingSDK},
         kXAStagedDeveloperDir,
         {"-target", "arm64-apple-driverkit20", "-isysroot", kMissingSDK}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        XAParsingArgumentsContext context;
        context.developerDirectory = testCase.developerDirectory;
        EXPECT_EQ(adaptedAfterConfigFileGuard(testCase.arguments, context), testCase.expected);
    }
}

// With settings and a step architecture, the appended part is, in order: the derived target with
// its deployment version, the SDK path, the resource directory, then the working directory.
TEST(XAParsingArgumentsTest, AdditionsComeLastInAFixedOrder) {
    XAParsingArgumentsContext context;
    context.workingDirectory = "/Users/me/App";
    context.architecture = "arm64";
    context.buildSettings = {{"PLATFORM_NAME", "iphoneos"}, {"IPHONEOS_DEPLOYMENT_TARGET", "13.0"}};
    context.resourceDirectory = "/usr/lib/llvm-19/lib/clang/19";
    context.developerDirectory = kXAStagedDeveloperDir;
    EXPECT_EQ(adaptedAfterConfigFileGuard({"-fobjc-arc"}, context),
              (Arguments{"-fobjc-arc", "-target", "arm64-apple-ios13.0", "-isysroot", kIPhoneOSStandIn, "-resource-dir",
                         "/usr/lib/llvm-19/lib/clang/19", "-working-directory", "/Users/me/App"}));
}

// The SDK's `usr/include/c++/v1` is added with `-stdlib++-isystem` right after `-isysroot`, and
// only under these conditions. The language must be C++ or Objective-C++, `-nostdinc++` must be
// absent, and the folder must exist; the empty scratch folder stands for an SDK without it.
TEST(XAParsingArgumentsTest, CPlusPlusTakesTheStandardLibraryOfTheSDK) {
    XAScratchFolder sdkWithoutLibrary;
    const std::string library = kIPhoneOSStandIn + "/usr/include/c++/v1";
    struct Case {
        const char *name;
        Arguments arguments;
        Arguments expected;
    };
    const std::vector<Case> cases = {
        {"Objective-C++ on the stand-in",
         {"-x", "objective-c++", "-target", "arm64-apple-ios12", "-isysroot", kMissingSDK},
         {"-x", "objective-c++", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn, "-stdlib++-isystem",
          library}},
        {"C++ on an SDK that exists",
         {"-x", "c++", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn},
         {"-x", "c++", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn, "-stdlib++-isystem", library}},
        {"Objective-C has no C++ library",
         {"-x", "objective-c", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn},
         {"-x", "objective-c", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn}},
        {"the arguments leave the library out",
         {"-x", "objective-c++", "-nostdinc++", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn},
         {"-x", "objective-c++", "-nostdinc++", "-target", "arm64-apple-ios12", "-isysroot", kIPhoneOSStandIn}},
        {"an SDK without the library",
         {"-x", "objective-c++", "-target", "arm64-apple-ios12", "-isysroot", sdkWithoutLibrary.path()},
         {"-x", "objective-c++", "-target", "arm64-apple-ios12", "-isysroot", sdkWithoutLibrary.path()}},
    };
    XAParsingArgumentsContext context;
    context.developerDirectory = kXAStagedDeveloperDir;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(adaptedAfterConfigFileGuard(testCase.arguments, context), testCase.expected);
    }
}

// `-Xclang -fno-cxx-modules` is appended after the derived target, and only for Objective-C++
// source or header lines that enable `-fmodules`. Plain C++ and Objective-C with modules get no
// such option. The empty context gives the default `arm64-apple-macosx` target.
TEST(XAParsingArgumentsTest, ObjectiveCPlusPlusWithModulesLeavesOutTheStandardModulesLanguage) {
    struct Case {
        const char *name;
        Arguments arguments;
        bool withoutStandardModules;
    };
    const std::vector<Case> cases = {
        {"Objective-C++ with modules", {"-x", "objective-c++", "-std=c++20", "-fmodules", "-fcxx-modules"}, true},
        {"an Objective-C++ header with modules", {"-x", "objective-c++-header", "-fmodules"}, true},
        {"Objective-C++ without modules", {"-x", "objective-c++", "-std=c++20"}, false},
        {"Objective-C with modules", {"-x", "objective-c", "-fmodules"}, false},
        {"C++ with modules", {"-x", "c++", "-std=c++20", "-fmodules", "-fcxx-modules"}, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Arguments expected = testCase.arguments;
        expected.insert(expected.end(), {"-target", "arm64-apple-macosx"});
        if (testCase.withoutStandardModules) {
            expected.insert(expected.end(), {"-Xclang", "-fno-cxx-modules"});
        }
        EXPECT_EQ(adaptedAfterConfigFileGuard(testCase.arguments, XAParsingArgumentsContext{}), expected);
    }
}

// Objective-C++ on modules sees what Objective-C sees: the categories and protocols of an imported module in C++20,
// and the SDK's Quartz with its Quick Look panel (whose module libclang writes unreadably in Objective-C++).
TEST(XAParsingArgumentsTest, ObjectiveCPlusPlusOnModulesSeesWhatObjectiveCSees) {
    struct Case {
        const char *title;
        const char *source;
    };
    // The first case imports a module whose header declares a protocol, a class and a category. It
    // then calls methods from all three in C++20 code that also uses a concept, so the parse must
    // see both the module's declarations and the C++20 features.
    const std::vector<Case> cases = {
        {"a module's category in C++20",
         "@import Widgets;\n"
         "template <typename T> concept Small = sizeof(T) < 8;\n"
         "static_assert(Small<int>);\n"
         "id show(Widget *widget) { (void)[widget size]; (void)[widget describe]; return [widget name]; }\n"},
        {"Quartz", "#import <Quartz/Quartz.h>\n"
                   "NSString *show(NSString *title) {\n"
                   "    (void)QLPreviewPanel.sharedPreviewPanel;\n"
                   "    return [title stringByAppendingString:@\"…\"];\n"
                   "}\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        XASnippetSettings settings;
        settings.platform = "macosx";
        settings.fileName = "Snippet.mm";
        settings.language = "objective-c++";
        settings.arguments = {"-std=gnu++20", "-fmodules", "-fcxx-modules", "-IWidgets"};
        // The module map exports its one header, so the class, the protocol it adopts and its
        // category are all visible to `@import Widgets`.
        settings.otherFiles = {{"Widgets/module.modulemap", "module Widgets { header \"Widget.h\" export * }\n"},
                               {"Widgets/Widget.h", "@protocol Describing\n- (id)describe;\n@end\n"
                                                    "@interface Widget <Describing>\n- (int)size;\n@end\n"
                                                    "@interface Widget (Naming)\n- (id)name;\n@end\n"}};
        const XAParsedSnippet snippet(testCase.source, settings);
        // The macro checks that the snippet parsed, so each case fails if Objective-C++ with
        // modules hides any of the declarations the source uses.
        ASSERT_SNIPPET_PARSED(snippet);
    }
}
