/*
 * Tests that read Xcode projects, either fixtures on disk or small ones that XATestProjectBuilder
 * writes into a scratch folder, and check what targets, build phases and build configurations
 * report. Each test reads a project through readProject, takes a target by name or by position,
 * and compares its phases, files, bundle paths, header visibilities or product-type answers with
 * ordered lists. Several tests start an XALogCapture after reading and then check every line
 * logged while the target's files are resolved, with the number paired to each line. Levels 4, 3
 * and 1 go with ERROR lines, Warning lines and unknown product types.
 */
#include "project/XAProjectTarget.h"

#include "XAProjectModelTestSupport.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectFile.h"
#include "project/XATargetHeaders.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// Reads the pbxproj right after building the project. A failed read is a non-fatal expectation
// that names the path, so the test goes on with the returned project and fails later on its
// contents.
std::shared_ptr<XAProject> readProject(const std::string &xcodeprojPath) {
    auto project = XAProject::projectWithXcodeproj(xcodeprojPath);
    EXPECT_TRUE(project->readPbxproj(nullptr)) << xcodeprojPath;
    return project;
}

// Maps each file to its path in Xcode, writing "(none)" when there is none, so a file without a
// path still holds its place and the list stays as long as the input.
std::vector<std::string> pathsInXcode(const std::vector<std::shared_ptr<XAProjectFile>> &files) {
    std::vector<std::string> paths;
    for (const auto &file : files) {
        paths.push_back(file->pathInXcode().value_or("(none)"));
    }
    return paths;
}

} // namespace

TEST(XAProjectTarget, PhasesFilesAndResourcesOfTheFixtureApp) {
    auto project = readProject(kIOSAppXcodeproj);
    auto app = project->targetForName("iOSApp");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->productType(), "com.apple.product-type.application");
    EXPECT_EQ(app->productName(), "iOSApp");

    std::vector<std::string> phaseNames;
    for (const auto &phase : app->buildPhases()) {
        phaseNames.push_back(phase->phaseTypeName());
    }
    // ElementsAre checks order as well as contents, and the index 3 used below relies on Run Shell
    // Script being fourth.
    EXPECT_THAT(phaseNames, ElementsAre("Compile Sources", "Link Binary with Libraries", "Copy Bundle Resources",
                                        "Run Shell Script"));
    // Only the Compile Sources phase's files appear here, in phase order rather than sorted.
    EXPECT_THAT(pathsInXcode(app->sourceFiles()),
                ElementsAre("iOSApp/AppDelegate.m", "iOSApp/Supporting Files/main.m", "iOSApp/Helpers.c"));
    // Variant groups stand for their localised children.
    EXPECT_THAT(pathsInXcode(app->resourceFiles()),
                ElementsAre("iOSApp/Main.storyboard/Main.storyboard", "iOSApp/Localizable.strings/Localizable.strings",
                            "iOSApp/icon.png"));
    // Bundle paths differ from Xcode paths for localised files: the variant child
    // "iOSApp/Main.storyboard/Main.storyboard" lands at "Base.lproj/Main.storyboard", while
    // icon.png keeps only its file name.
    EXPECT_THAT(app->resourcePaths(),
                ElementsAre("Base.lproj/Main.storyboard", "en.lproj/Localizable.strings", "icon.png"));
    EXPECT_THAT(app->assetCatalogs(), IsEmpty());

    const auto &script = app->buildPhases()[3];
    EXPECT_EQ(script->phaseType(), XAProjectBuildPhaseTypeShellScript);
    EXPECT_THAT(script->inputPaths(), ElementsAre("$(SRCROOT)/iOSApp/iOSApp-Info.plist"));
    EXPECT_THAT(script->outputPaths(), IsEmpty());
    EXPECT_EQ(script->shellScriptContents(), "echo \"Building ${PRODUCT_NAME}\"\n");
    // A phase that is no script phase gives an empty string rather than failing.
    EXPECT_EQ(app->buildPhases()[0]->shellScriptContents(), "");

    // Target configurations are found without regard to letter case, unlike the project's.
    ASSERT_TRUE(app->buildConfigurationForName("release"));
    // Asking for "release" returns the configuration whose stored name is "Release".
    EXPECT_EQ(app->buildConfigurationForName("release")->name(), "Release");
    EXPECT_EQ(app->buildConfigurationForName("Profile"), nullptr);
    // The same lowercase query on the project finds nothing, so the two lookups cannot be swapped
    // for one another.
    EXPECT_EQ(project->buildConfigurationForName("release"), nullptr);
    const XADictionary &settings = app->buildConfigurationForName("Debug")->buildSettings();
    // get is dereferenced without a check, so the fixture must hold this key in Debug.
    EXPECT_EQ(*settings.get("GCC_PREFIX_HEADER")->string(), "iOSApp/iOSApp-Prefix.pch");
    EXPECT_EQ(app->buildConfigurationForName("Debug")->configFile()->name(), "App.xcconfig");
}

