/*
 * Exercises XAProject's loading, validation and lookups against fixture projects and against
 * projects that XATestProjectBuilder writes into scratch folders. Most tests either call
 * readPbxproj through readProject, which fails the test on any progress message, or call
 * loadProject after setXcodebuildRunnerForTesting has installed an XAFakeXcodebuild runner, so
 * xcodebuild calls go to the fake. prepare fills the fake's settings for each configuration and
 * target. XAProgressRecorder gathers progress messages, and they are compared as exact texts, so
 * the wording of each error and warning is part of what is checked.
 */
#include "project/XAProject.h"

#include "XAProjectModelTestSupport.h"
#include "core/XAHashing.h"
#include "core/XAPaths.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Reads only the pbxproj and resolves no build settings. EXPECT_TRUE records a failure but lets
// the project still be returned, and any progress message at all, a warning included, also counts
// as a failure.
std::shared_ptr<XAProject> readProject(const std::string &xcodeprojPath) {
    auto project = XAProject::projectWithXcodeproj(xcodeprojPath);
    XAProgressRecorder recorder;
    EXPECT_TRUE(project->readPbxproj(recorder.handler())) << xcodeprojPath;
    EXPECT_THAT(recorder.messages(), IsEmpty());
    return project;
}

// Used for both targets and configurations. A null element shows as "(none)" instead of being
// dereferenced, so a missing entry still lines up in an ElementsAre comparison.
std::vector<std::string> namesOf(const auto &elements) {
    std::vector<std::string> names;
    for (const auto &element : elements) {
        names.push_back(element ? element->name() : "(none)");
    }
    return names;
}

// Every file below a folder with its size and modification time, to see that nothing was written.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> snapshot(const std::string &folder) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> entries;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Directories get size 0, because file_size applies only to regular files, but their
        // modification time is still compared. Adding or removing an entry in a directory
        // therefore also shows as a difference.
        entries[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    }
    return entries;
}

// Settings that name their configuration, for every target in every configuration.
void prepare(XAFakeXcodebuild &fake, const std::vector<std::string> &configurations,
             const std::vector<std::string> &targets) {
    for (const auto &configuration : configurations) {
        for (const auto &target : targets) {
            // The only setting is CONFIGURATION, set to the configuration's own name, so a lookup
            // shows which run it came from; for example prepare(fake, {"Debug"}, {"App"}) gives
            // settings["Debug"] = {{"App", {{"CONFIGURATION", "Debug"}}}}.
            fake.settings[configuration].push_back({target, {{"CONFIGURATION", configuration}}});
        }
    }
}

} // namespace

TEST(XAProjectLoading, ReadFailuresAreReportedAsErrors) {
    XAScratchFolder folder;
    folder.write("Empty.xcodeproj/readme.txt", "no project file here");
    std::filesystem::create_directories(folder / "Folder.xcodeproj/project.pbxproj");
    folder.write("Broken.xcodeproj/project.pbxproj",
                 "// !$*UTF8*$!\n{\n\tobjects = {\n\t\tA = {isa = PBXGroup;\n\t\t\tname = ;\n");
    folder.write("Shapeless.xcodeproj/project.pbxproj", "( a, b )");
    // Each case expects exactly one error message. The causes are: no path, no project.pbxproj in
    // an existing or a missing xcodeproj, a directory in its place, text the reader rejects (the
    // message carries its line number, 5, where name has no value), and a top-level array instead
    // of a dictionary.
    struct Case {
        std::string xcodeprojPath;
        std::string message;
    } cases[] = {
        {"", "No path to xcodeproj given"},
        {folder / "Empty.xcodeproj",
         "The project.pbxproj file cannot be found: " + folder / "Empty.xcodeproj/project.pbxproj"},
        {folder / "Missing.xcodeproj",
         "The project.pbxproj file cannot be found: " + folder / "Missing.xcodeproj/project.pbxproj"},
        {folder / "Folder.xcodeproj",
         "A directory exists where the project.pbxproj file should be: " + folder / "Folder.xcodeproj/project.pbxproj"},
        // A file that does not parse: where and what, as the reader says it.
        {folder / "Broken.xcodeproj",
         "The contents of the project.pbxproj file cannot be read: " + folder / "Broken.xcodeproj/project.pbxproj" +
             ":5: expected a value for the key \"name\" but found ';'"},
        {folder / "Shapeless.xcodeproj",
         "The contents of the project.pbxproj file cannot be read: " + folder / "Shapeless.xcodeproj/project.pbxproj" +
             ": the project file is not a dictionary at its top level"},
    };
    for (const auto &c : cases) {
        XAProject project(c.xcodeprojPath);
        XAFakeXcodebuild fake;
        project.setXcodebuildRunnerForTesting(fake.runner());
        XAProgressRecorder recorder;
        // After a failed read, loadProject must stop: the fake records no xcodebuild call and no
        // targets exist.
        EXPECT_FALSE(project.loadProject(recorder.handler())) << c.xcodeprojPath;
        ASSERT_EQ(recorder.messages().size(), 1u) << c.xcodeprojPath;
        EXPECT_EQ(recorder.messages()[0].kind(), XAProgressMessageKindError);
        EXPECT_EQ(recorder.messages()[0].message(), c.message);
        EXPECT_THAT(fake.calls(), IsEmpty()) << "a failed read must not ask xcodebuild";
        EXPECT_THAT(project.targets(), IsEmpty());
        // A second read of the same object, this time with a null handler, still returns false.
        EXPECT_FALSE(project.readPbxproj(nullptr)) << "no handler, same result";
    }
}

