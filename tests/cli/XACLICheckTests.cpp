// `tessary check` through the staged launcher on fixture apps: the output in every format, the streams and the exit
// statuses.
//
// The golden files hold standard output with the project folder written as "$PROJECT" and the time stamp and version
// written as placeholders. Set TESSARY_UPDATE_GOLDEN=1 to rewrite them from the current output.

#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "platform/XAStagedProgramSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sched.h>
#include <set>

using namespace XAStagedPrograms;

namespace {

const std::string kGoldenFolder = XATestFixturePath("cli");

std::string replacingAll(std::string text, const std::string &what, const std::string &replacement) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + replacement.size())) {
        text.replace(at, what.size(), replacement);
    }
    return text;
}

// Matches the progress line of one of two checked files finishing, whichever order the workers took them in.
testing::Matcher<std::string> finishesOneOfTwo(const std::string &file) {
    return testing::ContainsRegex("File DONE #[01]/2 \\([01] remaining\\): " +
                                  std::regex_replace(file, std::regex("[.+]"), "\\$&"));
}

// A fixture project checked in a copy of its own, deep enough in a temporary folder that a path shortened to the
// printer's width never reaches into the temporary folder's name.
class XACLICheckedFixture {
public:
    // `fixture` is a folder under the fixture projects, or a path under the fixtures ("vcs/outside-absolute");
    // `xcodeproj` the project's name in it.
    XACLICheckedFixture(const std::string &fixture, const std::string &xcodeproj) {
        const std::string source =
            XATestFixturesDir() + (fixture.find('/') == std::string::npos ? "/projects/" : "/") + fixture;
        temporaryFolder_ = std::filesystem::canonical(folder_.path()).string();
        projectFolder_ =
            temporaryFolder_ + "/a-folder-whose-name-keeps-shortened-paths-inside-it/" + xa_lastPathComponent(fixture);
        std::filesystem::create_directories(projectFolder_);
        std::filesystem::copy(source, projectFolder_, std::filesystem::copy_options::recursive);
        layBuiltFilesOver(fixture);
        xcodeprojPath_ = projectFolder_ + "/" + xcodeproj + ".xcodeproj";
    }

    XATaskResults check(std::vector<std::string> arguments, const std::string &command = "check") const {
        return checkThrough({}, std::move(arguments), command);
    }

    // The check started by a program given the launcher and its arguments (`taskset -c 0`, say), when there is one.
    XATaskResults checkThrough(const std::vector<std::string> &starter, std::vector<std::string> arguments,
                               const std::string &command = "check") const {
        Environment environment = cleanEnvironment();
        environment["HOME"] = folder_.path();
        environment["XDG_CACHE_HOME"] = cachesFolder();
        environment["TERM"] = "xterm-256color"; // colours would be allowed on a terminal
        arguments.insert(arguments.begin(), {command, xcodeprojPath_});
        if (starter.empty()) {
            return run(launcherPath(), arguments, environment);
        }
        arguments.insert(arguments.begin(), launcherPath());
        arguments.insert(arguments.begin(), starter.begin() + 1, starter.end());
        return run(starter.front(), arguments, environment);
    }

    std::string cachesFolder() const { return folder_.path() + "/caches"; }

    const std::string &projectFolder() const { return projectFolder_; }

    // A check whose caches folder is a tmpfs of `size` ("1m"), mounted in a user and mount namespace of the check's own
    // (no privileges needed where the system allows such namespaces); no value when the namespace cannot be made.
    // `meanwhile`, a shell command, runs beside the check with the caches folder as $0.
    std::optional<XATaskResults> checkWithCachesOnASmallDisk(const std::string &size,
                                                             const std::string &meanwhile = "") const {
        const std::string caches = folder_.path() + "/small-caches";
        std::filesystem::create_directories(caches);
        Environment environment = cleanEnvironment();
        environment["HOME"] = folder_.path();
        environment["XDG_CACHE_HOME"] = caches;
        if (run("/usr/bin/unshare",
                {"--user", "--map-root-user", "--mount", "sh", "-c", "mount -t tmpfs -o size=" + size + " tmpfs \"$0\"",
                 caches},
                environment)
                .exitStatus != 0) {
            return std::nullopt;
        }
        return run("/usr/bin/unshare",
                   {"--user", "--map-root-user", "--mount", "sh", "-c",
                    "mount -t tmpfs -o size=" + size + " tmpfs \"$0\" || exit; " +
                        (meanwhile.empty() ? "" : "{ " + meanwhile + "; } & ") + "exec \"$@\"",
                    caches, launcherPath(), "check", xcodeprojPath_},
                   environment);
    }

    // The files the build makes for the fixture (libraries, say), laid over the copy with their symbolic links.
    void layBuiltFilesOver(const std::string &fixture) const {
        const std::string built = XATestBuiltFixturePath(fixture);
        if (std::filesystem::is_directory(built)) {
            std::filesystem::copy(built, projectFolder_,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::copy_symlinks);
        }
    }

    // Makes the project folder a Git working copy of its own, with no commit.
    void makeGitWorkingCopy() const {
        const XATaskResults results = run("/usr/bin/git", {"init", "-q", projectFolder_}, cleanEnvironment());
        ASSERT_EQ(results.exitStatus, 0) << standardError(results);
    }

    // Standard output with what changes from run to run replaced. The temporary folder is replaced too, for a path
    // that a word-wrapped message breaks over two lines (its break then depends on the folder's length, the same
    // for every folder made in one temporary directory).
    std::string normalised(const std::string &text) const {
        std::string result = replacingAll(text, projectFolder_, "$PROJECT");
        result = replacingAll(result, temporaryFolder_, "$TMP");
        result = std::regex_replace(result, std::regex(R"(("timeStamp": )[0-9.e+]+)"), "$1<time>");
        result = std::regex_replace(result, std::regex(R"((<key>timeStamp</key>\s*<real>)[^<]+)"), "$1<time>");
        result = replacingAll(result, "\"" TESSARY_VERSION "\"", "\"<version>\"");
        return replacingAll(result, ">" TESSARY_VERSION "<", "><version><");
    }

private:
    TemporaryFolder folder_;
    std::string temporaryFolder_;
    std::string projectFolder_;
    std::string xcodeprojPath_;
};

