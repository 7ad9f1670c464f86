/*
 * Tests the disk cache of resolved build settings. The fixture loads a copy of the iOSApp project
 * with a fake xcodebuild and the disk cache turned on, and counts the xcodebuild runs each load
 * took. A first load takes two runs and a repeat with unchanged inputs takes none. Each test then
 * changes one input (the project file, an included xcconfig, an environment variable or the cache
 * file itself) and checks whether the runs return. XDG_CACHE_HOME points at a scratch folder for
 * the fixture's lifetime.
 */
#include "project/XAResolvedBuildSettingsCache.h"

#include "XAProjectModelTestSupport.h"
#include "project/XAProjectTarget.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// A copy of the iOSApp fixture whose App.xcconfig also includes Extra.xcconfig (a file the project does not list),
// loaded with a fake xcodebuild and the settings cache in a scratch caches root.
class XAResolvedBuildSettingsCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(XATestFixturePath("projects/iOSApp"), folder_ / "iOSApp",
                              std::filesystem::copy_options::recursive);
        // Extra.xcconfig is reached only through this include, so if a change to it runs
        // xcodebuild again, the cache follows includes and not only listed files.
        append("iOSApp/Config/App.xcconfig", "#include \"Extra.xcconfig\"\n");
        folder_.write("iOSApp/Config/Extra.xcconfig", "EXTRA = 1\n");
        // Both targets get settings in both configurations. IncompleteSettingsAreNotKept shows
        // that a missing target keeps anything from being stored.
        fake_.settings["Debug"] = {{"iOSApp", {{"CONFIGURATION", "Debug"}}}, {"iOSAppTests", {{"A", "b"}}}};
        fake_.settings["Release"] = {{"iOSApp", {{"CONFIGURATION", "Release"}}}, {"iOSAppTests", {{"A", "c"}}}};
    }

    void append(const std::string &relative, const std::string &text) {
        std::ofstream(folder_ / relative, std::ios::app) << text;
    }

    // Loads a new project object for the copy; the number of xcodebuild runs it took.
    std::size_t load(std::shared_ptr<XAProject> *loaded = nullptr) {
        const std::size_t before = fake_.calls().size();
        auto project = XAProject::projectWithXcodeproj(folder_ / "iOSApp/iOSApp.xcodeproj");
        project->setXcodebuildRunnerForTesting(fake_.runner());
        // Set after the runner, because installing a test runner turns the disk cache off (see
        // AProjectWithATestRunnerKeepsNothingUnlessAsked).
        project->setUsesResolvedBuildSettingsDiskCache(true);
        EXPECT_TRUE(project->loadProject(nullptr));
        if (loaded) {
            *loaded = project;
        }
        // The difference in the fake's call count, so runs from earlier loads in the same test are
        // not counted.
        return fake_.calls().size() - before;
    }

    XAScratchFolder folder_;
    XAScratchFolder caches_;
    XAScopedEnvironmentVariable cacheHome_{"XDG_CACHE_HOME", caches_.path()};
    XAFakeXcodebuild fake_;
};

} // namespace

TEST_F(XAResolvedBuildSettingsCacheTest, ASecondLoadOfAnUnchangedProjectRunsNoXcodebuild) {
    EXPECT_EQ(load(), 2u);
    std::shared_ptr<XAProject> project;
    // The second load answers from the cache with the values the fake gave.
    EXPECT_EQ(load(&project), 0u);
    EXPECT_THAT(*project->resolvedBuildSettingsForTarget(*project->targetForName("iOSApp"), "Release"),
                ElementsAre(Pair("CONFIGURATION", "Release")));
    EXPECT_THAT(*project->resolvedBuildSettingsForTarget(*project->targetForName("iOSAppTests"), "Debug"),
                ElementsAre(Pair("A", "b")));
}

TEST_F(XAResolvedBuildSettingsCacheTest, AnyChangeThatShapesTheSettingsRunsXcodebuildAgain) {
    const std::vector<std::string> changedFiles = {"iOSApp/iOSApp.xcodeproj/project.pbxproj",
                                                   "iOSApp/Config/Shared.xcconfig", "iOSApp/Config/Extra.xcconfig"};
    ASSERT_EQ(load(), 2u);
    for (const std::string &file : changedFiles) {
        // Each changed file costs two runs once, then none, since the new state is cached again.
        append(file, "\n// changed\n");
        EXPECT_EQ(load(), 2u) << file;
        EXPECT_EQ(load(), 0u) << file;
    }
}

TEST_F(XAResolvedBuildSettingsCacheTest, AChangedEnvironmentRunsXcodebuildAgain) {
    ASSERT_EQ(load(), 2u);
    {
        // xcodebuild takes every environment variable as a build setting.
        XAScopedEnvironmentVariable setting("TESSARY_TEST_SETTING", "1");
        EXPECT_EQ(load(), 2u);
        EXPECT_EQ(load(), 0u);
    }
    {
        XAScopedEnvironmentVariable setting("TESSARY_TEST_SETTING", "2");
        EXPECT_EQ(load(), 2u);
    }
    // Only the latest state is kept, so going back to the first environment runs xcodebuild again.
    EXPECT_EQ(load(), 2u) << "without the variable again";
}

TEST_F(XAResolvedBuildSettingsCacheTest, VariablesOfTheShellSessionDoNotRunXcodebuildAgain) {
    // Each differs between two starts from a terminal; xcodebuild is never given them.
    const std::vector<std::string> sessionVariables = {
        "_", "PWD", "OLDPWD", "SHLVL", "TERM_SESSION_ID", "WINDOWID", "TMUX_PANE", "STY", "XDG_SESSION_ID"};
    ASSERT_EQ(load(), 2u);
    for (const std::string &name : sessionVariables) {
        XAScopedEnvironmentVariable changed(name, "/changed/" + name);
        // These variables are left out of what the cache compares.
        EXPECT_EQ(load(), 0u) << name;
    }
}

TEST_F(XAResolvedBuildSettingsCacheTest, IncompleteSettingsAreNotKept) {
    // Release now lacks the iOSAppTests settings, so nothing is stored and the second load needs
    // both runs again.
    fake_.settings["Release"] = {{"iOSApp", {{"CONFIGURATION", "Release"}}}};
    EXPECT_EQ(load(), 2u);
    EXPECT_EQ(load(), 2u);
}

TEST_F(XAResolvedBuildSettingsCacheTest, AProjectWithATestRunnerKeepsNothingUnlessAsked) {
    XAProject project(folder_ / "iOSApp/iOSApp.xcodeproj");
    EXPECT_TRUE(project.usesResolvedBuildSettingsDiskCache());
    project.setXcodebuildRunnerForTesting(fake_.runner());
    EXPECT_FALSE(project.usesResolvedBuildSettingsDiskCache());
    ASSERT_TRUE(project.loadProject(nullptr));
    EXPECT_FALSE(std::filesystem::exists(XAResolvedBuildSettingsCache(project).filePath()));
}

TEST_F(XAResolvedBuildSettingsCacheTest, AnUnreadableFileCountsAsAbsent) {
    ASSERT_EQ(load(), 2u);
    std::shared_ptr<XAProject> project;
    load(&project);
    // Text that is not a property list makes the next load run as if there were no cache, and that
    // load writes a fresh one.
    std::ofstream(XAResolvedBuildSettingsCache(*project).filePath(), std::ios::trunc) << "not a property list";
    EXPECT_EQ(load(), 2u);
    EXPECT_EQ(load(), 0u);
}