// Loads a copy of the iOSApp fixture and compares snapshots taken before and after, so any file
// created, resized or touched under the project folder fails the test.
TEST(XAProjectLoading, LoadsTheFixtureAndNeverWritesIntoItsFolder) {
    XAScratchFolder folder;
    std::filesystem::copy(XATestFixturePath("projects/iOSApp"), folder.path(),
                          std::filesystem::copy_options::recursive);
    const auto before = snapshot(folder.path());

    XAProject project(folder / "iOSApp.xcodeproj");
    XAFakeXcodebuild fake;
    prepare(fake, {"Debug", "Release"}, {"iOSApp", "iOSAppTests"});
    project.setXcodebuildRunnerForTesting(fake.runner());
    XAProgressRecorder recorder;
    ASSERT_TRUE(project.loadProject(recorder.handler()));

    EXPECT_THAT(recorder.texts(XAProgressMessageKindError), IsEmpty());
    EXPECT_THAT(recorder.texts(XAProgressMessageKindWarning), IsEmpty());
    // Two runs for two configurations and two targets, which fits one run per configuration
    // covering every target rather than one per target (which would be 4).
    EXPECT_EQ(fake.calls().size(), 2u);
    for (const auto &target : project.targets()) {
        for (const char *configuration : {"Debug", "Release"}) {
            auto settings = project.resolvedBuildSettingsForTarget(*target, configuration);
            ASSERT_TRUE(settings) << target->name() << " " << configuration;
            // The values come from prepare, so a match shows that each configuration's lookup
            // returned that configuration's own settings.
            EXPECT_EQ(settings->at("CONFIGURATION"), configuration);
        }
    }
    EXPECT_EQ(snapshot(folder.path()), before);
}

// Facts read from the attributes of the two fixture projects. The macOS fixture has no
// organization name or class prefix, and these read as nullopt rather than as an empty string.
TEST(XAProjectLoading, ProjectFileFactsOfTheFixtures) {
    auto iOS = readProject(kIOSAppXcodeproj);
    EXPECT_EQ(iOS->projectName(), "iOSApp");
    EXPECT_EQ(iOS->projectDiskRootPath(), xa_stringByStandardizingPath(XATestFixturePath("projects/iOSApp")));
    EXPECT_EQ(iOS->pbxprojPath(), kIOSAppXcodeproj + "/project.pbxproj");
    EXPECT_EQ(iOS->objectVersion(), "46");
    EXPECT_TRUE(iOS->isSupportedProjectFormatVersion());
    EXPECT_EQ(iOS->XcodeCompatibilityVersion(), "Xcode 3.2");
    EXPECT_EQ(iOS->organizationName(), "Fixture Makers");
    EXPECT_EQ(iOS->classPrefix(), "IA");
    EXPECT_THAT(iOS->knownRegions(), ElementsAre("en", "Base"));
    EXPECT_EQ(iOS->developmentRegion(), "English");
    // A developmentRegion of "English" maps to the code "en", and
    // localeIdentifierIsDevelopmentRegion accepts either spelling.
    EXPECT_EQ(iOS->developmentRegionTwoCharISOCode(), "en");
    EXPECT_TRUE(iOS->localeIdentifierIsDevelopmentRegion("en"));
    EXPECT_TRUE(iOS->localeIdentifierIsDevelopmentRegion("English"));
    EXPECT_FALSE(iOS->localeIdentifierIsDevelopmentRegion("de"));
    EXPECT_TRUE(iOS->projectModificationDate());

    auto mac = readProject(kMacAppXcodeproj);
    EXPECT_EQ(mac->developmentRegionTwoCharISOCode(), "de");
    EXPECT_EQ(mac->organizationName(), std::nullopt);
    EXPECT_EQ(mac->classPrefix(), std::nullopt);
    // indentMode 1 is what a usesTabs value of "1" gives in EditorTextSettingsReadOnlyTextValues.
    // wrapLines is nullopt because no usable value was read.
    XAProjectFileTextSettings text = mac->editorTextSettings();
    EXPECT_EQ(text.indentMode, 1);
    EXPECT_EQ(text.tabWidth, 8);
    EXPECT_EQ(text.indentWidth, 8);
    EXPECT_EQ(text.wrapLines, std::nullopt);
    EXPECT_EQ(iOS->editorTextSettings().indentMode, 0);
}