// A folder synchronized with the file system gives each target that lists it every file under it, less what that
// target's own exception set names (a file, or a folder with all it holds); another target's exceptions do not count.
// A folder with an extension is one item. Only a target with a Sources phase compiles the folder's sources, and only
// one with a Resources phase copies its resources.
TEST(XAProjectTarget, SynchronizedFoldersGiveTheirFilesLessTheTargetsExceptions) {
    const std::string folder = XATestFixturePath("projects/SyncFolders");
    auto project = readProject(folder + "/SyncFolders.xcodeproj");
    auto app = project->targetForName("Sync");
    auto kit = project->targetForName("Kit");
    ASSERT_TRUE(app && kit);

    // The app's list lacks Info.plist and everything under Legacy, and the kit's lacks main.m, so
    // each list reflects only its own exceptions. Both lists are sorted by path, and each of
    // Assets.xcassets and Model.xcdatamodeld is one entry.
    EXPECT_THAT(pathsInXcode(app->synchronizedFolderFiles()),
                ElementsAre("Sync/AppDelegate.h", "Sync/AppDelegate.m", "Sync/Assets.xcassets",
                            "Sync/Model.xcdatamodeld", "Sync/Notes.md", "Sync/Sync.entitlements", "Sync/Views/Widget.h",
                            "Sync/Views/Widget.m", "Sync/de.lproj/Localizable.strings",
                            "Sync/en.lproj/Localizable.strings", "Sync/main.m"));
    EXPECT_THAT(pathsInXcode(kit->synchronizedFolderFiles()),
                ElementsAre("Sync/AppDelegate.h", "Sync/AppDelegate.m", "Sync/Assets.xcassets", "Sync/Info.plist",
                            "Sync/Legacy/Old.m", "Sync/Model.xcdatamodeld", "Sync/Notes.md", "Sync/Sync.entitlements",
                            "Sync/Views/Widget.h", "Sync/Views/Widget.m", "Sync/de.lproj/Localizable.strings",
                            "Sync/en.lproj/Localizable.strings"));
    // Headers and other files are left out, and only the .m files of the app's own list are
    // compiled, so Legacy/Old.m is not.
    EXPECT_THAT(pathsInXcode(app->sourceFiles()),
                ElementsAre("Sync/AppDelegate.m", "Sync/Views/Widget.m", "Sync/main.m"));
    EXPECT_THAT(kit->sourceFiles(), IsEmpty());

    // A target with a Resources phase copies the folder's resources: not what it compiles, links or only reads while
    // building (the data model, the entitlements, Info.plist). Localized files land in their language's folder.
    EXPECT_THAT(pathsInXcode(app->resourceFiles()),
                ElementsAre("Sync/Assets.xcassets", "Sync/Notes.md", "Sync/de.lproj/Localizable.strings",
                            "Sync/en.lproj/Localizable.strings"));
    // Bundle paths drop the synchronized folder's "Sync/" prefix, so localized tables keep their
    // lproj folder.
    EXPECT_THAT(app->resourcePaths(), ElementsAre("Assets.xcassets", "Notes.md", "de.lproj/Localizable.strings",
                                                  "en.lproj/Localizable.strings"));
    // The asset catalog is picked out of the resources, not out of the full folder list.
    EXPECT_THAT(pathsInXcode(app->assetCatalogs()), ElementsAre("Sync/Assets.xcassets"));
    EXPECT_THAT(kit->resourceFiles(), IsEmpty());

    // A target's exception set gives a file its own compiler flags and a header its visibility; other targets'
    // do not count.
    auto fileInFolder = [&](const std::string &path) { return project->projectFileWithPath(folder + "/Sync/" + path); };
    // The flags come from the app's exception set; the kit asks about the same file and gets an
    // empty string.
    EXPECT_EQ(app->synchronizedFileAttributes(*fileInFolder("Views/Widget.m")).compilerFlags,
              "-fno-objc-arc -DWIDGET_DRAWS=1");
    EXPECT_EQ(kit->synchronizedFileAttributes(*fileInFolder("Views/Widget.m")).compilerFlags, "");
    std::vector<std::pair<std::string, XAHeaderVisibility>> kitHeaders;
    // Each header's file is wrapped in a one-element list so pathsInXcode can name it, and front()
    // takes that single name.
    for (const XATargetHeader &header : XATargetHeaders(*kit)) {
        kitHeaders.emplace_back(pathsInXcode({header.file}).front(), header.visibility);
    }
    EXPECT_THAT(kitHeaders, ElementsAre(std::pair{"Sync/AppDelegate.h", XAHeaderVisibility::Private},
                                        std::pair{"Sync/Views/Widget.h", XAHeaderVisibility::Public}));
    // Kit's visibilities do not carry over: every header the app lists reports Project.
    EXPECT_THAT(XATargetHeaders(*app), Each(Field(&XATargetHeader::visibility, XAHeaderVisibility::Project)));

    // The files are files of the project: found by their path on disk, with the path they have in the folder.
    auto widget = project->projectFileWithPath(folder + "/Sync/Views/Widget.m");
    ASSERT_TRUE(widget);
    // pathOnDisk is the absolute path under the fixture folder, the same string used to find the
    // file.
    EXPECT_EQ(widget->pathOnDisk(), folder + "/Sync/Views/Widget.m");
    EXPECT_TRUE(widget->isSourceCodeFile());
}