// The small app of most tests: one direct NSLog() call, one through the app's own macro, one file referenced by
// absolute path.
class XACLICheckTest : public testing::Test {
protected:
    XATaskResults check(std::vector<std::string> arguments, const std::string &command = "check") {
        return app_.check(std::move(arguments), command);
    }
    XATaskResults checkThrough(const std::vector<std::string> &starter, std::vector<std::string> arguments) {
        return app_.checkThrough(starter, std::move(arguments));
    }
    const std::string &projectFolder() const { return app_.projectFolder(); }

private:
    XACLICheckedFixture app_{"CheckedApp", "CheckedApp"};
};

// The lines of Xcode output that name a rule.
std::vector<std::string> rulesOfXcodeLines(const std::string &output) {
    std::vector<std::string> rules;
    const std::regex rule(R"(\(([A-Za-z]+)\)$)");
    for (const std::string &line : xa_componentsSeparatedByString(output, "\n")) {
        std::smatch match;
        if (std::regex_search(line, match, rule)) {
            rules.push_back(match[1]);
        }
    }
    return rules;
}

struct XACLIGoldenCheck {
    std::string fixture;
    std::string xcodeproj;
    std::vector<std::string> arguments;
    int status;
    bool inGitWorkingCopy = false;
};

} // namespace

// Each fixture's findings, printed in every format, against the golden files "<xcodeproj>.<format>.txt".
TEST(XACLIGoldenCheckTest, EveryOutputFormatMatchesItsGoldenFile) {
    const bool update = std::getenv("TESSARY_UPDATE_GOLDEN") != nullptr;
    const std::vector<XACLIGoldenCheck> checks = {
        {"CheckedApp", "CheckedApp", {}, 1},
        {"ApiMisuse",
         "ApiMisuse",
         {"--onlyRules", "ViewControllerInitWithNibName,Swizzling,TerminatingApp,InitializeSuperInvocation,"
                         "InitializeMethodCategoryOverride,IsEqualAndHash"},
         1},
        {"CodeIdioms",
         "CodeIdioms",
         {"--onlyRules", "OrderedComparisonOpDirection,OrderedPointerToZeroComparison,ZeroAssignmentToPointer,"
                         "ArgumentModification,MallocCast,MallocWithoutSizeof,UnnecessaryNullCheck,"
                         "DefaultInExhaustiveSwitch,FastEnumElementOutside,NewInitializer,UsedVariableMarkedUnused"},
         0},
        {"l10n-translations",
         "Translations",
         {"--onlyRules", "TranslationFormatMismatch,TranslationPunctuation,StringsdictWithoutStrings"},
         1},
        {"code-style",
         "CodeStyle",
         {"--onlyRules", "OldVerboseObjCSyntax,DotSyntax,UnidiomaticAccessorNaming,HardcodedSelfClass,NullCoalescingOp,"
                         "NonTypedefBlockDeclaration,IBOutletsInPublicInterface,AssertionSideEffects,"
                         "CyclomaticComplexity"},
         0},
        {"l10n-app",
         "L10nApp",
         {"--onlyRules", "MissingTranslation,UnusedTranslation,UncommentedLocalizedString,HardcodedUIString,"
                         "TranslationFormatUsage"},
         0},
        {"object-lifetime",
         "ObjectLifetime",
         {"--onlyRules", "UndetachedDelegate,MissingNotificationCenterDetachment,DiscardedOpaqueNotificationObserver,"
                         "UIKitKVO,CompleteNotificationCenterDetachment"},
         0},
        {"lifetime-app",
         "LifetimeApp",
         {"--onlyRules",
          "SetterInvocationInInitOrDealloc,InstanceMethodWritesToStaticVariable,BlockAPIRetainCycle,APIAvailability"},
         1},
        {"resources-ios",
         "ResourcesApp",
         {"--onlyRules", "UnknownResourceCodeReference,UnusedResource,UnnecessaryNibMethod"},
         0},
        {"unused-methods",
         "UnusedMethods",
         {"--onlyRules", "UnusedMethod,CategoryMethodConflict,RedundantInclude,PrefixHeaderIncludeSuggestion"},
         0},
        {"strings-duplicate", "StringsDuplicate", {"--onlyRules", "DuplicateTranslation"}, 0},
        {"xib-resources", "XIBResources", {"--onlyRules", "UnknownResourceXIBReference"}, 1},
        {"resource-device-types",
         "ResourceDeviceTypes",
         {"--onlyRules", "UnknownResourceModifier,GlobalAndLocalizedResource,DuplicateResource,RetinaImagesResolution,"
                         "MissingDeviceTypeResource"},
         1},
        {"dylib-app",
         "DylibApp",
         {"--onlyRules", "DylibInstallName,BasicProjectSettings,ImplicitBundleId,ReleaseBuildConfig"},
         1},
        {"xcconfig-overwrites",
         "XcconfigOverwrites",
         {"--onlyRules", "XcconfigOverwrites,BuildSettingSelfReference,AbsPathInBuildSetting,BuildSettingsSetInGUI,"
                         "BuildSettingPlacement"},
         0},
        {"vcs/outside-absolute", "App", {"--onlyRules", "FileRefOutsideVCS,FileRefIgnoredInVCS"}, 1, true},
        {"code-names",
         "CodeNames",
         {"--onlyRules", "ReservedPrefix,UnprefixedClass,MacroBasedIncludeGuard,Spelling"},
         0},
        {"formatters-delegates",
         "FormattersDelegates",
         {"--onlyRules", "FixedFormatDateFormatter,SuspiciousDateTimeFormat,ThreadUnsafeInstanceCaching,"
                         "RestrictedDirectMethodCall,RestrictedMethodOverride,StrongDelegate,AssigningDelegate"},
         0},
    };
    for (const XACLIGoldenCheck &golden : checks) {
        const XACLICheckedFixture fixture(golden.fixture, golden.xcodeproj);
        if (golden.inGitWorkingCopy) {
            fixture.makeGitWorkingCopy();
        }
        for (const std::string format : {"human", "xcode", "json", "plist"}) {
            SCOPED_TRACE(golden.fixture + ", " + format);
            std::vector<std::string> arguments = golden.arguments;
            arguments.insert(arguments.end(), {"--outputFormat", format});
            const XATaskResults results = fixture.check(arguments);
            EXPECT_EQ(results.exitStatus, golden.status) << standardError(results);
            const std::string output = fixture.normalised(standardOutput(results));
            const std::string path = kGoldenFolder + "/" + golden.xcodeproj + "." + format + ".txt";
            if (update) {
                writeFile(path, output);
            }
            EXPECT_EQ(output, XAContentsOfFile(path, nullptr).value_or("(no golden file)"));
        }
    }
}