TEST(XAProjectLoading, PathsDerivedFromTheXcodeprojPath) {
    // Nothing is read here. Name, root and pbxproj path come from the path string alone, and the
    // values that need the file (object version, hash, modification date) show their unread
    // defaults, with the object version printed as "(null)".
    XAProject project("/a/b/My App.xcodeproj");
    EXPECT_EQ(project.projectName(), "My App");
    EXPECT_EQ(project.projectDiskRootPath(), "/a/b");
    EXPECT_EQ(project.pbxprojPath(), "/a/b/My App.xcodeproj/project.pbxproj");
    EXPECT_EQ(project.objectVersion(), "(null)");
    EXPECT_EQ(project.projectHash(), std::nullopt);
    EXPECT_EQ(project.projectModificationDate(), std::nullopt);
    // The target cache key joins the target and configuration names. The build setting key also
    // carries the project root /a/b, so two projects with the same target names get different
    // keys.
    EXPECT_EQ(XAProject::cacheKeyForTargetName("App", "Debug"), "target-App__buildconfig-Debug");
    EXPECT_EQ(project.buildSettingCacheKeyForTargetName("App", "Debug"),
              "org.quenby.ResolvedBuildSettings_/a/b__App__Debug");
    // The root is standardized: resolving .. and . in /a/b/../c/./P.xcodeproj gives /a/c.
    EXPECT_EQ(XAProject("/a/b/../c/./P.xcodeproj").projectDiskRootPath(), "/a/c");
}

// Each case writes a one-target project with its own developmentRegion. Language names map to
// two-letter codes, codes pass through unchanged, and a hyphen such as the one in pt-BR becomes an
// underscore.
TEST(XAProjectLoading, RegionsAreCanonicalised) {
    struct Case {
        const char *region;
        const char *code;
    } cases[] = {{"English", "en"}, {"German", "de"}, {"Japanese", "ja"}, {"French", "fr"},
                 {"Dutch", "nl"},   {"en", "en"},     {"pt-BR", "pt_BR"}, {"zh-Hans", "zh_Hans"}};
    for (const auto &c : cases) {
        XAScratchFolder folder;
        XATestProjectBuilder builder = XAOneTargetProject();
        builder.project("G_MAIN", {"T_APP"}, "L_PROJ", {{"developmentRegion", c.region}});
        auto project = readProject(builder.write(folder, "P"));
        EXPECT_EQ(project->developmentRegionTwoCharISOCode(), c.code) << c.region;
        EXPECT_TRUE(project->localeIdentifierIsDevelopmentRegion(c.code)) << c.region;
    }
}

TEST(XAProjectLoading, ProjectHashIsTheDigestOfTheProjectFileText) {
    XAScratchFolder folder;
    const std::string path = XAOneTargetProject().write(folder, "P");
    auto project = readProject(path);
    auto text = XAContentsOfFile(path + "/project.pbxproj", nullptr);
    ASSERT_TRUE(text);
    // SHA-1 over the file text, as 40 hex characters.
    EXPECT_EQ(project->projectHash(), xa_SHA1Hash(*text));
    EXPECT_EQ(project->projectHash()->size(), 40u);

    // After the file is rewritten with bytes that are not UTF-8, projectHash, called on the same
    // object, returns nullopt. The earlier digest is therefore not kept, and text that cannot be
    // read yields no hash.
    folder.write("P.xcodeproj/project.pbxproj", *text + "// \xff\xfe not UTF-8\n");
    EXPECT_EQ(project->projectHash(), std::nullopt);
}