// Each row sets a product type, or drops the key for nullopt, and checks the kind, the display
// name and the four yes/no questions against it.
TEST(XAProjectTarget, ProductTypesDecideKindAndDisplayName) {
    struct Case {
        std::optional<std::string> productType;
        XAProjectTargetType type;
        const char *displayName;
        bool bundle, application, appOrExtension;
    } cases[] = {
        {"com.apple.product-type.application", XAProjectTargetTypeApplication, "Application", true, true, true},
        {"com.apple.product-type.app-extension", XAProjectTargetTypeAppExtension, "App Extension", true, false, true},
        {"com.apple.product-type.bundle.unit-test", XAProjectTargetTypeUnitTestBundle, "Unit Test Bundle", true, false,
         false},
        {"com.apple.product-type.framework.static", XAProjectTargetTypeStaticFramework, "Static Framework", false,
         false, false},
        {"com.apple.product-type.spotlight-importer", XAProjectTargetTypeSpotlightImporter, "Spotlight Importer", true,
         false, false},
        {"com.apple.product-type.library.static", XAProjectTargetTypeStaticLibrary, "Static Library", false, false,
         false},
        {"com.apple.product-type.Application", XAProjectTargetTypeUnknown, "Target", false, false, false},
        {"com.example.custom", XAProjectTargetTypeUnknown, "Target", false, false, false},
        {std::nullopt, XAProjectTargetTypeUnknown, "Target", false, false, false},
    };
    for (const auto &c : cases) {
        // A fresh scratch folder and builder per row keep each project written apart from the
        // others.
        XAScratchFolder folder;
        XATestProjectBuilder builder = XAOneTargetProject();
        // The builder's target dictionary is copied, edited and added again under the same ID,
        // which replaces the original object.
        XADictionary target = *builder.objects.get("T_APP")->dictionary();
        if (c.productType) {
            target.set("productType", *c.productType);
        } else {
            target.remove("productType");
        }
        builder.add("T_APP", target);
        auto project = readProject(builder.write(folder, "P"));
        // Capture starts after reading, so the expected unknown-type line is logged while the
        // target's type is asked. When the key is absent the message ends at the colon.
        XALogCapture log;
        auto app = project->targets().at(0);
        EXPECT_EQ(app->targetType(), c.type) << c.productType.value_or("(none)");
        EXPECT_EQ(app->targetTypeDisplayName(), c.displayName);
        EXPECT_EQ(app->targetTypeIsABundle(), c.bundle);
        // A bundle is always expected to carry an Info.plist in this table, so both questions
        // share the bundle column.
        EXPECT_EQ(app->infoPlistIsExpectedToExist(), c.bundle);
        EXPECT_EQ(app->targetTypeIsAnApplication(), c.application);
        EXPECT_EQ(app->targetTypeIsAnAppOrAppExtension(), c.appOrExtension);
        // The capital-A application row falls here too, so product types are matched with their
        // exact letter case.
        if (c.type == XAProjectTargetTypeUnknown) {
            EXPECT_THAT(log.lines(), ElementsAre(Pair(1, c.productType ? "Unknown product type: " + *c.productType
                                                                       : "Unknown product type:")));
        } else {
            EXPECT_THAT(log.lines(), IsEmpty());
        }
    }
}

