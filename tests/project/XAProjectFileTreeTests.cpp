/*
 * Checks how XABuildProjectFileTree turns a parsed project.pbxproj into file objects. It takes a
 * record holding the .xcodeproj path and the parsed dictionary, plus a callback that gives the
 * developer directory, and returns a record whose maps hold each mapped file reference by
 * identifier and by standardized path. unfilledRecord reads a fixture into such a record, and
 * fileTreeRecord builds the FileTree fixture once and keeps it for the whole process. Tests that
 * go through fileWithID therefore share one result and must leave it unchanged; the other tests
 * build their own records, some of them made in memory.
 */
#include "project/XAProjectFileTree.h"

#include "core/XALog.h"
#include "project/XAPbxprojReader.h"
#include "project/XAProjectFile.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::UnorderedElementsAre;

namespace {

// Disk paths that resolve against the project are expected below this folder, the one that holds
// FileTree.xcodeproj.
const std::string kFileTreeFolder = XATestFixturePath("projects/FileTree");

// Fills only the path and the parsed dictionary and leaves the file maps to
// XABuildProjectFileTree. EXPECT_TRUE is used because gtest's ASSERT macros cannot be used in a
// function that returns a value, so a failed read is reported and the record comes back without a
// dictionary.
std::shared_ptr<XAProjectData> unfilledRecord(const std::string &xcodeprojPath) {
    XAError error;
    auto record = std::make_shared<XAProjectData>();
    record->xcodeprojPath = xcodeprojPath;
    record->projectDict = XAReadPbxproj(xcodeprojPath + "/project.pbxproj", &error);
    EXPECT_TRUE(record->projectDict) << error.message;
    return record;
}

// The function-local static is built on the first call only, so every test that uses it sees the
// same object. The callback names /Dev as the developer directory, which the DEVDIRHH case then
// expects at the start of its disk path.
std::shared_ptr<const XAProjectData> fileTreeRecord() {
    static const std::shared_ptr<const XAProjectData> record = XABuildProjectFileTree(
        unfilledRecord(kFileTreeFolder + "/FileTree.xcodeproj"), [] { return std::optional<std::string>("/Dev"); });
    return record;
}

std::shared_ptr<XAProjectFile> fileWithID(const std::string &id) {
    const auto &files = fileTreeRecord()->fileReferenceObjects;
    auto found = files.find(id);
    return found == files.end() ? nullptr : found->second;
}

} // namespace

