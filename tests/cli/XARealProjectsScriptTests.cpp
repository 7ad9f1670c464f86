// scripts/check-real-projects, run on fixture folders with the staged checker.

#include "platform/XAStagedProgramSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace XAStagedPrograms;

namespace {

// The fixture folder of an app and the framework of its workspace, copied into `folder` as "ModuleFramework".
void copyModuleFramework(const std::string &folder) {
    std::filesystem::copy(XATestFixturePath("projects/ModuleFramework"), folder + "/ModuleFramework",
                          std::filesystem::copy_options::recursive);
}

// The start of the report's line for the fixture's app when one of its two files fails, before its causes.
constexpr const char *kAppWithOneFailingFile =
    "  target ModuleFramework/App.xcodeproj App: 2 files, 1 with compiler errors ";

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
    std::vector<std::string> arguments = {XATestSourcePath("scripts/check-real-projects")};
    arguments.insert(arguments.end(), projectFolders.begin(), projectFolders.end());
    return XATask::xa_execute("/bin/sh", arguments, folder, std::nullopt,
                              [&environment](XATaskSetup &setup) { setup.environment = environment; });
}

std::string contentsOf(const std::string &path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The app imports the framework of the other project of the folder's workspace, which it links without depending on
// it: only through the workspace's scheme do its imports resolve. Both targets are checked, each once.
TEST(XARealProjectsScriptTest, ChecksTheTargetsOfAWorkspaceThroughItsSchemes) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr(
                            "ModuleFramework: 2 targets, 3 files checked, 0 with compiler errors (100.0% parse)\n"));
    EXPECT_THAT(report,
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 0 with compiler errors "
                                   "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing "
                                   "dependency 0, project's own code 0), "
                                   "100.0% parse;"));
    EXPECT_THAT(report, testing::HasSubstr("  target ModuleFramework/Kit/Kit.xcodeproj Kit: 1 files, 0 with compiler "
                                           "errors"));
}

// --target checks only the targets of that name, --jobs gives the check its jobs, --logs keeps each check's log.
TEST(XARealProjectsScriptTest, ChecksOnlyTheSelectedTargetsAndKeepsTheirLogs) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    const XATaskResults results =
        checkRealProjects(folder.path(), {"--target", "Kit", "--jobs", "1", "--logs", "logs", "ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr(
                            "ModuleFramework: 1 targets, 1 files checked, 0 with compiler errors (100.0% parse)\n"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("App.xcodeproj App")));
    EXPECT_THAT(contentsOf(folder.path() + "/logs/ModuleFramework/Kit/Kit Kit.log"),
                testing::HasSubstr("Checked total"));
}

// Two projects of one name in different folders (a library's own and its example's) keep a log each, under their
// folders relative to the checked one.
TEST(XARealProjectsScriptTest, ProjectsOfOneNameKeepTheirLogsApart) {
    TemporaryFolder folder;
    const std::string kit = XATestFixturePath("projects/ModuleFramework/Kit");
    for (const char *place : {"/Library/Kit", "/Library/Examples/Kit"}) {
        std::filesystem::create_directories(folder.path() + place);
        std::filesystem::copy(kit, folder.path() + place, std::filesystem::copy_options::recursive);
    }
    const XATaskResults results =
        checkRealProjects(folder.path(), {"--logs", "logs", "Library"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    for (const char *place : {"/logs/Library/Kit/Kit Kit.log", "/logs/Library/Examples/Kit/Kit Kit.log"}) {
        SCOPED_TRACE(place);
        const std::string log = contentsOf(folder.path() + place);
        EXPECT_THAT(log, testing::HasSubstr("Checked total"));
    }
}

// A target that a workspace's scheme builds only for testing is checked through that scheme all the same: the app,
// which imports the framework that the scheme builds from the workspace's other project, parses.
TEST(XARealProjectsScriptTest, ChecksATargetThatAWorkspaceSchemeBuildsOnlyForTestingThroughIt) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    writeFile(folder.path() + "/ModuleFramework/App.xcodeproj/xcshareddata/xcschemes/App.xcscheme",
              R"(<?xml version="1.0" encoding="UTF-8"?>
<Scheme version = "1.7">
   <BuildAction parallelizeBuildables = "YES" buildImplicitDependencies = "YES">
      <BuildActionEntries>
         <BuildActionEntry buildForTesting = "YES" buildForRunning = "YES">
            <BuildableReference BuildableIdentifier = "primary" BlueprintName = "Kit" ReferencedContainer = "container:Kit/Kit.xcodeproj">
            </BuildableReference>
         </BuildActionEntry>
         <BuildActionEntry buildForTesting = "YES" buildForRunning = "NO" buildForProfiling = "NO" buildForArchiving = "NO" buildForAnalyzing = "NO">
            <BuildableReference BuildableIdentifier = "primary" BlueprintName = "App" ReferencedContainer = "container:App.xcodeproj">
            </BuildableReference>
         </BuildActionEntry>
      </BuildActionEntries>
   </BuildAction>
</Scheme>
)");
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 0 with compiler errors "));
}

// A module that no SDK framework provides (a Swift package's, say) is a missing dependency, not an SDK gap; a module of
// one of Apple's frameworks that the SDK stand-in lacks (CarPlay and macOS's InputMethodKit here; the SDK completion
// is off, so nothing fills it) is an SDK gap.
TEST(XARealProjectsScriptTest, CountsAMissingModuleOfAPackageAsAMissingDependency) {
    struct Case {
        const char *module;
        const char *expected;
    };
    const Case cases[] = {
        {"FancySwiftPackage",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"CarPlay", "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, "},
        {"InputMethodKit",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.module);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app)
            << "\n@import " << testCase.module << ";\n";
        const XATaskResults results =
            checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A header of one of the SDK's frameworks that the SDK stand-in lacks is an SDK gap (here the SDK completion is off,
// so nothing fills it), a header of another framework is a missing dependency.
TEST(XARealProjectsScriptTest, CountsAMissingHeaderOfAnSDKFrameworkAsAnSDKGap) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app)
        << "\n#import <Security/SecNoSuchPart.h>\n";
    std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#import <FancyKit/FancyKit.h>\n";
    const XATaskResults results =
        checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results),
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler errors "
                                   "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing "
                                   "dependency 1, project's own code 0), "));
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

// A framework bundled in the fixture's Vendor folder, found through the app's framework search path and imported by its
// main.m: its umbrella header holds `header`. The framework's folder.
std::string bundleVendorFramework(const std::string &folder, const std::string &name, const std::string &header) {
    const std::string root = folder + "/ModuleFramework";
    const std::string framework = root + "/Vendor/" + name + ".framework";
    std::filesystem::create_directories(framework + "/Headers");
    std::filesystem::create_directories(framework + "/Modules");
    std::ofstream(framework + "/Headers/" + name + ".h") << header;
    std::ofstream(framework + "/Modules/module.modulemap")
        << "framework module " << name << " {\n  umbrella header \"" << name << ".h\"\n  export *\n}\n";
    replaceInFile(root + "/App.xcodeproj/project.pbxproj",
                  "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; buildSettings = {",
                  "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; buildSettings = {"
                  "FRAMEWORK_SEARCH_PATHS = \"$(PROJECT_DIR)/Vendor\"; ");
    std::ofstream(root + "/App/main.m", std::ios::app) << "\n@import " << name << ";\n";
    return framework;
}

// A file the compiler cannot parse at all (here its flags name a second input, so there is no one compilation to parse)
// fails as one with errors, though it has no error of its own to show. (The prefix header is not precompiled, which
// would fail the whole target.)
TEST(XARealProjectsScriptTest, CountsAFileThatCouldNotBeParsedAsFailing) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
    replaceInFile(project, "GCC_PRECOMPILE_PREFIX_HEADER = YES; ", "GCC_PRECOMPILE_PREFIX_HEADER = NO; ");
    replaceInFile(project, "fileRef = 3F0000000000000000000002; };",
                  "fileRef = 3F0000000000000000000002; settings = {COMPILER_FLAGS = \"\\\"second input.c\\\"\"; }; };");
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results), testing::HasSubstr(kAppWithOneFailingFile));
}

