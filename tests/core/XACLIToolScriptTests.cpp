/*
 * Tests the shell launcher installed for the command-line tool: filling its template, installing
 * it, and where it goes. Filling replaces each known placeholder everywhere and escapes the value
 * for a double-quoted shell string. Installing makes the folder, writes the file with mode 0755
 * and refuses an existing file or link. One test runs the real template through a shell to show
 * that the path it embeds is never executed.
 */
#include "core/XACLIToolScript.h"

#include "XAPathsTestSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Whole file as text; a file that cannot be opened gives an empty string.
std::string contentsOf(const std::string &path) {
    std::ifstream stream(path);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Runs a shell command line in a folder; gives its standard output and sets its exit status.
std::string runInFolder(const std::string &folder, const std::string &commandLine, int &status) {
    // The folder is single-quoted so the shell takes its spaces and dollar signs literally.
    const std::string fullCommand = "cd '" + folder + "' && " + commandLine;
    FILE *pipe = ::popen(fullCommand.c_str(), "r");
    std::string output;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int raw = pipe ? ::pclose(pipe) : -1;
    // A normal exit gives its code; a signal or a failed popen gives -1.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

std::string installedTemplate() { return contentsOf(XATestSourcePath("resources/tqx.sh")); }

} // namespace

// Backslash, double quote, dollar and backtick each get a backslash; the safe name drops the
// space, and a lower-case placeholder is left as it is.
TEST(XACLIToolScriptTest, EveryPlaceholderIsReplacedEverywhereAndEscapedForDoubleQuotes) {
    const XACLIToolScriptBundle bundle{"My Checker", "/Apps/Say \"hi\" $(x) `y` \\z", "© 2026 \"Q\" $HOME"};
    const struct {
        std::string templateText;
        std::string expected;
    } cases[] = {
        {"no placeholders at all\n", "no placeholders at all\n"},
        {"{{APP_NAME}}|{{APP_NAME}}", "My Checker|My Checker"},
        {"{{SAFE_APP_NAME}}", "MyChecker"},
        {"{{APP_PATH}}", "/Apps/Say \\\"hi\\\" \\$(x) \\`y\\` \\\\z"},
        {"{{APP_COPYRIGHT}} {{APP_COPYRIGHT}}", "© 2026 \\\"Q\\\" \\$HOME © 2026 \\\"Q\\\" \\$HOME"},
        {"{{APP_PATH}}{{APP_NAME}}{{app_name}}", "/Apps/Say \\\"hi\\\" \\$(x) \\`y\\` \\\\zMy Checker{{app_name}}"},
    };
    for (const auto &testCase : cases) {
        EXPECT_EQ(XAFilledCLIToolScript(testCase.templateText, bundle), testCase.expected) << testCase.templateText;
    }
    // A value that itself looks like a placeholder is not filled again.
    EXPECT_EQ(XAFilledCLIToolScript("{{APP_NAME}}", {"{{APP_PATH}}", "/x", ""}), "{{APP_PATH}}");
}

// The real template, installed for a tree whose root holds command substitutions: the script starts that tree's
// executable with "cli" and the arguments unchanged, passes its status on, and runs nothing from the path.
TEST(XACLIToolScriptTest, TheInstalledLauncherRunsTheTreesExecutableWithoutRunningItsPath) {
    // The root holds $(...) and backquoted commands that would create "injected" or "quoted" if
    // the launcher ever evaluated the path.
    XAScratchFolder scratch;
    const std::string root = scratch / "apps/odd $(touch injected) `touch quoted` \"q\" \\b";
    // The executable written here prints each argument followed by |, then PROGRAM_NAME and
    // DEVELOPER_DIR, and exits 7 so the passing on of the status can be seen.
    scratch.write("apps/odd $(touch injected) `touch quoted` \"q\" \\b/libexec/Tessary",
                  "#!/bin/sh\nprintf '%s|' \"$@\"\nprintf '%s|%s' \"$PROGRAM_NAME\" \"$DEVELOPER_DIR\"\nexit 7\n");
    ::chmod((root + "/libexec/Tessary").c_str(), 0755);
    // The folder does not exist yet; installing has to make every level.
    const std::string folder = scratch / "bin/made/here";

    XAError error;
    ASSERT_TRUE(installCLIToolScript(folder, "tessary", installedTemplate(), {"Tessary", root, "(c)"}, &error))
        << error.message;

    struct stat status;
    ASSERT_EQ(::stat((folder + "/tessary").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0755u);
    int exitStatus = 0;
    // Both variables are removed first, so what is printed comes from the launcher.
    const std::string output = runInFolder(
        scratch.path(), "env -u DEVELOPER_DIR -u PROGRAM_NAME '" + folder + "/tessary' check 'a b' ''", exitStatus);
    EXPECT_EQ(exitStatus, 7);
    // "cli" comes first, the empty argument survives, PROGRAM_NAME is the installed name and
    // DEVELOPER_DIR is the tree's Developer folder.
    EXPECT_EQ(output, "cli|check|a b||tessary|" + root + "/Developer");
    for (const char *name : {"injected", "quoted"}) {
        EXPECT_FALSE(std::filesystem::exists(scratch / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
    }
}

// A dangling link counts as existing too, and writing through it must not create its target.
TEST(XACLIToolScriptTest, AnExistingFileIsNeverOverwritten) {
    XAScratchFolder scratch;
    for (const std::string existing : {"file", "dangling link"}) {
        SCOPED_TRACE(existing);
        const std::string path = scratch / "tessary";
        // Clears what the previous round left at the path.
        std::filesystem::remove(path);
        if (existing == "file") {
            scratch.write("tessary", "someone else's tool\n");
        } else {
            std::filesystem::create_symlink(scratch / "nowhere", path);
        }
        XAError error;
        EXPECT_FALSE(installCLIToolScript(scratch.path(), "tessary", "new\n", {"T", "/t", ""}, &error));
        EXPECT_EQ(error.message, "The file already exists: " + path);
        EXPECT_EQ(error.domain, "org.quenby.tessary");
        EXPECT_EQ(error.code, 0);
        if (existing == "file") {
            EXPECT_EQ(contentsOf(path), "someone else's tool\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(scratch / "nowhere"));
        }
    }
}

TEST(XACLIToolScriptTest, AFolderThatCannotBeMadeIsTheFileSystemsError) {
    XAScratchFolder scratch;
    scratch.write("plain-file", "");
    XAError error;
    // plain-file is a file, so its bin cannot be made; the error names that path.
    EXPECT_FALSE(installCLIToolScript(scratch / "plain-file/bin", "tessary", "x", {"T", "/t", ""}, &error));
    EXPECT_THAT(error.message, testing::HasSubstr(scratch / "plain-file/bin"));
}

TEST(XACLIToolScriptTest, TheInstallationPathFollowsTheEnvironment) {
    XAScratchFolder scratch;
    {
        // An empty value is treated as unset, giving the default folder.
        XAScopedEnvironmentVariable unset("TESSARY_CLI_TOOLS_INSTALL_DIR", "");
        EXPECT_EQ(cliCommandFullInstallationPath(), "/usr/local/bin/tessary");
    }
    XAScopedEnvironmentVariable folder("TESSARY_CLI_TOOLS_INSTALL_DIR", scratch.path());
    EXPECT_EQ(cliCommandFullInstallationPath(), scratch / "tessary");
    EXPECT_FALSE(cliToolsAlreadyInstalled());
    std::filesystem::create_directory(scratch / "tessary"); // anything at the path counts
    EXPECT_TRUE(cliToolsAlreadyInstalled());
}
