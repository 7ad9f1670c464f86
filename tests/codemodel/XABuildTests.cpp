/*
 * End-to-end and direct tests of XABuild. Each test gets a project in one of three ways: a
 * fixture, a copied fixture it may change, or a project written by XATestProjectBuilder. It makes
 * a build through the fixture's build helper and runs processBuildWithPermissionToProcessPCHs with
 * an XAProgressRecorder that keeps messages by kind. It then checks the compilation infos,
 * precompiled headers, Info.plist results, cached log and the xcodebuild invocations the fixture
 * records. The helpers at the top turn a target into the set of its compiled source paths, and
 * parse a compilation info through libclang to collect its error texts. The failure tests install
 * a runner that answers each xcodebuild call with a chosen status and output.
 */
#include "codemodel/XABuild.h"

#include "codemodel/XABuildTestSupport.h"
#include "codemodel/XAModuleFileTestSupport.h"
#include "codemodel/XAModulesCache.h"
#include "codemodel/XATranslationUnit.h"
#include "core/XAPropertyList.h"
#include "project/XAProjectFile.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// The four tokens as they stand together in an argument list; std::search below looks for them as
// one contiguous run, so a lone "-Xclang" elsewhere does not count.
const std::vector<std::string> kAnalyzerChecker = {"-Xclang", "-analyzer-checker", "-Xclang", "osx.cocoa.RetainCount"};

// Registered during static initialization so the environment is set up before any test runs;
// googletest owns the environment object, and the pointer exists only to force the call.
[[maybe_unused]] ::testing::Environment *const kStagedDeveloperTools =
    ::testing::AddGlobalTestEnvironment(new XAStagedDeveloperToolsEnvironment);

// Files without a path on disk all standardize from the same empty string, so several of them
// collapse into one entry of a set.
std::string sourcePath(const XAProjectFile &file) {
    return xa_stringByStandardizingPath(file.pathOnDisk().value_or(""));
}

// The paths of the target's files that the compiler compiles.
std::set<std::string> compiledSources(const XAProjectTarget &target) {
    // Only Objective-C, C, Objective-C++ and C++ sources count. A target with main.m, Model.swift
    // and Info.plist yields just main.m's standardized path, which must match the keys of
    // compilationInfosByFilePath exactly.
    std::set<std::string> paths;
    for (const auto &file : target.sourceFiles()) {
        const std::string extension = xa_pathExtension(file->name());
        if (extension == "m" || extension == "c" || extension == "mm" || extension == "cpp") {
            paths.insert(sourcePath(*file));
        }
    }
    return paths;
}

// As the checking run parses a source file: with the detailed preprocessing record, as the prefix headers are parsed
// (a precompiled header only serves parses whose module settings match its own).
constexpr unsigned kSourceParseOptions = CXTranslationUnit_DetailedPreprocessingRecord;

// The texts of the diagnostics of severity error or fatal of a parse of the file with its compilation info.
std::vector<std::string> parseErrors(const XACompilationInfo &info) {
    // The owners are destroyed in reverse order of declaration, so the translation unit is
    // released before the index it was parsed in, and each diagnostic before the unit.
    const XALibclangFunctions &clang = XALibclang::fn();
    XAClangIndexOwner index(clang.clang_createIndex(0, 0));
    XAError error;
    XATranslationUnitOwner unit(
        XAParseTranslationUnit(index.get(), info.filePath(), info.parsingCompilerArgs(), kSourceParseOptions, &error));
    // A failed parse yields one entry holding the reason, so an IsEmpty expectation fails and
    // prints it instead of passing for lack of diagnostics.
    if (!unit) {
        return {"no translation unit: " + error.message};
    }
    std::vector<std::string> errors;
    const unsigned count = clang.clang_getNumDiagnostics(unit.get());
    for (unsigned position = 0; position < count; ++position) {
        XADiagnosticOwner diagnostic(clang.clang_getDiagnostic(unit.get(), position));
        // The libclang severities rise from ignored through note and warning to error and fatal,
        // so this keeps errors and fatals and drops warnings and notes.
        if (clang.clang_getDiagnosticSeverity(diagnostic.get()) >= CXDiagnostic_Error) {
            // A diagnostic without text still counts as an error, under the placeholder "(no
            // text)".
            errors.push_back(XAFormattedDiagnosticWithChildren(diagnostic.get()).value_or("(no text)"));
        }
    }
    return errors;
}

// ---- The whole road through the stand-in ----

struct ProjectCase {
    std::string xcodeprojPath;
    std::string target;
    std::string configuration;
    // Compared with the size of pchCompilationInfos; when above zero, every compiled source must
    // also carry a PCH path.
    std::size_t precompiledHeaders;
    // Passed as the "fullBuild" option; buildWasDryRun must then be its opposite.
    bool fullBuild = false;
};

const std::string kFrameworkAppXcodeproj = XATestFixturePath("projects/FrameworkApp/FrameworkApp.xcodeproj");
const std::string kCompilerFlagsXcodeproj = XATestFixturePath("projects/CompilerFlags/CompilerFlags.xcodeproj");

// The end-to-end fixture made parameterized, so each ProjectCase row runs the same test.
class XABuildRoadTest : public XABuildEndToEndTest, public ::testing::WithParamInterface<ProjectCase> {};

// Every compiled source of the checked target gets its compiler invocation, every prefix header is made ready, and
// every file then parses without a single error, while the project folder stays untouched.
TEST_P(XABuildRoadTest, EverySourceAndPrefixHeaderIsReadyAndParsesWithoutErrors) {
    const ProjectCase &projectCase = GetParam();
    auto project = loadedProject(projectCase.xcodeprojPath);
    // Snapshot taken before the build so the last expectation can prove that neither the dry run
    // nor the full build wrote into the project folder.
    const auto before = XAFolderSnapshot(project->projectDiskRootPath());
    auto build = this->build(project, projectCase.target, projectCase.configuration,
                             XAConfigurationWithOptions({{"fullBuild", projectCase.fullBuild}}));
    XAProgressRecorder recorder;

    // ASSERT so that a failed preparation stops here and prints its error texts instead of
    // cascading into the checks below.
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));

    EXPECT_THAT(recorder.texts(XAProgressMessageKindError), IsEmpty());
    // Only the keys are needed: the set of paths that got a compiler invocation.
    std::set<std::string> withInfo;
    for (const auto &[path, info] : build->compilationInfosByFilePath()) {
        withInfo.insert(path);
    }
    // Equality checks both directions: no compiled source lacks an invocation, and no extra path
    // (such as a header) got one.
    EXPECT_EQ(withInfo, compiledSources(*project->targetForName(projectCase.target)));
    // ASSERT because the loop below would otherwise check a wrong number of headers.
    ASSERT_EQ(build->pchCompilationInfos().size(), projectCase.precompiledHeaders);
    for (const auto &header : build->pchCompilationInfos()) {
        EXPECT_TRUE(fs::is_regular_file(header->outputPath())) << header->outputPath();
        // The "?" fallback makes the check fail when the build has no symroot of its own, rather
        // than comparing against a real path.
        EXPECT_TRUE(XAPathIsInsideOrEqual(header->outputPath(), build->customSymrootPath().value_or("?")));
    }
    for (const auto &[path, info] : build->compilationInfosByFilePath()) {
        // Only targets expected to have prefix headers require every source to point at one; for 0
        // the PCH path is not checked.
        if (projectCase.precompiledHeaders > 0) {
            EXPECT_TRUE(info->pchPath()) << path << " includes the prefix header";
        }
        EXPECT_THAT(parseErrors(*info), IsEmpty()) << path;
    }
    ASSERT_TRUE(build->infoPlistFilePath());
    EXPECT_TRUE(build->infoPlistDictionary() && build->infoPlistDictionary()->contains("CFBundleIdentifier"));
    // A dry run happens exactly when the case did not ask for a full build.
    EXPECT_EQ(build->buildWasDryRun(), !projectCase.fullBuild);
    EXPECT_EQ(XAFolderSnapshot(project->projectDiskRootPath()), before) << "the project folder was written to";
}