TEST_F(XACLICheckTest, DataGoesToStandardOutputAndProgressToStandardErrorWithoutEscapes) {
    const XATaskResults json = check({"-o", "json"});
    const nlohmann::json document = nlohmann::json::parse(standardOutput(json), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << standardOutput(json);
    EXPECT_EQ(document["projectName"], "CheckedApp");
    // NSLog, the absolute reference, the missing class prefix, and the warning flags and build settings.
    EXPECT_EQ(document["diagnostics"].size(), 8u);
    EXPECT_THAT(standardError(json), testing::HasSubstr("Checking project: CheckedApp"));
    EXPECT_THAT(standardError(json), testing::HasSubstr("Total 8 diagnostics."));

    const XATaskResults plist = check({"-o", "plist"});
    XAError error;
    const std::optional<XAValue> list = XAPropertyListFromData(standardOutput(plist), "output", &error);
    ASSERT_TRUE(list) << error.message;
    ASSERT_NE(list->stringForKey("targetName"), nullptr);
    EXPECT_EQ(*list->stringForKey("targetName"), "CheckedApp");

    const XATaskResults human = check({});
    for (const XATaskResults *results : {&json, &plist, &human}) {
        EXPECT_THAT(standardOutput(*results), testing::Not(testing::HasSubstr("\x1b[")));
        EXPECT_THAT(standardError(*results), testing::Not(testing::HasSubstr("\x1b[")));
        EXPECT_THAT(standardOutput(*results), testing::Not(testing::HasSubstr("Checking project")));
    }
}

TEST_F(XACLICheckTest, TheMinimumErrorSeverityDecidesTheExitStatus) {
    // The findings are Warnings (NSLog, reserved prefix, warning flags) and Errors (the absolute reference, the release
    // arguments).
    const std::vector<std::pair<std::string, int>> cases = {
        {"Concern", 1}, {"warning", 1}, {"Error", 1}, {"Fatal", 0}, {"None", 0},
    };
    for (const auto &[severity, status] : cases) {
        SCOPED_TRACE(severity);
        EXPECT_EQ(check({"--minErrorStatusSeverity", severity, "-o", "xcode"}).exitStatus, status);
    }
    const XATaskResults warningsOnly = check({"--onlyRules", "NSLogUsed", "-o", "xcode"});
    EXPECT_EQ(warningsOnly.exitStatus, 0) << "a warning is below the default minimum, Error";
    EXPECT_EQ(rulesOfXcodeLines(standardOutput(warningsOnly)), std::vector<std::string>{"NSLogUsed"});
}

TEST_F(XACLICheckTest, NSLogUsedFollowsItsMacroOptionAndItsConfigurations) {
    EXPECT_EQ(rulesOfXcodeLines(standardOutput(check({"--onlyRules", "NSLogUsed", "-o", "xcode"}))).size(), 1u)
        << "the call through the app's macro is allowed by default";

    writeFile(projectFolder() + "/TessaryConfig/main.tessary.json",
              R"({ "ruleOptions": { "NSLogUsed": { "allowMacros": false } } })");
    EXPECT_EQ(rulesOfXcodeLines(standardOutput(check({"--onlyRules", "NSLogUsed", "-o", "xcode"}))).size(), 2u)
        << "with macros not allowed, the call through the macro is reported too";

    const XATaskResults debug = check({"--onlyRules", "NSLogUsed", "--buildConfig", "Debug", "-o", "xcode"});
    EXPECT_TRUE(rulesOfXcodeLines(standardOutput(debug)).empty()) << "debug builds may log";
    EXPECT_THAT(standardError(debug), testing::HasSubstr("Checking project: CheckedApp"));
}

TEST_F(XACLICheckTest, AnUnknownTargetFailsThePreparationWithStatusTwo) {
    const XATaskResults results = check({"--target", "NoSuchTarget"});
    EXPECT_EQ(results.exitStatus, 2);
    EXPECT_THAT(standardError(results), testing::HasSubstr("NoSuchTarget"));
    EXPECT_EQ(standardOutput(results), "");
}

TEST(XACLIFullDiskTest, AFullDiskWhilePreparingThePrefixHeaderFailsThePreparationWithStatusTwo) {
    const XACLICheckedFixture fixture("prefix-header", "PrefixHeader");
    const std::optional<XATaskResults> results = fixture.checkWithCachesOnASmallDisk("1m");
    if (!results) {
        GTEST_SKIP() << "this system does not let a test mount a small file system of its own";
    }
    EXPECT_EQ(results->exitStatus, 2) << standardError(*results);
    EXPECT_THAT(standardError(*results), testing::HasSubstr("Cannot prepare precompiled header #1: the disk holding "));
    EXPECT_THAT(standardError(*results), testing::HasSubstr("is nearly full"));
    EXPECT_THAT(standardError(*results), testing::Not(testing::HasSubstr("FATAL")));
}

TEST(XACLIFullDiskTest, AFullDiskUnderTheModulesCacheFailsEachFileWithItsCauseInsteadOfEndingTheCheck) {
    // The framework project without its precompiled prefix header, whose preparation would meet the full disk first.
    const XACLICheckedFixture fixture("ModuleFramework", "App");
    const std::string projectFile = fixture.projectFolder() + "/App.xcodeproj/project.pbxproj";
    std::string project = XAContentsOfFile(projectFile, nullptr).value_or("");
    project =
        std::regex_replace(project, std::regex("GCC_PREFIX_HEADER = [^;]*; GCC_PRECOMPILE_PREFIX_HEADER = YES; "), "");
    writeFile(projectFile, project);
    const std::optional<XATaskResults> results = fixture.checkWithCachesOnASmallDisk("1m");
    if (!results) {
        GTEST_SKIP() << "this system does not let a test mount a small file system of its own";
    }
    // Not ended by libclang (status 134): each file's error is reported, and errors leave the status as it is.
    EXPECT_EQ(results->exitStatus, 0) << standardError(*results);
    EXPECT_THAT(standardError(*results), testing::HasSubstr("Cannot build the modules: the disk holding "));
    EXPECT_THAT(standardError(*results), testing::HasSubstr("is nearly full"));
    EXPECT_THAT(standardError(*results), testing::Not(testing::HasSubstr("LIBCLANG FATAL")));
}

// A write of libclang that fails for want of room while the check runs: a limit on file sizes that a module exceeds,
// and a disk that fills as soon as the first module is written. libclang's fatal error ended the check by SIGXFSZ or
// SIGABRT with nothing printed; the check ends with status 2 and names the cause, and after it a check with room
// gives the findings of a clean one.
TEST(XACLIFullDiskTest, AWriteThatFailsForWantOfRoomDuringTheCheckEndsItWithStatusTwoAndItsCause) {
    // The framework project builds modules of several mebibytes each.
    const XACLICheckedFixture clean("ModuleFramework", "App");
    const XATaskResults cleanResults = clean.check({"-o", "xcode"});
    ASSERT_EQ(cleanResults.exitStatus, 1) << standardError(cleanResults);

    const XACLICheckedFixture limited("ModuleFramework", "App");
    const XATaskResults results = limited.checkThrough({"/usr/bin/prlimit", "--fsize=2000000"}, {"-o", "xcode"});
    EXPECT_EQ(results.exitStatus, 2) << standardError(results);
    EXPECT_THAT(standardError(results),
                testing::HasSubstr("Error: The check cannot go on: a file it writes would be larger than this process "
                                   "may write (ulimit -f). libclang failed to write a module or precompiled header "
                                   "(IO failure on output stream: File too large)."));
    EXPECT_EQ(standardOutput(results), "");
    const XATaskResults after = limited.check({"-o", "xcode"});
    EXPECT_EQ(after.exitStatus, cleanResults.exitStatus) << standardError(after);
    EXPECT_EQ(limited.normalised(standardOutput(after)), clean.normalised(standardOutput(cleanResults)));

    const XACLICheckedFixture filled("ModuleFramework", "App");
    const std::optional<XATaskResults> full = filled.checkWithCachesOnASmallDisk(
        "100m", "until find \"$0\" -name '*.pcm' | grep -q .; do sleep 0.02; done; cat /dev/zero >\"$0/filler\"");
    if (!full) {
        GTEST_SKIP() << "this system does not let a test mount a small file system of its own";
    }
    EXPECT_EQ(full->exitStatus, 2) << standardError(*full);
    EXPECT_THAT(standardError(*full), testing::ContainsRegex("Error: The check cannot go on: the disk holding [^ ]*/"
                                                             "small-caches/tessary/[^ ]* is full \\(0 MiB free\\)"));
}

TEST_F(XACLICheckTest, CheckXcodeOutsideABuildPhaseWarnsAndPrintsXcodeLines) {
    const XATaskResults results = check({}, "check-xcode");
    EXPECT_THAT(standardError(results),
                testing::HasSubstr("The check-xcode command was specified, but we do not seem to be running "
                                   "within an Xcode build phase."));
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr(projectFolder() + "/CheckedApp/AppDelegate.m:9:36: warning: NSLog() used in "
                                                     "release build"));
    EXPECT_EQ(results.exitStatus, 1);
}

