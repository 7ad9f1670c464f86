/*
 * Tests how XABuild reads parsed build steps: it picks compilation info per source file, locates
 * the Info.plist, collects XIB and storyboard paths, chooses the asset catalog mode from build
 * settings, reads XIBs per target from a whole log, and finds the built app bundle. The fixture
 * writes a one-target project "App" into a scratch folder, points it at a fake xcodebuild that
 * serves fixed build settings, loads it, and builds an XABuild for Debug. Tests that need a log
 * replace the build's xcodebuild runner with a lambda that returns canned standard output, then
 * call processBuildWithPermissionToProcessPCHs before querying.
 */
#include "codemodel/XABuild.h"

#include "codemodel/XABuildTestSupport.h"
#include "project/XAXIB.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A step from its header line and indented command lines.
XABuildStep step(const std::string &header, const std::vector<std::string> &commands = {}) {
    // The header comes first and the commands are indented by four spaces, the same shape the log
    // parser turns into a step's commands.
    std::vector<std::string> lines = {header};
    for (const std::string &command : commands) {
        lines.push_back("    " + command);
    }
    return XABuildStep(lines);
}

// The one-target project "App" in a scratch folder, with settings for Debug from a prepared xcodebuild.
class XABuildProductsTest : public ::testing::Test {
protected:
    // When this returns false, the ASSERT ends the test before any project is loaded.
    void SetUp() override { ASSERT_TRUE(XALoadStagedLibclang()); }

    std::unique_ptr<XABuild> appBuild(const XABuildSettings &settings = {}) {
        // A fresh project is written on every call, so the loop in
        // AssetCatalogsAreCombinedFromIOS7On gets a new project with that row's settings.
        const std::string xcodeproj = XAOneTargetProject().write(scratch_, "App");
        project_ = XAProject::projectWithXcodeproj(xcodeproj);
        fake_.settings["Debug"] = {{"App", settings}};
        fake_.settings["Release"] = {{"App", settings}};
        // The runner is installed before loadProject so that the fake answers the settings queries
        // made while loading.
        project_->setXcodebuildRunnerForTesting(fake_.runner());
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(project_->loadProject(nullptr));
        return std::make_unique<XABuild>(project_, project_->targetForName("App"),
                                         project_->buildConfigurationForName("Debug"), XAConfiguration());
    }

    // The optional flag is placed in the clang line so that tests can tell apart two steps for the
    // same file and architecture.
    XABuildStep compile(const std::string &source, const std::string &architecture, const std::string &flag = "") {
        return step("CompileC /o/" + architecture + "/x.o " + source + " normal " + architecture +
                        " objective-c com.apple.compilers.llvm.clang.1_0.compiler",
                    {"cd " + scratch_.path(),
                     "/usr/bin/clang -x objective-c -arch " + architecture + " " + flag + " -c " + source + " -o x.o"});
    }

    XAScratchFolder scratch_;
    // The driver writes its log cache and products folder under the caches root.
    XAScopedEnvironmentVariable cacheHome_{"XDG_CACHE_HOME", scratch_ / "caches"};
    XAFakeXcodebuild fake_;
    std::shared_ptr<XAProject> project_;
};

// arm64 appears three times (a, b, a), x86_64 twice and armv7 once, so arm64 wins and c.m, which
// is compiled only for armv7, drops out.
TEST_F(XABuildProductsTest, FilesAreTakenForTheMostFrequentArchitectureAndTheFirstOnATie) {
    auto build = appBuild();
    const std::string a = scratch_ / "a.m", b = scratch_ / "b.m", c = scratch_ / "c.m";
    const std::vector<XABuildStep> steps = {
        compile(a, "arm64", "-DFIRST"),
        compile(b, "x86_64"),
        compile(a, "x86_64"),
        compile(c, "armv7"),
        compile(b, "arm64"),
        step("Touch /o/App.app"),
        compile(a, "arm64", "-DLATER"),
    };

    const XACompilationInfosByFilePath infos = build->compilationInfosByFileFromBuildSteps(steps, nullptr);

    ASSERT_EQ(infos.size(), 2u) << "c.m is compiled for armv7 only";
    for (const auto &[path, info] : infos) {
        EXPECT_EQ(info->architecture(), "arm64") << path;
    }
    const auto &laterA = infos.at(a)->parsingCompilerArgs();
    // a.m has two arm64 steps, and the later one carrying -DLATER supplies its arguments.
    EXPECT_NE(std::find(laterA.begin(), laterA.end(), "-DLATER"), laterA.end()) << "the later step of a file wins";
    EXPECT_TRUE(infos.contains(b));
    // With no CompileC step there is nothing to take, so the map is empty.
    EXPECT_THAT(build->compilationInfosByFileFromBuildSteps({step("Touch /o/App.app")}, nullptr), IsEmpty());
}