// The iOSApp application expects two prefix header compilations in both Debug and Release, the
// Flags target three, and the test targets and FrameworkApp targets none.
INSTANTIATE_TEST_SUITE_P(ExampleAndFixtures, XABuildRoadTest,
                         ::testing::Values(ProjectCase{kXAExampleXcodeproj, "TessaryDemo", "Debug", 1},
                                           ProjectCase{kXAExampleXcodeproj, "TessaryDemoTests", "Debug", 0},
                                           ProjectCase{kIOSAppXcodeproj, "iOSAppTests", "Debug", 0},
                                           ProjectCase{kIOSAppXcodeproj, "iOSApp", "Debug", 2},
                                           ProjectCase{kIOSAppXcodeproj, "iOSApp", "Release", 2},
                                           ProjectCase{kMacAppXcodeproj, "MacApp", "Debug", 0},
                                           ProjectCase{kFrameworkAppXcodeproj, "Kit", "Debug", 0},
                                           ProjectCase{kFrameworkAppXcodeproj, "App", "Debug", 0},
                                           ProjectCase{kFrameworkAppXcodeproj, "Kit", "Debug", 0, true},
                                           ProjectCase{kFrameworkAppXcodeproj, "App", "Debug", 0, true},
                                           ProjectCase{kCompilerFlagsXcodeproj, "Flags", "Debug", 3}),
                         [](const testing::TestParamInfo<ProjectCase> &info) {
                             // Builds the test name from the project's file name without
                             // extension, target, configuration and a full-build suffix. For
                             // example kFrameworkAppXcodeproj with "Kit", "Debug", true gives
                             // FrameworkApp_Kit_Debug_FullBuild. The suffix keeps the two Kit rows
                             // apart, as googletest needs distinct names.
                             return xa_stringByDeletingPathExtension(xa_lastPathComponent(info.param.xcodeprojPath)) +
                                    "_" + info.param.target + "_" + info.param.configuration +
                                    (info.param.fullBuild ? "_FullBuild" : "");
                         });

// The sources of a folder synchronized with the file system are compiled for the target that lists the folder, less
// the target's membership exceptions, and are files of the project (which the check needs to check them). A source
// finds a header of a subfolder through the header maps, as in Xcode.
TEST_F(XABuildEndToEndTest, TheSourcesOfASynchronizedFolderAreCompiledLessTheTargetsExceptions) {
    // The trailing slash lets the expected paths be formed by plain concatenation.
    const std::string folder = XATestFixturePath("projects/SyncFolders/Sync/");
    auto project = loadedProject(XATestFixturePath("projects/SyncFolders/SyncFolders.xcodeproj"));
    auto build = this->build(project, "Sync", "Debug");
    XAProgressRecorder recorder;
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));

    std::set<std::string> compiled;
    for (const auto &[path, info] : build->compilationInfosByFilePath()) {
        compiled.insert(path);
        // A null file() would mean the path is not one of the project's files, which the check
        // needs in order to check it.
        EXPECT_TRUE(info->file()) << path << " is a file of the project";
        EXPECT_THAT(parseErrors(*info), IsEmpty()) << path;
    }
    // Views/Widget.m comes from a subfolder; any source the target excepts must be absent from
    // this set.
    EXPECT_EQ(compiled,
              (std::set<std::string>{folder + "AppDelegate.m", folder + "Views/Widget.m", folder + "main.m"}));
}

// The classes generated from the target's Core Data models are compiled with its sources, but they are no files of the
// project, which the check leaves out (a developer did not write them); the project's files that use them parse
// through the map of generated files, and so do they.
TEST_F(XABuildEndToEndTest, ClassesGeneratedFromACoreDataModelAreCompiledButAreNoFilesOfTheProject) {
    const std::string folder = XATestFixturePath("projects/CoreDataApp/CoreDataApp/");
    auto project = loadedProject(XATestFixturePath("projects/CoreDataApp/CoreDataApp.xcodeproj"));
    // Snapshot so the end of the test can show the generated classes were not written into the
    // project folder.
    const auto before = XAFolderSnapshot(project->projectDiskRootPath());
    auto build = this->build(project, "CoreDataApp", "Debug");
    XAProgressRecorder recorder;
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));

    std::set<std::string> projectFiles;
    std::set<std::string> generated;
    for (const auto &[path, info] : build->compilationInfosByFilePath()) {
        // Paths with a project file are the developer's sources; every other path must be a
        // generated class under DerivedSources.
        if (info->file()) {
            projectFiles.insert(path);
        } else {
            EXPECT_THAT(path, HasSubstr("/DerivedSources/CoreDataGenerated/"));
            // Only the last path component is kept because the derived folder lies under a
            // per-build symroot whose full path varies.
            generated.insert(xa_lastPathComponent(path));
        }
        EXPECT_THAT(parseErrors(*info), IsEmpty()) << path;
    }
    // LBNote+CoreDataClass.m is written in the project, so it is a project file here, and the
    // generated set below has LBNote+CoreDataProperties.m but no LBNote+CoreDataClass.m.
    EXPECT_EQ(projectFiles, (std::set<std::string>{folder + "LBNote+CoreDataClass.m", folder + "main.m"}));
    EXPECT_EQ(generated, (std::set<std::string>{"LBAuthor+CoreDataClass.m", "LBAuthor+CoreDataProperties.m",
                                                "LBBook+CoreDataClass.m", "LBBook+CoreDataProperties.m",
                                                "LBChapter+CoreDataClass.m", "LBChapter+CoreDataProperties.m",
                                                "LBItem+CoreDataClass.m", "LBItem+CoreDataProperties.m",
                                                "LBNote+CoreDataProperties.m", "LBPreference+CoreDataClass.m",
                                                "LBPreference+CoreDataProperties.m"}));
    EXPECT_EQ(XAFolderSnapshot(project->projectDiskRootPath()), before) << "the project folder was written to";
}

// ---- The compiler arguments of real projects ----

// Analyzer options, in OTHER_CFLAGS and in a file's flags, do more than steer parsing: they lose no file, are left
// out before libclang is asked about them, and a warning names each once for the target.
TEST_F(XABuildEndToEndTest, AnalyzerOptionsAreLeftOutAndNamedOnceForTheTarget) {
    auto project = loadedProject(kCompilerFlagsXcodeproj);
    auto build = this->build(project, "Flags", "Debug");
    XAProgressRecorder recorder;
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));

    // One warning names all three analyzer options for the target, each once, in a single message
    // rather than one per file.
    EXPECT_THAT(recorder.texts(XAProgressMessageKindWarning),
                Contains("Leaving out compiler options of target 'Flags' that could do more than steer parsing (write "
                         "or read files of their own, or print): '-Xclang -analyzer-tidy-checker=osx.cocoa.Loops', "
                         "'-Xclang -analyzer-checker -Xclang osx.cocoa.RetainCount', "
                         "'-Xclang -analyzer-tidy-checker=deadcode.DeadStores'"));
    const std::string counter = XATestFixturePath("projects/CompilerFlags/Flags/Counter.m");
    // ASSERT first, since at() would throw for a missing key.
    ASSERT_TRUE(build->compilationInfosByFilePath().contains(counter));
    const auto &info = *build->compilationInfosByFilePath().at(counter);
    // Left-out analyzer options are not reported as rejected arguments of the file.
    EXPECT_THAT(info.rejectedCompilerArgs(), IsEmpty());
    // std::search returns the end iterator only when the four tokens never appear as one run in
    // the parsing arguments.
    EXPECT_TRUE(std::search(info.parsingCompilerArgs().begin(), info.parsingCompilerArgs().end(),
                            kAnalyzerChecker.begin(), kAnalyzerChecker.end()) == info.parsingCompilerArgs().end());
    EXPECT_THAT(parseErrors(info), IsEmpty());
}