TEST(XAProjectTarget, ATargetWithoutPhasesOrConfigurationsHasEmptyLists) {
    XAScratchFolder folder;
    XATestProjectBuilder builder = XAOneTargetProject();
    // The target object is replaced by one with only isa and name, so it has no phases,
    // configurations or product name.
    builder.add("T_APP", {{"isa", "PBXNativeTarget"}, {"name", "App"}});
    auto app = readProject(builder.write(folder, "P"))->targets().at(0);
    EXPECT_THAT(app->buildPhases(), IsEmpty());
    EXPECT_THAT(app->buildConfigurations(), IsEmpty());
    EXPECT_THAT(app->sourceFiles(), IsEmpty());
    EXPECT_THAT(app->resourceFiles(), IsEmpty());
    EXPECT_THAT(app->resourcePaths(), IsEmpty());
    // A missing productName gives an empty string rather than failing.
    EXPECT_EQ(app->productName(), "");
}

TEST(XAProjectTarget, BrokenBuildFilesAreLoggedAndSkipped) {
    XAScratchFolder folder;
    XATestProjectBuilder builder = XAOneTargetProject({}, {"V_STRINGS"});
    builder.fileReference("F_EN", "en.lproj/Main.strings", "text.plist.strings");
    builder.fileReference("F_DE", "de.lproj/Main.strings", "text.plist.strings");
    // F_GONE is listed as a child but never defined, which gives the second expected error while
    // the two defined children are kept.
    builder.add("V_STRINGS", {{"isa", "PBXVariantGroup"},
                              {"children", XATestProjectBuilder::list({"F_EN", "F_DE", "F_GONE"})},
                              {"name", "Main.strings"},
                              {"sourceTree", "<group>"}});
    builder.group("G_OUTSIDE", {"F_EN", "F_DE"});               // holds the localised files but is not in the tree
    builder.fileReference("F_STRAY", "Stray.png", "image.png"); // in no group
    builder.add("R_PROXY", {{"isa", "PBXReferenceProxy"}, {"path", "libX.a"}, {"sourceTree", "BUILT_PRODUCTS_DIR"}});
    builder.add("X_MODEL", {{"isa", "XCVersionGroup"}, {"path", "Model.xcdatamodeld"}});
    // A build file with no fileRef is logged and skipped; B_DANGLING below is named by the phase
    // but never defined, and gives the same message.
    builder.add("B_NOREF", {{"isa", "PBXBuildFile"}});
    builder.buildFile("B_VARIANT", "V_STRINGS");
    builder.buildFile("B_STRAY", "F_STRAY");
    builder.buildFile("B_PROXY", "R_PROXY");
    builder.buildFile("B_MODEL", "X_MODEL");
    builder.buildFile("B_ODD", "G_OUTSIDE");
    // The log lines come out in this order, so phase files are resolved in list order. The proxy
    // and the version group neither add a file nor log a line.
    builder.phase("P_RES", "PBXResourcesBuildPhase",
                  {"B_NOREF", "B_VARIANT", "B_STRAY", "B_PROXY", "B_MODEL", "B_ODD", "B_DANGLING"});
    auto project = readProject(builder.write(folder, "P"));

    XALogCapture log;
    auto app = project->targets().at(0);
    // Only the variant group's two children survive, and both share the Xcode path
    // "Main.strings/Main.strings"; their bundle paths tell them apart by language.
    EXPECT_THAT(pathsInXcode(app->resourceFiles()),
                ElementsAre("Main.strings/Main.strings", "Main.strings/Main.strings"));
    EXPECT_THAT(app->resourcePaths(), ElementsAre("en.lproj/Main.strings", "de.lproj/Main.strings"));
    EXPECT_THAT(
        log.lines(),
        ElementsAre(Pair(4, "ERROR: Missing fileRef for build file ID B_NOREF"),
                    Pair(4, "ERROR: Cannot find phase file F_GONE referred to by variant group V_STRINGS"),
                    Pair(3, "Warning: Unexpected file reference in \u2018Copy Bundle Resources\u2019 build phase "
                            "\u2014 probably a broken file reference (ID F_STRAY): Stray.png"),
                    Pair(4, "ERROR: Unexpected isa type 'PBXGroup' for ID G_OUTSIDE"),
                    Pair(4, "ERROR: Missing fileRef for build file ID B_DANGLING")));
    // Phase files are resolved once; asking again logs nothing more.
    EXPECT_EQ(app->buildPhases()[1]->phaseFiles().size(), 2u);
    // Still five lines, since asking for the phase files a second time logs nothing new.
    EXPECT_EQ(log.lines().size(), 5u);
}

