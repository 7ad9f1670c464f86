/*
 * Tests XAProject's build-settings cache by running it against a fake xcodebuild runner. Each
 * fixture reads the iOSApp project, points its runner at fake_ and finds the two targets. Tests
 * then call cacheAllBuildSettings or cacheBuildSettingsForBuildConfigurationName and check three
 * things: the arguments each run received, the progress messages and log lines, and what
 * resolvedBuildSettingsForTarget returns for each target and configuration. The fake serves
 * settings per configuration keyed by target name, can fail a configuration with an exit status,
 * can delay runs so overlap shows, and records every call. A last test runs the whole load through
 * staged developer tools on an example project.
 */
#include "project/XAProject.h"

#include "XAProjectModelTestSupport.h"
#include "core/XAPaths.h"
#include "core/XAUserDefaults.h"
#include "project/XADevEnvironment.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

// Fixed tail of every settings run: ask all targets at once, print their settings instead of
// building, and turn code signing off in both settings.
const std::vector<std::string> kShowBuildSettingsArguments = {"-alltargets", "-showBuildSettings",
                                                              "CODE_SIGNING_ALLOWED=NO", "CODE_SIGNING_REQUIRED=NO"};

// Builds the argument list a run is expected to get: clean, the project and configuration, the
// fixed tail, then `more`. For example, expectedArguments("Debug", {"-sdk", "iphoneos"}) ends in
// CODE_SIGNING_REQUIRED=NO, -sdk, iphoneos. The configuration name always lands at index 4, which
// the serial test reads.
std::vector<std::string> expectedArguments(const std::string &configuration,
                                           const std::vector<std::string> &more = {}) {
    std::vector<std::string> arguments = {"clean", "-project", "iOSApp.xcodeproj", "-configuration", configuration};
    arguments.insert(arguments.end(), kShowBuildSettingsArguments.begin(), kShowBuildSettingsArguments.end());
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The user's defaults kept in a scratch folder for the duration of a test.
class XAScratchUserDefaults {
public:
    // Member order matters: folder_ is declared before configHome_, so the folder exists before
    // XDG_CONFIG_HOME is pointed at it. The reset then makes the defaults be read again from that
    // scratch location.
    XAScratchUserDefaults() : configHome_("XDG_CONFIG_HOME", folder_.path()) { XAUserDefaults::resetForTesting(); }
    // Resetting again on the way out keeps the next test from holding defaults cached from this
    // scratch folder.
    ~XAScratchUserDefaults() { XAUserDefaults::resetForTesting(); }

private:
    XAScratchFolder folder_;
    XAScopedEnvironmentVariable configHome_;
};

class XAProjectBuildSettingsTest : public ::testing::Test {
protected:
    // Each test gets a freshly read project whose xcodebuild runs go to fake_. A fatal assertion
    // here skips the test body when the pbxproj cannot be read or either target is missing.
    void SetUp() override {
        project_ = XAProject::projectWithXcodeproj(kIOSAppXcodeproj);
        ASSERT_TRUE(project_->readPbxproj(nullptr));
        project_->setXcodebuildRunnerForTesting(fake_.runner());
        app_ = project_->targetForName("iOSApp");
        tests_ = project_->targetForName("iOSAppTests");
        ASSERT_TRUE(app_ && tests_);
    }

    // Declared first so the scratch defaults exist before the project is made and are destroyed
    // after it, members being destroyed in reverse order.
    XAScratchUserDefaults defaults_;
    XAFakeXcodebuild fake_;
    XAProgressRecorder recorder_;
    std::shared_ptr<XAProject> project_;
    std::shared_ptr<XAProjectTarget> app_, tests_;
};

} // namespace

