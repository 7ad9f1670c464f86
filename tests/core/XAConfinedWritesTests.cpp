#include "core/XAConfinedWrites.h"

#include "XAPathsTestSupport.h"
#include "core/XAPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every entry below a folder with what it holds (a file's text, a link's target).
std::map<std::string, std::string> contentsOf(const std::string &folder) {
    std::map<std::string, std::string> contents;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) {
            contents[entry.path().string()] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            contents[entry.path().string()] = XAContentsOfFile(entry.path().string(), nullptr).value_or("?");
        } else {
            contents[entry.path().string()] = "(folder)";
        }
    }
    return contents;
}

// A build folder with links that lead out of it, as a project can make them (a header "file" that is a folder
// outside, a copied folder of links), and a folder outside whose files must stay as they are.
class XAConfinedWritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.write("Outside/.bashrc", "the user's own file\n");
        scratch_.write("Outside/Folder/kept.txt", "kept\n");
        fs::create_directories(root());
        fs::create_directory_symlink(scratch_ / "Outside", root() + "/Headers");
        fs::create_symlink(scratch_ / "Outside/.bashrc", root() + "/profile");
        fs::create_directory_symlink("../../Outside", root() + "/relative");
        ::link((scratch_ / "Outside/.bashrc").c_str(), (root() + "/hardlinked").c_str());
        source_ = scratch_.write("Project/file.h", "echo the project's code runs\n");
    }
    std::string root() const { return scratch_ / "Build/Products"; }

    XAScratchFolder scratch_;
    std::string source_;
};

} // namespace