// A Swift package's product linked in a frameworks phase is an ordinary build file of current projects: it names its
// product ("productRef"), not a file. Only a product or package that cannot be found is worth a line, naming it.
TEST(XAProjectTarget, SwiftPackageProductsAreBuildFilesWithoutFilesAndUnresolvedPackagesAreNamed) {
    XAScratchFolder folder;
    // Only the present package gets a Package.swift, so K_LOCAL resolves on disk and K_GONE does
    // not.
    folder.write("Packages/Present/Package.swift", "// swift-tools-version:5.9\n");
    XATestProjectBuilder builder = XAOneTargetProject();
    builder.add("K_REMOTE",
                {{"isa", "XCRemoteSwiftPackageReference"}, {"repositoryURL", "https://example.org/remote.git"}});
    builder.add("K_LOCAL", {{"isa", "XCLocalSwiftPackageReference"}, {"relativePath", "Packages/Present"}});
    builder.add("K_GONE", {{"isa", "XCLocalSwiftPackageReference"}, {"relativePath", "Packages/Gone"}});
    // Leaving the package out omits the "package" key, as D_TREE does, and that case is expected
    // to log nothing.
    const auto product = [&builder](const std::string &id, const std::string &name,
                                    const std::optional<std::string> &package) {
        XADictionary object{{"isa", "XCSwiftPackageProductDependency"}, {"productName", name}};
        if (package) {
            object.set("package", *package);
        }
        builder.add(id, std::move(object));
    };
    product("D_REMOTE", "Remote", "K_REMOTE");
    product("D_LOCAL", "Local", "K_LOCAL");
    product("D_TREE", "InTheTree", std::nullopt);
    product("D_GONE", "GoneProduct", "K_GONE");
    product("D_NOPACKAGE", "Orphan", "K_MISSING");
    std::vector<std::string> buildFiles;
    // D_MISSING has no object, so its build file names a product that cannot be found.
    for (const char *productID : {"D_REMOTE", "D_LOCAL", "D_TREE", "D_GONE", "D_NOPACKAGE", "D_MISSING"}) {
        // The ID that add returns is collected, so the phase lists B_D_REMOTE through B_D_MISSING.
        buildFiles.push_back(
            builder.add(std::string("B_") + productID, {{"isa", "PBXBuildFile"}, {"productRef", productID}}));
    }
    builder.phase("P_FW", "PBXFrameworksBuildPhase", buildFiles);
    // The target is rewritten with three phases, making the frameworks phase the third, at(2)
    // below.
    builder.target("T_APP", "App", "com.apple.product-type.application", {"P_SRC", "P_RES", "P_FW"}, "L_APP");
    auto project = readProject(builder.write(folder, "P"));

    XALogCapture log;
    // Product build files give no phase files at all, resolved or not.
    EXPECT_THAT(project->targets().at(0)->buildPhases().at(2)->phaseFiles(), IsEmpty());
    // The remote, present local and tree products log nothing. For the gone package, the expected
    // message builds its absolute path as folder / "Packages/Gone".
    EXPECT_THAT(
        log.lines(),
        ElementsAre(Pair(3, "Warning: Cannot find the local Swift package 'Packages/Gone' (at " +
                                folder / "Packages/Gone" + ") of product 'GoneProduct' in build file ID B_D_GONE"),
                    Pair(3, "Warning: Cannot find the Swift package (ID K_MISSING) of product 'Orphan' in "
                            "build file ID B_D_NOPACKAGE"),
                    Pair(3, "Warning: Cannot find the Swift package product (ID D_MISSING) of build file ID "
                            "B_D_MISSING")));
}