// A file compiled without ARC in an ARC target includes a prefix header made without ARC, at a path of its own (as
// does the file with analyzer flags of its own: one header per set of file flags).
TEST_F(XABuildEndToEndTest, AFileWithoutARCIncludesItsOwnPrecompiledHeader) {
    auto project = loadedProject(kCompilerFlagsXcodeproj);
    auto build = this->build(project, "Flags", "Debug");
    // A null handler: this test reads only the build's results, not its messages.
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, nullptr));
    const std::string folder = XATestFixturePath("projects/CompilerFlags/Flags/");
    const auto &infos = build->compilationInfosByFilePath();
    // Both files must have infos before at() is used on them.
    ASSERT_TRUE(infos.contains(folder + "ManualCounter.m") && infos.contains(folder + "main.m"));
    const auto &manual = *infos.at(folder + "ManualCounter.m");
    const auto &automatic = *infos.at(folder + "main.m");
    EXPECT_FALSE(manual.isUsingARC());
    ASSERT_TRUE(manual.pchPath() && automatic.pchPath());
    // Different PCH paths show that the non-ARC file got its own header rather than the ARC one.
    EXPECT_NE(*manual.pchPath(), *automatic.pchPath());
    // Each header is built with ARC unless it is the one the manual file includes, so exactly that
    // header, among the three of this target, lacks ARC.
    for (const auto &header : build->pchCompilationInfos()) {
        EXPECT_EQ(header->isUsingARC(), header->outputPath() != *manual.pchPath()) << header->outputPath();
    }
}

// A framework's sources and an application import the framework's own headers as <Kit/Header.h>: in a dry run the
// header maps the checker writes find them, after a full build also the framework's copied Headers.
TEST_F(XABuildEndToEndTest, AFullBuildCopiesTheFrameworksPublicAndPrivateHeaders) {
    auto project = loadedProject(kFrameworkAppXcodeproj);
    auto build = this->build(project, "App", "Debug", XAConfigurationWithOptions({{"fullBuild", true}}));
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, nullptr));
    // The framework product lies in the build's symroot under the Debug iphoneos products folder.
    const std::string framework = *build->customSymrootPath() + "/Debug-iphoneos/Kit.framework/";
    EXPECT_TRUE(fs::is_regular_file(framework + "Headers/Kit.h"));
    EXPECT_TRUE(fs::is_regular_file(framework + "Headers/KitWidget.h"));
    EXPECT_TRUE(fs::is_regular_file(framework + "PrivateHeaders/KitInternal.h"));
    // A header with project visibility is not copied into the framework.
    EXPECT_FALSE(fs::exists(framework + "Headers/KitProject.h")) << "a project header stays in the project";

    // The application finds the framework's header in the built framework, without any header map.
    const auto &infos = build->compilationInfosByFilePath();
    const std::string delegate = XATestFixturePath("projects/FrameworkApp/App/AppDelegate.m");
    ASSERT_TRUE(infos.contains(delegate));
    std::vector<std::string> withoutMaps;
    std::size_t maps = 0;
    // Removes every header map from the arguments. A map joined to its option, starting with "-",
    // is just skipped. A map given as a separate value also removes the option pushed just before
    // it, so an option followed by /b/x.hmap drops both tokens.
    for (const std::string &argument : infos.at(delegate)->parsingCompilerArgs()) {
        if (!argument.ends_with(".hmap")) {
            withoutMaps.push_back(argument);
            continue;
        }
        ++maps;
        if (!argument.starts_with("-")) {
            withoutMaps.pop_back(); // the search option before the map
        }
    }
    // Three maps must have been found and removed, or the parse below would not prove that the
    // built framework alone supplies the headers.
    ASSERT_EQ(maps, 3u) << "own target, all targets, project headers";
    const XALibclangFunctions &clang = XALibclang::fn();
    XAClangIndexOwner index(clang.clang_createIndex(0, 0));
    XAError error;
    // Parsed with no options, unlike parseErrors, since only error diagnostics matter here.
    XATranslationUnitOwner unit(XAParseTranslationUnit(index.get(), delegate, withoutMaps, 0, &error));
    ASSERT_TRUE(unit) << error.message;
    EXPECT_EQ(XANumberOfErrorDiagnostics(unit.get()), 0u) << testing::PrintToString(XAFormattedDiagnostics(unit.get()));
}

// ---- The cached log ----

TEST_F(XABuildEndToEndTest, ASecondRunTakesTheCachedLogAndRunsNoXcodebuild) {
    // A copy of the fixture, since the first run writes a cached log for it.
    auto project = loadedProject(copiedFixture("iOSApp") + "/iOSApp.xcodeproj");
    auto first = build(project, "iOSApp", "Debug");
    XAProgressRecorder firstRecorder;
    // PCH processing is not permitted; only the log and compiler arguments are compared.
    ASSERT_TRUE(first->processBuildWithPermissionToProcessPCHs(false, firstRecorder.handler()));
    // The fixture records each xcodebuild call; the first run must be a dry run.
    ASSERT_EQ(buildInvocations().size(), 1u);
    EXPECT_THAT(buildInvocations().front(), HasSubstr("-dry-run"));

    auto second = build(project, "iOSApp", "Debug");
    XAProgressRecorder recorder;
    ASSERT_TRUE(second->processBuildWithPermissionToProcessPCHs(false, recorder.handler()));

    // Still one call: the second build got its steps from the cache.
    EXPECT_EQ(buildInvocations().size(), 1u) << "xcodebuild ran again";
    EXPECT_THAT(recorder.texts(XAProgressMessageKindPreparationStep), Contains("Reading cached build steps"));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindPreparationStep), Not(Contains("Determining build steps")));
    EXPECT_TRUE(second->buildWasDryRun());
    // The cached log must give the same text and, per file, the same parsing arguments as the run
    // that wrote it.
    EXPECT_EQ(second->buildLog(), first->buildLog());
    ASSERT_EQ(second->compilationInfosByFilePath().size(), first->compilationInfosByFilePath().size());
    for (const auto &[path, info] : first->compilationInfosByFilePath()) {
        ASSERT_TRUE(second->compilationInfosByFilePath().contains(path)) << path;
        EXPECT_EQ(second->compilationInfosByFilePath().at(path)->parsingCompilerArgs(), info->parsingCompilerArgs());
    }
}

// A project with Swift code is built in full, which writes the Objective-C interface of its Swift code. A second run on
// the unchanged project takes the cached log: no xcodebuild runs, and nothing of the build, the interface included, is
// written anew. A changed Swift file discards the log, and the next build writes the interface anew, with the changed
// declarations.
TEST_F(XABuildEndToEndTest, ASecondRunOfAnUnchangedSwiftProjectWritesNoInterfaceAnew) {
    const std::string folder = copiedFixture("SwiftMixApp");
    // The symroots of the builds lie under the scratch cache folder; the interface is looked for
    // there.
    const std::string builds = scratch_ / "caches/tessary/BuildSymroots";
    // Returns the text of the first App-Swift.h under DerivedSources found in the symroots, or an
    // empty string when there is none.
    auto interfaceText = [&builds] {
        for (const auto &[path, time] : XAFolderSnapshot(builds)) {
            if (path.ends_with("/DerivedSources/App-Swift.h")) {
                return XAContentsOfFile(path, nullptr).value_or("");
            }
        }
        return std::string();
    };
    // The project is loaded anew on each run so a later change to its files is seen. EXPECT rather
    // than ASSERT because googletest's ASSERT macros need a function returning void.
    auto run = [this, &folder] {
        XAProgressRecorder recorder;
        EXPECT_TRUE(build(loadedProject(folder + "/SwiftMixApp.xcodeproj"), "App", "Debug")
                        ->processBuildWithPermissionToProcessPCHs(false, recorder.handler()))
            << testing::PrintToString(recorder.texts(XAProgressMessageKindError));
        return recorder.texts(XAProgressMessageKindPreparationStep);
    };

    EXPECT_THAT(run(), Contains("Building the project"));
    ASSERT_EQ(buildInvocations().size(), 1u);
    ASSERT_THAT(interfaceText(), HasSubstr("@interface Note : NSObject"));
    // Paths and times of everything the first build wrote; the cached run must leave them all
    // unchanged.
    const auto built = XAFolderSnapshot(builds);

    EXPECT_THAT(run(), AllOf(Contains("Reading cached build steps"), Not(Contains("Building the project"))));
    EXPECT_EQ(buildInvocations().size(), 1u) << "xcodebuild ran again";
    EXPECT_EQ(XAFolderSnapshot(builds), built) << "the build's folders were written to";

    const std::string swiftFile = folder + "/App/Note.swift";
    std::string swift = XAContentsOfFile(swiftFile, nullptr).value_or("");
    // The insertion below relies on the file ending with a closing brace and a newline.
    ASSERT_TRUE(swift.ends_with("}\n"));
    // Inserting two characters before the end puts the new @objc method inside the last
    // declaration, before its closing brace.
    swift.insert(swift.size() - 2, "    @objc func archive() {}\n");
    std::ofstream(swiftFile, std::ios::trunc) << swift;
    // The write time is moved five seconds ahead so the changed file is surely later than the
    // cached log.
    fs::last_write_time(swiftFile, fs::file_time_type::clock::now() + std::chrono::seconds(5));

    EXPECT_THAT(run(), Contains("Building the project"));
    // The changed Swift file discarded the cache, so xcodebuild ran a second time.
    EXPECT_EQ(buildInvocations().size(), 2u);
    EXPECT_THAT(interfaceText(), HasSubstr("- (void)archive;"));
}

