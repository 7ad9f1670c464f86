#include "core/XAProjectFolderWalk.h"

#include "core/XALogTestSupport.h"
#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

// A folder a project names is walked unless it is the file system's root or a link leads it there or back above
// itself; a link to a folder beside it is walked like any folder, and so is a path that climbs with "..".
TEST(XAProjectFolderWalkTest, LinksToTheRootOrBackAboveTheFolderAreNotWalked) {
    XAScratchFolder scratch;
    const std::string project = scratch / "Project";
    fs::create_directories(project + "/Resources/Sounds");
    fs::create_directories(scratch / "Shared");
    fs::create_directory_symlink("/", project + "/Everything");
    fs::create_directory_symlink("..", project + "/Resources/Up");
    fs::create_directory_symlink(scratch.path(), project + "/Resources/Scratch");
    fs::create_directory_symlink(scratch / "Shared", project + "/Shared");
    struct Case {
        std::string folder;
        bool walked;
        std::string reason = ""; // a part of the refusal's message
    } cases[] = {{project + "/Everything", false, "a symbolic link leads it to '/'"},
                 {project + "/Resources/Up", false, "a symbolic link leads it to '"},
                 {project + "/Resources/Scratch", false},
                 {"/", false, "it is the root of the whole file system"},
                 {project + "/Shared", true},
                 {project + "/Resources/Sounds", true},
                 {project + "/Resources/../..", true},
                 {project + "/Missing", true}};
    for (const Case &c : cases) {
        const std::optional<std::string> refusal = XAReasonNotToWalkProjectFolder(c.folder);
        EXPECT_EQ(!refusal, c.walked) << c.folder;
        if (refusal) {
            EXPECT_NE(refusal->find(c.folder + " is not searched"), std::string::npos) << *refusal;
            EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
        }
    }
}

// Folders of one folder whose names differ only in case (a repository made on a Mac can hold them) are read as the one
// folder a Mac's file system has: visited once, under the name first in byte order, with the files of all of them, and
// named in a warning. Files, and folders that differ in more than case, stay apart.
TEST(XAProjectFolderWalkTest, FoldersThatDifferOnlyInCaseAreOneFolder) {
    XAScratchFolder scratch;
    const std::string project = scratch / "Project";
    for (const char *file : {"Images/a.png", "images/b.png", "IMAGES/Deep/c.png", "images/Deep/d.png", "Image/e.png",
                             "Notes.txt", "notes.txt"}) {
        scratch.write(std::string("Project/") + file, "");
    }
    XALogCapture log;
    std::vector<std::string> visited;
    std::vector<std::vector<std::string>> twins;
    XAVisitProjectFolder(
        project, 0, true,
        [&](const std::string &path, bool &) { visited.push_back(xa_relativePathFromPath(path, project)); }, nullptr,
        [&](const std::vector<std::string> &folders) { twins.push_back(folders); });
    EXPECT_EQ(visited, (std::vector<std::string>{"IMAGES", "IMAGES/Deep", "IMAGES/Deep/c.png", "images/Deep/d.png",
                                                 "Images/a.png", "images/b.png", "Image", "Image/e.png", "Notes.txt",
                                                 "notes.txt"}));
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0], (std::vector<std::string>{project + "/IMAGES", project + "/Images", project + "/images"}));
    EXPECT_EQ(twins[1], (std::vector<std::string>{project + "/IMAGES/Deep", project + "/images/Deep"}));
    const std::string expected = "The folders " + project + "/IMAGES, " + project + "/Images and " + project +
                                 "/images differ only in case: they are read as one folder";
    EXPECT_TRUE(std::ranges::any_of(log.lines(), [&](const auto &line) {
        return line.second.find(expected) != std::string::npos;
    })) << testing::PrintToString(log.lines());
}
