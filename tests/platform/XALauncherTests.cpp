/*
 * Runs a copy of the launcher from a temporary tree whose libexec/Tessary is a script reporting
 * how it was started, and checks what the launcher hands on. The arguments must follow a leading
 * cli unchanged. DEVELOPER_DIR names the tree's Developer folder unless the user set a non-empty
 * one, and PATH begins with that folder's usr/bin. GLIBC_TUNABLES carries the launcher's allocator
 * settings, with more under an address-space limit, before any of the user's. SetUp gives each
 * test a fresh tree, and one test runs the launcher through a symbolic link elsewhere.
 */
#include "platform/XAStagedProgramSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace XAStagedPrograms;

namespace {

// A copy of the launcher in an installed tree of its own whose libexec/Tessary reports what it was started with:
// its arguments one per line between markers, then DEVELOPER_DIR, PATH and GLIBC_TUNABLES.
class LauncherTest : public ::testing::Test {
protected:
    // The launcher is copied to bin/tessary with read, write and execute for the owner only. The
    // script prints each argument in angle brackets so empty and spaced ones stay visible.
    // ${NAME-unset} prints unset only when the variable is absent, so an empty value shows as
    // empty.
    void SetUp() override {
        ASSERT_FALSE(tree_.path().empty());
        copyProgram(launcherPath(), launcher());
        std::filesystem::permissions(launcher(), std::filesystem::perms::owner_all);
        writeFile(tree_.path() + "/libexec/Tessary",
                  "#!/bin/sh\n"
                  "for argument in \"$@\"; do printf '<%s>\\n' \"$argument\"; done\n"
                  "printf 'DEVELOPER_DIR=%s\\n' \"${DEVELOPER_DIR-unset}\"\n"
                  "printf 'PATH=%s\\n' \"$PATH\"\n"
                  "printf 'GLIBC_TUNABLES=%s\\n' \"${GLIBC_TUNABLES-unset}\"\n",
                  true);
    }

    std::string launcher() const { return tree_.path() + "/bin/tessary"; }
    // Expected paths use the canonical form of the tree, since the launcher reports its tree with
    // links resolved.
    std::string treePath() const { return std::filesystem::canonical(tree_.path()).string(); }

    TemporaryFolder tree_;
};

} // namespace

TEST_F(LauncherTest, PassesArgumentsOnExactlyAfterCli) {
    // An empty argument, a glob, a variable reference, quotes and UTF-8 bytes must each reach
    // Tessary as one unchanged argument; rfind(expected, 0) == 0 checks that the output begins
    // with exactly these lines.
    const std::vector<std::string> arguments = {"check", "a b", "", "*", "$HOME", "--flag=\"quoted\"", "caf\xC3\xA9"};
    XATaskResults results = run(launcher(), arguments, cleanEnvironment());
    ASSERT_EQ(results.exitStatus, 0) << standardError(results);
    std::string expected = "<cli>\n";
    for (const std::string &argument : arguments) {
        expected += "<" + argument + ">\n";
    }
    EXPECT_EQ(standardOutput(results).rfind(expected, 0), 0u) << standardOutput(results);
}

TEST_F(LauncherTest, NamesItsOwnDeveloperDirectoryUnlessTheUserNamedOne) {
    Environment userChosen = cleanEnvironment();
    userChosen["DEVELOPER_DIR"] = "/opt/Elsewhere";
    Environment empty = cleanEnvironment();
    // A DEVELOPER_DIR that is set but empty counts as unset.
    empty["DEVELOPER_DIR"] = "";
    struct Case {
        const char *name;
        Environment environment;
        std::string expectedDeveloperDir;
    };
    const std::vector<Case> cases = {
        {"unset", cleanEnvironment(), treePath() + "/Developer"},
        {"empty", empty, treePath() + "/Developer"},
        {"user's choice", userChosen, "/opt/Elsewhere"},
    };
    for (const Case &testCase : cases) {
        XATaskResults results = run(launcher(), {}, testCase.environment);
        ASSERT_EQ(results.exitStatus, 0) << testCase.name << ": " << standardError(results);
        const std::string output = standardOutput(results);
        EXPECT_NE(output.find("\nDEVELOPER_DIR=" + testCase.expectedDeveloperDir + "\n"), std::string::npos)
            << testCase.name << ":\n"
            << output;
        // The stand-in's tools come first on PATH in every case, ahead of the user's folders.
        EXPECT_NE(output.find("\nPATH=" + treePath() + "/Developer/usr/bin:/usr/bin:/bin\n"), std::string::npos)
            << testCase.name << ":\n"
            << output;
    }
}

// The allocator's settings that keep a parse's memory for the next come first, so that a setting of the user's own,
// later in the list, wins.
TEST_F(LauncherTest, SetsTheAllocatorForParsesButTheUsersSettingsWin) {
    // The launcher's own settings: mmap_threshold 33554432 is 32 MiB and trim_threshold 67108864
    // is 64 MiB.
    const std::string ours =
        "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=67108864";
    Environment userChosen = cleanEnvironment();
    userChosen["GLIBC_TUNABLES"] = "glibc.malloc.hugetlb=0";
    for (const auto &[environment, expected] :
         std::vector<std::pair<Environment, std::string>>{{cleanEnvironment(), ours},
                                                          {userChosen, ours + ":glibc.malloc.hugetlb=0"}}) {
        XATaskResults results = run(launcher(), {}, environment);
        ASSERT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_NE(standardOutput(results).find("\nGLIBC_TUNABLES=" + expected + "\n"), std::string::npos)
            << standardOutput(results);
    }
}

// Under an address-space limit the threads share a few heaps and large blocks are mapped on their own, and the user's
// settings still come last.
TEST_F(LauncherTest, SharesFewHeapsUnderAnAddressSpaceLimit) {
    // Under the limit a second set follows the first: at most 4 arenas, and both thresholds
    // lowered to 131072 bytes (128 KiB). Being later, these win over the earlier thresholds, and
    // the user's arena_max=8 comes after all of them.
    const std::string ours =
        "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=67108864:"
        "glibc.malloc.arena_max=4:glibc.malloc.mmap_threshold=131072:glibc.malloc.trim_threshold=131072";
    Environment userChosen = cleanEnvironment();
    userChosen["GLIBC_TUNABLES"] = "glibc.malloc.arena_max=8";
    for (const auto &[environment, expected] : std::vector<std::pair<Environment, std::string>>{
             {cleanEnvironment(), ours}, {userChosen, ours + ":glibc.malloc.arena_max=8"}}) {
        // sh -c takes the launcher as $0 and execs it, so the launcher itself runs under ulimit -v
        // 4194304, which sh counts in KiB, that is 4 GiB.
        XATaskResults results = run("/bin/sh", {"-c", "ulimit -v 4194304 && exec \"$0\"", launcher()}, environment);
        ASSERT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_NE(standardOutput(results).find("\nGLIBC_TUNABLES=" + expected + "\n"), std::string::npos)
            << standardOutput(results);
    }
}

TEST_F(LauncherTest, FindsItsTreeThroughSymbolicLinks) {
    TemporaryFolder elsewhere;
    const std::string link = elsewhere.path() + "/tessary";
    // The link lives in another folder, so the launcher must resolve it to find libexec/Tessary
    // and the Developer folder of its real tree.
    std::filesystem::create_symlink(launcher(), link);
    XATaskResults results = run(link, {"version"}, cleanEnvironment());
    ASSERT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_EQ(standardOutput(results).rfind("<cli>\n<version>\nDEVELOPER_DIR=" + treePath() + "/Developer\n", 0), 0u)
        << standardOutput(results);
}