// Cases for main group keys. usesTabs "1" gives indentMode 1, while "0" or a non-numeric string
// such as YES gives 2, and a non-string value or an absent key gives 0. A non-numeric tabWidth
// string reads as 0, but a non-string one reads as nullopt.
TEST(XAProjectLoading, EditorTextSettingsReadOnlyTextValues) {
    struct Case {
        XADictionary mainGroupExtras;
        std::int64_t indentMode;
        std::optional<std::int64_t> tabWidth, indentWidth, wrapLines;
    } cases[] = {
        {{{"usesTabs", "0"}, {"tabWidth", "4"}, {"indentWidth", "2"}, {"wrapsLines", "1"}}, 2, 4, 2, 1},
        {{{"usesTabs", "1"}}, 1, std::nullopt, std::nullopt, std::nullopt},
        {{{"usesTabs", "YES"}, {"tabWidth", "wide"}}, 2, 0, std::nullopt, std::nullopt},
        {{{"usesTabs", XAValue(XAValue::Array{})}, {"tabWidth", XAValue(XADictionary{})}},
         0,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {{}, 0, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        XAScratchFolder folder;
        XATestProjectBuilder builder = XAOneTargetProject();
        // Copies the main group, adds the case's keys and stores the result back under the same
        // id, so the group keeps its other attributes.
        XADictionary group = *builder.objects.get("G_MAIN")->dictionary();
        for (const auto &[key, value] : c.mainGroupExtras) {
            group.set(key, value);
        }
        builder.add("G_MAIN", group);
        XAProjectFileTextSettings settings = readProject(builder.write(folder, "P"))->editorTextSettings();
        EXPECT_EQ(settings.indentMode, c.indentMode);
        EXPECT_EQ(settings.tabWidth, c.tabWidth);
        EXPECT_EQ(settings.indentWidth, c.indentWidth);
        EXPECT_EQ(settings.wrapLines, c.wrapLines);
    }
}

// Each case expects validateProject to succeed, with at most one warning. When a compatibility
// version is set, the warning quotes it; otherwise it quotes "ObjectVersion" and the number. A
// whitespace-only compatibility version counts as unset, spaces around one are ignored (" Xcode
// 8.0 "), and a listed compatibility version silences an unknown object version such as 99.
TEST(XAProjectValidation, WarnsAboutUnsupportedFormatVersions) {
    struct Case {
        const char *objectVersion;
        const char *compatibilityVersion;
        std::optional<std::string> quotedFormat;
    } cases[] = {
        // Formats older than Xcode 3.1, object versions no Xcode wrote, and formats newer than the reader knows.
        {"44", "", "ObjectVersion 44"},
        {"49", " \t", "ObjectVersion 49"},
        {"99", "", "ObjectVersion 99"},
        {"99", "Xcode 99.0", "Xcode 99.0"},
        {"46", "", std::nullopt},
        {"45", "Xcode 3.1", std::nullopt},
        // What current Xcode versions write: Xcode 14, Xcode 15.3, and Xcode 16 with and without a compatibility
        // version.
        {"56", "Xcode 14.0", std::nullopt},
        {"63", "Xcode 15.3", std::nullopt},
        {"70", "Xcode 16.0", std::nullopt},
        {"77", "", std::nullopt},
        // A newer Xcode's object version in a project kept compatible with a listed format.
        {"54", "Xcode 3.2", std::nullopt},
        {"50", " Xcode 8.0 ", std::nullopt},
        {"99", "Xcode 9.3", std::nullopt},
    };
    for (const auto &c : cases) {
        XAScratchFolder folder;
        XATestProjectBuilder builder = XAOneTargetProject();
        builder.project("G_MAIN", {"T_APP"}, "L_PROJ", {{"compatibilityVersion", c.compatibilityVersion}});
        auto project = readProject(builder.write(folder, "P", c.objectVersion));
        XAProgressRecorder recorder;
        EXPECT_TRUE(project->validateProject(recorder.handler()));
        if (c.quotedFormat) {
            EXPECT_THAT(recorder.texts(XAProgressMessageKindWarning),
                        ElementsAre("The Xcode project format is \"" + *c.quotedFormat +
                                    "\". Tessary supports Xcode projects that are Xcode 3.1 to 16 -compatible. Some "
                                    "features may not work correctly."))
                << c.objectVersion;
        } else {
            EXPECT_THAT(recorder.messages(), IsEmpty()) << c.objectVersion;
        }
        // A warning does not make validation fail, and no handler is needed to issue one.
        EXPECT_TRUE(project->validateProject(nullptr));
    }
}

TEST(XAProjectValidation, WarnsOnceAboutEachNonASCIIName) {
    XAScratchFolder folder;
    XATestProjectBuilder builder = XAOneTargetProject();
    // Two targets share the name Café, and only one target warning is expected for them. The ASCII
    // name Release gets no warning.
    builder.target("T_APP", "Caf\u00e9", "com.apple.product-type.application", {"P_SRC"}, "L_APP");
    builder.target("T_TWO", "Caf\u00e9", "com.apple.product-type.application", {}, "L_APP");
    builder.configurationList("L_PROJ", {builder.configuration("C_D", "D\u00e9bogage"), "C_R"});
    builder.project("G_MAIN", {"T_APP", "T_TWO"}, "L_PROJ");
    XAProject project(builder.write(folder, "Pr\u00f6ject"));
    XAFakeXcodebuild fake;
    prepare(fake, {"D\u00e9bogage", "Release"}, {"Caf\u00e9"});
    project.setXcodebuildRunnerForTesting(fake.runner());
    XAProgressRecorder recorder;
    ASSERT_TRUE(project.loadProject(recorder.handler()));

    auto warning = [](const std::string &kind, const std::string &name) {
        return "The " + kind + " name (" + name +
               ") contains non-ASCII code points. Xcode developer tools such as xcodebuild contain bugs that may be "
               "triggered by this. If you encounter problems, try changing this name to contain only ASCII "
               "characters.";
    };
    // Warnings come from loadProject in the order project, target, build configuration, each with
    // its own wording.
    EXPECT_THAT(recorder.texts(XAProgressMessageKindWarning),
                ElementsAre(warning("project", "Pr\u00f6ject"), warning("target 'Caf\u00e9'", "Caf\u00e9"),
                            warning("build configuration 'D\u00e9bogage'", "D\u00e9bogage")));
}

TEST(XAProjectTargetsAndConfigurations, AreFoundByNameAndRole) {
    auto project = readProject(kIOSAppXcodeproj);
    EXPECT_THAT(namesOf(project->targets()), ElementsAre("iOSApp", "iOSAppTests"));
    EXPECT_THAT(namesOf(project->buildConfigurations()), ElementsAre("Debug", "Release"));
    EXPECT_EQ(project->targets()[0]->projectDiskRootPath(), project->projectDiskRootPath());
    // Two calls must return the same shared_ptr, so targets() does not build new objects on each
    // call.
    EXPECT_EQ(project->targets()[0], project->targets()[0]) << "targets are made once";

    EXPECT_EQ(project->targetForName("iOSAppTests"), project->targets()[1]);
    // Name lookups are case-sensitive, as are the configuration lookups below.
    EXPECT_EQ(project->targetForName("iosapp"), nullptr);
    EXPECT_EQ(project->primaryTarget()->name(), "iOSApp");
    EXPECT_EQ(project->primaryAppTarget()->name(), "iOSApp");
    EXPECT_EQ(project->buildConfigurationForName("Release")->name(), "Release");
    EXPECT_EQ(project->buildConfigurationForName("release"), nullptr);
    EXPECT_EQ(project->defaultBuildConfiguration()->name(), "Release");
    EXPECT_TRUE(project->usesBuildConfigurationFiles());
    // The fixture's configurations name an xcconfig, and its path resolves under the project root.
    EXPECT_EQ(*project->buildConfigurations()[0]->configFile()->pathOnDisk(),
              project->projectDiskRootPath() + "/Config/Shared.xcconfig");
}

TEST(XAProjectTargetsAndConfigurations, PrimaryTargetsWithoutATargetNamedLikeTheProject) {
    XAScratchFolder folder;
    XATestProjectBuilder builder = XAOneTargetProject();
    builder.target("T_TESTS", "Tests", "com.apple.product-type.bundle.unit-test", {}, "L_APP");
    builder.project("G_MAIN", {"T_TESTS", "T_APP"}, "L_PROJ");
    // No target is named like the project "Other". primaryTarget is then the first listed target,
    // Tests, while primaryAppTarget picks the application target.
    auto project = readProject(builder.write(folder, "Other"));
    EXPECT_EQ(project->primaryTarget()->name(), "Tests");
    EXPECT_EQ(project->primaryAppTarget()->name(), "App");
    EXPECT_FALSE(project->usesBuildConfigurationFiles());

    // With only the unit-test target listed, there is no application target.
    builder.project("G_MAIN", {"T_TESTS"}, "L_PROJ");
    auto noApp = readProject(builder.write(folder, "NoApp"));
    EXPECT_EQ(noApp->primaryAppTarget(), nullptr);

    // No targets and a configuration list id of L_MISSING: the project still reads without
    // messages, and every lookup gives null or empty.
    builder.project("G_MAIN", {}, "L_MISSING");
    auto empty = readProject(builder.write(folder, "Empty"));
    EXPECT_EQ(empty->primaryTarget(), nullptr);
    EXPECT_THAT(empty->buildConfigurations(), IsEmpty());
    EXPECT_EQ(empty->defaultBuildConfiguration(), nullptr);
}

TEST(XAProjectTargetsAndConfigurations, ConcurrentFirstUseMakesOneSetOfTargets) {
    auto project = readProject(kIOSAppXcodeproj);
    std::vector<std::vector<std::shared_ptr<XAProjectTarget>>> seen(8);
    {
        // Eight threads make the first call to targets() together. The jthreads join when the
        // inner block ends, and every thread must then hold the same shared_ptrs, so the targets
        // are created only once.
        std::vector<std::jthread> threads;
        for (auto &targets : seen) {
            threads.emplace_back([&project, &targets] { targets = project->targets(); });
        }
    }
    for (const auto &targets : seen) {
        EXPECT_EQ(targets, seen.front());
    }
}

TEST(XAProjectFiles, FilesAreFoundByPathAndKind) {
    auto project = readProject(kIOSAppXcodeproj);
    EXPECT_FALSE(project->files().empty());
    const std::string root = project->projectDiskRootPath();
    // The lookup standardizes the path, so ./ and Config/.. collapse to root/iOSApp/main.m.
    auto main = project->projectFileWithPath(root + "/iOSApp/./Config/../main.m");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->name(), "main.m");
    EXPECT_EQ(project->projectFileWithPath(root + "/nowhere.m"), nullptr);
    EXPECT_TRUE(project->isLocalized());
    EXPECT_FALSE(project->containsSwiftCode());
    EXPECT_FALSE(project->containsAnnotationHeader());
    // The directory of the fixture's main.m.
    EXPECT_EQ(project->annotationHeaderInstallDirPath(), root + "/iOSApp");

    XAProject unread("/a/b/P.xcodeproj");
    // A project that was never read has no files, and a lookup returns null rather than failing.
    EXPECT_THAT(unread.files(), IsEmpty());
    EXPECT_EQ(unread.projectFileWithPath("/a/b/main.m"), nullptr);
}

TEST(XAProjectFiles, SwiftCodeAnnotationHeaderAndAMissingMainFile) {
    XAScratchFolder folder;
    // Adds a Swift source and a header whose name the project treats as the annotation header.
    XATestProjectBuilder builder = XAOneTargetProject({}, {"F_SWIFT", "F_NOTES"});
    builder.fileReference("F_SWIFT", "View.swift", "sourcecode.swift");
    builder.fileReference("F_NOTES", "Support/TessaryAnnotations.h", "sourcecode.c.h");
    auto project = readProject(builder.write(folder, "P"));
    EXPECT_TRUE(project->containsSwiftCode());
    EXPECT_TRUE(project->containsAnnotationHeader());
    EXPECT_FALSE(project->isLocalized());
    // With no main.m on disk, the install directory is the project root.
    EXPECT_EQ(project->annotationHeaderInstallDirPath(), folder.path()) << "main.m is not on disk";

    folder.write("main.m", "int main(void) { return 0; }\n");
    EXPECT_EQ(project->annotationHeaderInstallDirPath(), folder.path());
    folder.write("Sub/main.m", "");
    builder.fileReference("F_MAIN", "Sub/main.m", "sourcecode.c.objc");
    // A listed Sub/main.m that exists on disk moves the install directory to Sub.
    auto nested = readProject(builder.write(folder, "Nested"));
    EXPECT_EQ(nested->annotationHeaderInstallDirPath(), folder / "Sub");
}