// A slash on either side of the join collapses to one, as does a slash doubled inside the first
// part. A missing part yields the other part unchanged, an empty first part before an absolute
// second part yields the second, and two missing parts stay missing.
TEST(XAJoinPath, JoinsWithOneSlashAndTakesEitherPartAlone) {
    using Path = std::optional<std::string>;
    struct Case {
        Path first, second, joined;
    } cases[] = {
        {"/a/b", "c.m", "/a/b/c.m"}, {"/a/b/", "/c.m", "/a/b/c.m"}, {std::nullopt, "c.m", "c.m"},
        {"/a", std::nullopt, "/a"},  {"", "/abs/x.h", "/abs/x.h"},  {std::nullopt, std::nullopt, std::nullopt},
        {"a//b", "c", "a/b/c"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(XAJoinPath(c.first, c.second), c.joined)
            << c.first.value_or("(none)") << " + " << c.second.value_or("(none)");
    }
}

// The variant group Main.xib adds its own name to the group paths of its localized members, while
// their disk paths stay in Base.lproj and de.lproj. Paths starting with ${SDKROOT} or
// ${BUILT_PRODUCTS_DIR} keep that variable unexpanded.
TEST(XAProjectFileTree, ComputesDiskAndGroupPathsPerSourceTree) {
    struct Case {
        const char *id;
        std::optional<std::string> pathOnDisk;
        std::optional<std::string> pathInXcode;
    } cases[] = {
        {"C00000000000000000000A_M", kFileTreeFolder + "/Sources/a.m", "Sources/a.m"},
        {"C000000000000000BASE_XIB", kFileTreeFolder + "/Sources/Base.lproj/Main.xib", "Sources/Main.xib/Main.xib"},
        {"C000000000000000DESTRING", kFileTreeFolder + "/Sources/de.lproj/Main.strings",
         "Sources/Main.xib/Main.strings"},
        // A group with only a name adds to the group path but not to the disk path.
        {"C000000000000000PHOTOPNG", kFileTreeFolder + "/Photo.PNG", "Named Only/Photo.PNG"},
        {"C000000000000000ABSOLUTE", "/opt/shared/include/Abs.h", "Abs.h"},
        {"C000000000000000SRCROOTX", kFileTreeFolder + "/Config/App.xcconfig", "App.xcconfig"},
        {"C000000000000000DEVDIRHH", "/Dev/Toolchains/Dev.h", "Dev.h"},
        {"C000000000000000SDKFRAME", "${SDKROOT}/System/Library/Frameworks/UIKit.framework", "UIKit.framework"},
        // Without "path" a reference gets its group's folder.
        {"C000000000000000NOPATHXX", kFileTreeFolder, "FileTree"},
        // The products group is walked last: its files' group paths start below it.
        {"C000000000000000APP__APP", "${BUILT_PRODUCTS_DIR}/App.app", "App.app"},
        {"C000000000000000LOOPED_C", kFileTreeFolder + "/Loop/looped.c", "Loop/looped.c"},
        // Letter case aside, "shared/consts.h" names Shared/Consts.h, as on the file systems Xcode projects live on,
        // and the file is called by its name on disk; a file that is absent in every case keeps the path the project
        // gives.
        {"C000000000000000CONSTS_H", kFileTreeFolder + "/Shared/Consts.h", "shared/Consts.h"},
        {"C0000000000000000ABSENTH", kFileTreeFolder + "/shared/absent.h", "shared/absent.h"},
    };
    for (const auto &c : cases) {
        auto file = fileWithID(c.id);
        // ASSERT ends the test at the first unmapped identifier, because the lines after it would
        // dereference a null pointer.
        ASSERT_NE(file, nullptr) << c.id;
        EXPECT_EQ(file->pathOnDisk(), c.pathOnDisk) << c.id;
        EXPECT_EQ(file->pathInXcode(), c.pathInXcode) << c.id;
    }
}

TEST(XAProjectFileTree, MapsReachableFilesOnlyByIdentifierAndByStandardizedPath) {
    const auto &files = fileTreeRecord()->fileReferenceObjects;
    // Not reached: the unused reference, the dangling child and the reference proxy.
    EXPECT_EQ(files.size(), 16u);
    EXPECT_EQ(files.count("C000000000000000UNUSEDXX"), 0u);
    EXPECT_EQ(files.count("E000000000000000REFPROXY"), 0u);

    // The duplicate keeps Sources/./a.m as its disk path, and only its map key is standardized. It
    // therefore collides with a.m, and the path map ends up one entry smaller than the identifier
    // map. C00000000000000000000A_M is kept because it sorts first: the two identifiers first
    // differ at '0' against 'D'.
    const auto &byPath = fileTreeRecord()->fileReferenceObjectsByStandardizedPath;
    // Two references to Sources/a.m: the one with the smaller identifier is kept.
    EXPECT_EQ(fileWithID("C000000000000000DUPLICAT")->pathOnDisk(), kFileTreeFolder + "/Sources/./a.m");
    ASSERT_EQ(byPath.count(kFileTreeFolder + "/Sources/a.m"), 1u);
    EXPECT_EQ(byPath.at(kFileTreeFolder + "/Sources/a.m")->objectID(), "C00000000000000000000A_M");
    EXPECT_EQ(byPath.size(), files.size() - 1);
    // A path that still starts with an unexpanded variable serves as its own key.
    EXPECT_EQ(byPath.at("${BUILT_PRODUCTS_DIR}/App.app")->objectID(), "C000000000000000APP__APP");
}

// Each file points back to a record that shares the parsed dictionary and the .xcodeproj path with
// the returned one. That record is a separate object with empty file maps; the maps are filled
// only in the record XABuildProjectFileTree returns.
TEST(XAProjectFileTree, FilesCarryARecordWithoutTheFileMaps) {
    auto file = fileWithID("C00000000000000000000A_M");
    ASSERT_NE(file, nullptr);
    auto record = file->projectData();
    ASSERT_NE(record, nullptr);
    // This compares shared_ptr addresses, so it checks for a separate object, not for different
    // contents.
    EXPECT_NE(record, fileTreeRecord());
    EXPECT_EQ(record->projectDict, fileTreeRecord()->projectDict);
    EXPECT_EQ(record->xcodeprojPath, fileTreeRecord()->xcodeprojPath);
    EXPECT_THAT(record->fileReferenceObjects, IsEmpty());
    EXPECT_THAT(record->fileReferenceObjectsByStandardizedPath, IsEmpty());
    // One record is shared by all files of a load.
    EXPECT_EQ(fileWithID("C000000000000000APP__APP")->projectData(), record);
}

TEST(XAProjectFileTree, GroupCyclesAreSkippedWithAWarning) {
    std::vector<std::string> warnings;
    XASetLogTargets(XALogTargetNotification);
    // The handler keeps warnings only and captures the local vector by reference.
    XASetLogNotificationHandler([&](int level, const std::string &message) {
        if (level == XALogLevelWarning) {
            warnings.push_back(message);
        }
    });
    auto record = XABuildProjectFileTree(unfilledRecord(kFileTreeFolder + "/FileTree.xcodeproj"),
                                         [] { return std::optional<std::string>(); });
    // The handler is cleared and the log target is set back before anything is checked. Later
    // logging then neither writes into the local vector after it is gone nor stays routed to
    // notifications.
    XASetLogNotificationHandler(nullptr);
    XASetLogTargets(XALogTargetStandardError);
    // ElementsAre with a single matcher also requires that no other warning was logged.
    EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr("B0000000000000000000LOOP")));
    // Without a developer directory the reference keeps its own path.
    EXPECT_EQ(record->fileReferenceObjects.at("C000000000000000DEVDIRHH")->pathOnDisk(), "Toolchains/Dev.h");
}