TEST_F(XABuildProductsTest, TheInfoPlistIsTheProcessedFileOrThePreprocessedSource) {
    auto build = appBuild();
    scratch_.write("App/Info.plist", "<plist version=\"1.0\"><dict/></plist>");
    scratch_.write("App/Info-Source.plist", "<plist version=\"1.0\"><dict/></plist>");
    const std::string processed = "ProcessInfoPlistFile /o/App.app/Info.plist ";
    struct Case {
        std::string name;
        std::vector<XABuildStep> steps;
        std::optional<std::string> expected;
    };
    // A relative ProcessInfoPlistFile input is resolved against the scratch folder. When it names
    // a Preprocess output, that step's relative source is returned instead, and the unrelated
    // Preprocess step is passed over. An absolute source, or no processing step at all, gives
    // nullopt.
    const std::vector<Case> cases = {
        {"a relative input that exists", {step(processed + "App/Info.plist")}, scratch_ / "App/Info.plist"},
        {"preprocessed in a dry run",
         {step("Preprocess /pre/Absolute.plist /abs/Info.plist"),
          step("Preprocess " + (scratch_ / "Preprocessed/Info.plist") + " App/Info-Source.plist"),
          step(processed + "Preprocessed/Info.plist")},
         scratch_ / "App/Info-Source.plist"},
        {"a preprocessing step with an absolute source is passed over",
         {step("Preprocess " + (scratch_ / "Preprocessed/Info.plist") + " " + (scratch_ / "App/Info-Source.plist")),
          step(processed + "Preprocessed/Info.plist")},
         std::nullopt},
        {"no processing step", {step("Touch /o/App.app")}, std::nullopt},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(build->infoPlistFilePathFromBuildSteps(testCase.steps), testCase.expected) << testCase.name;
    }
}

TEST_F(XABuildProductsTest, XIBPathsComeFromTheStepOrFromIbtoolsCommandLine) {
    auto build = appBuild();
    const std::vector<XABuildStep> steps = {
        step("CompileXIB /abs/Main.xib"),
        step("CompileStoryboard Base.lproj/Main.storyboard",
             {"cd " + scratch_.path(),
              "/Dev/usr/bin/ibtool --compile /o/Main.storyboardc /real/Base.lproj/Main.storyboard"}),
        step("CompileXIB Views/Cell.xib", {"/Dev/usr/bin/ibtool --compile /o/Cell.nib Views/Cell.xib"}),
        step("CompileXIB Views/Other.xib"),
        step("CpResource a.png /o/a.png"),
    };

    // Order follows the steps: an absolute path is kept, the storyboard's path comes from ibtool's
    // last argument, relative XIBs with or without an ibtool line resolve under the scratch
    // folder, and CpResource adds nothing.
    EXPECT_THAT(build->XIBFilePathsFromBuildSteps(steps),
                ElementsAre("/abs/Main.xib", "/real/Base.lproj/Main.storyboard", scratch_ / "Views/Cell.xib",
                            scratch_ / "Views/Other.xib"));
    EXPECT_THAT(build->XIBFilePathsFromBuildSteps({}), IsEmpty());
}

TEST_F(XABuildProductsTest, AssetCatalogsAreCombinedFromIOS7On) {
    struct Case {
        std::string platform;
        std::string deploymentTarget;
        bool combined;
    };
    // "12" counts as newer than "7.0", so versions are not compared as plain strings; macosx is
    // never combined whatever its version.
    for (const Case &testCase : std::vector<Case>{{"iphoneos", "6.1", false},
                                                  {"iphoneos", "7.0", true},
                                                  {"iphoneos", "12", true},
                                                  {"macosx", "10.15", false}}) {
        // Both deployment-target keys get the same value, so only PLATFORM_NAME decides which one
        // is read.
        auto build = appBuild({{"PLATFORM_NAME", testCase.platform},
                               {"IPHONEOS_DEPLOYMENT_TARGET", testCase.deploymentTarget},
                               {"MACOSX_DEPLOYMENT_TARGET", testCase.deploymentTarget}});
        EXPECT_EQ(build->compilesAssetCatalogsIntoCombinedBinaryFile(), testCase.combined)
            << testCase.platform << " " << testCase.deploymentTarget;
    }
}