// Two configurations give two runs, compared in either order because they may run in parallel,
// both from the project's disk root. Every target's settings from a run are stored. Lookup uses
// the exact configuration name, so "debug" and the unknown "Profile" both find nothing.
TEST_F(XAProjectBuildSettingsTest, OneRunPerConfigurationFillsEveryTarget) {
    fake_.settings["Debug"] = {{"iOSApp", {{"SDKROOT", "iphoneos"}, {"CONFIGURATION", "Debug"}}},
                               {"iOSAppTests", {{"SDKROOT", "iphoneos"}, {"TEST_HOST", "x"}}}};
    fake_.settings["Release"] = {{"iOSApp", {{"CONFIGURATION", "Release"}}}, {"iOSAppTests", {{"A", "b"}}}};
    ASSERT_TRUE(project_->cacheAllBuildSettings(recorder_.handler()));

    EXPECT_THAT(recorder_.texts(XAProgressMessageKindDebug),
                ElementsAre("Determining build settings for 2 targets and 2 build configurations"));
    // Besides the one debug line, nothing else was reported: no warnings and no errors.
    EXPECT_THAT(recorder_.messages(), testing::SizeIs(1));
    auto calls = fake_.calls();
    ASSERT_EQ(calls.size(), 2u);
    std::vector<std::vector<std::string>> arguments = {calls[0].arguments, calls[1].arguments};
    EXPECT_THAT(arguments, UnorderedElementsAre(expectedArguments("Debug"), expectedArguments("Release")));
    EXPECT_EQ(calls[0].directory, project_->projectDiskRootPath());

    EXPECT_THAT(*project_->resolvedBuildSettingsForTarget(*app_, "Debug"),
                UnorderedElementsAre(Pair("SDKROOT", "iphoneos"), Pair("CONFIGURATION", "Debug")));
    EXPECT_THAT(*project_->resolvedBuildSettingsForTarget(*tests_, "Release"), ElementsAre(Pair("A", "b")));
    EXPECT_EQ(project_->resolvedBuildSettingsForTarget(*app_, "debug"), nullptr);
    EXPECT_EQ(project_->resolvedBuildSettingsForTarget(*app_, "Profile"), nullptr);
}

// The fake gives Debug settings for iOSApp only, so iOSAppTests gets none. The call still returns
// true, and the miss is reported as a warning through the handler and in the log at level 3. The
// run's arguments are logged at level 1.
TEST_F(XAProjectBuildSettingsTest, ATargetWithoutSettingsIsAWarningOnly) {
    fake_.settings["Debug"] = {{"iOSApp", {{"SDKROOT", "iphoneos"}}}};
    XALogCapture log;
    EXPECT_TRUE(project_->cacheBuildSettingsForBuildConfigurationName("Debug", std::nullopt, std::nullopt,
                                                                      recorder_.handler()));
    const std::string message =
        "Could not get any build settings for target 'iOSAppTests' and build configuration 'Debug'";
    EXPECT_THAT(recorder_.texts(XAProgressMessageKindWarning), ElementsAre(message));
    EXPECT_THAT(log.lines(), testing::Contains(Pair(3, "Warning: " + message)));
    EXPECT_THAT(log.lines(), testing::Contains(Pair(1, testing::StartsWith("Getting build settings with args: (clean, "
                                                                           "-project, iOSApp.xcodeproj"))));
    EXPECT_TRUE(project_->resolvedBuildSettingsForTarget(*app_, "Debug"));
    EXPECT_EQ(project_->resolvedBuildSettingsForTarget(*tests_, "Debug"), nullptr);
}