TEST(XAProjectTarget, FolderReferencesContributeTheirVisibleFiles) {
    XAScratchFolder folder;
    folder.write("Sounds/a.caf", "a");
    // Hidden files and the .git folder must be left out, while Deep is walked into.
    folder.write("Sounds/.hidden", "h");
    folder.write("Sounds/.git/config", "x");
    folder.write("Sounds/Deep/b.caf", "b");
    XATestProjectBuilder builder =
        XAOneTargetProject({"F_SOUNDS", "F_ICON", "F_GONE"}, {"F_SOUNDS", "F_ICON", "F_GONE"});
    builder.fileReference("F_SOUNDS", "Sounds", "folder");
    builder.fileReference("F_ICON", "Images/icon.png", "image.png");
    builder.fileReference("F_GONE", "Missing", "folder");
    auto project = readProject(builder.write(folder, "P"));
    XALogCapture log;
    auto app = project->targets().at(0);
    // Folder contents are listed under the folder's name, sorted, and the missing folder adds
    // nothing. The icon keeps only its file name.
    EXPECT_THAT(app->resourcePaths(), ElementsAre("Sounds/Deep/b.caf", "Sounds/a.caf", "icon.png"));
    // The path is given with a trailing slash, and results start at "/Sounds/", sorted, with the
    // hidden entries left out.
    EXPECT_THAT(XAProjectTarget::resourceFilesInDirRecursive(folder / "Sounds/"),
                ElementsAre("/Sounds/Deep/b.caf", "/Sounds/a.caf"));
}

// A folder reference "de.lproj" is copied whole as that localization's folder: its string tables are resources of
// the target, with their language, landing in the folder's place; its other files stay the folder's, and the bundle
// paths are listed once. A folder of another name holding an lproj folder lands elsewhere and gives no tables.
TEST(XAProjectTarget, LocalizedFolderReferencesGiveTheirStringTables) {
    XAScratchFolder folder;
    folder.write("de.lproj/Localizable.strings", "\"a\" = \"A\";");
    folder.write("de.lproj/Plurals.stringsdict", "<plist/>");
    folder.write("de.lproj/Help.html", "<p/>");
    folder.write("Extras/fr.lproj/Localizable.strings", "\"a\" = \"A\";");
    XATestProjectBuilder builder = XAOneTargetProject({"F_DE", "F_EXTRAS"}, {"F_DE", "F_EXTRAS"});
    builder.fileReference("F_DE", "de.lproj", "folder");
    builder.fileReference("F_EXTRAS", "Extras", "folder");
    auto project = readProject(builder.write(folder, "P"));
    auto app = project->targets().at(0);
    std::vector<std::string> tables;
    // Only string tables are kept, each written as its bundle path, a space and its locale, for
    // example "de.lproj/Localizable.strings de".
    for (const auto &file : app->resourceFiles()) {
        if (file->isStringsFile() || file->isStringsDictFile()) {
            tables.push_back(file->pathAsResource().value_or("") + " " + file->localeIdentifier().value_or(""));
        }
    }
    // The fr table inside Extras gives no entry, since its folder reference is not itself an lproj
    // folder.
    EXPECT_THAT(tables, ElementsAre("de.lproj/Localizable.strings de", "de.lproj/Plurals.stringsdict de"));
    // Every file of both folders is listed once by bundle path, Help.html included and the tables
    // not doubled.
    EXPECT_THAT(app->resourcePaths(),
                ElementsAre("de.lproj/Help.html", "de.lproj/Localizable.strings", "de.lproj/Plurals.stringsdict",
                            "Extras/fr.lproj/Localizable.strings"));
    // Only "de" counts as supported; Extras' fr folder does not add a locale.
    EXPECT_THAT(project->supportedLocalizationLocaleIdentifiersForTarget(*app, *app->buildConfigurations().at(0)),
                ElementsAre("de"));
}