// The MacApp fixture adds a subproject reference and a variant group. The group paths are compared
// as an unordered set, since only which paths appear matters.
TEST(XAProjectFileTree, FixtureProjectsWithSubprojectsAndVariantGroups) {
    auto mac = XABuildProjectFileTree(unfilledRecord(XATestFixturePath("projects/MacApp/MacApp.xcodeproj")),
                                      [] { return std::optional<std::string>("/Dev"); });
    std::vector<std::string> xcodePaths;
    for (const auto &[id, file] : mac->fileReferenceObjects) {
        xcodePaths.push_back(file->pathInXcode().value_or("(none)"));
    }
    EXPECT_THAT(xcodePaths,
                UnorderedElementsAre("MacApp/AppDelegate.h", "MacApp/AppDelegate.m", "MacApp/main.m",
                                     "MacApp/MainMenu.xib/MainMenu.xib", "MacApp/MainMenu.xib/MainMenu.strings",
                                     "MacApp/MacApp-Info.plist", "MacApp.app", "Library.xcodeproj", "Cocoa.framework"));
    const std::string macFolder = XATestFixturePath("projects/MacApp");
    EXPECT_THAT(mac->fileReferenceObjectsByStandardizedPath,
                ::testing::Contains(Key(macFolder + "/Library/Library.xcodeproj")));
    EXPECT_THAT(mac->fileReferenceObjectsByStandardizedPath,
                ::testing::Contains(Key(macFolder + "/MacApp/de.lproj/MainMenu.strings")));
}

// Uses the overload that fills a record in place. With no parsed dictionary at all, the maps stay
// empty. The second build uses an in-memory project whose main group lists itself and a number
// among its children and whose one file reference has a numeric path; exactly F is mapped from it.
TEST(XAProjectFileTree, ProjectWithoutRootObjectGivesEmptyMaps) {
    XAProjectData record;
    record.xcodeprojPath = "/p/X.xcodeproj";
    XABuildProjectFileTree(record);
    EXPECT_THAT(record.fileReferenceObjects, IsEmpty());

    XADictionary objects{{"G", XAValue(XADictionary{{"isa", "PBXGroup"}, {"children", XAValue::Array{"G", 7, "F"}}})},
                         {"F", XAValue(XADictionary{{"isa", "PBXFileReference"}, {"path", XAValue(3)}})},
                         {"R", XAValue(XADictionary{{"isa", "PBXProject"}, {"mainGroup", "G"}})}};
    record.projectDict = std::make_shared<XAValue>(XADictionary{{"objects", XAValue(objects)}, {"rootObject", "R"}});
    XABuildProjectFileTree(record);
    // A "path" of the wrong type counts as missing; without a source tree there is then no disk path.
    ASSERT_EQ(record.fileReferenceObjects.size(), 1u);
    EXPECT_EQ(record.fileReferenceObjects.at("F")->pathOnDisk(), std::nullopt);
}