// The modules a prefix header imported outlive the run that built them, so the next run reuses the saved header, and
// the sources parse with it as they did after the first run; once the module caches are cleared, the header is made
// again.
TEST_F(XABuildEndToEndTest, ACachedRunReusesAPrefixHeaderWithModulesUntilTheModulesAreCleared) {
    auto project = loadedProject(copiedExampleXcodeproj());
    // The first run builds the prefix header and the modules it imports.
    ASSERT_TRUE(build(project, "TessaryDemo", "Debug")->processBuildWithPermissionToProcessPCHs(true, nullptr));

    auto second = build(project, "TessaryDemo", "Debug");
    XAProgressRecorder recorder;
    ASSERT_TRUE(second->processBuildWithPermissionToProcessPCHs(true, recorder.handler()));

    EXPECT_THAT(recorder.texts(XAProgressMessageKindPreparationStep), Contains("Reading cached build steps"));
    // The debug message shows the saved header was reused instead of being built again.
    EXPECT_THAT(recorder.texts(XAProgressMessageKindDebug), Contains(StartsWith("Reusing the saved")));
    ASSERT_FALSE(second->compilationInfosByFilePath().empty());
    for (const auto &[path, info] : second->compilationInfosByFilePath()) {
        EXPECT_THAT(parseErrors(*info), IsEmpty()) << path;
    }
    // The second build's use of the modules cache is ended before the caches are cleared below.
    second->endModulesCacheUse();

    // After clearing, the third build may not reuse the saved header and must make it again, and
    // the sources must still parse.
    XAClearModuleCaches(nullptr);
    auto third = build(project, "TessaryDemo", "Debug");
    XAProgressRecorder afterClearing;
    ASSERT_TRUE(third->processBuildWithPermissionToProcessPCHs(true, afterClearing.handler()));
    EXPECT_THAT(afterClearing.texts(XAProgressMessageKindDebug), Not(Contains(StartsWith("Reusing the saved"))));
    for (const auto &[path, info] : third->compilationInfosByFilePath()) {
        EXPECT_THAT(parseErrors(*info), IsEmpty()) << path;
    }
}

TEST_F(XABuildEndToEndTest, AChangedProjectFileInvalidatesTheCachedLog) {
    const std::string folder = copiedFixture("iOSApp");
    const std::string xcodeproj = folder + "/iOSApp.xcodeproj";
    ASSERT_TRUE(
        build(loadedProject(xcodeproj), "iOSApp", "Debug")->processBuildWithPermissionToProcessPCHs(false, nullptr));
    {
        // Appending a newline changes the file's contents but not what the project means; the
        // scope closes the stream so the write is on disk before the project is reloaded.
        std::ofstream projectFile(xcodeproj + "/project.pbxproj", std::ios::app);
        projectFile << "\n";
    }

    auto changed = loadedProject(xcodeproj);
    XAProgressRecorder recorder;
    ASSERT_TRUE(build(changed, "iOSApp", "Debug")->processBuildWithPermissionToProcessPCHs(false, recorder.handler()));

    EXPECT_THAT(
        recorder.texts(XAProgressMessageKindDebug),
        Contains("Discarding build step cache: The Xcode project has been modified since the last build cache"));
    // Two calls: one for the first build and one after the cache was discarded.
    EXPECT_EQ(buildInvocations().size(), 2u);
}

TEST_F(XABuildEndToEndTest, WithoutCachingEveryRunAsksXcodebuildAndWritesNoCache) {
    auto project = loadedProject(kIOSAppXcodeproj);
    // With caching off, both runs must call xcodebuild.
    const XAConfiguration noCache = XAConfigurationWithOptions({{"cacheBuildLog", false}});
    auto first = build(project, "iOSApp", "Debug", noCache);
    ASSERT_TRUE(first->processBuildWithPermissionToProcessPCHs(false, nullptr));
    ASSERT_TRUE(build(project, "iOSApp", "Debug", noCache)->processBuildWithPermissionToProcessPCHs(false, nullptr));

    EXPECT_EQ(buildInvocations().size(), 2u);
    // The path where a cache would have been written must not exist.
    EXPECT_FALSE(fs::exists(first->diskCache()->diskCachePath()));
}

// ---- Kinds of build ----

TEST_F(XABuildEndToEndTest, AFullBuildRunsWithoutDryRunAndLeavesTheBuiltBundle) {
    auto project = loadedProject(kIOSAppXcodeproj);
    auto build = this->build(project, "iOSApp", "Debug", XAConfigurationWithOptions({{"fullBuild", true}}));
    XAProgressRecorder recorder;
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, recorder.handler()));

    ASSERT_EQ(buildInvocations().size(), 1u);
    // A full build passes no "-dry-run".
    EXPECT_THAT(buildInvocations().front(), Not(HasSubstr("-dry-run")));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindPreparationStep), Contains("Building the project"));
    EXPECT_FALSE(build->buildWasDryRun());
    // Even a built bundle must lie inside the build's own symroot.
    const std::optional<std::string> bundle = build->pathToBuiltAppBundle();
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->ends_with("/iOSApp.app"));
    EXPECT_TRUE(XAPathIsInsideOrEqual(*bundle, *build->customSymrootPath()));
    EXPECT_TRUE(build->appBundleWasSuccessfullyBuilt());
}

TEST_F(XABuildEndToEndTest, ADryRunNeverCountsTheBundleAsBuilt) {
    auto project = loadedProject(kIOSAppXcodeproj);
    auto build = this->build(project, "iOSApp", "Debug");
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, nullptr));
    const std::optional<std::string> bundle = build->pathToBuiltAppBundle();
    ASSERT_TRUE(bundle);
    // The folder now exists, yet a dry run still does not count the bundle as built, so the answer
    // does not rest on the folder alone.
    fs::create_directories(*bundle); // as an earlier real build would have left it

    EXPECT_FALSE(build->appBundleWasSuccessfullyBuilt());
}

TEST_F(XABuildEndToEndTest, AWorkspaceAndSchemeBuildTheSchemesTargets) {
    auto project = loadedProject(kIOSAppXcodeproj);
    const std::string workspace = XATestFixturePath("workspaces/Shop.xcworkspace");
    auto build = this->build(project, "iOSApp", "Debug",
                             XAConfigurationWithOptions({{"workspace", workspace}, {"scheme", "Shop"}}));
    XAProgressRecorder recorder;
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));

    ASSERT_EQ(buildInvocations().size(), 1u);
    // The workspace and scheme replace "-project" and "-target" at the start of the arguments.
    EXPECT_THAT(buildInvocations().front(), StartsWith("-workspace " + workspace + " -scheme Shop -configuration"));
    // The log of the scheme holds steps of a target from the workspace's other project, under its
    // own target key.
    EXPECT_TRUE(build->buildStepsByTargetKey().contains("Library__Library")) << "the scheme's other project";
    EXPECT_EQ(build->compilationInfosByFilePath().size(), 3u);
}

