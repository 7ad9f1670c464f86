#include "project/XAHeaderSearchLocations.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;

// A file included before the source (-include, -imacros) that is not a regular file is named once, with what it is,
// and its folder is not searched: it is read as an empty file, so nothing is looked for beside it (the folder of
// /dev/zero would name every device of /dev). The folder of a regular file included so is searched, as the
// compiler looks there for what that file includes.
TEST(XAHeaderSearchLocationsTest, AFileIncludedBeforeTheSourceIsNamedAndOnlyARegularOnesFolderSearched) {
    XAScratchFolder scratch;
    const std::string project = scratch / "Project";
    scratch.write("Project/Sources/main.m", "int main(void) { return 0; }\n");
    scratch.write("Project/Prefix/Prefix.h", "#include \"Beside.h\"\n");
    ASSERT_EQ(::mkfifo((project + "/Prefix/Beside.h").c_str(), 0644), 0);
    fs::create_directories(scratch / "Elsewhere");
    ASSERT_EQ(::mkfifo((scratch / "Elsewhere/Macros.h").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((scratch / "Elsewhere/Unrelated.h").c_str(), 0644), 0);
    struct Case {
        const char *name;
        std::vector<std::string> arguments;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"a device", {"-include", "/dev/zero"}, {"/dev/zero"}},
        {"a device, joined", {"-include/dev/zero", "-imacros", "/dev/null"}, {"/dev/null", "/dev/zero"}},
        {"a named pipe outside the project",
         {"-imacros", scratch / "Elsewhere/Macros.h"},
         {scratch / "Elsewhere/Macros.h"}},
        {"a regular prefix header, relative", {"-include", "../Prefix/Prefix.h"}, {project + "/Prefix/Beside.h"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const XAHeaderSearchLocations line =
            XAHeaderSearchLocationsOfCompileLine(project + "/Sources/main.m", testCase.arguments, project + "/Sources");
        XASystemPathContext systemPaths;
        systemPaths.projectFolder = project + "/Sources"; // the prefix folder lies outside the folders walked anyway
        std::vector<std::string> paths;
        for (const XAFileNotRegular &file :
             XAFilesNotRegularWhereCompilersLook({line}, {project + "/Sources"}, systemPaths)) {
            paths.push_back(file.path);
            EXPECT_NE(file.refusal.message.find(file.path + " is not read: it is a "), std::string::npos)
                << file.refusal.message;
        }
        EXPECT_EQ(paths, testCase.found);
    }
}
