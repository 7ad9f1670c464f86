// The staged command line run as a user runs it: commands, usage texts, streams and exit statuses.

#include "core/XAPaths.h"
#include "platform/XAStagedProgramSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

using namespace XAStagedPrograms;

namespace {

// Runs the staged launcher with TERM naming a colour terminal. Its output is still captured
// through pipes, so tests can check that no escape sequences reach them.
XATaskResults tessary(const std::vector<std::string> &arguments, Environment environment = cleanEnvironment()) {
    environment["TERM"] = "xterm-256color"; // colours would be allowed on a terminal
    return run(launcherPath(), arguments, environment);
}

// The first line of standard output, without its line break. It is the whole output when there is
// no line break, and empty for empty output.
std::string usageLine(const XATaskResults &results) {
    const std::string output = standardOutput(results);
    return output.substr(0, output.find('\n'));
}

} // namespace

TEST(XACLIEndToEndTest, UsageAndExitStatusesOfTheCommandLine) {
    // One invocation: its arguments, expected exit status, expected first line of standard output
    // and exact standard error.
    struct Case {
        const char *name;
        std::vector<std::string> arguments;
        int status;
        std::string firstOutputLine;
        std::string standardError;
    };
    // A missing project for check or clearcaches prints the usage on standard output and the error
    // on standard error. Argument errors print no usage, only the error and a hint to run help.
    // Every failing case ends with status 1.
    const std::vector<Case> cases = {
        {"no arguments", {}, 0, "usage: tessary [options] <command>", ""},
        {"check without a project",
         {"check"},
         1,
         "usage: tessary [options] <command>",
         "Missing argument: the check command needs the path of an Xcode project\n"},
        {"clearcaches without a project",
         {"clearcaches"},
         1,
         "usage: tessary [options] <command>",
         "Missing argument: the clearcaches command needs the path of an Xcode project\n"},
        {"unknown command", {"frobnicate"}, 1, "", "Unknown command: frobnicate\nRun `tessary help` for usage info.\n"},
        {"options without a command",
         {"--verbose"},
         1,
         "",
         "Unknown command: (none)\nRun `tessary help` for usage info.\n"},
        {"help with an unknown option",
         {"help", "--bogus"},
         1,
         "",
         "Argument error: Unknown argument: --bogus\nRun `tessary help` for usage info.\n"},
        {"check with an option lacking its value",
         {"check", "NoSuchFolder/App.xcodeproj", "--target"},
         1,
         "",
         "Argument error: Argument --target needs a value\nRun `tessary help` for usage info.\n"},
        {"an invalid boolean after =",
         {"check", "--verbose=maybe", "NoSuchFolder/App.xcodeproj"},
         1,
         "",
         "Argument error: Argument --verbose needs a boolean value: maybe\nRun `tessary help` for usage info.\n"},
        {"check with an empty project path",
         {"check", ""},
         1,
         "",
         "Argument error: The check command is given an empty path as its project\nRun `tessary help` for usage "
         "info.\n"},
        {"a negative number of jobs is one error",
         {"check", "--numConcurrentJobs", "-1", "NoSuchFolder/App.xcodeproj"},
         1,
         "",
         "Argument error: Option 'numConcurrentJobs' in argument: Value must be an _unsigned_ integer: greater or "
         "equal to zero (value given: -1)\nRun `tessary help` for usage info.\n"},
        {"version", {"version"}, 0, TESSARY_VERSION, ""},
    };
    // Standard error is compared whole, so any extra line there fails the case.
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const XATaskResults results = tessary(testCase.arguments);
        EXPECT_EQ(results.exitStatus, testCase.status);
        EXPECT_EQ(usageLine(results), testCase.firstOutputLine);
        EXPECT_EQ(standardError(results), testCase.standardError);
    }
}