// The extra arguments hold an empty string, which must disappear, and one with a space, which must
// be quoted in the printed line.
TEST_F(XABuildEndToEndTest, VerboseModeShowsTheArgumentLineWithQuotedArguments) {
    auto project = loadedProject(kIOSAppXcodeproj);
    auto build = this->build(
        project, "iOSApp", "Debug",
        XAConfigurationWithOptions(
            {{"verbose", true}, {"extraXcodebuildArgs", XAOptionValue::stringArray({"", "EXTRA_NOTE=two words"})}}));
    XAProgressRecorder recorder;
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, recorder.handler()));

    const auto lines = recorder.texts(XAProgressMessageKindInfo);
    // Exactly one info message: the argument line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines.front(), StartsWith("Building with xcodebuild arguments: [-project iOSApp.xcodeproj -target "
                                          "iOSApp -configuration Debug CODE_SIGNING_ALLOWED=NO"));
    EXPECT_THAT(lines.front(), HasSubstr(" -dry-run \"EXTRA_NOTE=two words\" build]"));
    // The recorded invocation shows the same quoting as the printed line.
    EXPECT_THAT(buildInvocations().front(), HasSubstr("-dry-run \"EXTRA_NOTE=two words\" build"));
}

TEST_F(XABuildEndToEndTest, AMissingInfoPlistIsReportedAndTheRoadGoesOn) {
    const std::string folder = copiedFixture("iOSApp");
    // Removing the file the log's ProcessInfoPlistFile step reads makes the Info.plist missing.
    fs::remove(folder + "/iOSApp/iOSApp-Info.plist");
    auto build = this->build(loadedProject(folder + "/iOSApp.xcodeproj"), "iOSApp", "Debug");
    XAProgressRecorder recorder;

    // The preparation still succeeds: a missing Info.plist is reported but does not stop the
    // compilation infos.
    EXPECT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()));
    const std::string expected = folder + "/iOSApp/iOSApp-Info.plist";
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError),
                ElementsAre("Error: Cannot find an Info.plist file. There is no file at " + expected +
                            ", which the build log's ProcessInfoPlistFile step reads."));
    // The stored problem is the sentence without the "Error: Cannot find an Info.plist file."
    // prefix of the message.
    EXPECT_EQ(build->infoPlistProblem(),
              "There is no file at " + expected + ", which the build log's ProcessInfoPlistFile step reads.");
    EXPECT_FALSE(build->infoPlistFilePath());
    EXPECT_FALSE(build->infoPlistDictionary());
    EXPECT_EQ(build->compilationInfosByFilePath().size(), 3u);
}

// An Info.plist that a script phase of the target writes (its output, or the file its script writes through the
// INFOPLIST_FILE setting) is missing because a check runs no script: a warning that names the phase, not an error.
TEST_F(XABuildEndToEndTest, AnInfoPlistThatAScriptPhaseWritesIsAWarningNamingThePhase) {
    // Each case replaces the text in from with the text in to inside the shell script phases, and
    // names the phase the warning must mention.
    struct Case {
        std::string label;
        std::string from;
        std::string to;
        std::string phase;
    };
    const std::vector<Case> cases = {
        {"an output of the phase", "outputPaths = (\n",
         "name = \"Write Info.plist\";\noutputPaths = (\n\"$(SRCROOT)/iOSApp/iOSApp-Info.plist\",\n",
         "Write Info.plist"},
        {"named by the script", "shellScript = \"echo",
         "shellScript = \"sed s/1/2/ t.plist > \\\"$INFOPLIST_FILE\\\"; echo", "Run Script"},
    };
    // The expected warning for the second case names 'Run Script' although its edit gives the
    // phase no name.
    const std::string folder = copiedFixture("iOSApp");
    const std::string projectFile = folder + "/iOSApp.xcodeproj/project.pbxproj";
    const std::string project = XAContentsOfFile(projectFile, nullptr).value_or("");
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        std::string text = project;
        // The search starts at the shell script section so that from is matched there and not in
        // an earlier section.
        const std::size_t at = text.find(testCase.from, text.find("/* Begin PBXShellScriptBuildPhase section */"));
        ASSERT_NE(at, std::string::npos);
        text.replace(at, testCase.from.size(), testCase.to);
        // Each case edits the unchanged original text, so the second case does not carry the first
        // case's edit.
        std::ofstream(projectFile, std::ios::trunc) << text;
        // Removed in each pass; a second removal of a missing file returns false without throwing.
        fs::remove(folder + "/iOSApp/iOSApp-Info.plist");
        auto build = this->build(loadedProject(folder + "/iOSApp.xcodeproj"), "iOSApp", "Debug");
        XAProgressRecorder recorder;

        EXPECT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, recorder.handler()));
        const std::string expected = "The Info.plist file " + folder + "/iOSApp/iOSApp-Info.plist is made by the " +
                                     "build phase '" + testCase.phase + "', which a check does not run, so the " +
                                     "rules that read the Info.plist cannot read it.";
        // A file a script phase writes is a warning, not an error.
        EXPECT_THAT(recorder.texts(XAProgressMessageKindError), IsEmpty());
        EXPECT_THAT(recorder.texts(XAProgressMessageKindWarning), Contains("Warning: " + expected));
        EXPECT_EQ(build->infoPlistProblem(), expected);
        EXPECT_EQ(build->compilationInfosByFilePath().size(), 3u);
    }
}

// A target without an Info.plist of its own that has Xcode generate it: the build reads the keys its settings give.
TEST_F(XABuildEndToEndTest, AGeneratedInfoPlistHoldsTheKeysOfTheTargetsSettings) {
    const std::string folder = copiedFixture("iOSApp");
    const std::string projectFile = folder + "/iOSApp.xcodeproj/project.pbxproj";
    std::string text = XAContentsOfFile(projectFile, nullptr).value_or("");
    // Replaces every occurrence, one per configuration that sets it. The loop ends because the
    // replacement text does not contain the searched text.
    for (std::size_t at; (at = text.find("INFOPLIST_FILE = \"iOSApp/iOSApp-Info.plist\";")) != std::string::npos;) {
        text.replace(at, std::string_view("INFOPLIST_FILE = \"iOSApp/iOSApp-Info.plist\";").size(),
                     "GENERATE_INFOPLIST_FILE = YES; PRODUCT_BUNDLE_IDENTIFIER = com.example.app; "
                     "INFOPLIST_KEY_NSCameraUsageDescription = \"Scans receipts\"; "
                     "INFOPLIST_KEY_LSRequiresIPhoneOS = YES; INFOPLIST_KEY_UILaunchScreen_Generation = YES; "
                     "INFOPLIST_KEY_UISupportedInterfaceOrientations_iPad = \"UIInterfaceOrientationPortrait "
                     "UIInterfaceOrientationLandscapeLeft\";");
    }
    // The default open mode truncates, so the edited text replaces the file.
    std::ofstream(projectFile) << text;
    fs::remove(folder + "/iOSApp/iOSApp-Info.plist");
    auto build = this->build(loadedProject(folder + "/iOSApp.xcodeproj"), "iOSApp", "Debug");
    XAProgressRecorder recorder;

    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, recorder.handler()));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError), IsEmpty());
    EXPECT_THAT(build->buildLog(), Not(HasSubstr("Build input file cannot be found")));
    ASSERT_TRUE(build->infoPlistDictionary());
    const XADictionary &plist = *build->infoPlistDictionary();
    // Returns the key's string value, or "(none)" when the key is missing or not a string, so a
    // failed expectation shows which case occurred.
    auto string = [&plist](const char *key) {
        const XAValue *value = plist.get(key);
        return value && value->string() ? *value->string() : std::string("(none)");
    };
    // The keys come from the edited settings: the INFOPLIST_KEY_ prefix is dropped from each name.
    EXPECT_EQ(string("CFBundleIdentifier"), "com.example.app");
    EXPECT_EQ(string("CFBundleExecutable"), "iOSApp");
    EXPECT_EQ(string("CFBundlePackageType"), "APPL");
    EXPECT_EQ(string("NSCameraUsageDescription"), "Scans receipts");
    ASSERT_TRUE(plist.get("LSRequiresIPhoneOS"));
    EXPECT_EQ(plist.get("LSRequiresIPhoneOS")->boolean(), std::optional<bool>(true));
    ASSERT_TRUE(plist.get("UILaunchScreen"));
    EXPECT_TRUE(plist.get("UILaunchScreen")->dictionary());
    // The "_iPad" suffix of the setting becomes the "~ipad" key, and its two space-separated
    // orientations become an array of two.
    ASSERT_TRUE(plist.get("UISupportedInterfaceOrientations~ipad"));
    ASSERT_TRUE(plist.get("UISupportedInterfaceOrientations~ipad")->array());
    EXPECT_EQ(plist.get("UISupportedInterfaceOrientations~ipad")->array()->size(), 2u);
}

