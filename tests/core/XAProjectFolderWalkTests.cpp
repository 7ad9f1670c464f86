#include "core/XAProjectFolderWalk.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// A folder a project names is walked unless a link leads it to the file system's root or back above itself; a link
// to a folder beside it is walked like any folder, and so is a path that climbs with "..".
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
    } cases[] = {{project + "/Everything", false},
                 {project + "/Resources/Up", false},
                 {project + "/Resources/Scratch", false},
                 {project + "/Shared", true},
                 {project + "/Resources/Sounds", true},
                 {project + "/Resources/../..", true},
                 {project + "/Missing", true}};
    for (const Case &c : cases) {
        const std::optional<std::string> refusal = XAReasonNotToWalkProjectFolder(c.folder);
        EXPECT_EQ(!refusal, c.walked) << c.folder;
        if (refusal) {
            EXPECT_NE(refusal->find(c.folder + " is not searched"), std::string::npos) << *refusal;
        }
    }
}