// Commands that read no project start without the developer tools (asking xcrun and xcodebuild costs a good part of
// their start-up), so a broken developer directory does not stop them; a check still needs the tools and says so.
TEST(XACLIEndToEndTest, OnlyCommandsOnProjectsSetUpTheDeveloperTools) {
    // A developer directory that does not exist, so any command that sets up the tools would fail.
    Environment environment = cleanEnvironment();
    environment["DEVELOPER_DIR"] = "/nonexistent/Developer";
    // Each of these commands must succeed and write nothing to standard error.
    for (const std::vector<std::string> &arguments :
         std::vector<std::vector<std::string>>{{"version"}, {"rules", "NSLogUsed"}, {"tags"}, {"exampleconfig"}}) {
        const XATaskResults results = tessary(arguments, environment);
        EXPECT_EQ(results.exitStatus, 0) << arguments.front() << ": " << standardError(results);
        EXPECT_EQ(standardError(results), "") << arguments.front();
    }
    // check does set up the tools, so it ends with status 1 and the initialization error.
    const XATaskResults check = tessary({"check", "/nonexistent/App.xcodeproj"}, environment);
    EXPECT_EQ(check.exitStatus, 1);
    EXPECT_NE(standardError(check).find("Error initializing the development environment"), std::string::npos)
        << standardError(check);
}

TEST(XACLIEndToEndTest, AnEmptyProgramNameIsShownAsEmpty) {
    Environment environment = cleanEnvironment();
    // The usage line takes the program name from PROGRAM_NAME. An empty value is printed as is,
    // leaving two spaces after "usage:".
    environment["PROGRAM_NAME"] = "";
    EXPECT_EQ(usageLine(tessary({}, environment)), "usage:  [options] <command>");
}

TEST(XACLIEndToEndTest, RulesAndTagsReportUnknownNamesAndDescribeTheOthers) {
    // Rule names match regardless of case, so "nslogused" finds NSLogUsed, yet the unknown name
    // still makes the status 1.
    const XATaskResults rules = tessary({"rules", "NoSuchRule", "nslogused"});
    EXPECT_EQ(rules.exitStatus, 1);
    EXPECT_EQ(standardError(rules), "Unknown rule name: NoSuchRule\n");
    // rfind with a start of 0 can only match at the very beginning, so this checks that the output
    // begins with NSLogUsed's description.
    EXPECT_EQ(standardOutput(rules).rfind("NSLogUsed\nNSLog() used in release build\n(Applies to release builds.)\n"
                                          "Tags: Recommended, BestPractice\n",
                                          0),
              0u)
        << standardOutput(rules);
    // TERM names a colour terminal, but standard output is a pipe, so no escape sequence may
    // appear.
    EXPECT_EQ(standardOutput(rules).find('\x1b'), std::string::npos) << "no escape sequences into a pipe";

    const XATaskResults all = tessary({"rules"});
    EXPECT_EQ(all.exitStatus, 0);
    EXPECT_NE(standardOutput(all).find("FileRefWithAbsPath\n"), std::string::npos);
    // Listing all rules must leave out hidden ones such as Debugging.
    EXPECT_EQ(standardOutput(all).find("Debugging"), std::string::npos) << "hidden rules are not listed";

    const XATaskResults tags = tessary({"tags", "config", "Nonsense"});
    EXPECT_EQ(tags.exitStatus, 1);
    EXPECT_EQ(standardError(tags), "Unknown tag name: Nonsense\n");
    // Searching on from this heading ties the indented rule name to the tag's list, not to an
    // earlier mention of the rule.
    const std::size_t tagged = standardOutput(tags).find("Rules have this tag:\n");
    EXPECT_NE(tagged, std::string::npos) << standardOutput(tags);
    EXPECT_NE(standardOutput(tags).find("\n    FileRefWithAbsPath\n", tagged), std::string::npos)
        << standardOutput(tags);
}