// Each operation aimed through a link (of the project's or the build's making) at a place outside the roots, or
// climbing out with "..", is refused, and nothing outside changes: no file is written, replaced, removed or touched.
TEST_F(XAConfinedWritesTest, NothingIsWrittenRemovedOrLinkedOutsideTheRoots) {
    const XAConfinedWrites writes({root()});
    using Operation = std::function<bool(const std::string &path, std::string &problem)>;
    const std::map<std::string, Operation> operations = {
        {"write", [&](const std::string &path, std::string &problem) { return writes.writeFile(path, "x", problem); }},
        {"link", [&](const std::string &path, std::string &problem) { return writes.link(source_, path, problem); }},
        {"copy", [&](const std::string &path, std::string &problem) { return writes.copy(source_, path, problem); }},
        {"empty file",
         [&](const std::string &path, std::string &problem) { return writes.makeEmptyFileIfMissing(path, problem); }},
        {"folder", [&](const std::string &path, std::string &problem) { return writes.makeFolder(path, problem); }},
        {"remove", [&](const std::string &path, std::string &problem) { return writes.remove(path, problem); }},
        {"touch", [&](const std::string &path, std::string &problem) { return writes.touch(path, problem); }},
    };
    const std::vector<std::string> paths = {root() + "/Headers/.bashrc",         root() + "/Headers/Folder",
                                            root() + "/Headers/Folder/kept.txt", root() + "/Headers/new.h",
                                            root() + "/relative/.bashrc",        root() + "/../../Outside/.bashrc",
                                            root() + "/Headers/Sub/new.h",       scratch_ / "Outside/new.h"};
    ::sleep(1); // a touch would show in the modification times
    const std::map<std::string, std::string> before = contentsOf(scratch_ / "Outside");
    struct stat status {};
    ASSERT_EQ(::stat((scratch_ / "Outside/.bashrc").c_str(), &status), 0);
    for (const auto &[name, operation] : operations) {
        for (const std::string &path : paths) {
            SCOPED_TRACE(name + " " + path);
            std::string problem;
            EXPECT_FALSE(operation(path, problem));
            EXPECT_NE(problem.find("lies outside the folders it may write"), std::string::npos) << problem;
        }
    }
    EXPECT_EQ(contentsOf(scratch_ / "Outside"), before);
    struct stat after {};
    ASSERT_EQ(::stat((scratch_ / "Outside/.bashrc").c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, status.st_mtim.tv_sec);
}

// A link standing at the place itself is replaced, never written through; a file with a second name outside is
// replaced too, so the other name keeps its text. Ordinary places below the roots are written as asked.
TEST_F(XAConfinedWritesTest, WhatStandsAtThePlaceIsReplacedNotWrittenThrough) {
    const XAConfinedWrites writes({root()});
    const std::map<std::string, std::string> before = contentsOf(scratch_ / "Outside");
    std::string problem;
    EXPECT_TRUE(writes.writeFile(root() + "/profile", "ours\n", problem)) << problem;
    EXPECT_TRUE(writes.writeFile(root() + "/hardlinked", "ours\n", problem)) << problem;
    EXPECT_TRUE(writes.link(source_, root() + "/Headers", problem)) << problem;
    EXPECT_TRUE(writes.copy(source_, root() + "/relative", problem)) << problem;
    EXPECT_TRUE(writes.writeFile(root() + "/Sub/Deeper/map.modulemap", "module M {}\n", problem)) << problem;
    EXPECT_EQ(contentsOf(scratch_ / "Outside"), before);
    EXPECT_EQ(XAContentsOfFile(root() + "/profile", nullptr), "ours\n");
    EXPECT_FALSE(fs::is_symlink(root() + "/profile"));
    EXPECT_EQ(XAContentsOfFile(root() + "/hardlinked", nullptr), "ours\n");
    EXPECT_EQ(fs::read_symlink(root() + "/Headers"), fs::path(source_));
    EXPECT_EQ(XAContentsOfFile(root() + "/relative", nullptr), "echo the project's code runs\n");
    EXPECT_EQ(XAContentsOfFile(root() + "/Sub/Deeper/map.modulemap", nullptr), "module M {}\n");
    EXPECT_TRUE(writes.remove(root() + "/Headers", problem)) << problem;
    EXPECT_FALSE(fs::exists(fs::symlink_status(root() + "/Headers")));
    EXPECT_TRUE(fs::is_regular_file(source_));
}

// A folder of the build that is a link to another folder of the build (as products folders differing in case are)
// may be written through, since it stays inside; without any root nothing may be written.
TEST_F(XAConfinedWritesTest, LinksInsideTheRootsLeadToPlacesInsideAndNoRootsAllowNothing) {
    fs::create_directories(root() + "/Debug-iphoneos");
    fs::create_directory_symlink("Debug-iphoneos", root() + "/Debug-iPhoneOS");
    std::string problem;
    EXPECT_TRUE(XAConfinedWrites({root()}).writeFile(root() + "/Debug-iPhoneOS/a.h", "a", problem)) << problem;
    EXPECT_TRUE(fs::is_regular_file(root() + "/Debug-iphoneos/a.h"));
    EXPECT_FALSE(XAConfinedWrites({""}).writeFile(root() + "/b.h", "b", problem));
    EXPECT_FALSE(XAConfinedWrites({}).makeFolder(root() + "/c", problem));
    EXPECT_FALSE(fs::exists(root() + "/b.h"));
}

// Another process may swap a folder of the build for a link to a folder outside at any moment, between any two steps of
// an operation: here a thread exchanges the two, again and again, while every operation aims below the folder. Each
// operation may fail when it meets the link, but none acts through it, so nothing outside changes.
TEST_F(XAConfinedWritesTest, AFolderSwappedForALinkOutsideIsNeverActedThrough) {
    const XAConfinedWrites writes({root()});
    const std::string folder = root() + "/Swapped";
    const std::string lure = root() + "/Lure";
    fs::create_directories(folder + "/Folder");
    fs::create_directory_symlink(scratch_ / "Outside", lure);
    const std::map<std::string, std::string> before = contentsOf(scratch_ / "Outside");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, lure.c_str(), RENAME_EXCHANGE);
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::string problem;
    int written = 0;
    for (int round = 0; round < 20000 && std::chrono::steady_clock::now() < deadline; ++round) {
        written += writes.writeFile(folder + "/.bashrc", "the project's code\n", problem) ? 1 : 0;
        writes.link(source_, folder + "/.bashrc", problem);
        writes.copy(source_, folder + "/.bashrc", problem);
        writes.writeFile(folder + "/Folder/kept.txt", "replaced\n", problem);
        writes.makeFolder(folder + "/Made", problem);
        writes.makeEmptyFileIfMissing(folder + "/empty.h", problem);
        writes.remove(folder + "/Folder", problem);
    }
    stop = true;
    swapper.join();
    EXPECT_GT(written, 0) << "the folder was never reached as a folder";
    EXPECT_EQ(contentsOf(scratch_ / "Outside"), before);
}
