// scripts/check-real-projects, run on fixture folders with the staged checker.

#include "platform/XAStagedProgramSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace XAStagedPrograms;

namespace {

// The script run in `folder` on the folders it names relative to it, with caches and temporary files inside it.
XATaskResults checkRealProjects(const std::string &folder, const std::vector<std::string> &projectFolders,
                                const Environment &extraEnvironment = {}) {
    Environment environment = cleanEnvironment();
    for (const auto &[name, value] : extraEnvironment) {
        environment[name] = value;
    }
    environment["HOME"] = folder;
    environment["TMPDIR"] = folder;
    environment["TESSARY_OUT"] = stageDir();
    std::vector<std::string> arguments = {std::string(TESSARY_SOURCE_DIR) + "/scripts/check-real-projects"};
    arguments.insert(arguments.end(), projectFolders.begin(), projectFolders.end());
    return XATask::xa_execute("/bin/sh", arguments, folder, std::nullopt,
                              [&environment](XATaskSetup &setup) { setup.environment = environment; });
}

// The app imports the framework of the other project of the folder's workspace, which it links without depending on
// it: only through the workspace's scheme do its imports resolve. Both targets are checked, each once.
TEST(XARealProjectsScriptTest, ChecksTheTargetsOfAWorkspaceThroughItsSchemes) {
    TemporaryFolder folder;
    std::filesystem::copy(std::string(TESSARY_FIXTURES_DIR) + "/projects/ModuleFramework",
                          folder.path() + "/ModuleFramework", std::filesystem::copy_options::recursive);
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr(
                            "ModuleFramework: 2 targets, 3 files checked, 0 with compiler errors (100.0% parse)\n"));
    EXPECT_THAT(report,
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 0 with compiler errors "
                                   "(SDK gap not completed 0, missing project file 0, missing dependency 0), "
                                   "100.0% parse;"));
    EXPECT_THAT(report, testing::HasSubstr("  target ModuleFramework/Kit/Kit.xcodeproj Kit: 1 files, 0 with compiler "
                                           "errors"));
}

// A module that no SDK framework provides (a Swift package's, say) is a missing dependency, not an SDK gap.
TEST(XARealProjectsScriptTest, CountsAMissingModuleOfAPackageAsAMissingDependency) {
    TemporaryFolder folder;
    std::filesystem::copy(std::string(TESSARY_FIXTURES_DIR) + "/projects/ModuleFramework",
                          folder.path() + "/ModuleFramework", std::filesystem::copy_options::recursive);
    std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n@import FancySwiftPackage;\n";
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 1 with compiler errors "
                                   "(SDK gap not completed 0, missing project file 0, missing dependency 1), "));
}

// A header of one of the SDK's frameworks that the SDK stand-in lacks is an SDK gap (here the SDK completion is off,
// so nothing fills it), a header of another framework is a missing dependency.
TEST(XARealProjectsScriptTest, CountsAMissingHeaderOfAnSDKFrameworkAsAnSDKGap) {
    TemporaryFolder folder;
    std::filesystem::copy(std::string(TESSARY_FIXTURES_DIR) + "/projects/ModuleFramework",
                          folder.path() + "/ModuleFramework", std::filesystem::copy_options::recursive);
    std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app)
        << "\n#import <Security/SecNoSuchPart.h>\n";
    std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#import <FancyKit/FancyKit.h>\n";
    const XATaskResults results =
        checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler errors "
                                   "(SDK gap not completed 1, missing project file 0, missing dependency 1), "));
}

// The text of the file with `from` replaced by `to` (which must be there).
void replaceInFile(const std::string &path, const std::string &from, const std::string &to) {
    std::ifstream input(path);
    std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::trunc) << text;
}