TEST(XACLIEndToEndTest, TheRulesCommandPrintsARulesDescriptionAndOptions) {
    const XATaskResults rules = tessary({"rules", "SourceFileHeaderComment"});
    EXPECT_EQ(rules.exitStatus, 0);
    // The exact text, with the wrapped option descriptions and the two trailing blank lines, so
    // any change to the layout fails here.
    EXPECT_EQ(standardOutput(rules),
              "SourceFileHeaderComment\n"
              "Source file header comment format\n"
              "Tags: Style, Pedantic\n"
              "\n"
              "Warns about errors in source file header comments that follow the default Xcode\n"
              "template, for example a file name in the comment that does not match the actual\n"
              "file name, or the placeholder \u201c__MyCompanyName__\u201d.\n"
              "\n"
              "Options:\n"
              "    SourceFileHeaderComment.expectCommentToStartWithFilename (Boolean. Default: yes)\n"
              "        Expect comments to start with the file name\n"
              "        (Warn if the first line of a header comment is not the basename of the\n"
              "        file.)\n"
              "    SourceFileHeaderComment.requireHeaderComments (Boolean. Default: no)\n"
              "        Require header comments in all source files\n"
              "        (Warn about missing header comments in source code files.)\n"
              "    SourceFileHeaderComment.ignoredFileRegexes (Array of regular expression strings. Default: <none>)\n"
              "        Regexes for ignored file paths\n"
              "        (Suppress diagnostics from this rule in files whose full path matches\n"
              "        any of these ICU regular expressions.)\n"
              "\n"
              "\n");
}

TEST(XACLIEndToEndTest, ConfigurationFilesAreValidatedAndTheExampleIsPrinted) {
    TemporaryFolder folder;
    // The good file holds a // comment, which the validator accepts; the bad one gives a string
    // where a number of jobs is expected.
    writeFile(folder.path() + "/good.tessary.json", "{ // comments are allowed\n \"verbose\": true }\n");
    writeFile(folder.path() + "/bad.tessary.json", "{ \"numConcurrentJobs\": \"abc\" }\n");
    const XATaskResults good = tessary({"validateconfig", folder.path() + "/good.tessary.json"});
    EXPECT_EQ(good.exitStatus, 0);
    EXPECT_EQ(standardOutput(good), "OK\n");
    const XATaskResults bad = tessary({"validateconfig", folder.path() + "/bad.tessary.json"});
    EXPECT_EQ(bad.exitStatus, 1);
    // The report begins with a bullet and then the error about numConcurrentJobs.
    EXPECT_EQ(standardOutput(bad).rfind("\u2022 ERROR: Option 'numConcurrentJobs'", 0), 0u) << standardOutput(bad);
    // The configuration itself only when asked for.
    const XATaskResults verbose = tessary({"validateconfig", "--verbose", folder.path() + "/bad.tessary.json"});
    EXPECT_EQ(verbose.exitStatus, 1);
    // With --verbose the configuration comes first, then a blank line, then the same report as
    // without the option.
    EXPECT_THAT(standardOutput(verbose), testing::EndsWith("\n\n" + standardOutput(bad)));
    // More than 100 extra bytes show that the configuration was really printed, not just a blank
    // line.
    EXPECT_GT(standardOutput(verbose).size(), standardOutput(bad).size() + 100) << "the configuration's dump";

    const XATaskResults example = tessary({"exampleconfig"});
    EXPECT_EQ(example.exitStatus, 0);
    EXPECT_EQ(standardOutput(example).rfind("// Example JSON configuration file for Tessary\n", 0), 0u);
}

TEST(XACLIEndToEndTest, TheRecursionMarkerEndsTheRunAtOnce) {
    Environment environment = cleanEnvironment();
    // With this variable set, check ends at once with status 0 and only the message on standard
    // error. The named project is never read, and it does not exist.
    environment["TESSARY_APP_ACTIVE"] = "yes";
    const XATaskResults results = tessary({"check", "App.xcodeproj"}, environment);
    EXPECT_EQ(results.exitStatus, 0);
    EXPECT_EQ(standardError(results), "The TESSARY_APP_ACTIVE environment variable is set. Exiting with status 0 in "
                                      "order to avoid recursive invocation.\n");
    EXPECT_EQ(standardOutput(results), "");
}