TEST_F(XABuildEndToEndTest, PrecompiledHeadersOfOtherTargetsAreProcessedOnlyWhenAsked) {
    auto project = loadedProject(kIOSAppXcodeproj);
    auto onlyTarget = build(project, "iOSAppTests", "Debug");
    // By default only the checked target's prefix headers are processed, and the test target has
    // none.
    ASSERT_TRUE(onlyTarget->processBuildWithPermissionToProcessPCHs(true, nullptr));
    EXPECT_THAT(onlyTarget->pchCompilationInfos(), IsEmpty());

    // The test target depends on the application, whose steps (and prefix headers) the same log shows.
    auto allTargets =
        build(project, "iOSAppTests", "Debug", XAConfigurationWithOptions({{"processOnlyTargetPCHs", false}}));
    ASSERT_TRUE(allTargets->processBuildWithPermissionToProcessPCHs(true, nullptr));
    ASSERT_EQ(allTargets->pchCompilationInfos().size(), 2u);
    for (const auto &header : allTargets->pchCompilationInfos()) {
        // Both headers compile the application's prefix file; they differ in the settings they are
        // made with.
        EXPECT_TRUE(header->filePath().ends_with("/iOSApp/iOSApp-Prefix.pch"));
        EXPECT_TRUE(fs::is_regular_file(header->outputPath()));
    }
}

// ---- The xcodebuild arguments ----

class XABuildArgumentsTest : public XABuildEndToEndTest {
protected:
    // Loads the project afresh, asks the build for its xcodebuild arguments, and keeps the build's
    // symroot in symroot_ for the expectations. Errors are copied out only when a vector is given.
    std::vector<std::string> arguments(const std::map<std::string, XAOptionValue> &options, bool dryRun = true,
                                       std::vector<std::string> *errors = nullptr) {
        auto project = XAProject::projectWithXcodeproj(kIOSAppXcodeproj);
        EXPECT_TRUE(project->readPbxproj(nullptr));
        auto build = this->build(project, "iOSApp", "Debug", XAConfigurationWithOptions(options));
        XAProgressRecorder recorder;
        auto result = build->xcodebuildArgsForDryRun(dryRun, build->customSymrootPath(), recorder.handler());
        // Read after the call so the expectation may use the symroot of this very build; the next
        // call replaces it.
        symroot_ = build->customSymrootPath().value_or("");
        if (errors) {
            *errors = recorder.texts(XAProgressMessageKindError);
        }
        return result;
    }
    std::string symroot_;
};

TEST_F(XABuildArgumentsTest, AProjectBuildNamesTheProjectTargetConfigurationAndOwnFolders) {
    // The expected order: project, target and configuration; then settings that turn off signing,
    // analysis, warnings as errors and optimization; then the build's own folders, each under the
    // symroot; then "-dry-run".
    const auto result = arguments({{"useOwnModulesCache", true}});
    EXPECT_THAT(result,
                ElementsAre("-project", "iOSApp.xcodeproj", "-target", "iOSApp", "-configuration", "Debug",
                            "CODE_SIGNING_ALLOWED=NO", "CODE_SIGNING_REQUIRED=NO", "RUN_CLANG_STATIC_ANALYZER=NO",
                            "GCC_TREAT_WARNINGS_AS_ERRORS=NO", "GCC_OPTIMIZATION_LEVEL=0", "OPTIMIZATION_LEVEL=0",
                            "SHARED_PRECOMPS_DIR=" + symroot_ + "/Tessary-PCH",
                            "MODULE_CACHE_DIR=" + XAModulesCachePath(), "SYMROOT=" + symroot_,
                            "OBJROOT=" + symroot_ + "/Tessary-ObjRoot", "-dry-run"));
    // The symroot lies inside the scratch cache folder, so builds write only there.
    EXPECT_TRUE(XAPathIsInsideOrEqual(symroot_, scratch_ / "caches/tessary/BuildSymroots"));
    // Without its own modules cache the build passes no MODULE_CACHE_DIR at all.
    EXPECT_THAT(arguments({{"useOwnModulesCache", false}}), Not(Contains(testing::StartsWith("MODULE_CACHE_DIR="))));
}

TEST_F(XABuildArgumentsTest, WorkspaceSchemeAndExtraArgumentsDecideBetweenProjectTargetAndScheme) {
    // One row: the options, the tokens the arguments must start with, whether "-project" and
    // "-target" appear exactly once, and whether the missing scheme error is reported.
    struct Case {
        std::map<std::string, XAOptionValue> options;
        std::vector<std::string> expectedStart;
        bool hasProject;
        bool hasTarget;
        bool reportsMissingScheme;
    };
    // A workspace with a scheme uses both; a workspace alone falls back to project and target and
    // reports the missing scheme; a scheme among the extra arguments drops "-target"; a workspace
    // and scheme there drop both.
    const std::vector<Case> cases = {
        {{{"workspace", "/w/Shop.xcworkspace"}, {"scheme", "Shop"}},
         {"-workspace", "/w/Shop.xcworkspace", "-scheme", "Shop", "-configuration"},
         false,
         false,
         false},
        {{{"workspace", "/w/Shop.xcworkspace"}}, {"-project", "iOSApp.xcodeproj", "-target"}, true, true, true},
        {{{"extraXcodebuildArgs", XAOptionValue::stringArray({"-scheme", "Shop"})}},
         {"-project", "iOSApp.xcodeproj", "-configuration"},
         true,
         false,
         false},
        {{{"extraXcodebuildArgs", XAOptionValue::stringArray({"-workspace", "/w/S.xcworkspace", "-scheme", "S"})}},
         {"-configuration", "Debug"},
         false,
         false,
         false},
    };
    for (const Case &testCase : cases) {
        std::vector<std::string> errors;
        const auto result = arguments(testCase.options, true, &errors);
        SCOPED_TRACE(testing::PrintToString(result));
        ASSERT_GE(result.size(), testCase.expectedStart.size());
        EXPECT_TRUE(std::equal(testCase.expectedStart.begin(), testCase.expectedStart.end(), result.begin()));
        // count == 1 makes a duplicated "-project" fail just as a missing one does.
        EXPECT_EQ(std::count(result.begin(), result.end(), "-project") == 1, testCase.hasProject);
        EXPECT_EQ(std::count(result.begin(), result.end(), "-target") == 1, testCase.hasTarget);
        // The error is expected exactly when a workspace is given without a scheme.
        EXPECT_EQ(errors, testCase.reportsMissingScheme
                              ? std::vector<std::string>{"If the 'workspace' option is given, the 'scheme' option "
                                                         "must be given as well."}
                              : std::vector<std::string>{});
    }
}

TEST_F(XABuildArgumentsTest, ExtraArgumentsComeLastWithoutEmptiesAndAFullBuildHasNoDryRun) {
    const std::map<std::string, XAOptionValue> options = {
        {"extraXcodebuildArgs", XAOptionValue::stringArray({"", "-quiet", "", "FOO=1"})}};
    const auto dry = arguments(options, true);
    ASSERT_GE(dry.size(), 3u);
    // In a dry run "-dry-run" comes before the extra arguments: "-dry-run", "-quiet", "FOO=1".
    EXPECT_THAT(std::vector<std::string>(dry.end() - 3, dry.end()), ElementsAre("-dry-run", "-quiet", "FOO=1"));
    EXPECT_THAT(dry, Not(Contains("")));

    const auto full = arguments(options, false);
    EXPECT_THAT(full, Not(Contains("-dry-run")));
    // A full build ends with the extra arguments alone.
    EXPECT_THAT(std::vector<std::string>(full.end() - 2, full.end()), ElementsAre("-quiet", "FOO=1"));
}

