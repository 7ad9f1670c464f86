#include "core/XAProjectFolderWalk.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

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