// A project with a Swift file is built in full before it is checked. What its build would write (a prefix header from
// a script phase, a generator's source file), an image that is missing and broken build files leave the target
// checkable: each file that needs a missing file reports it, with the file named.
TEST(XACLIUnbuiltInputsTest, MissingGeneratedFilesAreErrorsOfTheFilesThatNeedThem) {
    XACLICheckedFixture fixture("unbuilt-inputs", "UnbuiltInputs");
    const XATaskResults results = fixture.check({"--target", "App", "-o", "json"});
    EXPECT_NE(results.exitStatus, 2) << standardError(results);
    const std::string progress = standardError(results);
    EXPECT_THAT(progress, testing::HasSubstr("COMPILER ERROR when parsing file App/main.m"));
    EXPECT_THAT(progress, testing::HasSubstr("'" + fixture.projectFolder() + "/App/App-Prefix.pch' file not found"));
    EXPECT_THAT(progress, testing::HasSubstr("The source file '" + fixture.projectFolder() +
                                             "/Generated/Tables.c' does not exist"));
    EXPECT_THAT(progress, testing::Not(testing::HasSubstr("is not accepted by libclang")));
    EXPECT_THAT(progress, testing::Not(testing::HasSubstr("xcodebuild returned exit status")));
}

// An app whose handler imports the classes its intent definition generates ("RunScriptIntent.h"): the check finds
// them and parses every file.
TEST(XACLIGeneratedSourcesTest, TheClassesOfAnIntentDefinitionAreFound) {
    XACLICheckedFixture fixture("IntentsApp", "IntentsApp");
    const XATaskResults results = fixture.check({"--target", "IntentsApp", "-o", "json"});
    EXPECT_NE(results.exitStatus, 2) << standardError(results);
    const std::string progress = standardError(results);
    EXPECT_THAT(progress, testing::HasSubstr("IntentsApp/ScriptHandler.m"));
    EXPECT_THAT(progress, testing::Not(testing::HasSubstr("file not found")));
    EXPECT_THAT(progress, testing::Not(testing::HasSubstr("COMPILER ERROR")));
}