// Debug fails with status 65, so the whole call returns false with an error quoting the status and
// the fake's output, yet Release's settings are still stored. A second project using the same
// failing fake then fails loadProject without producing any warnings.
TEST_F(XAProjectBuildSettingsTest, AFailedRunFailsTheLoadButNotTheOtherConfigurations) {
    fake_.failingConfigurations["Debug"] = 65;
    fake_.settings["Release"] = {{"iOSApp", {{"A", "1"}}}, {"iOSAppTests", {{"A", "2"}}}};
    EXPECT_FALSE(project_->cacheAllBuildSettings(recorder_.handler()));
    EXPECT_THAT(recorder_.texts(XAProgressMessageKindError),
                ElementsAre("Error resolving build settings. xcodebuild returned status 65 and output:\n\npartial "
                            "output\n\nxcodebuild: error: broken\n"));
    EXPECT_TRUE(project_->resolvedBuildSettingsForTarget(*tests_, "Release"));
    EXPECT_EQ(project_->resolvedBuildSettingsForTarget(*tests_, "Debug"), nullptr);

    XAProject reloaded(kIOSAppXcodeproj);
    reloaded.setXcodebuildRunnerForTesting(fake_.runner());
    XAProgressRecorder loadRecorder;
    EXPECT_FALSE(reloaded.loadProject(loadRecorder.handler()));
    EXPECT_THAT(loadRecorder.texts(XAProgressMessageKindWarning), IsEmpty()) << "validation is skipped";
}

// This runner reports only a launch error and no output. The message keeps the same layout as a
// failed run, so the empty output leaves the two blank-line separators side by side. The error's
// text takes the place that a failed run's error output takes.
TEST_F(XAProjectBuildSettingsTest, ALaunchFailureCarriesItsReason) {
    project_->setXcodebuildRunnerForTesting([](const auto &, const auto &) {
        XATaskResults results;
        results.exitStatus = 127;
        results.error = XAError("xcodebuild cannot be launched");
        return results;
    });
    EXPECT_FALSE(project_->cacheBuildSettingsForBuildConfigurationName("Debug", std::nullopt, std::nullopt,
                                                                       recorder_.handler()));
    EXPECT_THAT(recorder_.texts(XAProgressMessageKindError),
                ElementsAre("Error resolving build settings. xcodebuild returned status 127 and output:\n\n\n\n"
                            "xcodebuild cannot be launched\n"));
}

// Each case uses a fresh fake so that calls() holds exactly one run. Extra arguments come before
// "-arch <architecture>". An empty architecture adds no -arch, and a missing or empty extra list
// adds nothing. A null progress handler is accepted.
TEST_F(XAProjectBuildSettingsTest, ArgumentsForArchitectureAndExtraArguments) {
    struct Case {
        std::optional<std::string> architecture;
        std::optional<std::vector<std::string>> extra;
        std::vector<std::string> appended;
    } cases[] = {
        {"arm64", std::vector<std::string>{"-sdk", "iphoneos"}, {"-sdk", "iphoneos", "-arch", "arm64"}},
        {"", std::nullopt, {}},
        {std::nullopt, std::vector<std::string>{}, {}},
    };
    for (const auto &c : cases) {
        XAFakeXcodebuild fake;
        project_->setXcodebuildRunnerForTesting(fake.runner());
        EXPECT_TRUE(project_->cacheBuildSettingsForBuildConfigurationName("Debug", c.architecture, c.extra, nullptr));
        ASSERT_EQ(fake.calls().size(), 1u);
        EXPECT_EQ(fake.calls()[0].arguments, expectedArguments("Debug", c.appended));
    }
}

// An empty name is refused before xcodebuild is started.
TEST_F(XAProjectBuildSettingsTest, AnEmptyConfigurationNameIsAnError) {
    EXPECT_FALSE(
        project_->cacheBuildSettingsForBuildConfigurationName("", std::nullopt, std::nullopt, recorder_.handler()));
    EXPECT_THAT(recorder_.texts(XAProgressMessageKindError),
                ElementsAre("Cannot resolve build settings for empty build configuration name."));
    EXPECT_THAT(fake_.calls(), IsEmpty());
}