// XIB files of every target in the log are read, each target's under its own key.
TEST_F(XABuildProductsTest, TheXIBsOfEveryTargetInTheLogAreReadAndFoundByTarget) {
    auto build = appBuild();
    const std::string xibs = XATestFixturePath("xib/");
    // Two sections: Lib of Shared with one XIB, and App of App with a CompileC step, a XIB and a
    // storyboard, which makes three XIBs in all.
    const std::string log = "=== BUILD TARGET Lib OF PROJECT Shared WITH CONFIGURATION Debug ===\n"
                            "CompileXIB " +
                            xibs +
                            "LegacyArchive.xib\n\n"
                            "=== BUILD TARGET App OF PROJECT App WITH CONFIGURATION Debug ===\n"
                            "CompileC /o/main.o " +
                            (scratch_ / "main.m") +
                            " normal x86_64 objective-c com.apple.compilers.llvm.clang.1_0.compiler\n"
                            "    cd " +
                            scratch_.path() +
                            "\n    /usr/bin/clang -x objective-c -c main.m -o /o/main.o\n"
                            "CompileXIB " +
                            xibs +
                            "ProfileView.xib\n"
                            "CompileStoryboard " +
                            xibs + "Catalog.storyboard\n";
    // The lambda captures log by reference, which holds because log outlives build within this
    // test.
    build->setXcodebuildRunnerForTesting([&log](const std::optional<std::string> &, const std::vector<std::string> &) {
        XATaskResults results;
        results.standardOutput = log;
        return results;
    });
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, nullptr));
    // XIB lookups return null until parseAndCacheXIBs has run, even though the paths are already
    // known.
    EXPECT_EQ(build->XIBsForProjectName("App", "App"), nullptr) << "nothing before they are read";

    // Counts the paths across both targets before any XIB is read.
    EXPECT_EQ(build->numberOfXIBs(), 3u);
    build->parseAndCacheXIBs();

    const XAXIBs *app = build->XIBsForProjectName("App", "App");
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->size(), 2u);
    EXPECT_EQ((*app)[0]->filePath(), xibs + "ProfileView.xib");
    EXPECT_EQ((*app)[1]->type(), XAXIBTypeIOSStoryboard);
    ASSERT_NE(build->XIBsForProjectName("Shared", "Lib"), nullptr);
    EXPECT_EQ(build->allXIBs().size(), 3u);
    ASSERT_EQ(build->xcode4FormatXIBs().size(), 1u);
    EXPECT_EQ(build->xcode4FormatXIBs().front()->filePath(), xibs + "LegacyArchive.xib");
    // A target that was not in the log has no entry and gives nullptr.
    EXPECT_EQ(build->XIBsForProjectName("App", "Other"), nullptr);
}

TEST_F(XABuildProductsTest, TheBuiltBundleIsTheAppFolderInABuildDirectory) {
    auto build = appBuild();
    // Only the relative Touch path, resolved against the scratch folder, is expected: the absolute
    // Touch outside it and the CodeSign of a framework inside the bundle are not taken.
    const std::string log = "=== BUILD TARGET App OF PROJECT App WITH CONFIGURATION Debug ===\n"
                            "CompileC /o/main.o " +
                            (scratch_ / "main.m") +
                            " normal x86_64 objective-c com.apple.compilers.llvm.clang.1_0.compiler\n"
                            "    cd " +
                            scratch_.path() +
                            "\n    /usr/bin/clang -x objective-c -c main.m -o /o/main.o\n"
                            "Touch /elsewhere/App.app\n"
                            "CodeSign build/Debug-iphoneos/App.app/Frameworks/X.framework\n"
                            "Touch build/Debug-iphoneos/App.app\n";
    build->setXcodebuildRunnerForTesting([&log](const std::optional<std::string> &, const std::vector<std::string> &) {
        XATaskResults results;
        results.standardOutput = log;
        return results;
    });
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, nullptr));

    EXPECT_EQ(build->pathToBuiltAppBundle(), scratch_ / "build/Debug-iphoneos/App.app");
}

} // namespace