// A target whose pods were never installed misses the pods' headers however they are spelled: a header the project
// does not name is a missing dependency, one it names a missing project file. The pods show in the target's base
// configuration, or only in the pods' library it links (a project whose configurations were set by hand).
TEST(XARealProjectsScriptTest, CountsAHeaderOfMissingPodsAsAMissingDependency) {
    struct Case {
        const char *sign;
        const char *settingReplaced;
        const char *setting;
        const char *fileReference;
    };
    const Case cases[] = {
        {"base configuration", "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; ",
         "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; baseConfigurationReference = "
         "3F0000000000000000000009; ",
         "\t\t3F0000000000000000000009 /* Pods-App.debug.xcconfig */ = {isa = PBXFileReference; "
         "path = \"Pods/Target Support Files/Pods-App/Pods-App.debug.xcconfig\"; sourceTree = SOURCE_ROOT; };\n"},
        {"linked library", "", "",
         "\t\t3F0000000000000000000009 /* libPods-App.a */ = {isa = PBXFileReference; explicitFileType = archive.ar; "
         "path = \"libPods-App.a\"; sourceTree = BUILT_PRODUCTS_DIR; };\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.sign);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
        if (*testCase.settingReplaced != '\0') {
            replaceInFile(project, testCase.settingReplaced, testCase.setting);
        }
        replaceInFile(project, "\t};\n\trootObject",
                      std::string(testCase.fileReference) +
                          "\t\t3F000000000000000000000A /* AppShelf.h */ = {isa = PBXFileReference; "
                          "lastKnownFileType = sourcecode.c.h; path = AppShelf.h; sourceTree = \"<group>\"; };\n"
                          "\t};\n\trootObject");
        replaceInFile(project, "children = (3F0000000000000000000001, ",
                      "children = (3F000000000000000000000A, 3F0000000000000000000001, ");
        replaceInFile(project, "children = (380000000000000000000001, ",
                      "children = (3F0000000000000000000009, 380000000000000000000001, ");
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#import \"PodKit.h\"\n";
        std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app)
            << "\n#import \"AppShelf.h\"\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(
                        "  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler errors "
                        "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 1, "
                        "project's own code 0), "));
    }
}

// A target that links a product of a remote Swift package (never fetched here) misses the package's headers however
// they are spelled: a header the project does not name is a missing dependency, one it names a missing project file.
// So does a target that links no package product when another target of the project links the remote package's (a
// target left behind when the others took the dependency from the package). A product of a package in the project's
// folder is no dependency to fetch: both are missing project files.
TEST(XARealProjectsScriptTest, CountsAHeaderOfARemoteSwiftPackageAsAMissingDependency) {
    struct Case {
        const char *packageReference;
        bool linkedByAnotherTarget;
        const char *expected;
    };
    const char *const remote =
        "isa = XCRemoteSwiftPackageReference; repositoryURL = "
        "\"https://github.com/example/TaskKit.git\"; requirement = {kind = upToNextMajorVersion; "
        "minimumVersion = 1.10.0; };";
    const Case cases[] = {
        {remote, false, "missing project file 1, missing dependency 1, "},
        {remote, true, "missing project file 1, missing dependency 1, "},
        {"isa = XCLocalSwiftPackageReference; relativePath = TaskKit;", false,
         "missing project file 2, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.packageReference) + (testCase.linkedByAnotherTarget ? " (Tool)" : " (App)"));
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
        std::string objects = "\t\t3F000000000000000000000A /* AppShelf.h */ = {isa = PBXFileReference; "
                              "lastKnownFileType = sourcecode.c.h; path = AppShelf.h; sourceTree = \"<group>\"; };\n"
                              "\t\t3F000000000000000000000B /* TaskKit */ = {" +
                              std::string(testCase.packageReference) +
                              " };\n"
                              "\t\t3F000000000000000000000C /* TaskKit */ = {isa = XCSwiftPackageProductDependency; "
                              "package = 3F000000000000000000000B /* TaskKit */; productName = TaskKit; };\n";
        if (testCase.linkedByAnotherTarget) {
            // A command-line tool without sources that links the product; the app links nothing of the package.
            objects += "\t\t3A0000000000000000000002 /* Tool */ = {isa = PBXNativeTarget; buildConfigurationList = "
                       "370000000000000000000003; buildPhases = (); buildRules = (); dependencies = (); name = Tool; "
                       "packageProductDependencies = (3F000000000000000000000C /* TaskKit */, ); productName = Tool; "
                       "productType = \"com.apple.product-type.tool\"; };\n"
                       "\t\t350000000000000000000003 /* Debug */ = {isa = XCBuildConfiguration; buildSettings = "
                       "{PRODUCT_NAME = \"$(TARGET_NAME)\"; }; name = Debug; };\n"
                       "\t\t370000000000000000000003 /* Build configuration list for PBXNativeTarget \"Tool\" */ = "
                       "{isa = XCConfigurationList; buildConfigurations = (350000000000000000000003, ); "
                       "defaultConfigurationIsVisible = 0; defaultConfigurationName = Debug; };\n";
            replaceInFile(project, "targets = (3A0000000000000000000001, );",
                          "targets = (3A0000000000000000000001, 3A0000000000000000000002, );");
        } else {
            replaceInFile(project, "dependencies = (); name = App; ",
                          "dependencies = (); name = App; packageProductDependencies = (3F000000000000000000000C /* "
                          "TaskKit */, ); ");
        }
        replaceInFile(project, "\t};\n\trootObject", objects + "\t};\n\trootObject");
        replaceInFile(project, "children = (3F0000000000000000000001, ",
                      "children = (3F000000000000000000000A, 3F0000000000000000000001, ");
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#import \"TKTask.h\"\n";
        std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app)
            << "\n#import \"AppShelf.h\"\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(
            standardOutput(results),
            testing::HasSubstr(std::string("  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler "
                                           "errors (SDK gap not completed 0, Swift interface 0, ") +
                               testCase.expected));
    }
}

// A target whose C sources a build rule hands to the compiler of another toolchain (Cocotron's cross compiler for
// Windows) misses that toolchain's headers: a header the project does not name (windows.h) is a missing dependency, one
// it names a missing project file. With a rule of Xcode's own compiler both are missing project files.
TEST(XARealProjectsScriptTest, CountsAHeaderOfAnotherToolchainsCompilerAsAMissingDependency) {
    struct Case {
        const char *compilerSpec;
        const char *expected;
    };
    const Case cases[] = {
        {"org.cocotron.1.0.windows.i386.gcc.default", "missing project file 1, missing dependency 1, "},
        {"com.apple.compilers.llvm.clang.1_0", "missing project file 2, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.compilerSpec);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
        replaceInFile(project, "buildRules = (); dependencies = (); name = App;",
                      "buildRules = (3F000000000000000000000B /* PBXBuildRule */, ); dependencies = (); name = App;");
        replaceInFile(project, "\t};\n\trootObject",
                      std::string("\t\t3F000000000000000000000B /* PBXBuildRule */ = {\n"
                                  "\t\t\tisa = PBXBuildRule;\n"
                                  "\t\t\tcompilerSpec = ") +
                          testCase.compilerSpec +
                          ";\n"
                          "\t\t\tfileType = sourcecode.c;\n"
                          "\t\t\tisEditable = 1;\n"
                          "\t\t};\n"
                          "\t\t3F000000000000000000000A /* AppShelf.h */ = {isa = PBXFileReference; "
                          "lastKnownFileType = sourcecode.c.h; path = AppShelf.h; sourceTree = \"<group>\"; };\n"
                          "\t};\n\trootObject");
        replaceInFile(project, "children = (3F0000000000000000000001, ",
                      "children = (3F000000000000000000000A, 3F0000000000000000000001, ");
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#include <windows.h>\n";
        std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app)
            << "\n#import \"AppShelf.h\"\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(
            standardOutput(results),
            testing::HasSubstr(std::string("  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler "
                                           "errors (SDK gap not completed 0, Swift interface 0, ") +
                               testCase.expected));
    }
}

// Compiled files that the default exclusions leave out (those in a group named "Vendor") are counted apart, so that
// a target whose every file is vendored does not look like one whose files were lost.
TEST(XARealProjectsScriptTest, CountsCompiledFilesInAnExcludedGroupApart) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj",
                  "/* App */ = {isa = PBXGroup; children = (3F0000000000000000000001, 3F0000000000000000000002, "
                  "3F0000000000000000000005, ); path = App;",
                  "/* App */ = {isa = PBXGroup; children = (3F0000000000000000000001, 3F0000000000000000000002, "
                  "3F0000000000000000000005, ); name = Vendor; path = App;");
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr("ModuleFramework: 2 targets, 1 files checked, 0 with compiler errors"));
    EXPECT_THAT(report, testing::HasSubstr(
                            "  target ModuleFramework/App.xcodeproj App: 0 files (2 more excluded), 0 "
                            "with compiler errors (SDK gap not completed 0, Swift interface 0, missing project file 0, "
                            "missing dependency 0, project's own code 0); "));
    EXPECT_THAT(report, testing::HasSubstr("  target ModuleFramework/Kit/Kit.xcodeproj Kit: 1 files, 0 with compiler "
                                           "errors"));
}