TEST(XACLIEndToEndTest, AProjectThatCannotBeReadEndsWithStatusOne) {
    // A project path that does not exist makes reading the project fail with status 1.
    const XATaskResults results = tessary({"clearcaches", "/nonexistent/App.xcodeproj"});
    EXPECT_EQ(results.exitStatus, 1);
    EXPECT_NE(standardError(results).find("ERROR: Error reading project file: "), std::string::npos)
        << standardError(results);
}

TEST(XACLIEndToEndTest, TheLauncherInstallsOnceIntoTheNamedFolder) {
    TemporaryFolder folder;
    Environment environment = cleanEnvironment();
    // The install folder comes from this variable; a temporary folder keeps the install out of the
    // system folders.
    environment["TESSARY_CLI_TOOLS_INSTALL_DIR"] = folder.path();
    const XATaskResults first = tessary({"dev_install_cli_tools"}, environment);
    EXPECT_EQ(first.exitStatus, 0) << standardError(first);
    EXPECT_EQ(standardOutput(first), "Successfully installed " + folder.path() + "/tessary\n");
    // The installed copy runs by itself, with a clean environment, and prints the same version.
    const XATaskResults installed = run(folder.path() + "/tessary", {"version"}, cleanEnvironment());
    EXPECT_EQ(installed.exitStatus, 0) << standardError(installed);
    EXPECT_EQ(standardOutput(installed), TESSARY_VERSION "\n");
    // A second install into the same folder fails with status 1 and names the copy already there.
    const XATaskResults second = tessary({"dev_install_cli_tools"}, environment);
    EXPECT_EQ(second.exitStatus, 1);
    EXPECT_EQ(standardError(second), "Already installed: " + folder.path() + "/tessary\n");
}

TEST(XACLIEndToEndTest, DeveloperCommandsWithoutTheirArgumentsOrUnknown) {
    const XATaskResults dump = tessary({"dev_dump"});
    EXPECT_EQ(dump.exitStatus, 1);
    EXPECT_EQ(usageLine(dump), "usage: tessary [options] <command>");
    // The command name is lower-cased before lookup, as the message shows dev_nothing.
    const XATaskResults unknown = tessary({"DEV_nothing"});
    EXPECT_EQ(unknown.exitStatus, 1);
    EXPECT_EQ(standardError(unknown), "Unknown dev command: dev_nothing\n");
    // dev_hiddenrules prints each hidden rule as its name, a colon and its description.
    const XATaskResults hidden = tessary({"dev_hiddenrules"});
    // Hidden rules are the ones not public and the experimental ones; public rules are not listed.
    EXPECT_THAT(standardOutput(hidden), testing::StartsWith("Debugging: DEBUGGING RULE\n"));
    EXPECT_THAT(standardOutput(hidden), testing::HasSubstr("ObjCPointerComparison: "));
    EXPECT_THAT(standardOutput(hidden), testing::Not(testing::HasSubstr("NSLogUsed")));
}

TEST(XACLIEndToEndTest, TheTreeDumpIntoAPipeHasNoEscapeSequences) {
    TemporaryFolder folder;
    const std::string source = folder.path() + "/Sample.m";
    // The last line lacks a semicolon after return 0, so the dump has diagnostics to print.
    std::ofstream(source) << "@interface Greeter : NSObject\n- (void)greet;\n@end\nint f(void) { return 0 }\n";
    // The entries after the file are the compiler's own, not options of the command line.
    const XATaskResults dump = tessary({"dev_dump", source, "-DGREETING=1"});
    EXPECT_EQ(dump.exitStatus, 0) << standardError(dump);
    EXPECT_THAT(standardOutput(dump), testing::HasSubstr("ObjCInterfaceDecl Greeter (Greeter) [1:1 - 3:5]\n"));
    EXPECT_THAT(standardOutput(dump), testing::HasSubstr("Diagnostics:\n"));
    // Standard output is a pipe here, so the tree must carry no colour escapes.
    EXPECT_EQ(standardOutput(dump).find('\x1b'), std::string::npos) << standardOutput(dump);
}