// An app whose source imports the header of its DTrace provider definition ("XYZSignalProvider.h") and fires its
// probes: the check finds the generated header, parses the file and checks all of it, up to the number boxed by a
// message after the probes.
TEST(XACLIGeneratedSourcesTest, TheProbesOfADTraceProviderAreFound) {
    XACLICheckedFixture fixture("DTraceApp", "DTraceApp");
    const XATaskResults results =
        fixture.check({"--target", "DTraceApp", "--rules", "OldVerboseObjCSyntax", "-o", "json"});
    EXPECT_NE(results.exitStatus, 2) << standardError(results);
    const std::string progress = standardError(results);
    EXPECT_THAT(progress, finishesOneOfTwo("DTraceApp/SignalWatcher.m"));
    EXPECT_THAT(progress, testing::Not(testing::HasSubstr("file not found")));
    EXPECT_THAT(progress, testing::Not(testing::HasSubstr("COMPILER ERROR")));
    const nlohmann::json document = nlohmann::json::parse(standardOutput(results), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << standardOutput(results);
    const auto lineAfterTheProbes = [](const nlohmann::json &diagnostic) {
        return diagnostic.value("ruleShortName", "") == "OldVerboseObjCSyntax" && diagnostic["file"].is_string() &&
               diagnostic["file"].get<std::string>().ends_with("/SignalWatcher.m") &&
               diagnostic["extent"]["start"]["line"] == 10;
    };
    EXPECT_TRUE(std::any_of(document["diagnostics"].begin(), document["diagnostics"].end(), lineAfterTheProbes))
        << standardOutput(results);
}

// The target's .xcconfig extends the project level's definitions by naming the setting itself, and its source imports a
// project header in another folder by a name that differs in case: the file parses, as it does in Xcode.
TEST(XACLIUnbuiltInputsTest, SelfReferencingXcconfigAndHeaderNamesOfAnotherCaseParse) {
    XACLICheckedFixture fixture("unbuilt-inputs", "UnbuiltInputs");
    const XATaskResults results = fixture.check({"--target", "Kit", "-o", "json"});
    EXPECT_NE(results.exitStatus, 2) << standardError(results);
    EXPECT_THAT(standardError(results), testing::HasSubstr("File DONE #0/1 (0 remaining): Kit/Kit.m"));
    EXPECT_THAT(standardError(results), testing::Not(testing::HasSubstr("COMPILER ERROR")));
}

// An app of a workspace imports the framework of another project of it, which it links without depending on it:
// `#import <Kit/Kit.h>`, the framework's private header and `@import Kit;` resolve in the products the dry run lays
// out, and the prefix header named by its absolute system path is the SDK's, so both files parse.
TEST(XACLIFrameworkProductsTest, AnAppParsesAgainstTheFrameworkOfItsWorkspace) {
    XACLICheckedFixture fixture("ModuleFramework", "App");
    const XATaskResults results =
        fixture.check({"--workspace", fixture.projectFolder() + "/ModuleFramework.xcworkspace", "--scheme", "App",
                       "--target", "App", "-o", "json"});
    EXPECT_NE(results.exitStatus, 2) << standardError(results);
    EXPECT_THAT(standardError(results), finishesOneOfTwo("App/AppDelegate.m"));
    EXPECT_THAT(standardError(results), finishesOneOfTwo("App/main.m"));
    EXPECT_THAT(standardError(results), testing::Not(testing::HasSubstr("COMPILER ERROR")));
}

// The classes Xcode generates from the app's Core Data models are compiled with it but are not checked: the app's own
// two files, which use them, parse without a compiler error, and no finding lies in a generated file.
TEST(XACLICoreDataTest, ClassesGeneratedFromTheModelsAreUsedButNotChecked) {
    XACLICheckedFixture fixture("CoreDataApp", "CoreDataApp");
    const XATaskResults results = fixture.check({"--target", "CoreDataApp", "-o", "json"});
    EXPECT_NE(results.exitStatus, 2) << standardError(results);
    EXPECT_THAT(standardError(results), finishesOneOfTwo("CoreDataApp/main.m"));
    EXPECT_THAT(standardError(results), finishesOneOfTwo("CoreDataApp/LBNote+CoreDataClass.m"));
    EXPECT_THAT(standardError(results), testing::Not(testing::HasSubstr("COMPILER ERROR")));
    const nlohmann::json document = nlohmann::json::parse(standardOutput(results), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << standardOutput(results);
    EXPECT_EQ(standardOutput(results).find("CoreDataGenerated"), std::string::npos) << standardOutput(results);
}

// A message about a file names the file and what is wrong with it, and the closing remedies for a failed check follow
// only the failures they can mend, naming the command line's options.
TEST(XACLIFileMessagesTest, EachMessageNamesItsFileAndTheRemediesFollowOnlyFailuresTheyMend) {
    struct Case {
        std::string title;
        std::string file;                    // in the project folder
        std::optional<std::string> contents; // written over the file; none removes it
        std::string rule;
        std::vector<std::string> messages; // in standard error, with "$FILE" standing for the file's path
        bool remedies;
        std::string target = "iOSApp"; // of the fixture below
        std::string fixture = "iOSApp";
        std::string project = "iOSApp";
    };
    const std::vector<Case> cases = {
        {"a missing Info.plist",
         "iOSApp/iOSApp-Info.plist",
         std::nullopt,
         "NSLogUsed",
         {"Error: Cannot find an Info.plist file. There is no file at $FILE, which the build log's "
          "ProcessInfoPlistFile step reads."},
         true},
        {"an Info.plist that does not parse",
         "iOSApp/iOSApp-Info.plist",
         "<plist><dict><key>",
         "NSLogUsed",
         {"Cannot read the Info.plist file: $FILE"},
         false},
        {"a strings table that does not parse",
         "iOSApp/en.lproj/Localizable.strings",
         "\"hello\" = ",
         "MissingTranslation",
         {"Cannot read strings file $FILE : "},
         false},
        {"a source file that does not parse",
         "iOSApp/AppDelegate.m",
         "@implementation\n",
         "NSLogUsed",
         {"COMPILER ERROR when parsing file iOSApp/AppDelegate.m", "1 of 3 source files could not be parsed.",
          "enable the '--fullBuild' option", "by using the '--workspace' and '--scheme' options"},
         true},
        {"an Info.plist that a Run Script phase writes from a template",
         "Helper/Info.plist",
         std::nullopt,
         "ObjCPointerComparison", // the fixture has no release configuration, which NSLogUsed checks
         {"Initialization: Warning: The Info.plist file $FILE is made by the build phase 'Write Info.plist', which a "
          "check does not run, so the rules that read the Info.plist cannot read it."},
         false,
         "Helper",
         "unbuilt-inputs",
         "UnbuiltInputs"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        XACLICheckedFixture fixture(testCase.fixture, testCase.project);
        const std::string path = fixture.projectFolder() + "/" + testCase.file;
        if (testCase.contents) {
            std::ofstream(path, std::ios::trunc) << *testCase.contents;
        } else {
            std::filesystem::remove(path);
        }
        const XATaskResults results =
            fixture.check({"--target", testCase.target, "--onlyRules", testCase.rule, "-o", "json"});
        const std::string progress = standardError(results);
        for (const std::string &message : testCase.messages) {
            EXPECT_THAT(progress, testing::HasSubstr(replacingAll(message, "$FILE", path)));
        }
        EXPECT_EQ(progress.find("Some errors were encountered") != std::string::npos, testCase.remedies) << progress;
        EXPECT_THAT(progress, testing::Not(testing::HasSubstr("Build project before checking")));
    }
}

namespace {

// The first line of standard error that reports a problem of the command line or the configuration, or a warning of
// the check; empty when there is none.
std::string firstMessageLine(const XATaskResults &results) {
    for (const std::string &line : xa_componentsSeparatedByString(standardError(results), "\n")) {
        for (const char *start : {"Argument error: ", "Error: ", "Missing argument: ", "Warning: "}) {
            if (line.starts_with(start)) {
                return line;
            }
        }
    }
    return "";
}

struct XACLICommandLineCase {
    std::vector<std::string> arguments; // after "check <project>"
    int status;
    std::string firstMessage; // a final "*" compares the text before it as a prefix
};

void expectCommandLineCase(const XACLICommandLineCase &testCase, const XATaskResults &results) {
    EXPECT_EQ(results.exitStatus, testCase.status) << standardError(results);
    const std::string message = firstMessageLine(results);
    if (testCase.firstMessage.ends_with("*")) {
        EXPECT_TRUE(message.starts_with(testCase.firstMessage.substr(0, testCase.firstMessage.size() - 1))) << message;
    } else {
        EXPECT_EQ(message, testCase.firstMessage) << standardError(results);
    }
    if (testCase.status == 1 && !testCase.firstMessage.empty()) {
        EXPECT_THAT(standardError(results), testing::Not(testing::HasSubstr("Checking project")));
        EXPECT_EQ(standardOutput(results), "");
    }
}

} // namespace

// Every value the command line gives is used as given or ends the run with status 1 before anything is checked,
// naming the option and the value; each invalid case stands next to valid forms of the same option. The valid forms
// check one rule (NSLogUsed, whose findings are warnings) or the project-level localisation rules, to stay quick.
TEST_F(XACLICheckTest, EveryInvalidArgumentEndsTheRunNamingOptionAndValue) {
    const std::string argumentError = "Argument error: Option ";
    const std::vector<XACLICommandLineCase> cases = {
        {{"-o", "yaml"},
         1,
         argumentError + "'outputFormat' in argument: Value must be one of: \"human\" / \"json\" / \"plist\" / "
                         "\"xcode\" (value given: yaml)"},
        {{"-o", "JSON", "--onlyRules", "NSLogUsed"}, 0, ""},
        {{"--numConcurrentJobs", "abc"},
         1,
         argumentError + "'numConcurrentJobs' in argument: Value must be a number (value given: abc)"},
        {{"--numConcurrentJobs", "99999999999999999999"},
         1,
         argumentError + "'numConcurrentJobs' in argument: Value must be an integer no greater than "
                         "9223372036854775807 (value given: 99999999999999999999)"},
        {{"--numConcurrentJobs", "2", "--onlyRules", "NSLogUsed"}, 0, ""},
        {{"--numConcurrentJobs", "0", "--onlyRules", "NSLogUsed"}, 0, ""}, // as many as the processors
        {{"--fileExclusionRegexes", "("},
         1,
         argumentError + "'fileExclusionRegexes' in argument: Invalid regular expression '(': *"},
        {{"--fileExclusionRegexes", "Pods/,\\.generated\\.m$", "--onlyRules", "NSLogUsed"}, 0, ""},
        {{"--minErrorStatusSeverity", "Bogus"},
         1,
         argumentError + "'minErrorStatusSeverity' in argument: Value must be one of: \"Concern\" / \"Warning\" / "
                         "\"Error\" / \"Fatal\" / \"None\" (value given: Bogus)"},
        {{"--minErrorStatusSeverity", "warning", "--onlyRules", "NSLogUsed"}, 1, ""},
        {{"--workspace", "/nonexistent.xcworkspace"},
         1,
         argumentError + "'workspace' in argument: Cannot find workspace: /nonexistent.xcworkspace"},
        {{"--scheme", "NoSuchScheme"},
         1,
         "Error: Option 'scheme': The 'workspace' option must be given as well (value given: NoSuchScheme)"},
        {{"--configFile", "/nonexistent.tessary.json"},
         1,
         argumentError + "'configFile' in argument: Cannot find configuration file: /nonexistent.tessary.json"},
        {{"--onlyRules", "NoSuchRule"}, 1, argumentError + "'onlyRules' in argument: Unknown rule name: NoSuchRule"},
        {{"--onlyRules", "nslogused"}, 0, ""},
        {{"--rules", "NoSuchRule"}, 1, argumentError + "'rules' in argument: Unknown rule name: NoSuchRule"},
        {{"--rules", "NSLogUse"},
         1,
         argumentError + "'rules' in argument: Unknown rule name: NSLogUse. Did you mean 'NSLogUsed'?"},
        {{"--rules", "NSLogUsed", "--ruleTags", "Localization"}, 0, ""},
        {{"--excludedRules", "NoSuchRule"},
         1,
         argumentError + "'excludedRules' in argument: Unknown rule name: NoSuchRule"},
        {{"--excludedRules", "NSLogUsed"}, 1, ""},
        {{"--ruleTags", "NoSuchTag"}, 1, argumentError + "'ruleTags' in argument: Unknown tag name: NoSuchTag"},
        {{"--ruleTags", "recommended"}, 1, ""},
        {{"--fullBuild", "maybe"},
         1,
         "Argument error: Argument --fullBuild is followed by 'maybe', which is neither a boolean value ('yes' or "
         "'no') nor a project"},
        {{"--verbose", "perhaps"},
         1,
         "Argument error: Argument --verbose is followed by 'perhaps', which is neither a boolean value ('yes' or "
         "'no') nor a project"},
        {{"--fullBuild", "no", "--verbose", "--onlyRules", "NSLogUsed"}, 0, ""},
        {{"Other.xcodeproj"}, 1, "Argument error: The check command takes one project, but 2 are given: *"},
    };
    for (const XACLICommandLineCase &testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        expectCommandLineCase(testCase, check(testCase.arguments));
    }
}

// More jobs than the process may use processors are reduced to that number with a warning, and no library adds a
// warning of its own, even where the process may use fewer processors than the machine has.
TEST_F(XACLICheckTest, JobsAreBoundedByTheProcessorsTheProcessMayUse) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int firstProcessor = 0;
    while (!CPU_ISSET(firstProcessor, &allowed)) {
        ++firstProcessor;
    }
    const std::vector<std::string> oneProcessor = {"/usr/bin/taskset", "-c", std::to_string(firstProcessor)};
    for (const std::string jobs : {"", "1000000"}) {
        SCOPED_TRACE(jobs);
        std::vector<std::string> arguments = {"--onlyRules", "NSLogUsed", "-o", "xcode"};
        if (!jobs.empty()) {
            arguments.insert(arguments.end(), {"--numConcurrentJobs", jobs});
        }
        const XATaskResults results = checkThrough(oneProcessor, arguments);
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_EQ(rulesOfXcodeLines(standardOutput(results)).size(), 1u);
        EXPECT_THAT(standardError(results), testing::Not(testing::HasSubstr("TBB")));
        const std::string warning =
            "numConcurrentJobs is 1000000, but this process may use only 1 processor; 1 file is checked at once.";
        EXPECT_EQ((standardOutput(results) + standardError(results)).find(warning) != std::string::npos, !jobs.empty());
    }
}

// The limit of the memory that parses may take, chosen from what the process may use, is named with --verbose only.
TEST_F(XACLICheckTest, VerboseOutputNamesTheParseMemoryLimit) {
    const std::string limit = "Parsing files while the check's resident memory leaves room for one more unit below ";
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        std::vector<std::string> arguments = {"--onlyRules", "NSLogUsed", "-o", "xcode"};
        if (verbose) {
            arguments.push_back("--verbose");
        }
        const XATaskResults results = check(arguments);
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_EQ((standardOutput(results) + standardError(results)).find(limit) != std::string::npos, verbose);
    }
}

// Under an address-space limit the gate bounds the address space, and the check ends as it does without one; a limit
// that leaves no room for a parse says so instead of parsing.
TEST_F(XACLICheckTest, AnAddressSpaceLimitBoundsTheParsesAndTheFindingsStayTheSame) {
    const std::vector<std::string> arguments = {"--onlyRules", "NSLogUsed", "-o", "xcode", "--verbose"};
    const auto findings = [](const XATaskResults &results) {
        std::vector<std::string> found;
        for (const std::string &line : xa_componentsSeparatedByString(standardOutput(results), "\n")) {
            if (line.ends_with("(NSLogUsed)")) {
                found.push_back(line);
            }
        }
        return found;
    };
    const XATaskResults unlimited = check(arguments);
    ASSERT_EQ(unlimited.exitStatus, 0) << standardError(unlimited);
    const XATaskResults limited = checkThrough({"prlimit", "--as=1610612736"}, arguments);
    ASSERT_EQ(limited.exitStatus, 0) << standardError(limited);
    EXPECT_EQ(findings(limited), findings(unlimited));
    EXPECT_FALSE(findings(unlimited).empty());
    EXPECT_NE((standardOutput(limited) + standardError(limited))
                  .find("Parsing files while the check's address space leaves room for one more unit and the files it "
                        "maps below 768 MiB"),
              std::string::npos);

    const XATaskResults tooSmall = checkThrough({"prlimit", "--as=838860800"}, arguments);
    const std::string output = standardOutput(tooSmall) + standardError(tooSmall);
    EXPECT_NE(output.find("ERROR: No file can be parsed within the address-space limit"), std::string::npos) << output;
    EXPECT_TRUE(findings(tooSmall).empty());
}

// A configuration file holds values of the same kinds: one that its option cannot use is an error of the
// configuration, and nothing is checked.
TEST_F(XACLICheckTest, AnInvalidValueOfTheConfigurationFileEndsTheRun) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({ "numConcurrentJobs": 1e308 })",
         "Error: Option 'numConcurrentJobs' in config file: Value must be an integer no greater than "
         "9223372036854775807 (value given: 1e+308)"},
        {R"({ "ruleOptions": { "NSLogUsed": { "allowMacros": "perhaps" } } })",
         "Error: Option 'NSLogUsed.allowMacros' in config file: Value must be a boolean ('yes' or 'no') (value given: "
         "perhaps)"},
        {R"({ "onlyRules": ["NoSuchRule"] })",
         "Error: Option 'onlyRules' in config file: Unknown rule name: NoSuchRule"},
        {R"({ "excludedRulez": ["NSLogUsed"] })", "Error: Unknown config file option: excludedRulez"},
    };
    const std::string path = projectFolder() + "/TessaryConfig/main.tessary.json";
    for (const auto &[contents, message] : cases) {
        SCOPED_TRACE(contents);
        writeFile(path, contents);
        const XATaskResults results = check({"-o", "xcode"});
        expectCommandLineCase({{}, 1, message}, results);
        EXPECT_THAT(standardError(results),
                    testing::HasSubstr("The configuration in " + path + " has errors; nothing was checked."));
    }
    writeFile(path, R"({ "numConcurrentJobs": 2, "onlyRules": ["NSLogUsed"] })");
    expectCommandLineCase({{}, 0, ""}, check({"-o", "xcode"}));
}