// A header that the project names inside a git submodule that was never cloned (its folder is empty), or spells inside
// that folder, is a missing dependency; another header the project names but lacks is a missing project file.
TEST(XARealProjectsScriptTest, CountsAHeaderOfAnUnclonedSubmoduleAsAMissingDependency) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    std::filesystem::create_directories(folder.path() + "/ModuleFramework/App/Vendor/HotKeys");
    std::ofstream(folder.path() + "/ModuleFramework/.gitmodules")
        << "[submodule \"HotKeys\"]\n\tpath = App/Vendor/HotKeys\n\turl = https://example.com/HotKeys.git\n";
    const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
    replaceInFile(
        project, "\t};\n\trootObject",
        "\t\t3F000000000000000000000B /* HotKeys */ = {isa = PBXGroup; children = (3F000000000000000000000C, ); "
        "path = Vendor/HotKeys; sourceTree = \"<group>\"; };\n"
        "\t\t3F000000000000000000000C /* HotKeyCenter.h */ = {isa = PBXFileReference; "
        "lastKnownFileType = sourcecode.c.h; path = HotKeyCenter.h; sourceTree = \"<group>\"; };\n"
        "\t\t3F000000000000000000000D /* AppShelf.h */ = {isa = PBXFileReference; "
        "lastKnownFileType = sourcecode.c.h; path = AppShelf.h; sourceTree = \"<group>\"; };\n"
        "\t};\n\trootObject");
    replaceInFile(project, "children = (3F0000000000000000000001, ",
                  "children = (3F000000000000000000000B, 3F000000000000000000000D, 3F0000000000000000000001, ");
    const std::string source = folder.path() + "/ModuleFramework/App/main.m";
    std::ifstream input(source);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    for (const char *import :
         {"#import \"HotKeyCenter.h\"", "#import \"HotKeys/Sources/HotKeyMonitor.h\"", "#import \"AppShelf.h\""}) {
        SCOPED_TRACE(import);
        std::ofstream(source, std::ios::trunc) << text << "\n" << import << "\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        const bool dependency = std::string(import).find("HotKey") != std::string::npos;
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) +
                                       "(SDK gap not completed 0, Swift interface 0, missing project file " +
                                       (dependency ? "0, missing dependency 1, project's own code 0), "
                                                   : "1, missing dependency 0, project's own code 0), ")));
    }
}

// A header that a target does not find while its search paths lead into a git submodule that was never cloned (a
// library's sources searched recursively, as ownCloud's client searches its communication library) is the submodule's,
// a missing dependency, however it is spelled; a header the project names itself stays a missing project file, and
// without such a search path the header is a missing project file as well.
TEST(XARealProjectsScriptTest, CountsAHeaderOfATargetSearchingAnUnclonedSubmoduleAsAMissingDependency) {
    struct Case {
        const char *searchPaths;
        const char *import;
        const char *expected;
    };
    const Case cases[] = {
        {"HEADER_SEARCH_PATHS = \"$(SRCROOT)/Vendor/Library/**\"; ", "#import \"LibraryCapabilities.h\"",
         "missing project file 0, missing dependency 1, "},
        {"USER_HEADER_SEARCH_PATHS = Vendor/Library/Sources; ", "#import \"LibraryCapabilities.h\"",
         "missing project file 0, missing dependency 1, "},
        {"HEADER_SEARCH_PATHS = \"$(SRCROOT)/Vendor/Library/**\"; ", "#import \"AppShelf.h\"",
         "missing project file 1, missing dependency 0, "},
        {"HEADER_SEARCH_PATHS = \"$(SRCROOT)/Vendor/Tools/**\"; ", "#import \"LibraryCapabilities.h\"",
         "missing project file 1, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.searchPaths) + testCase.import);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/Vendor/Library");
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/Vendor/Tools/Sources");
        std::ofstream(folder.path() + "/ModuleFramework/.gitmodules")
            << "[submodule \"Library\"]\n\tpath = Vendor/Library\n\turl = https://example.com/Library.git\n";
        const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
        replaceInFile(project, "buildSettings = {PRODUCT_NAME = \"$(TARGET_NAME)\"; ",
                      std::string("buildSettings = {PRODUCT_NAME = \"$(TARGET_NAME)\"; ") + testCase.searchPaths);
        replaceInFile(project, "\t};\n\trootObject",
                      "\t\t3F000000000000000000000D /* AppShelf.h */ = {isa = PBXFileReference; "
                      "lastKnownFileType = sourcecode.c.h; path = AppShelf.h; sourceTree = \"<group>\"; };\n"
                      "\t};\n\trootObject");
        replaceInFile(project, "children = (3F0000000000000000000001, ",
                      "children = (3F000000000000000000000D, 3F0000000000000000000001, ");
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n" << testCase.import << "\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) +
                                       "(SDK gap not completed 0, Swift interface 0, " + testCase.expected));
    }
}