TEST(XAProjectBuildPhase, ReferenceProxyPathsComeFromTheResolvedSettings) {
    auto project = readProject(kMacAppXcodeproj);
    auto frameworks = project->targets().at(0)->buildPhases().at(1);
    EXPECT_EQ(frameworks->phaseType(), XAProjectBuildPhaseTypeFrameworks);
    EXPECT_EQ(frameworks->phaseTypeName(), "Link Binary with Libraries");
    // The proxy path is built from BUILT_PRODUCTS_DIR: "/build/Debug" joined to "libLibrary.a"
    // gives "/build/Debug/libLibrary.a".
    EXPECT_THAT(frameworks->referenceProxyFilePathsWithResolvedBuildSettings({{"BUILT_PRODUCTS_DIR", "/build/Debug"}}),
                ElementsAre("/build/Debug/libLibrary.a"));
    // Without that setting, or with it empty, no proxy path is given.
    EXPECT_THAT(frameworks->referenceProxyFilePathsWithResolvedBuildSettings({{"SOURCE_ROOT", "/src"}}), IsEmpty());
    EXPECT_THAT(frameworks->referenceProxyFilePathsWithResolvedBuildSettings({{"BUILT_PRODUCTS_DIR", ""}}), IsEmpty());
    // The proxy is no file of this project's tree, and the framework is.
    EXPECT_THAT(pathsInXcode(frameworks->phaseFiles()), ElementsAre("Cocoa.framework"));
}

TEST(XAProjectBuildPhase, UnknownPhasesAreNamedByTheirIsa) {
    XAScratchFolder folder;
    XATestProjectBuilder builder = XAOneTargetProject();
    // The resources phase is replaced by one with an isa the code does not know, and its name
    // shows that isa.
    builder.phase("P_RES", "PBXRezBuildPhase", {});
    // The sources phase is replaced by a dictionary with files but no isa, so its name reads
    // "Unknown ((null))" and nothing is compiled.
    builder.add("P_SRC", {{"files", XATestProjectBuilder::list({"B_MAIN"})}});
    auto app = readProject(builder.write(folder, "P"))->targets().at(0);
    EXPECT_EQ(app->buildPhases()[1]->phaseType(), XAProjectBuildPhaseTypeUnknown);
    EXPECT_EQ(app->buildPhases()[1]->phaseTypeName(), "Unknown (PBXRezBuildPhase)");
    EXPECT_EQ(app->buildPhases()[0]->phaseTypeName(), "Unknown ((null))");
    EXPECT_THAT(app->sourceFiles(), IsEmpty()) << "a phase without isa compiles nothing";
}

TEST(XAProjectBuildConfiguration, ReleaseConfigurationsAreRecognisedByName) {
    struct Case {
        const char *name;
        bool release;
    } cases[] = {{"Release", true},       {"AppStore", true}, {"Production", true},        {"Debug", false},
                 {"ReleaseTests", false}, {"Beta", false},    {"Production-Debug", false}, {"", false},
                 {"STORE-release", true}};
    for (const auto &c : cases) {
        XAScratchFolder folder;
        XATestProjectBuilder builder = XAOneTargetProject();
        builder.configuration("C_R", c.name);
        auto project = readProject(builder.write(folder, "P"));
        // The configuration added as C_R sits second in the project's list.
        EXPECT_EQ(project->buildConfigurations().at(1)->isReleaseConfiguration(), c.release) << c.name;
    }
}

TEST(XAProjectBuildConfiguration, MissingKeysGiveEmptyValues) {
    XAScratchFolder folder;
    XATestProjectBuilder builder = XAOneTargetProject();
    // A configuration with no name, no settings and a base reference to an undefined ID.
    builder.add("C_D", {{"isa", "XCBuildConfiguration"}, {"baseConfigurationReference", "F_UNKNOWN"}});
    auto configuration = readProject(builder.write(folder, "P"))->buildConfigurations().at(0);
    EXPECT_EQ(configuration->name(), "");
    EXPECT_TRUE(configuration->buildSettings().empty());
    // The unknown reference gives a null config file rather than failing.
    EXPECT_EQ(configuration->configFile(), nullptr);
}