// Folder references are named after the folder their path reaches from
// /work/Library/Examples/Example once '.' and '..' are applied. '../..' climbs to /work/Library,
// giving Library; '../Shared/.' reaches /work/Library/Examples/Shared, giving Shared; '.' and
// 'Assets/..' stay at Example. A path inside an .lproj folder keeps that folder.
TEST(XAProjectFileTree, ResourcePathsAreNamedAfterWhatTheReferenceReaches) {
    struct Case {
        const char *id;
        const char *path;
        const char *resourcePath;
    } cases[] = {
        {"F1", "Sounds/a.caf", "a.caf"},
        {"F2", "en.lproj/Main.strings", "en.lproj/Main.strings"},
        // A folder reference to the repository that holds the example project, and ones that end in "." or "..".
        {"F3", "../..", "Library"},
        {"F4", ".", "Example"},
        {"F5", "Assets/..", "Example"},
        {"F6", "../Shared/.", "Shared"},
    };
    XAValue::Array children;
    XADictionary objects{{"ROOT", XAValue(XADictionary{{"isa", "PBXProject"}, {"mainGroup", "MAIN"}})}};
    for (const auto &c : cases) {
        children.emplace_back(c.id);
        objects.set(c.id, XAValue(XADictionary{{"isa", "PBXFileReference"},
                                               {"lastKnownFileType", "folder"},
                                               {"path", c.path},
                                               {"sourceTree", "<group>"}}));
    }
    objects.set("MAIN",
                XAValue(XADictionary{
                    {"isa", "PBXGroup"}, {"children", XAValue(std::move(children))}, {"sourceTree", "<group>"}}));
    auto unfilled = std::make_shared<XAProjectData>();
    // The dictionary is made in memory, so no project.pbxproj is read from this path.
    unfilled->xcodeprojPath = "/work/Library/Examples/Example/Example.xcodeproj";
    unfilled->projectDict =
        std::make_shared<XAValue>(XADictionary{{"objects", XAValue(std::move(objects))}, {"rootObject", "ROOT"}});
    auto record = XABuildProjectFileTree(unfilled, [] { return std::optional<std::string>(); });
    for (const auto &c : cases) {
        auto found = record->fileReferenceObjects.find(c.id);
        ASSERT_NE(found, record->fileReferenceObjects.end()) << c.path;
        EXPECT_EQ(found->second->pathAsResource(), c.resourcePath) << c.path;
    }
}

// The versions of a Core Data model (a version group) are no file of the project, but the group's folder is known, for
// the Sources phase that compiles the model; an unversioned model is a file like any other.
TEST(XAProjectFileTree, VersionGroupsHaveTheirFolderButAreNoFiles) {
    // Exactly one version group is expected, mapped to its .xcdatamodeld folder. Its identifier
    // and that of one of its versions stay out of the file map, while the unversioned Preferences
    // model is mapped with its disk path.
    const std::string folder = XATestFixturePath("projects/CoreDataApp");
    const auto record = XABuildProjectFileTree(unfilledRecord(folder + "/CoreDataApp.xcodeproj"));
    EXPECT_EQ(record->versionGroupPaths,
              (std::map<std::string, std::string>{
                  {"4E0000000000000000000001", folder + "/CoreDataApp/Library.xcdatamodeld"}}));
    EXPECT_EQ(record->fileReferenceObjects.count("4E0000000000000000000001"), 0u);
    EXPECT_EQ(record->fileReferenceObjects.count("4F0000000000000000000006"), 0u) << "a version of the group";
    ASSERT_EQ(record->fileReferenceObjects.count("4F0000000000000000000005"), 1u);
    EXPECT_EQ(record->fileReferenceObjects.at("4F0000000000000000000005")->pathOnDisk(),
              folder + "/CoreDataApp/Preferences.xcdatamodel");
}