// A source file that the project names but that is not there cannot be parsed: inside a git submodule that was never
// cloned (whose name may hold blanks) it is a missing dependency, elsewhere a file the build would generate, a missing
// project file.
TEST(XARealProjectsScriptTest, CountsASourceFileThatIsNotThereByWhereItLies) {
    struct Case {
        const char *path;
        const char *submodule;
        const char *expected;
    };
    const Case cases[] = {
        {"Vendor/HotKeys/HotKeyCenter.m", "HotKeys",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"Vendor/Hot Keys/HotKeyCenter.m", "Hot Keys",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"Generated/Parser.m", "HotKeys",
         "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.path);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::string submodule = testCase.submodule;
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/App/Vendor/" + submodule);
        std::ofstream(folder.path() + "/ModuleFramework/.gitmodules")
            << "[submodule \"" << submodule << "\"]\n\tpath = App/Vendor/" << submodule
            << "\n\turl = https://example.com/HotKeys.git\n";
        replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj", "path = main.m;",
                      std::string("path = \"") + testCase.path + "\";");
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A header that a header of the installed pods or of a Carthage checkout does not find (the pods were installed before
// the pod gained it, as in YapDatabase's examples) is one of that dependency; one that a header of the project's own
// folder does not find is a missing project file.
TEST(XARealProjectsScriptTest, CountsAHeaderThatAHeaderOfADependencyMissesAsAMissingDependency) {
    struct Case {
        const char *includingHeader;
        const char *expected;
    };
    const Case cases[] = {
        {"Pods/Headers/Public/PodKit/PodKit.h",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"Carthage/Checkouts/PodKit/Sources/PodKit.h",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"App/Shelf/PodKit.h",
         "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.includingHeader);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::filesystem::path header = folder.path() + "/ModuleFramework/" + testCase.includingHeader;
        std::filesystem::create_directories(header.parent_path());
        std::ofstream(header) << "#import \"PodKitTypes.h\"\n";
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app)
            << "\n#import \"../" << testCase.includingHeader << "\"\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A module of a framework bundled with the project (through a -F folder) that could not be built, for a header of it
// is missing, is a missing dependency, not an SDK gap.
TEST(XARealProjectsScriptTest, CountsAnUnbuiltModuleOfABundledFrameworkAsAMissingDependency) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    bundleVendorFramework(folder.path(), "Broken",
                          "#import <Foundation/Foundation.h>\n#import \"BrokenMissingPart.h\"\n");
    // A project folder without its project file, beside them, is named once and read for nothing.
    std::filesystem::create_directories(folder.path() + "/ModuleFramework/Unfinished.xcodeproj");
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_EQ(standardError(results), "ModuleFramework/Unfinished.xcodeproj: no project.pbxproj, not checked\n");
    const std::string report = standardOutput(results);
    EXPECT_THAT(
        report,
        testing::HasSubstr(std::string(kAppWithOneFailingFile) +
                           "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "
                           "project's own code 0), "));
    EXPECT_THAT(report, testing::HasSubstr("1 files: could not build module 'Broken'"));
}

// A module of a framework of the project that could not be built, for its header imports a module that is nowhere (a
// dependency fetched by Carthage, say), is named with that module, and its files count as missing a dependency.
TEST(XARealProjectsScriptTest, NamesWhatTheBuildOfAModuleOfTheProjectMissed) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    std::ofstream(folder.path() + "/ModuleFramework/Kit/Kit/Kit.h", std::ios::app) << "\n@import FancyXMLKit;\n";
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr("files: could not build module 'Kit' (module 'FancyXMLKit' not found)\n"));
    EXPECT_THAT(report,
                testing::HasSubstr(
                    "  target ModuleFramework/App.xcodeproj App: 2 files, 2 with compiler errors "
                    "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 2, "));
}

// A module of a framework of the project whose umbrella header declares with an export macro before it imports anything
// fails to build in Xcode as well: it is named with that cause, and its files count as the project's own code. An
// umbrella header that imports Foundation first and misses a header of its own is a missing project file. The SDK
// completion reads the module's map as empty for a file that imports a header of the framework (not for one that
// imports the module), which then includes the app's prefix header as it is rather than precompiled: with the first
// umbrella that file parses, with the second it keeps its error, and no file is left unparsed.
TEST(XARealProjectsScriptTest, CountsAModuleOfTheProjectWhoseUmbrellaHeaderExportsBeforeItImportsAsTheProjectsOwnCode) {
    struct Case {
        const char *umbrella;
        const char *error;
        const char *causes;
    };
    const Case cases[] = {
        {"// The framework's umbrella header.\nFOUNDATION_EXPORT double KitVersionNumber;\n"
         "#import <Foundation/Foundation.h>\n#import <Kit/KitShelf.h>\n",
         "files: could not build module 'Kit' (its umbrella header Kit.h uses FOUNDATION_EXPORT before it imports "
         "anything)\n",
         "1 with compiler errors (SDK gap not completed 0, Swift interface 0, missing project file 0, missing "
         "dependency 0, project's own "
         "code 1)"},
        {"#import <Foundation/Foundation.h>\nFOUNDATION_EXPORT double KitVersionNumber;\n#import "
         "\"KitMissingPart.h\"\n",
         "files: could not build module 'Kit'\n",
         "2 with compiler errors (SDK gap not completed 0, Swift interface 0, missing project file 2, missing "
         "dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.umbrella);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        std::ofstream(folder.path() + "/ModuleFramework/Kit/Kit/Kit.h", std::ios::trunc) << testCase.umbrella;
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        const std::string report = standardOutput(results);
        EXPECT_THAT(report, testing::HasSubstr(testCase.error));
        EXPECT_THAT(report, testing::Not(testing::HasSubstr("not parsed")));
        EXPECT_THAT(report, testing::HasSubstr(std::string("  target ModuleFramework/App.xcodeproj App: 2 files, ") +
                                               testCase.causes));
    }
}

// The report of the fixture's folder, checked without the SDK completion, when the app is built with ARC on or off and
// its AppDelegate.m ends with `code`; with `header`, a header of the app's folder that no file imports holds it.
std::string reportOfAppWithCode(bool arc, const std::string &code, const std::string &header = {}) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    if (!arc) {
        replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj", "CLANG_ENABLE_OBJC_ARC = YES;",
                      "CLANG_ENABLE_OBJC_ARC = NO;");
    }
    std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app) << code;
    if (!header.empty()) {
        std::ofstream(folder.path() + "/ModuleFramework/App/AppTester+Testing.h") << header;
    }
    const XATaskResults results =
        checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    return standardOutput(results);
}

const char *const kOneFileOfOwnCode =
    "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 0, project's own code 1)";
const char *const kOneFileOfSDKGap =
    "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own code 0)";