TEST(XACLIEndToEndTest, TheRulePageOfANamedRule) {
    // A lower-case name finds the rule. The page shows its name in code markup and mentions its
    // allowMacros option.
    const XATaskResults page = tessary({"dev_rulehtml", "nslogused"});
    EXPECT_EQ(page.exitStatus, 0);
    EXPECT_THAT(standardOutput(page), testing::HasSubstr("<code>NSLogUsed</code>"));
    EXPECT_THAT(standardOutput(page), testing::HasSubstr("allowMacros"));
    const XATaskResults unknown = tessary({"dev_rulehtml", "NoSuchRule"});
    EXPECT_EQ(unknown.exitStatus, 1);
    EXPECT_EQ(standardError(unknown), "Unknown rule name: NoSuchRule\n");
    // An unknown rule prints nothing at all on standard output.
    EXPECT_EQ(standardOutput(unknown), "");
}

// An interrupt while xcodebuild runs: the child is terminated and the run ends with 130.
TEST(XACLIEndToEndTest, AnInterruptTerminatesTheRunningChildAndEndsWith130) {
    TemporaryFolder folder;
    // The canonical path resolves any symbolic link in the temporary folder's path before it is
    // used as the developer directory.
    const std::string developer = std::filesystem::canonical(folder.path()).string() + "/Dev";
    // A fake developer directory holds the real xcrun and an xcodebuild script. The script answers
    // -version; otherwise it writes its process number beside itself and sleeps. exec keeps that
    // number, so it names the sleeping process.
    copyProgram(developerTool("xcrun"), developer + "/usr/bin/xcrun");
    writeFile(developer + "/usr/bin/xcodebuild",
              "#!/bin/sh\n"
              "[ \"$1\" = -version ] && { printf 'Xcode 99.0\\nBuild version 99A1\\n'; exit 0; }\n"
              "echo $$ > \"$0.pid\"\n"
              "exec sleep 60\n",
              true);
    // Only these variables reach the child. environment points into the strings of variables, so
    // those must outlive the spawn, and the array ends with the null pointer that posix_spawn
    // needs.
    std::vector<std::string> variables = {"DEVELOPER_DIR=" + developer, "PATH=" + developer + "/usr/bin:/usr/bin:/bin",
                                          "HOME=" + folder.path(), "XDG_CACHE_HOME=" + folder.path() + "/caches"};
    std::vector<char *> environment;
    for (std::string &variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    // The program is spawned directly, not through run, so the test holds its process number and
    // can signal it while it runs.
    std::string program = tessaryExecutablePath(), cli = "cli", check = "check";
    std::string project = XATestFixturePath("projects/AbsoluteRefs/AbsoluteRefs.xcodeproj");
    char *arguments[] = {program.data(), cli.data(), check.data(), project.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environment.data()), 0);

    const std::string pidFile = developer + "/usr/bin/xcodebuild.pid";
    // Waits up to 200 tries of 50 ms, ten seconds in all, for xcodebuild to start.
    for (int tries = 0; tries < 200 && !std::filesystem::exists(pidFile); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(std::filesystem::exists(pidFile)) << "xcodebuild never started";
    // The file exists as soon as the shell opens it for writing; this pause lets the number be
    // written before it is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const pid_t child = std::stoi(XAContentsOfFile(pidFile, nullptr).value_or("0"));
    // The interrupt goes to tessary alone, not to its child, so the child ends only if tessary
    // terminates it.
    ASSERT_EQ(kill(pid, SIGINT), 0);
    int status = 0;
    // tessary must exit normally with status 130, not die from the signal.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    bool childGone = false;
    // kill with signal 0 sends nothing and fails once the process is gone; this checks up to 100
    // times, 50 ms apart.
    for (int tries = 0; tries < 100 && !childGone; ++tries) {
        childGone = kill(child, 0) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(childGone) << "xcodebuild " << child << " still runs";
    // A child still running is killed so that its sleep does not outlive the test.
    if (!childGone) {
        kill(child, SIGKILL);
    }
}