// A name of no rule is found before the check starts, so the project's caches stay as they were.
TEST(XACLICheckCachesTest, AnUnknownRuleNameTouchesNoCache) {
    const XACLICheckedFixture fixture("CheckedApp", "CheckedApp");
    for (const char *option : {"--onlyRules", "--ruleTags"}) {
        const XATaskResults results = fixture.check({option, "NoSuch"});
        EXPECT_EQ(results.exitStatus, 1) << standardError(results);
        EXPECT_THAT(standardError(results), testing::HasSubstr("NoSuch"));
    }
    EXPECT_FALSE(std::filesystem::exists(fixture.cachesFolder()));
}

// A workspace is used with one of its schemes: a scheme it does not have, and a workspace without a scheme, end the
// run before the build, naming what is wrong.
TEST(XACLIWorkspaceSchemeTest, TheSchemeMustBeOneOfTheWorkspace) {
    XACLICheckedFixture fixture("ModuleFramework", "App");
    const std::string workspace = fixture.projectFolder() + "/ModuleFramework.xcworkspace";
    expectCommandLineCase({{},
                           1,
                           "Error: Option 'scheme': The workspace ModuleFramework.xcworkspace has no scheme named "
                           "'NoSuchScheme' (its schemes: *"},
                          fixture.check({"--workspace", workspace, "--scheme", "NoSuchScheme", "--target", "App"}));
    expectCommandLineCase(
        {{},
         1,
         "Error: Option 'workspace': The 'scheme' option must be given as well (value given: " + workspace + ")"},
        fixture.check({"--workspace", workspace, "--target", "App"}));
}

