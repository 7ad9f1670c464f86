#include "core/XAFilesNotRegular.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> pathsOf(const std::vector<XAFileNotRegular> &files) {
    std::vector<std::string> paths;
    for (const XAFileNotRegular &file : files) {
        paths.push_back(file.path);
    }
    return paths;
}

} // namespace

// Named pipes, devices and links to them are found where a compiler would reach them: below the folders (through
// links to folders, which a link back up does not turn into an endless walk), and among the files given; regular
// files, folders and links that lead nowhere are not, nor anything in a version-control folder.
TEST(XAFilesNotRegularTest, PipesDevicesAndLinksToThemAreFoundWhereACompilerLooks) {
    XAScratchFolder scratch;
    const std::string project = scratch / "Project";
    const std::string shared = scratch / "Shared";
    for (const std::string &folder : {project + "/Sources/Deep", project + "/.git", shared, scratch / "Elsewhere"}) {
        fs::create_directories(folder);
    }
    std::ofstream(project + "/Sources/Regular.h") << "// a header\n";
    fs::create_symlink("Regular.h", project + "/Sources/LinkToRegular.h");
    fs::create_symlink("Missing.h", project + "/Sources/LinkToNothing.h");
    ASSERT_EQ(::mkfifo((project + "/Sources/Deep/Pipe.h").c_str(), 0644), 0);
    fs::create_symlink("Deep/Pipe.h", project + "/Sources/LinkToPipe.h");
    fs::create_symlink("/dev/zero", project + "/Sources/Zero.h");
    ASSERT_EQ(::mkfifo((project + "/.git/Pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((shared + "/Shared.h").c_str(), 0644), 0);
    fs::create_directory_symlink(shared, project + "/Linked");
    fs::create_directory_symlink("..", project + "/Sources/Up");
    ASSERT_EQ(::mkfifo((scratch / "Elsewhere/Named.h").c_str(), 0644), 0);

    const std::vector<XAFileNotRegular> found =
        XAFilesNotRegular({project + "/Sources", project, project + "/Sources/Deep/"},
                          {scratch / "Elsewhere/Named.h", project + "/Sources/Regular.h", project + "/Missing.h"});
    EXPECT_EQ(pathsOf(found),
              (std::vector<std::string>{scratch / "Elsewhere/Named.h", project + "/Linked/Shared.h",
                                        project + "/Sources/Deep/Pipe.h", project + "/Sources/LinkToPipe.h",
                                        project + "/Sources/Zero.h"}));
    for (const XAFileNotRegular &file : found) {
        EXPECT_NE(file.refusal.message.find(file.path + " is not read: it is a "), std::string::npos)
            << file.refusal.message;
    }
    EXPECT_NE(found.back().refusal.message.find("a character device"), std::string::npos);
}

// The walk stops at links that lead above the folders it covers or into the operating system's own folders: a link to
// the root, to a folder that holds the project, to /dev or to /usr would make it name the machine's devices (until the
// bound on entries) instead of the project's files. A link to a folder beside the project is still followed, and the
// devices linked as files are still named.
TEST(XAFilesNotRegularTest, LinksToTheRootAboveTheProjectOrIntoTheSystemAreNotFollowed) {
    XAScratchFolder scratch;
    const std::string project = scratch / "Project";
    fs::create_directories(project + "/Sources");
    fs::create_directories(scratch / "Shared");
    ASSERT_EQ(::mkfifo((scratch / "Shared/Pipe.h").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((scratch / "Beside.h").c_str(), 0644), 0);
    fs::create_directory_symlink("/", project + "/root");
    fs::create_directory_symlink(scratch.path(), project + "/Sources/Scratch");
    fs::create_directory_symlink("/dev", project + "/Sources/Devices");
    fs::create_directory_symlink("/usr/lib", project + "/Libraries");
    fs::create_directory_symlink(scratch / "Shared", project + "/Shared");
    fs::create_symlink("/dev/null", project + "/Sources/Null.h");

    const std::vector<XAFileNotRegular> found = XAFilesNotRegular({project}, {});
    EXPECT_EQ(pathsOf(found), (std::vector<std::string>{project + "/Shared/Pipe.h", project + "/Sources/Null.h"}));
}
