/*
 * Tests XAConfinedFolder::open, which takes a list of roots, an absolute path and a create flag,
 * and reports a status with a place, a descriptor and, on failure, an errno. The first test builds
 * one scratch tree of folders and links, then runs a table of cases against it in order, so a
 * folder made by an earlier creating case exists for the later ones. Each Open result is checked
 * by matching the descriptor's inode with an lstat of the reported place. The second test covers a
 * root that does not exist yet.
 */
#include "core/XAConfinedFolder.h"

#include "XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Status = XAConfinedFolder::Status;

// Statuses are compared by name so that a failing assertion prints a readable word; "?" covers any
// value outside the four listed.
const char *nameOf(Status status) {
    switch (status) {
    case Status::Open:
        return "open";
    case Status::Missing:
        return "missing";
    case Status::Outside:
        return "outside";
    case Status::Failed:
        return "failed";
    }
    return "?";
}

} // namespace

// Two roots of a build with the links a build and a project make between and out of them: each path is opened below
// the roots, following only links that stay inside them (to the other root too), and the descriptor is the folder
// named by the place. The cases run in order: the later ones see the folders the earlier ones made.
TEST(XAConfinedFolderTest, OpensFoldersBelowTheRootsFollowingOnlyLinksThatStayInside) {
    const XAScratchFolder scratch;
    const fs::path base = fs::canonical(scratch.path());
    const fs::path products = base / "Build/Products";
    fs::create_directories(products / "Plain/Deeper");
    fs::create_directories(products / "Debug-iphoneos");
    fs::create_directories(base / "Build/Intermediates/Objects");
    fs::create_directories(base / "Outside/Folder");
    scratch.write("Build/Products/file.txt", "text");
    // The relative target resolves against Products, so Debug-iPhoneOS names its lowercase sibling
    // and stays inside the root.
    fs::create_directory_symlink("Debug-iphoneos", products / "Debug-iPhoneOS");
    fs::create_directory_symlink(base / "Outside", products / "ToOutside");
    fs::create_directory_symlink("../../Outside", products / "Climbing");
    // Starts at Plain but climbs three levels (Products, then Build, then base), landing at
    // base/Outside.
    fs::create_directory_symlink("Plain/../../../Outside", products / "BackOut");
    fs::create_directory_symlink("../Intermediates/Objects", products / "ToOtherRoot");
    fs::create_directory_symlink(products / "Plain", products / "AbsoluteInside");
    // The two links name each other, so resolving LoopA/x never ends; the table expects ELOOP.
    fs::create_directory_symlink("LoopB", products / "LoopA");
    fs::create_directory_symlink("LoopA", products / "LoopB");
    // The target Later does not exist yet: a non-creating open reports Missing at Later/x, and the
    // following creating case makes it.
    fs::create_directory_symlink("Later", products / "Dangling");
    // Shortcut lies at base, outside both roots, but its absolute target is Products; the table
    // expects Shortcut/Plain to open at Build/Products/Plain.
    fs::create_directory_symlink(products, base / "Shortcut");
    const std::vector<fs::path> roots = {products, base / "Build/Intermediates"};

    struct Case {
        std::string path; // below the scratch folder
        bool create;
        Status status;
        std::string place; // below the scratch folder; for a failure, the errno instead
        int error = 0;
    };
    const std::vector<Case> cases = {
        {"Build/Products", false, Status::Open, "Build/Products"},
        {"Build/Products/Plain/Deeper", false, Status::Open, "Build/Products/Plain/Deeper"},
        {"Build/Products/./Plain/", false, Status::Open, "Build/Products/Plain"},
        {"Build/Products/Debug-iPhoneOS", false, Status::Open, "Build/Products/Debug-iphoneos"},
        {"Build/Products/ToOtherRoot", false, Status::Open, "Build/Intermediates/Objects"},
        {"Build/Products/AbsoluteInside/Deeper", false, Status::Open, "Build/Products/Plain/Deeper"},
        {"Shortcut/Plain", false, Status::Open, "Build/Products/Plain"},
        {"Build/Products/ToOutside", false, Status::Outside, "Outside"},
        {"Build/Products/ToOutside/Folder", true, Status::Outside, "Outside/Folder"},
        {"Build/Products/Climbing/Folder", false, Status::Outside, "Outside/Folder"},
        {"Build/Products/BackOut", true, Status::Outside, "Outside"},
        {"Build/Products/AbsoluteInside/../../../Outside", false, Status::Outside, "Outside"},
        {"Outside/Folder", true, Status::Outside, "Outside/Folder"},
        {"Build", true, Status::Outside, "Build"},
        {"Build/Products/LoopA/x", true, Status::Failed, "", ELOOP},
        {"Build/Products/file.txt/x", true, Status::Failed, "", ENOTDIR},
        {"Build/Products/Missing/x", false, Status::Missing, "Build/Products/Missing/x"},
        {"Build/Products/Dangling/x", false, Status::Missing, "Build/Products/Later/x"},
        {"Build/Products/Dangling/x", true, Status::Open, "Build/Products/Later/x"},
        {"Build/Products/Debug-iPhoneOS/Made/New", true, Status::Open, "Build/Products/Debug-iphoneos/Made/New"},
        {"Build/Products/Missing/x", false, Status::Missing, "Build/Products/Missing/x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path + (c.create ? " (creating)" : ""));
        // Lexical normalisation folds "./" and the trailing slash here, and also collapses
        // AbsoluteInside/../../../Outside textually to base/Outside before any link is seen, which
        // is the place that case expects.
        const XAConfinedFolder folder = XAConfinedFolder::open(roots, (base / c.path).lexically_normal(), c.create);
        ASSERT_EQ(nameOf(folder.status()), std::string(nameOf(c.status)));
        if (c.status == Status::Failed) {
            EXPECT_EQ(folder.error(), c.error) << std::strerror(folder.error());
            continue;
        }
        EXPECT_EQ(folder.place(), base / c.place);
        if (c.status == Status::Open) {
            struct stat opened {};
            struct stat named {};
            ASSERT_EQ(::fstat(folder.descriptor().get(), &opened), 0);
            // lstat does not follow a link at the place, so S_ISDIR proves the place is a real
            // folder, and equal inode numbers tie the descriptor to it.
            ASSERT_EQ(::lstat(folder.place().c_str(), &named), 0);
            EXPECT_TRUE(S_ISDIR(named.st_mode));
            EXPECT_EQ(opened.st_ino, named.st_ino);
        } else {
            EXPECT_FALSE(folder.descriptor().valid());
        }
    }
    // The creating cases refused as Outside must leave nothing new there, and the non-creating
    // Missing cases must not have made the Missing folder.
    EXPECT_FALSE(fs::exists(base / "Outside/Folder/x"));
    EXPECT_FALSE(fs::exists(products / "Missing"));
}

// A root that does not exist yet is made when folders are made below it, and is missing otherwise.
TEST(XAConfinedFolderTest, AMissingRootIsMadeOnlyWhenCreating) {
    const XAScratchFolder scratch;
    const fs::path root = fs::canonical(scratch.path()) / "Caches/Build";
    // Without create the absent root yields Missing and is left unmade.
    EXPECT_EQ(XAConfinedFolder::open({root}, root / "Sub", false).status(), Status::Missing);
    EXPECT_FALSE(fs::exists(root));
    // With create both the root and Sub below it are made.
    EXPECT_EQ(XAConfinedFolder::open({root}, root / "Sub", true).status(), Status::Open);
    EXPECT_TRUE(fs::is_directory(root / "Sub"));
}