// What keeps xcodebuild from reading a workspace or one of its schemes is named: a workspace whose groups nest 200,000
// deep (which once crashed the listing, leaving an empty reason), and a scheme file too large to read (sparse, so that
// it takes no room), which once made the scheme merely missing.
TEST(XACLIWorkspaceSchemeTest, WhatKeepsAWorkspaceOrSchemeFromBeingReadIsNamed) {
    XACLICheckedFixture fixture("ModuleFramework", "App");
    const std::string workspace = fixture.projectFolder() + "/ModuleFramework.xcworkspace";
    const std::string bigScheme = workspace + "/xcshareddata/xcschemes/Big.xcscheme";
    std::filesystem::create_directories(xa_stringByDeletingLastPathComponent(bigScheme));
    std::ofstream(bigScheme).close();
    std::filesystem::resize_file(bigScheme, 300 * 1024 * 1024);
    const XATaskResults big = fixture.check({"--workspace", workspace, "--scheme", "Big", "--target", "App"});
    expectCommandLineCase({{},
                           1,
                           "Error: Option 'scheme': The workspace ModuleFramework.xcworkspace has no scheme named "
                           "'Big' (its schemes: *"},
                          big);
    EXPECT_THAT(firstMessageLine(big),
                testing::HasSubstr("Big.xcscheme is not read: at 300 MB it is larger than the 256 MB"));

    std::string groups;
    for (int level = 0; level < 200000; ++level) {
        groups += "<Group location = \"group:g\">";
    }
    for (int level = 0; level < 200000; ++level) {
        groups += "</Group>";
    }
    writeFile(workspace + "/contents.xcworkspacedata",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">" + groups + "</Workspace>\n");
    const XATaskResults deep = fixture.check({"--workspace", workspace, "--scheme", "App", "--target", "App"});
    EXPECT_EQ(deep.exitStatus, 1);
    EXPECT_THAT(standardError(deep), testing::ContainsRegex("Error: Option 'scheme': Cannot list the schemes of "
                                                            "workspace [^\n]*: [^\n]*nests elements more than 1000 "
                                                            "levels deep"));
}