// A target whose CocoaPods configuration is missing (the pods were never installed) misses the pods' headers however
// they are spelled: a header the project does not name is a missing dependency, one it names a missing project file.
TEST(XARealProjectsScriptTest, CountsAHeaderOfMissingPodsAsAMissingDependency) {
    TemporaryFolder folder;
    std::filesystem::copy(std::string(TESSARY_FIXTURES_DIR) + "/projects/ModuleFramework",
                          folder.path() + "/ModuleFramework", std::filesystem::copy_options::recursive);
    const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
    replaceInFile(project, "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; ",
                  "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; baseConfigurationReference = "
                  "3F0000000000000000000009; ");
    replaceInFile(project, "\t};\n\trootObject",
                  "\t\t3F0000000000000000000009 /* Pods-App.debug.xcconfig */ = {isa = PBXFileReference; "
                  "path = \"Pods/Target Support Files/Pods-App/Pods-App.debug.xcconfig\"; sourceTree = SOURCE_ROOT; };\n"
                  "\t\t3F000000000000000000000A /* AppShelf.h */ = {isa = PBXFileReference; "
                  "lastKnownFileType = sourcecode.c.h; path = AppShelf.h; sourceTree = \"<group>\"; };\n"
                  "\t};\n\trootObject");
    replaceInFile(project, "children = (3F0000000000000000000001, ",
                  "children = (3F000000000000000000000A, 3F0000000000000000000001, ");
    replaceInFile(project, "children = (380000000000000000000001, ",
                  "children = (3F0000000000000000000009, 380000000000000000000001, ");
    std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#import \"PodKit.h\"\n";
    std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app) << "\n#import \"AppShelf.h\"\n";
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler errors "
                                   "(SDK gap not completed 0, missing project file 1, missing dependency 1), "));
}

// A header that the project names at a path inside a Git submodule that was never checked out (its folder is empty)
// is a missing dependency; another header the project names is a missing project file, whichever comes last.
TEST(XARealProjectsScriptTest, CountsAHeaderOfAnAbsentSubmoduleAsAMissingDependency) {
    TemporaryFolder folder;
    const std::string root = folder.path() + "/ModuleFramework";
    std::filesystem::copy(std::string(TESSARY_FIXTURES_DIR) + "/projects/ModuleFramework", root,
                          std::filesystem::copy_options::recursive);
    ASSERT_EQ(XATask::xa_execute("/usr/bin/git", {"-C", root, "init", "-q"}).exitStatus, 0);
    std::filesystem::create_directories(root + "/Vendor/HotKeys");
    std::ofstream(root + "/.gitmodules") << "[submodule \"HotKeys\"]\n\tpath = Vendor/HotKeys\n"
                                            "\turl = https://example.com/HotKeys.git\n";
    const std::string project = root + "/App.xcodeproj/project.pbxproj";
    replaceInFile(project, "\t};\n\trootObject",
                  "\t\t3F000000000000000000000A /* ShelfStore.h */ = {isa = PBXFileReference; "
                  "lastKnownFileType = sourcecode.c.h; path = ShelfStore.h; sourceTree = \"<group>\"; };\n"
                  "\t\t3F000000000000000000000B /* HotKeyCenter.h */ = {isa = PBXFileReference; "
                  "lastKnownFileType = sourcecode.c.h; name = HotKeyCenter.h; path = Vendor/HotKeys/HotKeyCenter.h; "
                  "sourceTree = \"<group>\"; };\n"
                  "\t};\n\trootObject");
    replaceInFile(project, "children = (3F0000000000000000000001, ",
                  "children = (3F000000000000000000000A, 3F000000000000000000000B, 3F0000000000000000000001, ");
    std::ofstream(root + "/App/main.m", std::ios::app) << "\n#import \"HotKeyCenter.h\"\n";
    std::ofstream(root + "/App/AppDelegate.m", std::ios::app) << "\n#import \"ShelfStore.h\"\n";
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler errors "
                                   "(SDK gap not completed 0, missing project file 1, missing dependency 1), "));
}

// A second project of the same name in another folder, outside the workspace, is checked on its own: the workspace's
// scheme builds the other one.
TEST(XARealProjectsScriptTest, TellsProjectsOfOneNameApartByTheirFolders) {
    TemporaryFolder folder;
    const std::string fixture = std::string(TESSARY_FIXTURES_DIR) + "/projects/ModuleFramework";
    std::filesystem::create_directories(folder.path() + "/Both/Other");
    std::filesystem::copy(fixture, folder.path() + "/Both/ModuleFramework", std::filesystem::copy_options::recursive);
    std::filesystem::copy(fixture + "/Kit", folder.path() + "/Both/Other/Kit",
                          std::filesystem::copy_options::recursive);
    const XATaskResults results = checkRealProjects(folder.path(), {"Both"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr("Both: 3 targets, 4 files checked, 0 with compiler errors"));
    EXPECT_THAT(report, testing::HasSubstr("  target Both/ModuleFramework/Kit/Kit.xcodeproj Kit: 1 files, 0 with"));
    EXPECT_THAT(report, testing::HasSubstr("  target Both/Other/Kit/Kit.xcodeproj Kit: 1 files, 0 with"));
}

} // namespace