// Without ARC a message to a method that a class of the project lacks is only a warning, whose note shows where the
// class is declared; when that file declares the selector itself (as a class method), what is missing is the
// project's: the file's errors are the project's own code. A selector the file does not declare stays an SDK gap.
TEST(XARealProjectsScriptTest, CountsErrorsOfAMessageToAMethodTheProjectDeclaresAsTheProjectsOwnCode) {
    struct Case {
        const char *sent;
        const char *expected;
    };
    const Case cases[] = {
        {"showSheet", kOneFileOfOwnCode},
        {"fancySheet", "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, "
                       "project's own code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.sent);
        const std::string code = std::string("\n@interface AppSheets : NSObject\n+ (void)showSheet;\n@end\n"
                                             "@implementation AppSheets\n+ (void)showSheet {}\n"
                                             "- (void)again { return [self ") +
                                 testCase.sent + "]; }\n@end\n";
        EXPECT_THAT(reportOfAppWithCode(false, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// With ARC a message that no visible @interface declares is an error without a note of where the class is declared;
// when a file of the folder declares the class and the selector, inside a condition the build does not meet (a method
// for the simulator in a device build), or a category of the class in a header the file does not import declares it,
// what is missing is the project's: the file's errors are the project's own code. So are those of a message whose
// selector's first keyword another class of the project declares a method of (its API under a signature the class
// has not, as the SDK completion leaves it). A selector no file of the project declares stays an SDK gap.
TEST(XARealProjectsScriptTest, CountsErrorsOfAMessageTheProjectDeclaresOnlyUnderAnUnmetConditionAsTheProjectsOwnCode) {
    struct Case {
        const char *sent;
        const char *expected;
    };
    const Case cases[] = {
        {"acknowledgeAlert", kOneFileOfOwnCode},
        {"acknowledgeAlertWithIndex:1", kOneFileOfOwnCode},
        {"dismissAlert", "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, "
                         "project's own code 0)"},
        {"resetForTesting", kOneFileOfOwnCode},
        {"resetForTestingWithSeed:1", kOneFileOfOwnCode},
        {"scanItem:1 previews:2", kOneFileOfOwnCode},
        {"scanItems:1 previews:2", "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing "
                                   "dependency 0, project's own code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.sent);
        const std::string code = std::string("\n@interface AppTester : NSObject\n#if TARGET_OS_SIMULATOR\n"
                                             "- (BOOL)acknowledgeAlert;\n"
                                             "- (BOOL)acknowledgeAlertWithIndex:(NSUInteger)index;\n#endif\n@end\n"
                                             "@implementation AppTester\n"
                                             "- (void)again { [self ") +
                                 testCase.sent + "]; }\n@end\n";
        const std::string header = "@interface AppTester (Testing)\n- (void)resetForTesting;\n"
                                   "- (void)resetForTestingWithSeed:(int)seed;\n@end\n"
                                   "@interface AppRemoteTester : NSObject\n"
                                   "- (void)scanItem:(int)item decoder:(BOOL)decoder;\n@end\n";
        EXPECT_THAT(reportOfAppWithCode(true, code, header),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A message to a class of the project that the file names by `@class` only takes its method from among the SDK's
// methods of that selector, whose result may not fit (NSHTTPCookie's NSUInteger -version for a version string): when
// a header of the folder that the file does not import declares the selector, the file's errors are the project's own
// code, as they are in Xcode; a selector no file of the project declares stays an SDK gap.
TEST(XARealProjectsScriptTest, CountsErrorsOfAMessageToAClassTheFileDoesNotSeeAsTheProjectsOwnCode) {
    struct Case {
        const char *header;
        const char *expected;
    };
    const Case cases[] = {
        {"@interface AppHost : NSObject\n- (NSString *)version;\n@end\n", kOneFileOfOwnCode},
        {"@interface AppHost : NSObject\n@property (readonly, copy) NSString *version;\n@end\n", kOneFileOfOwnCode},
        {"@interface AppHost : NSObject\n- (NSString *)name;\n@end\n",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, "
         "project's own code 0)"},
    };
    const std::string code =
        "\n@class AppHost;\n@interface AppInstaller : NSObject\n@end\n"
        "@implementation AppInstaller\n"
        "- (NSString *)versionOf:(AppHost *)host { NSString *text = [host version]; return text; }\n"
        "@end\n";
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.header);
        EXPECT_THAT(reportOfAppWithCode(false, code, testCase.header),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A call to a C function of the project that the file does not see (declared in a header it does not import) is an
// error in Xcode as well, C99 having no implicit declarations: the file's errors are the project's own code. A
// function no file of the project declares stays an SDK gap.
TEST(XARealProjectsScriptTest, CountsACallToAFunctionTheProjectDeclaresUnseenAsTheProjectsOwnCode) {
    struct Case {
        const char *called;
        const char *expected;
    };
    const Case cases[] = {
        {"AppChecksum", kOneFileOfOwnCode},
        {"AppCRC", "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, "
                   "project's own code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.called);
        const std::string code = std::string("\nint AppSumOf(NSData *data) { return ") + testCase.called +
                                 "(data.bytes, (int)data.length); }\n";
        EXPECT_THAT(reportOfAppWithCode(true, code, "unsigned int AppChecksum(const void *bytes, int length);\n"),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A class of the project that the build does not see (declared for an older deployment target only) is the project's
// own code, however the file names it; a class no file of the project declares stays an SDK gap.
TEST(XARealProjectsScriptTest, CountsErrorsOfAClassTheProjectDeclaresOnlyUnderAnUnmetConditionAsTheProjectsOwnCode) {
    struct Case {
        const char *use;
        const char *expected;
    };
    const Case cases[] = {
        {"- (id)make { return [AppSheet new]; }", kOneFileOfOwnCode},
        {"- (void)show { AppSheet *sheet = nil; (void)sheet; }", kOneFileOfOwnCode},
        {"- (id)make { return [AppPanel new]; }", kOneFileOfSDKGap},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.use);
        const std::string code = std::string("\n#if __MAC_OS_X_VERSION_MIN_REQUIRED < 1050\n"
                                             "@interface AppSheet : NSObject\n@end\n#endif\n"
                                             "@interface AppSheetUser : NSObject\n@end\n"
                                             "@implementation AppSheetUser\n") +
                                 testCase.use + "\n@end\n";
        EXPECT_THAT(reportOfAppWithCode(true, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A superclass or a protocol of the project that the file does not see (in a header its umbrella header stopped
// importing, or under a condition the build does not meet) is the project's own code too; one no file of the project
// declares stays an SDK gap.
TEST(XARealProjectsScriptTest, CountsErrorsOfASuperclassOrProtocolTheProjectDeclaresUnseenAsTheProjectsOwnCode) {
    struct Case {
        const char *declaration;
        const char *expected;
    };
    const Case cases[] = {
        {"@interface AppAlbumController : AppPhotoController\n@end\n", kOneFileOfOwnCode},
        {"@interface AppAlbumController : NSObject <AppScrubberDataSource>\n@end\n", kOneFileOfOwnCode},
        {"@protocol AppAlbumDataSource <AppScrubberDataSource>\n@end\n", kOneFileOfOwnCode},
        {"@interface AppAlbumController : AppPanelController\n@end\n", kOneFileOfSDKGap},
        {"@interface AppAlbumController : NSObject <AppScrubberDelegate>\n@end\n", kOneFileOfSDKGap},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.declaration);
        const std::string code = std::string("\n#if __MAC_OS_X_VERSION_MIN_REQUIRED < 1050\n"
                                             "@interface AppPhotoController : NSObject\n@end\n"
                                             "@protocol AppScrubberDataSource <NSObject>\n@end\n#endif\n") +
                                 testCase.declaration;
        EXPECT_THAT(reportOfAppWithCode(true, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// Assigning an object's isa directly is an error for every 64-bit target, whatever the SDK declares: the file's
// errors are the project's own code.
TEST(XARealProjectsScriptTest, CountsAnAssignmentToAnObjectsIsaAsTheProjectsOwnCode) {
    EXPECT_THAT(reportOfAppWithCode(true, "\n@interface AppSwapper : NSObject\n@end\n@implementation AppSwapper\n"
                                          "- (void)becomeClass:(Class)cls { self->isa = cls; }\n@end\n"),
                testing::HasSubstr(std::string(kAppWithOneFailingFile) + kOneFileOfOwnCode));
}

// Code that releases objects itself in a target with automatic reference counting, or that makes weak references in
// one without it, fails in Xcode as well: the file's errors are the project's own code, not a gap of the SDK.
TEST(XARealProjectsScriptTest, CountsReferenceCountingThatDoesNotMatchTheTargetsSettingAsTheProjectsOwnCode) {
    struct Case {
        bool arc;
        const char *code;
    };
    const Case cases[] = {
        {true, "- (void)drain { NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init]; [pool release]; }"},
        {false, "- (void)watch:(id)object { __weak id watched = object; (void)watched; }"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        const std::string code = std::string("\n@interface AppPools : NSObject\n@end\n@implementation AppPools\n") +
                                 testCase.code + "\n@end\n";
        EXPECT_THAT(reportOfAppWithCode(testCase.arc, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + kOneFileOfOwnCode));
    }
}

// A property that a class redeclares from its superclass in the SDK (here NSView's read-only superview) is not
// synthesized, in Xcode as well: a use of its instance variable is the project's own code. An instance variable that
// nothing declares stays an SDK gap (the SDK could lack the declaration that makes it).
TEST(XARealProjectsScriptTest, CountsTheInstanceVariableOfAPropertyLeftToTheSuperclassAsTheProjectsOwnCode) {
    struct Case {
        const char *declaration;
        const char *expected;
    };
    const Case cases[] = {
        {"@property (nonatomic, readwrite, unsafe_unretained) NSView *superview;\n", kOneFileOfOwnCode},
        {"@property (nonatomic, strong) NSView *holder;\n",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.declaration);
        const std::string code = std::string("\n@interface AppPanel : NSView\n") + testCase.declaration +
                                 "@end\n@implementation AppPanel\n- (void)detach { _superview = nil; }\n@end\n";
        EXPECT_THAT(reportOfAppWithCode(true, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// What the SDK declares unavailable on the target's platform (here a file protection of iOS in a macOS app) fails in
// Xcode as well: the file's errors are the project's own code.
TEST(XARealProjectsScriptTest, CountsAnAPIUnavailableOnTheTargetsPlatformAsTheProjectsOwnCode) {
    EXPECT_THAT(reportOfAppWithCode(true, "\nNSDataWritingOptions AppProtection(void) { "
                                          "return NSDataWritingFileProtectionComplete; }\n"),
                testing::HasSubstr(std::string(kAppWithOneFailingFile) + kOneFileOfOwnCode));
}

// An #error directive that a test of the compiler's version guards (a project that builds with one toolchain only),
// or a condition on names the project defines itself and no SDK does (a configuration the target lacks), fails in
// Xcode as well: the file's errors are the project's own code. An #error under another condition, or after the test
// of the version has ended, stays an SDK gap (the condition could test what the SDK lacks).
TEST(XARealProjectsScriptTest, CountsAnErrorDirectiveOfTheCompilersVersionOrTheProjectsConfigurationAsItsOwnCode) {
    struct Case {
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"#if defined(__clang_major__)\n#if __clang_major__ != 4\n#error App requires clang 4\n#endif\n#endif\n",
         kOneFileOfOwnCode},
        {"#ifndef APP_TOOLKIT_VERSION\n#error App requires the toolkit\n#endif\n",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
        {"#if __clang_major__ > 4\n#define APP_MODERN 1\n#endif\n#ifndef APP_TOOLKIT_VERSION\n#error App requires the "
         "toolkit\n#endif\n",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
        {"#ifdef APP_EMBEDDED\n#define APP_TOOLKIT_VERSION 2\n#endif\n#ifndef APP_TOOLKIT_VERSION\n#error App requires "
         "the toolkit\n#endif\n",
         kOneFileOfOwnCode},
        {"#ifdef APP_EMBEDDED\n#define TARGET_OS_IPHONE 1\n#endif\n#if !TARGET_OS_IPHONE\n#error App runs on phones"
         "\n#endif\n",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        EXPECT_THAT(reportOfAppWithCode(true, std::string("\n") + testCase.code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A function given where the runtime expects an IMP, when its own type is neither form of IMP (void (*)(void) with
// strict message dispatch, id (*)(id, SEL, ...) without), fails in Xcode as well, whatever the build: the file's errors
// are the project's own code. A function given for a callback type of another framework stays an SDK gap (the SDK's
// type could be the wrong one).
TEST(XARealProjectsScriptTest, CountsAFunctionOfAnotherTypeGivenAsAnIMPAsTheProjectsOwnCode) {
    struct Case {
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"+ (void)whiten { method_setImplementation(class_getClassMethod(self, @selector(whiten)), "
         "(id (*)(Class, SEL))AppWhiteCursor); }",
         kOneFileOfOwnCode},
        {"+ (void)whiten { IMP cursor = (BOOL (*)(id, SEL, int))AppWhiteCursor; (void)cursor; }", kOneFileOfOwnCode},
        {"+ (void)whiten { CFRunLoopTimerCreate(NULL, 0, 0, 0, 0, (void (*)(int))AppWhiteCursor, NULL); }",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        const std::string code = std::string("\n#import <objc/runtime.h>\nstatic void AppWhiteCursor(void) {}\n"
                                             "@interface AppCursors : NSObject\n@end\n@implementation AppCursors\n") +
                                 testCase.code + "\n@end\n";
        EXPECT_THAT(reportOfAppWithCode(true, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// An @import in a target that leaves modules off (as Xcode does unless the project sets CLANG_ENABLE_MODULES) fails in
// Xcode as well: the file's errors are the project's own code, not a gap of the SDK.
TEST(XARealProjectsScriptTest, CountsAnImportOfAModuleWithModulesOffAsTheProjectsOwnCode) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj", "CLANG_ENABLE_MODULES = YES;",
                  "CLANG_ENABLE_MODULES = NO;");
    replaceInFile(folder.path() + "/ModuleFramework/App/main.m", "@import Kit;", "#import <Kit/Kit.h>");
    std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app) << "\n@import Foundation;\n";
    const XATaskResults results =
        checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report, testing::HasSubstr(std::string(kAppWithOneFailingFile) + kOneFileOfOwnCode));
    EXPECT_THAT(report, testing::HasSubstr("use of '@import' when modules are disabled"));
}

// An object taken from a variable argument list as `id` and assigned to an enumeration fails in Xcode as well: the
// file's errors are the project's own code. Another object assigned to it stays an SDK gap (the SDK's result type
// could be the wrong one).
TEST(XARealProjectsScriptTest, CountsAVariableArgumentTakenAsAnObjectIntoAnEnumerationAsTheProjectsOwnCode) {
    struct Case {
        const char *assignment;
        const char *expected;
    };
    const Case cases[] = {
        {"property = va_arg(list, id);", kOneFileOfOwnCode},
        {"property = [NSNull null];", "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing "
                                      "dependency 0, project's own code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.assignment);
        const std::string code =
            std::string("\ntypedef enum { AppPropertyColor, AppPropertyRadius } AppProperty;\n"
                        "void AppAddProperties(int count, ...) {\n  va_list list;\n  va_start(list, count);\n"
                        "  AppProperty property;\n  ") +
            testCase.assignment + "\n  (void)property;\n  va_end(list);\n}\n";
        EXPECT_THAT(reportOfAppWithCode(true, code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// NULL given where an integer is expected (the options of an enumeration) fails in Xcode as well, since NULL is
// ((void *)0) in Objective-C: the file's errors are the project's own code, though the error lies in the compiler's
// header that defines NULL. Another pointer given for an integer stays an SDK gap (the SDK's parameter could be the
// wrong one).
TEST(XARealProjectsScriptTest, CountsNullGivenForAnIntegerAsTheProjectsOwnCode) {
    struct Case {
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"void AppEnumerate(NSString *text) { [text enumerateSubstringsInRange:NSMakeRange(0, text.length) "
         "options:NULL usingBlock:^(NSString *word, NSRange range, NSRange enclosing, BOOL *stop) {}]; }",
         kOneFileOfOwnCode},
        {"void AppEnumerate(NSString *text, void *options) { [text enumerateSubstringsInRange:NSMakeRange(0, "
         "text.length) options:options usingBlock:^(NSString *word, NSRange range, NSRange enclosing, BOOL *stop) "
         "{}]; }",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        EXPECT_THAT(reportOfAppWithCode(true, std::string("\n") + testCase.code + "\n"),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A pointer converted to an integer or back fails in Xcode as well: where the values come from the project alone (a
// class method of its own declared to return NSUInteger *, as MacGap's menus declare one, whose result is assigned to
// an NSUInteger and which returns one), the file's errors are the project's own code. The same conversion of a value
// an SDK member gives stays an SDK gap (the stand-in's type could be the wrong one), and so does a file that has
// another error besides.
TEST(XARealProjectsScriptTest, CountsAConversionBetweenPointerAndIntegerOfTheProjectsOwnValuesAsItsOwnCode) {
    const std::string menu =
        "\n@interface AppMenu : NSObject\n+ (NSUInteger *)modifiersFromString:(NSString *)text;\n@end\n"
        "@implementation AppMenu\n+ (NSUInteger *)modifiersFromString:(NSString *)text {\n"
        "    NSUInteger modifiers = text.length > 1 ? 1 : 0;\n    return modifiers;\n}\n@end\n";
    struct Case {
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"void AppAddKey(NSString *key) {\n    NSUInteger modifiers = [AppMenu modifiersFromString:key];\n"
         "    (void)modifiers;\n}\n",
         kOneFileOfOwnCode},
        {"void AppAddKey(NSString *key) {\n    NSUInteger *length = key.length;\n    (void)length;\n}\n",
         kOneFileOfSDKGap},
        {"void AppAddKey(NSString *key) {\n    NSUInteger modifiers = [AppMenu modifiersFromString:key];\n"
         "    AppRegisterKey(key, modifiers);\n}\n",
         kOneFileOfSDKGap},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        EXPECT_THAT(reportOfAppWithCode(true, menu + testCase.code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// An integer converted to a floating-point type that cannot hold its values is an error of -Werror=conversion in Xcode
// as well (the fixture's app is built for arm64, where long double is double): where both types are the language's
// and the values come from the project alone, or the constant is one the compiler defines, the file's errors are the
// project's own code. The same conversion of a value an SDK function gives stays an SDK gap (the stand-in's type could
// be the wrong one), and so does a file that has another error besides.
TEST(XARealProjectsScriptTest, CountsAnIntegerConvertedToAFloatingPointTypeOfTheProjectsOwnValuesAsItsOwnCode) {
    struct Case {
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"long double AppScaled(uintmax_t value, long double factor) { return value * factor; }\n", kOneFileOfOwnCode},
        {"int AppOverflows(long double value) { return value >= UINTMAX_MAX; }\n", kOneFileOfOwnCode},
        {"double AppSpan(void) { return CFAbsoluteTimeGetCurrent() + random(); }\n", kOneFileOfSDKGap},
        {"double AppScaled(uintmax_t value) { return value * AppFactor(); }\n", kOneFileOfSDKGap},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj",
                      "CLANG_ENABLE_MODULES = YES; }; name = Debug;",
                      "CLANG_ENABLE_MODULES = YES; CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION = YES_ERROR; }; "
                      "name = Debug;");
        std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app)
            << "\n#include <stdint.h>\n#include <stdlib.h>\n"
            << testCase.code;
        const XATaskResults results =
            checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// The report of the fixture's folder when the app's delegate is compiled as Objective-C++ and ends with `code`.
std::string reportOfObjectiveCxxAppWithCode(const std::string &code) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj",
                  "lastKnownFileType = sourcecode.c.objc; path = AppDelegate.m;",
                  "explicitFileType = sourcecode.cpp.objcpp; path = AppDelegate.m;");
    std::ofstream(folder.path() + "/ModuleFramework/App/AppDelegate.m", std::ios::app) << "\n" << code;
    const XATaskResults results =
        checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    return standardOutput(results);
}

// A standard container of const elements fails in Xcode as well since its libc++ dropped std::allocator<const T>: the
// file's errors are the project's own code. Another failed static assertion stays an SDK gap (what it tests could be
// what the SDK lacks).
TEST(XARealProjectsScriptTest, CountsAContainerOfConstElementsAsTheProjectsOwnCode) {
    struct Case {
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"#include <vector>\nstruct AppLayout { int width; };\nstd::vector<const AppLayout> AppLayouts;\n",
         kOneFileOfOwnCode},
        {"#include <type_traits>\nstatic_assert(std::is_const<int>::value, \"layouts are constant\");\n",
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.code);
        EXPECT_THAT(reportOfObjectiveCxxAppWithCode(testCase.code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// C++ that the dialect of C++17 removed (an emulator's dynamic exception specifications, its register variables)
// fails in Xcode as well, whose compiler takes that dialect or a later one when the target names none: the file's
// errors are the project's own code.
TEST(XARealProjectsScriptTest, CountsCxxThatCxx17RemovedAsTheProjectsOwnCode) {
    const char *const cases[] = {
        "struct AppConfigError {};\nint AppReadSetting(const char *name) throw(AppConfigError);\n",
        "int AppSum(const int *values, int count) {\n    register int sum = 0;\n"
        "    for (register int i = 0; i < count; i++) sum += values[i];\n    return sum;\n}\n",
    };
    for (const char *code : cases) {
        SCOPED_TRACE(code);
        EXPECT_THAT(reportOfObjectiveCxxAppWithCode(code),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + kOneFileOfOwnCode));
    }
}

// The report of the fixture's folder when the app's group holds one more file (`reference`, the text of a
// PBXFileReference object after its identifier) and its main.m includes `header`; checks the app's line.
void expectAppReportWithFileAndInclude(const std::string &reference, const std::string &header,
                                       const std::string &expected, bool withoutPods = false) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
    replaceInFile(project, "\t};\n\trootObject", "\t\t3F000000000000000000000E " + reference + "\n\t};\n\trootObject");
    replaceInFile(project, "children = (3F0000000000000000000001, ",
                  "children = (3F000000000000000000000E, 3F0000000000000000000001, ");
    if (withoutPods) { // the target's base configuration is that of its pods, which were never installed
        replaceInFile(
            project, "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; ",
            "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; baseConfigurationReference = "
            "3F0000000000000000000009; ");
        replaceInFile(project, "\t};\n\trootObject",
                      "\t\t3F0000000000000000000009 /* Pods-App.debug.xcconfig */ = {isa = PBXFileReference; path = "
                      "\"Pods/Target Support Files/Pods-App/Pods-App.debug.xcconfig\"; sourceTree = SOURCE_ROOT; };\n"
                      "\t};\n\trootObject");
        replaceInFile(project, "children = (380000000000000000000001, ",
                      "children = (3F0000000000000000000009, 380000000000000000000001, ");
    }
    std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app) << "\n#include <" << header << ">\n";
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_THAT(standardOutput(results), testing::HasSubstr(std::string(kAppWithOneFailingFile) + expected));
}

// A header named after a library that the project links from outside the SDK and its products (libglib-2.0.dylib
// from /usr/local, for glib.h) is that library's, a missing dependency; another header is a missing project file.
TEST(XARealProjectsScriptTest, CountsAHeaderOfALinkedLibraryAsAMissingDependency) {
    struct Case {
        const char *header;
        const char *expected;
    };
    const Case cases[] = {
        {"glib.h", "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"glue.h", "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.header);
        expectAppReportWithFileAndInclude(
            "/* libglib-2.0.dylib */ = {isa = PBXFileReference; "
            "lastKnownFileType = \"compiled.mach-o.dylib\"; name = \"libglib-2.0.dylib\"; "
            "path = \"../../usr/local/lib/libglib-2.0.dylib\"; sourceTree = \"<group>\"; };",
            testCase.header, testCase.expected);
    }
}

// A header of a static library that a project of the folder builds (libGlue.a: <Glue/Glue.h>) is laid out by that
// build, a missing project file; but where the target's project links a framework of that name installed on the
// machine (OCMock's ArcExample links /Library/Frameworks/OCMock.framework), the header is that framework's, a missing
// dependency.
TEST(XARealProjectsScriptTest, CountsAHeaderOfAnInstalledFrameworkAsAMissingDependency) {
    struct Case {
        const char *name;
        std::string references;
        const char *expected;
    };
    const std::string archive = "/* libGlue.a */ = {isa = PBXFileReference; explicitFileType = archive.ar; "
                                "path = libGlue.a; sourceTree = BUILT_PRODUCTS_DIR; };";
    const Case cases[] = {
        {"installed",
         archive + "\n\t\t3F000000000000000000000F /* Glue.framework */ = {isa = PBXFileReference; "
                   "lastKnownFileType = wrapper.framework; name = Glue.framework; "
                   "path = /Library/Frameworks/Glue.framework; sourceTree = \"<absolute>\"; };",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"built", archive,
         "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        expectAppReportWithFileAndInclude(testCase.references, "Glue/Glue.h", testCase.expected);
    }
}

// The generated Swift header of a framework that the project links from outside its products (a Carthage build's
// Dnd.framework: <Dnd/Dnd-Swift.h>) is that framework's, a missing dependency; the generated header of the target's own
// module, or one spelt in the folder of a framework the folder builds (Kit), is one the stand-in build writes: missing,
// it is a gap of the Swift interface.
TEST(XARealProjectsScriptTest, CountsTheSwiftHeaderOfALinkedFrameworkAsAMissingDependency) {
    struct Case {
        const char *header;
        const char *expected;
    };
    const Case cases[] = {
        {"Dnd/Dnd-Swift.h",
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"App-Swift.h", "(SDK gap not completed 0, Swift interface 1, missing project file 0, missing dependency 0, "},
        {"Kit/Kit-Swift.h",
         "(SDK gap not completed 0, Swift interface 1, missing project file 0, missing dependency 0, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.header);
        expectAppReportWithFileAndInclude("/* Dnd.framework */ = {isa = PBXFileReference; "
                                          "lastKnownFileType = wrapper.framework; name = Dnd.framework; "
                                          "path = ../Carthage/Build/Mac/Dnd.framework; sourceTree = \"<group>\"; };",
                                          testCase.header, testCase.expected);
    }
}

// A message to a class that a framework with Swift sources only names with @class is one to its Swift code, whose
// interface the framework's build generates: when a project of the folder builds the framework (Kit, once a Swift file
// is among its sources), the stand-in build writes that interface and the file parses; a framework bundled in Vendor
// is the framework's, a missing dependency. The completion declares nothing for it, so the file keeps its error.
TEST(XARealProjectsScriptTest, CountsAMessageToASwiftClassOfAFrameworkAsAMissingGeneratedFile) {
    struct Case {
        bool bundled;
        std::string expected;
    };
    const Case cases[] = {
        {false, "  target ModuleFramework/App.xcodeproj App: 2 files, 0 with compiler errors (SDK gap not completed 0, "
                "Swift interface 0, missing project file 0, missing dependency 0, "},
        {true, std::string(kAppWithOneFailingFile) +
                   "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.bundled ? "bundled" : "built");
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::string root = folder.path() + "/ModuleFramework";
        const char *const declaration = "\n@class KitCounter;\nFOUNDATION_EXPORT KitCounter *KitMakeCounter(void);\n";
        if (testCase.bundled) {
            const std::string framework = bundleVendorFramework(
                folder.path(), "Counting", std::string("#import <Foundation/Foundation.h>") + declaration);
            std::filesystem::create_directories(framework + "/Modules/Counting.swiftmodule");
        } else {
            const std::string project = root + "/Kit/Kit.xcodeproj/project.pbxproj";
            replaceInFile(
                project, "\t\t2F0000000000000000000005 /* Kit.framework */",
                "\t\t2D0000000000000000000009 /* KitCounter.swift in Sources */ = {isa = PBXBuildFile; "
                "fileRef = 2F0000000000000000000009; };\n"
                "\t\t2F0000000000000000000009 /* KitCounter.swift */ = {isa = PBXFileReference; "
                "lastKnownFileType = sourcecode.swift; path = KitCounter.swift; sourceTree = \"<group>\"; };\n"
                "\t\t2F0000000000000000000005 /* Kit.framework */");
            replaceInFile(project, "files = (2D0000000000000000000004, );",
                          "files = (2D0000000000000000000004, 2D0000000000000000000009, );");
            replaceInFile(project, "2F0000000000000000000004, ); path = Kit;",
                          "2F0000000000000000000004, 2F0000000000000000000009, ); path = Kit;");
            std::ofstream(root + "/Kit/Kit/KitCounter.swift")
                << "import Foundation\n@objc public class KitCounter: NSObject { @objc public func increment() {} }\n";
            std::ofstream(root + "/Kit/Kit/Kit.h", std::ios::app) << declaration;
        }
        std::ofstream(root + "/App/main.m", std::ios::app)
            << "\nvoid AppCount(void) { [KitMakeCounter() increment]; }\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results), testing::HasSubstr(testCase.expected));
    }
}

// A target that turns its header map off (USE_HEADERMAP = NO) finds a header of the project in another folder only
// through its search paths: one it misses is missed in Xcode as well, the project's own settings, not a missing file.
// A header the project does not name stays a missing project file.
TEST(XARealProjectsScriptTest, CountsAProjectHeaderThatATargetWithoutItsHeaderMapMissesAsTheProjectsOwnCode) {
    struct Case {
        const char *header;
        const char *expected;
    };
    const Case cases[] = {
        {"Glue.h", "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 0, "
                   "project's own code 1)"},
        {"Paste.h", "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 0, "
                    "project's own code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.header);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
        replaceInFile(project, "\t};\n\trootObject",
                      "\t\t3F000000000000000000000E /* Glue.h */ = {isa = PBXFileReference; "
                      "lastKnownFileType = sourcecode.c.h; path = Shared/Glue.h; sourceTree = \"<group>\"; };\n"
                      "\t};\n\trootObject");
        replaceInFile(project, "children = (3F0000000000000000000001, ",
                      "children = (3F000000000000000000000E, 3F0000000000000000000001, ");
        replaceInFile(project, "GCC_PRECOMPILE_PREFIX_HEADER = YES; }; name = Debug;",
                      "GCC_PRECOMPILE_PREFIX_HEADER = YES; USE_HEADERMAP = NO; }; name = Debug;");
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/App/Shared");
        std::ofstream(folder.path() + "/ModuleFramework/App/Shared/Glue.h") << "#define GLUE 1\n";
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app)
            << "\n#include \"" << testCase.header << "\"\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A framework-style header of a static library that a project of the folder builds (libGlue.a: <Glue/Glue.h>) is laid
// out by that library's build, a file the project's build generates; of a library no project builds, a dependency. A
// target whose pods were never installed takes the library from a pod (a pod over the folder's own sources, as a
// library's demo application does): a dependency, whichever library the folder builds.
TEST(XARealProjectsScriptTest, CountsAHeaderOfAStaticLibraryTheFolderBuildsAsAMissingProjectFile) {
    struct Case {
        const char *library;
        bool withoutPods;
        const char *expected;
    };
    const Case cases[] = {
        {"libGlue.a", false,
         "(SDK gap not completed 0, Swift interface 0, missing project file 1, missing dependency 0, "},
        {"libOther.a", false,
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
        {"libGlue.a", true,
         "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing dependency 1, "},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.library) + (testCase.withoutPods ? " without pods" : ""));
        expectAppReportWithFileAndInclude(std::string("/* ") + testCase.library +
                                              " */ = {isa = PBXFileReference; explicitFileType = archive.ar; "
                                              "includeInIndex = 0; path = " +
                                              testCase.library + "; sourceTree = BUILT_PRODUCTS_DIR; };",
                                          "Glue/Glue.h", testCase.expected, testCase.withoutPods);
    }
}

// A header that a framework of the folder keeps as a project header (neither public nor private) is not laid out for
// other targets: one that imports it as <Kit/Header.h> misses it in Xcode as well, the project's own code (idb's
// umbrella headers name such headers). A header of the framework's name that no Headers phase holds stays a dependency.
// (The app's delegate imports the framework's header that these cases make a project header.)
TEST(XARealProjectsScriptTest, CountsAProjectHeaderOfAFrameworkTheFolderBuildsAsTheProjectsOwnCode) {
    struct Case {
        const char *header;
        const char *expected;
    };
    const Case cases[] = {
        {"Kit/KitShelfPrivate.h",
         "App: 2 files, 2 with compiler errors (SDK gap not completed 0, Swift interface 0, missing project file "
         "0, missing dependency 0, project's own code 2)"},
        {"Kit/KitShelfHidden.h",
         "App: 2 files, 2 with compiler errors (SDK gap not completed 0, Swift interface 0, missing project file "
         "0, missing dependency 1, project's own code 1)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.header);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        replaceInFile(folder.path() + "/ModuleFramework/Kit/Kit.xcodeproj/project.pbxproj",
                      "fileRef = 2F0000000000000000000003; settings = {ATTRIBUTES = (Private, ); }; };",
                      "fileRef = 2F0000000000000000000003; };");
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app)
            << "\n#import <" << testCase.header << ">\n";
        const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string("  target ModuleFramework/App.xcodeproj ") + testCase.expected));
    }
}

// A target whose base configuration lies in a dependency that is not there (a git submodule not cloned, a Carthage
// checkout) lacks the settings it would give (its SDK, ARC): an error that would otherwise be an SDK gap is the
// missing dependency's, also when the configuration is reached through a link into the submodule or when a
// configuration of the project's own includes one of the submodule. A missing configuration of the project's own
// stays what it is.
TEST(XARealProjectsScriptTest, CountsErrorsOfATargetWithoutItsDependencysConfigurationAsAMissingDependency) {
    struct Case {
        const char *configuration;
        const char *contents; // written as the configuration's text when not null
        const char *expected;
    };
    constexpr const char *kDependency = "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing "
                                        "dependency 1, project's own code 0)";
    const Case cases[] = {
        {"Vendor/xcconfigs/Base.xcconfig", nullptr, kDependency},
        {"Carthage/Checkouts/xcconfigs/Base.xcconfig", nullptr, kDependency},
        {"Configurations/Shared/Base.xcconfig", nullptr, kDependency},
        {"Configurations/App.xcconfig", "#include \"Shared/Platform/iOS.xcconfig\"\nPRODUCT_NAME = App\n", kDependency},
        {"Configurations/Base.xcconfig", nullptr,
         "(SDK gap not completed 1, Swift interface 0, missing project file 0, missing dependency 0, project's own "
         "code 0)"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.configuration);
        TemporaryFolder folder;
        copyModuleFramework(folder.path());
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/.git");
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/Vendor/xcconfigs");
        std::ofstream(folder.path() + "/ModuleFramework/.gitmodules")
            << "[submodule \"Vendor/xcconfigs\"]\n\tpath = Vendor/xcconfigs\n\turl = "
               "https://example.com/xcconfigs.git\n";
        std::filesystem::create_directories(folder.path() + "/ModuleFramework/Configurations");
        std::filesystem::create_directory_symlink("../Vendor/xcconfigs",
                                                  folder.path() + "/ModuleFramework/Configurations/Shared");
        if (testCase.contents != nullptr) {
            std::ofstream(folder.path() + "/ModuleFramework/" + testCase.configuration) << testCase.contents;
        }
        const std::string project = folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj";
        replaceInFile(
            project, "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; ",
            "350000000000000000000001 /* Debug */ = {isa = XCBuildConfiguration; baseConfigurationReference = "
            "3F0000000000000000000009; ");
        replaceInFile(
            project, "\t};\n\trootObject",
            std::string("\t\t3F0000000000000000000009 /* Base.xcconfig */ = {isa = PBXFileReference; path = ") +
                testCase.configuration + "; sourceTree = SOURCE_ROOT; };\n\t};\n\trootObject");
        replaceInFile(project, "children = (380000000000000000000001, ",
                      "children = (3F0000000000000000000009, 380000000000000000000001, ");
        std::ofstream(folder.path() + "/ModuleFramework/App/main.m", std::ios::app)
            << "\nstatic TDSettingsOnlyType *settingsOnly;\n";
        const XATaskResults results =
            checkRealProjects(folder.path(), {"ModuleFramework"}, {{"TESSARY_SDK_COMPLETION", "NO"}});
        EXPECT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_THAT(standardOutput(results),
                    testing::HasSubstr(std::string(kAppWithOneFailingFile) + testCase.expected));
    }
}

// A check that fails (its precompiled header imports a module that is not there) names its first error beside the
// status, so that the report tells why the target's files were not checked.
TEST(XARealProjectsScriptTest, NamesTheErrorOfACheckThatFailed) {
    TemporaryFolder folder;
    copyModuleFramework(folder.path());
    replaceInFile(folder.path() + "/ModuleFramework/App.xcodeproj/project.pbxproj",
                  "GCC_PREFIX_HEADER = /System/Library/Frameworks/AppKit.framework/Headers/AppKit.h;",
                  "GCC_PREFIX_HEADER = App/App-Prefix.pch;");
    std::ofstream(folder.path() + "/ModuleFramework/App/App-Prefix.pch") << "@import FancyTestingPod;\n";
    const XATaskResults results = checkRealProjects(folder.path(), {"ModuleFramework"});
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    const std::string report = standardOutput(results);
    EXPECT_THAT(report,
                testing::HasSubstr("  target ModuleFramework/App.xcodeproj App: 0 files, 0 with compiler errors "
                                   "(SDK gap not completed 0, Swift interface 0, missing project file 0, missing "
                                   "dependency 0, project's own code 0); "
                                   "SDK gaps completed in 0 files; status 2; failed: Error when parsing "
                                   "precompiled header #1: "));
    EXPECT_THAT(report, testing::HasSubstr("App-Prefix.pch:1:9: fatal error: module 'FancyTestingPod' not found\n"));
}

// A second project of the same name in another folder, outside the workspace, is checked on its own: the workspace's
// scheme builds the other one.
TEST(XARealProjectsScriptTest, TellsProjectsOfOneNameApartByTheirFolders) {
    TemporaryFolder folder;
    const std::string fixture = XATestFixturePath("projects/ModuleFramework");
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