// The checker chooses where its builds write: extra arguments that would move the products, intermediates,
// precompiled headers or modules cache elsewhere are left out with a warning naming each, and the rest stays.
TEST_F(XABuildArgumentsTest, ExtraArgumentsCannotMoveTheFoldersTheBuildWrites) {
    // Ten settings that move written folders, including one with an SDK condition and one relative
    // path, and the "-derivedDataPath" pair, followed by three arguments that must stay.
    const std::vector<std::string> extra = {"SYMROOT=/x",
                                            "OBJROOT=/y",
                                            "SHARED_PRECOMPS_DIR=/p",
                                            "MODULE_CACHE_DIR=/m",
                                            "CONFIGURATION_BUILD_DIR=/c",
                                            "DERIVED_FILE_DIR=/d",
                                            "OBJECT_FILE_DIR_normal=/o",
                                            "SYMROOT[sdk=iphoneos*]=/s",
                                            "PUBLIC_HEADERS_FOLDER_PATH=../../h",
                                            "DSTROOT=/i",
                                            "-derivedDataPath",
                                            "/dd",
                                            "SDKROOT=iphonesimulator",
                                            "FOO_PATHS=/kept",
                                            "-quiet"};
    auto project = XAProject::projectWithXcodeproj(kIOSAppXcodeproj);
    ASSERT_TRUE(project->readPbxproj(nullptr));
    auto build = this->build(project, "iOSApp", "Debug",
                             XAConfigurationWithOptions({{"extraXcodebuildArgs", XAOptionValue::stringArray(extra)}}));
    XAProgressRecorder recorder;
    const auto result = build->xcodebuildArgsForDryRun(true, build->customSymrootPath(), recorder.handler());
    // The kept extra arguments follow "-dry-run" in their given order.
    EXPECT_THAT(std::vector<std::string>(result.end() - 4, result.end()),
                ElementsAre("-dry-run", "SDKROOT=iphonesimulator", "FOO_PATHS=/kept", "-quiet"));
    for (const std::string &argument : result) {
        // Every remaining argument with a value starting at "/", other than FOO_PATHS, must point
        // inside the scratch folder, so none of the left-out values survived.
        EXPECT_FALSE(argument.find("=/") != std::string::npos && !argument.starts_with("FOO_PATHS") &&
                     !XAPathIsInsideOrEqual(argument.substr(argument.find('=') + 1), scratch_.path()))
            << argument;
        // The value of "-derivedDataPath" is removed with the option.
        EXPECT_NE(argument, "/dd");
    }
    const std::vector<std::string> warnings = recorder.texts(XAProgressMessageKindWarning);
    // Eleven warnings: one per left-out setting, ten in all, in their given order, and one naming
    // the "-derivedDataPath" pair, which comes last.
    ASSERT_EQ(warnings.size(), 11u) << testing::PrintToString(warnings);
    EXPECT_THAT(warnings[0], HasSubstr("'SYMROOT=/x'"));
    EXPECT_THAT(warnings[10], HasSubstr("'-derivedDataPath /dd'"));
}

// ---- Failures ----

class XABuildFailureTest : public XABuildEndToEndTest {
protected:
    // The one-target project "App" (main.m) with the given extra group children, read without build settings.
    // Logs are not cached: each case must see its own xcodebuild output.
    std::unique_ptr<XABuild>
    appBuild(XATestProjectBuilder builder, XAXcodebuildRunner runner,
             XAConfiguration configuration = XAConfigurationWithOptions({{"cacheBuildLog", false}})) {
        // Writes the project into the scratch folder with the main.m it lists, so the project
        // reads without build settings.
        const std::string xcodeproj = builder.write(scratch_, "App");
        scratch_.write("main.m", "int main(void) { return 0; }\n");
        auto project = XAProject::projectWithXcodeproj(xcodeproj);
        EXPECT_TRUE(project->readPbxproj(nullptr));
        auto build = this->build(project, "App", "Debug", std::move(configuration));
        // The runner must be installed before processing, since processing calls xcodebuild
        // through it.
        build->setXcodebuildRunnerForTesting(std::move(runner));
        return build;
    }

    // Makes a runner that answers every call with the same status and outputs. The lambda holds
    // copies of the values, and the calls pointer, when given, records each argument list.
    static XAXcodebuildRunner answering(int status, std::string output, std::string error = "",
                                        std::vector<std::vector<std::string>> *calls = nullptr) {
        return [=](const std::optional<std::string> &, const std::vector<std::string> &arguments) {
            if (calls) {
                calls->push_back(arguments);
            }
            XATaskResults results;
            results.exitStatus = status;
            results.standardOutput = output;
            results.standardError = error;
            return results;
        };
    }

    // Builds a minimal log: the target's header line, the given steps, and the success line.
    // logWithSteps("Other", …) thus shows no steps for App.
    static std::string logWithSteps(const std::string &target, const std::string &steps) {
        return "=== BUILD TARGET " + target + " OF PROJECT App WITH CONFIGURATION Debug ===\n\n" + steps +
               "\n** BUILD SUCCEEDED **\n";
    }
};

TEST_F(XABuildFailureTest, FailedXcodebuildRunsAndUnusableLogsFailThePreparation) {
    // One CompileC step for the scratch main.m, with its cd line and clang command, which is
    // enough to give App one compilation info.
    const std::string compileMain = "CompileC /o/main.o " + (scratch_ / "main.m") +
                                    " normal x86_64 objective-c com.apple.compilers.llvm.clang.1_0.compiler\n"
                                    "    cd " +
                                    scratch_.path() + "\n    /usr/bin/clang -x objective-c -c main.m -o /o/main.o\n";
    struct Case {
        std::string name;
        int status;
        std::string output;
        std::string expectedError;
    };
    // Exit status 65 gives an error holding the standard output and the standard error; empty
    // output, a log without the target, and a log without its compilation each give their own
    // error.
    const std::vector<Case> cases = {
        {"xcodebuild fails", 65, "partial", "xcodebuild returned exit status 65 when building:\n\npartial\n\nbroken"},
        {"xcodebuild prints nothing", 0, "", "xcodebuild printed no build log."},
        {"the target is not in the log", 0, logWithSteps("Other", compileMain),
         "Could not determine build steps for specified target 'App'"},
        {"the target's sources are not compiled", 0, logWithSteps("App", "Touch /o/App.app\n    touch /o/App.app\n"),
         "Could not determine how the source files of target 'App' are compiled: the build log shows no "
         "compilation of any of its 1 source file."},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Every case answers with "broken" on standard error, which only the failed-status case
        // shows.
        auto build = appBuild(XAOneTargetProject(), answering(testCase.status, testCase.output, "broken"));
        XAProgressRecorder recorder;
        EXPECT_FALSE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()));
        const auto errors = recorder.texts(XAProgressMessageKindError);
        ASSERT_FALSE(errors.empty());
        // Only the last error is compared, since earlier messages may precede it.
        EXPECT_EQ(errors.back(), testCase.expectedError);
    }

    // The same project with a log that compiles main.m succeeds and gives its one info.
    auto good = appBuild(XAOneTargetProject(), answering(0, logWithSteps("App", compileMain)));
    EXPECT_TRUE(good->processBuildWithPermissionToProcessPCHs(true, nullptr));
    EXPECT_EQ(good->compilationInfosByFilePath().size(), 1u);
}