// With the serial user default set, the 150 ms delay per run would let overlapping runs show.
// maximumConcurrency staying at 1, with the calls in Debug then Release order at argument index 4,
// shows they ran one after another.
TEST_F(XAProjectBuildSettingsTest, ConfigurationsRunOneAfterTheOtherWhenAskedTo) {
    fake_.delay = std::chrono::milliseconds(150);
    xa_setDetermineBuildSettingsSerially(XAUserDefaults::standard(), true);
    EXPECT_TRUE(project_->cacheAllBuildSettings(nullptr));
    EXPECT_EQ(fake_.calls().size(), 2u);
    EXPECT_EQ(fake_.maximumConcurrency(), 1);
    EXPECT_EQ(fake_.calls()[0].arguments[4], "Debug");
    EXPECT_EQ(fake_.calls()[1].arguments[4], "Release");
}

// Parallel runs are the default but can only be observed with two processors. The delay keeps both
// runs alive long enough for the fake to count two at once.
TEST_F(XAProjectBuildSettingsTest, ConfigurationsRunInParallelByDefault) {
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one processor runs the configurations one at a time";
    }
    fake_.delay = std::chrono::milliseconds(150);
    EXPECT_TRUE(project_->cacheAllBuildSettings(nullptr));
    EXPECT_EQ(fake_.maximumConcurrency(), 2);
}

// Checks for torn reads. While 20 rounds of cacheAllBuildSettings store fresh settings, a second
// thread keeps looking up Release. Each lookup must see either nothing or all 500 entries, never a
// partly filled table.
TEST_F(XAProjectBuildSettingsTest, ReadersSeeWholeSettingsWhileRunsStoreThem) {
    XABuildSettings many;
    for (int index = 0; index < 500; ++index) {
        many["SETTING_" + std::to_string(index)] = std::to_string(index);
    }
    fake_.settings["Debug"] = {{"iOSApp", many}, {"iOSAppTests", many}};
    fake_.settings["Release"] = fake_.settings["Debug"];
    std::atomic<bool> done{false};
    // std::jthread joins when it is destroyed, after done is set, so the reader has stopped before
    // the fixture is torn down.
    std::jthread reader([&] {
        while (!done) {
            for (const auto &target : project_->targets()) {
                if (auto settings = project_->resolvedBuildSettingsForTarget(*target, "Release")) {
                    EXPECT_EQ(settings->size(), 500u);
                }
            }
        }
    });
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(project_->cacheAllBuildSettings(nullptr));
    }
    done = true;
}

// Through the developer-directory stand-in of the build: the real xcodebuild stand-in resolves the settings of the
// example project.
TEST(XAProjectBuildSettingsEndToEnd, ExampleProjectThroughTheStandInXcodebuild) {
    // Skips when the process's developer directory was fixed earlier, because the staged tools
    // then cannot take effect.
    XAStagedDeveloperToolsScope tools;
    if (!tools.usable()) {
        GTEST_SKIP() << "the developer directory of this process was fixed before this test";
    }
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    ASSERT_TRUE(environment.setUp()) << (environment.errors().empty() ? "" : environment.errors().back().message);
    // After loadProject, every target must have settings for every configuration, and TARGET_NAME
    // and CONFIGURATION must echo the pair that was asked for.
    XAProject project(XATestSourcePath("examples/TessaryDemo/TessaryDemo.xcodeproj"));
    XAProgressRecorder recorder;
    ASSERT_TRUE(project.loadProject(recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError), IsEmpty());
    ASSERT_FALSE(project.targets().empty());
    ASSERT_FALSE(project.buildConfigurations().empty());
    for (const auto &target : project.targets()) {
        for (const auto &configuration : project.buildConfigurations()) {
            auto settings = project.resolvedBuildSettingsForTarget(*target, configuration->name());
            ASSERT_TRUE(settings) << target->name() << " " << configuration->name();
            EXPECT_EQ(settings->at("TARGET_NAME"), target->name());
            EXPECT_EQ(settings->at("CONFIGURATION"), configuration->name());
        }
    }
    auto app = project.targetForName("TessaryDemo");
    ASSERT_TRUE(app);
    // The platform comes from the app target's Debug settings, which this example resolves to iOS.
    EXPECT_EQ(project.platformForTarget(*app, "Debug"), XAPlatformIOS);
}