// File names are bytes on Linux: a source named with a byte that is no part of UTF-8 and one with a line break in its
// name are built, parsed and checked like any other, and every output gives the file's name back: JSON writes the byte
// in the escape of record texts (a NUL and two hexadecimal digits), the property list (whose XML holds no NUL) the
// name's bytes as data, and both the line break as the format escapes it; the lines for people and for Xcode show the
// line break and the byte escaped, so that the name stays on its line.
TEST(XACLIFileNameTest, SourcesNamedWithAnyBytesAreChecked) {
    const XACLICheckedFixture fixture("CheckedApp", "CheckedApp");
    const std::string folder = fixture.projectFolder() + "/CheckedApp/";
    const std::string project = fixture.projectFolder() + "/CheckedApp.xcodeproj/project.pbxproj";
    const std::string byteName = std::string("App\xFF") + "Delegate.m";
    std::filesystem::rename(folder + "AppDelegate.m", folder + byteName);
    writeFile(folder + "ma\nin.m",
              replacingAll(XAContentsOfFile(folder + "main.m", nullptr).value_or(""), "@autoreleasepool {",
                           "@autoreleasepool {\n        NSLog(@\"starting\");"));
    std::filesystem::remove(folder + "main.m");
    std::string projectText = XAContentsOfFile(project, nullptr).value_or("");
    projectText = replacingAll(projectText, "path = AppDelegate.m;", "path = \"" + byteName + "\";");
    writeFile(project, replacingAll(projectText, "path = main.m;", "path = \"ma\\nin.m\";"));

    const XATaskResults json = fixture.check({"--onlyRules", "NSLogUsed", "-o", "json"});
    EXPECT_EQ(json.exitStatus, 0) << standardError(json);
    const nlohmann::json document = nlohmann::json::parse(standardOutput(json), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << standardOutput(json);
    std::multiset<std::string> files;
    for (const nlohmann::json &diagnostic : document["diagnostics"]) {
        files.insert(diagnostic["file"].get<std::string>());
    }
    EXPECT_EQ(files, (std::multiset<std::string>{folder + std::string("App\0FFDelegate.m", 16), folder + "ma\nin.m"}))
        << standardError(json);
    for (const std::string &file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(XABytesOfUTF8RecordText(file))) << "names no file: " << file;
    }

    const XATaskResults plist = fixture.check({"--onlyRules", "NSLogUsed", "-o", "plist"});
    XAError error;
    const std::optional<XAValue> list = XAPropertyListFromData(standardOutput(plist), "output", &error);
    ASSERT_TRUE(list) << error.message;
    ASSERT_NE(list->get("diagnostics"), nullptr);
    ASSERT_NE(list->get("diagnostics")->array(), nullptr);
    EXPECT_EQ(list->get("diagnostics")->array()->size(), 2u) << standardError(plist);
    std::multiset<std::string> listedFiles;
    for (const XAValue &diagnostic : *list->get("diagnostics")->array()) {
        const XAValue *file = diagnostic.get("file");
        ASSERT_NE(file, nullptr);
        listedFiles.insert(file->string() ? *file->string()
                           : file->data() ? std::string(file->data()->begin(), file->data()->end())
                                          : "(neither text nor data)");
    }
    EXPECT_EQ(listedFiles, (std::multiset<std::string>{folder + byteName, folder + "ma\nin.m"}));

    for (const std::string format : {"human", "xcode"}) {
        const XATaskResults results = fixture.check({"--onlyRules", "NSLogUsed", "-o", format});
        EXPECT_EQ(results.exitStatus, 0) << format << "\n" << standardError(results);
        EXPECT_THAT(standardOutput(results), testing::HasSubstr("ma\\nin.m")) << format;
        EXPECT_THAT(standardOutput(results), testing::HasSubstr("App\\xffDelegate.m")) << format;
    }
}