// A scheme builds its test targets only for testing: a target that its build leaves out is looked for in its build for
// testing, and only through a scheme.
TEST_F(XABuildFailureTest, ATargetThatASchemeBuildsOnlyForTestingIsTakenFromItsBuildForTesting) {
    const std::string compileMain = "CompileC /o/main.o " + (scratch_ / "main.m") +
                                    " normal x86_64 objective-c com.apple.compilers.llvm.clang.1_0.compiler\n"
                                    "    cd " +
                                    scratch_.path() + "\n    /usr/bin/clang -x objective-c -c main.m -o /o/main.o\n";
    // Makes a runner keyed on the last argument. "build" answers with a log lacking App.
    // "build-for-testing" answers with App's log, or with status 65 and a scheme error when
    // testAction is false.
    const auto byAction = [&](std::vector<std::vector<std::string>> *calls, bool testAction) -> XAXcodebuildRunner {
        return [=](const std::optional<std::string> &, const std::vector<std::string> &arguments) {
            calls->push_back(arguments);
            XATaskResults results;
            if (arguments.back() == "build-for-testing" && !testAction) {
                results.exitStatus = 65;
                results.standardError = "Scheme Shop is not currently configured for the test action.";
            } else {
                results.standardOutput = logWithSteps(arguments.back() == "build" ? "Other" : "App", compileMain);
            }
            return results;
        };
    };
    const XAConfiguration throughScheme = XAConfigurationWithOptions(
        {{"cacheBuildLog", false}, {"workspace", "/w/Shop.xcworkspace"}, {"scheme", "Shop"}});
    {
        std::vector<std::vector<std::string>> calls;
        auto build = appBuild(XAOneTargetProject(), byAction(&calls, true), throughScheme);
        EXPECT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, nullptr));
        EXPECT_EQ(build->compilationInfosByFilePath().size(), 1u);
        // The build leaves out App, so the build for testing is tried next with the same arguments
        // except the last.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].back(), "build");
        EXPECT_EQ(calls[1].back(), "build-for-testing");
        EXPECT_EQ(std::vector<std::string>(calls[0].begin(), calls[0].end() - 1),
                  std::vector<std::string>(calls[1].begin(), calls[1].end() - 1));
    }
    {
        SCOPED_TRACE("a scheme without a test action");
        std::vector<std::vector<std::string>> calls;
        auto build = appBuild(XAOneTargetProject(), byAction(&calls, false), throughScheme);
        XAProgressRecorder recorder;
        EXPECT_FALSE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()));
        EXPECT_THAT(recorder.texts(XAProgressMessageKindError),
                    ElementsAre("Could not determine build steps for specified target 'App'"));
        // Both calls still happen when the scheme has no test action, and the failure names the
        // target.
        EXPECT_EQ(calls.size(), 2u);
    }
    {
        SCOPED_TRACE("no scheme");
        std::vector<std::vector<std::string>> calls;
        auto build = appBuild(XAOneTargetProject(), byAction(&calls, true));
        EXPECT_FALSE(build->processBuildWithPermissionToProcessPCHs(true, nullptr));
        // Without a scheme no build for testing is tried: one call, and the preparation fails.
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(XABuildFailureTest, ABuildWithoutATargetFailsAndAnswersWithNothing) {
    const std::string xcodeproj = XAOneTargetProject().write(scratch_, "App");
    auto project = XAProject::projectWithXcodeproj(xcodeproj);
    ASSERT_TRUE(project->readPbxproj(nullptr));
    // The target is looked up by a name the project does not have, and the build is constructed
    // directly.
    XABuild build(project, project->targetForName("Missing"), project->buildConfigurationForName("Debug"),
                  XAConfiguration());
    XAProgressRecorder recorder;

    EXPECT_FALSE(build.processBuildWithPermissionToProcessPCHs(true, recorder.handler()));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError),
                ElementsAre("Cannot prepare the build without a project, a target and a build configuration."));
    // A build without a target answers every question with nothing: no symroot, no arguments, no
    // bundle path and no infos, even from a given step.
    EXPECT_FALSE(build.customSymrootPath());
    EXPECT_THAT(build.xcodebuildArgsForDryRun(true, std::nullopt, nullptr), IsEmpty());
    EXPECT_FALSE(build.pathToBuiltAppBundle());
    EXPECT_THAT(
        build.compilationInfosByFileFromBuildSteps({XABuildStep({"CompileC a.o a.m normal x86_64 c"})}, nullptr),
        IsEmpty());
}

TEST_F(XABuildFailureTest, ATargetWithoutCompiledSourcesNeedsNoCompileSteps) {
    XATestProjectBuilder builder;
    // A project whose only file is a Markdown document, so the target has no compiled sources.
    builder.fileReference("F_README", "README.md", "net.daringfireball.markdown");
    builder.group("G_MAIN", {"F_README"});
    builder.configurationList("L_APP", {builder.configuration("C_APP_D", "Debug")});
    builder.target("T_APP", "App", "com.apple.product-type.bundle", {}, "L_APP");
    builder.configurationList("L_PROJ", {builder.configuration("C_D", "Debug")});
    builder.project("G_MAIN", {"T_APP"}, "L_PROJ");
    auto build = appBuild(builder, answering(0, logWithSteps("App", "Touch /o/App.bundle\n")));
    XAProgressRecorder recorder;

    // Succeeds with no infos: a target without compiled sources needs no CompileC step, though the
    // missing Info.plist is still an error.
    EXPECT_TRUE(build->processBuildWithPermissionToProcessPCHs(true, recorder.handler()));
    EXPECT_THAT(build->compilationInfosByFilePath(), IsEmpty());
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError),
                ElementsAre("Error: Cannot find an Info.plist file. The build log shows no ProcessInfoPlistFile step "
                            "for target 'App', and it sets no INFOPLIST_FILE."));
}

TEST_F(XABuildFailureTest, SwiftCodeAlwaysTakesAFullBuild) {
    // The one-target project with a Swift file added to its group.
    XATestProjectBuilder builder = XAOneTargetProject({}, {"F_SWIFT"});
    builder.fileReference("F_SWIFT", "Model.swift", "sourcecode.swift");
    std::vector<std::vector<std::string>> calls;
    auto build = appBuild(builder, answering(0, logWithSteps("App", "Touch /o/App.app\n"), "", &calls));
    XAProgressRecorder recorder;
    // The result is ignored; only the call made and the messages matter.
    build->processBuildWithPermissionToProcessPCHs(false, recorder.handler());

    // One call without "-dry-run", though the build did not ask for a full build.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls.front(), Not(Contains("-dry-run")));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindDebug),
                Contains("Performing full build: required because project contains Swift code"));
    EXPECT_FALSE(build->buildWasDryRun());
}

// The module caches serve every project: the full build that Swift code takes leaves the modules of another project
// (and of this one) where an earlier check of it put them, so that its next check reads them instead of building them
// again.
TEST_F(XABuildFailureTest, AFullBuildLeavesTheModulesOfEveryProjectInTheCaches) {
    XAModulesCacheUse(XAModulesCacheKey(), nullptr); // the caches as a check of the other project left them: keyed
    // A module file written under the modules cache path as the other project's check would leave
    // it; it must still be there, unchanged, after the full build.
    const std::string otherProjects = scratch_.write(
        xa_stringByAppendingPathComponent(XAModulesCachePath(), "2TT1AFM3SAZ0P/Foundation-1B9JTE7KTLX8X.pcm"),
        XAModuleFileHolding("module of another project"));
    XATestProjectBuilder builder = XAOneTargetProject({}, {"F_SWIFT"});
    builder.fileReference("F_SWIFT", "Model.swift", "sourcecode.swift");
    auto build = appBuild(builder, answering(0, logWithSteps("App", "Touch /o/App.app\n")));
    XAProgressRecorder recorder;

    build->processBuildWithPermissionToProcessPCHs(false, recorder.handler());
    EXPECT_THAT(recorder.texts(XAProgressMessageKindDebug),
                Contains("Performing full build: required because project contains Swift code"));
    // The full build neither removed nor rewrote the other project's module.
    EXPECT_TRUE(fs::exists(otherProjects));
    EXPECT_EQ(XAContentsOfFile(otherProjects, nullptr), XAModuleFileHolding("module of another project"));
}

} // namespace
