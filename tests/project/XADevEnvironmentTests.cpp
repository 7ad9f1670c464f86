/*
 * Tests the developer-environment set-up in two ways. Most tests start the built program as a
 * child process with a prepared environment, then judge its exit status and the text on standard
 * error and standard output. The tests at the end work in the test process itself, through the
 * shared environment. For the child-process tests, FakeDeveloperDirectory and
 * LoggingDeveloperTools build throwaway developer directories whose shell scripts answer as
 * xcode-select, xcrun and xcodebuild would, and PATH or DEVELOPER_DIR is pointed at them.
 * expectSingleSetUpError holds the shape of every failed start-up. The single in-process set-up
 * test changes DEVELOPER_DIR and PATH and puts them back at its end.
 */
#include "project/XADevEnvironment.h"

#include "core/XAPaths.h"
#include "platform/XAStagedProgramSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace XAStagedPrograms;

// The shared environment is computed once per process, so each start-up situation runs in a Tessary process of its
// own; its command line reports the outcome of the set-up.

namespace {

// The sentence the set-up appends to developer-directory errors; expected messages are joined from
// it, so a change of wording has to be made here only once.
constexpr const char *kInstallHint = "Make sure that you have Xcode and the command-line tools installed.";

// Counts matches that do not overlap, because each search resumes past the whole previous match:
// "aa" in "aaaa" counts 2, not 3. The needle must be non-empty, or the position would never
// advance.
std::size_t occurrences(const std::string &text, const std::string &needle) {
    std::size_t count = 0;
    for (std::size_t position = text.find(needle); position != std::string::npos;
         position = text.find(needle, position + needle.size())) {
        ++count;
    }
    return count;
}

// Expects a failed set-up that reported exactly one error, with the given message.
void expectSingleSetUpError(const XATaskResults &results, const std::string &message) {
    // Status 1 marks a failed set-up. The error bullet must occur exactly once, so a failure
    // reported twice is caught. The expected message must be followed by a line end, so a longer
    // message that merely begins with it does not pass.
    EXPECT_EQ(results.exitStatus, 1);
    const std::string errorText = standardError(results);
    EXPECT_EQ(occurrences(errorText, "\u2022 Error: "), 1u) << errorText;
    EXPECT_NE(errorText.find("\u2022 Error: " + message + "\n"), std::string::npos) << errorText;
    // Whatever the message, the text must name the command-line tools installer.
    EXPECT_NE(errorText.find("`xcode-select --install`"), std::string::npos) << errorText;
    // Nothing may reach standard output when set-up fails.
    EXPECT_EQ(standardOutput(results), "");
}

// A developer directory of its own: a copy of the stand-in xcrun (which serves the folder it lies in), an
// xcode-select script, and optionally an xcodebuild script. PATH names its usr/bin before the system folders.
class FakeDeveloperDirectory {
public:
    // canonical resolves links in the temporary folder's path, so path() is spelled as a resolved
    // path; that is the form compared in expected error messages.
    FakeDeveloperDirectory(const std::string &xcodeSelectScript, const std::optional<std::string> &xcodebuildScript) {
        path_ = std::filesystem::canonical(folder_.path()).string() + "/Dev";
        copyProgram(developerTool("xcrun"), bin() + "/xcrun");
        writeFile(bin() + "/xcode-select", "#!/bin/sh\n" + xcodeSelectScript, true);
        // Without an xcodebuild script, the copied xcrun cannot find xcodebuild; this lets a test
        // see how set-up fails at that step.
        if (xcodebuildScript) {
            writeFile(bin() + "/xcodebuild", "#!/bin/sh\n" + *xcodebuildScript, true);
        }
    }

    const std::string &path() const { return path_; }
    std::string bin() const { return path_ + "/usr/bin"; }

    // Starts from cleanEnvironment and puts this directory's usr/bin first, so its xcode-select
    // and xcrun are found before any in the system folders. No DEVELOPER_DIR is added here, which
    // leaves the directory to be found through xcode-select.
    Environment environment() const {
        Environment environment = cleanEnvironment();
        environment["PATH"] = bin() + ":/usr/bin:/bin";
        return environment;
    }

private:
    TemporaryFolder folder_;
    std::string path_;
};

// Answers only -version, with a two-line version text. For any other first argument the test
// fails, nothing is printed, and the script ends with status 1.
const char *const kXcodebuildVersionScript = "[ \"$1\" = -version ] && printf 'Xcode 99.0\\nBuild version 99A1\\n'\n";

} // namespace

// Without DEVELOPER_DIR and without xcode-select on PATH only the launcher can name the stand-in; a failed set-up
// would end the command with status 1 and its errors.
TEST(DevEnvironmentStartUpTest, LauncherFindsTheStandInWithoutDEVELOPER_DIR) {
    // The status must be zero and standard error empty. The version text must be followed by
    // exactly one newline.
    XATaskResults results = run(launcherPath(), {"version"}, cleanEnvironment());
    ASSERT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_EQ(standardOutput(results), TESSARY_VERSION "\n");
    EXPECT_EQ(standardError(results), "");
}

TEST(DevEnvironmentStartUpTest, DEVELOPER_DIRNamingAMissingFolderFailsWithThatReason) {
    Environment environment = cleanEnvironment();
    environment["DEVELOPER_DIR"] = "/nowhere";
    // Run without a command, so the failure comes from the set-up alone.
    expectSingleSetUpError(run(launcherPath(), {}, environment),
                           "Cannot find Developer directory at path: '/nowhere' (specified in the DEVELOPER_DIR "
                           "environment variable). " +
                               std::string(kInstallHint));
}

TEST(DevEnvironmentStartUpTest, WithoutAnyDeveloperDirectoryOnlyXcodeIsReportedMissing) {
    // An empty DEVELOPER_DIR and an absent one must give the same single error; nullptr in the
    // list stands for the absent case.
    for (const char *developerDir : std::vector<const char *>{"", nullptr}) {
        Environment environment = cleanEnvironment();
        if (developerDir) {
            environment["DEVELOPER_DIR"] = developerDir; // empty counts as unset
        }
        // Uses the executable directly, not the launcher, so no developer directory is supplied
        // from outside.
        expectSingleSetUpError(run(tessaryExecutablePath(), {"cli"}, environment), "Cannot find Xcode.");
    }
}

TEST(DevEnvironmentStartUpTest, WithoutDEVELOPER_DIRTheDirectoryComesFromXcodeSelect) {
    Environment environment = cleanEnvironment();
    environment["PATH"] = developerDir() + "/usr/bin:/usr/bin:/bin";
    XATaskResults results = run(tessaryExecutablePath(), {"cli", "version"}, environment);
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
}

TEST(DevEnvironmentStartUpTest, XcodeSelectAnswersDecideTheOutcome) {
    struct Case {
        const char *name;
        std::string xcodeSelectScript; // $0 is the script's own path
        bool withXcodebuild;
        std::string expectedError; // empty: set-up succeeds; "$SELF" and "$DEV" stand for the paths
    };
    // The scripts that succeed climb three levels from their own path (bin, then usr, then Dev)
    // and echo the fake directory's root with echo's line end. For example, $0 =
    // /tmp/f/Dev/usr/bin/xcode-select gives /tmp/f/Dev; the first case shows that set-up tolerates
    // the trailing newline. The "no xcodebuild" case expects the copied xcrun's own refusal,
    // quoted in full.
    const std::vector<Case> cases = {
        {"existing folder with a line end", "echo \"$(dirname \"$(dirname \"$(dirname \"$0\")\")\")\"\n", true, ""},
        {"missing folder", "echo /nonexistent/Developer\n", true,
         "Cannot find Developer dir at path: '/nonexistent/Developer'. " + std::string(kInstallHint)},
        {"failure", "exit 3\n", true, "Exit status 3 when trying to run xcode-select at $SELF"},
        {"no xcodebuild", "echo \"$(dirname \"$(dirname \"$(dirname \"$0\")\")\")\"\n", false,
         "Cannot find the `xcodebuild` executable. Error: $DEV/usr/bin/xcrun returned status 1 and stderr: xcrun: "
         "error: unable to find utility \"xcodebuild\", not a developer tool or in PATH"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeDeveloperDirectory developer(testCase.xcodeSelectScript,
                                         testCase.withXcodebuild ? std::optional<std::string>(kXcodebuildVersionScript)
                                                                 : std::nullopt);
        XATaskResults results = run(tessaryExecutablePath(), {"cli"}, developer.environment());
        // An empty expected error means only the exit status is checked; continue skips the
        // message checks.
        if (testCase.expectedError.empty()) {
            EXPECT_EQ(results.exitStatus, 0) << standardError(results);
            continue;
        }
        std::string expected = testCase.expectedError;
        // The placeholders can be filled in only now, since the paths exist only once the
        // directory has been made. The counts 5 and 4 are the lengths of "$SELF" and "$DEV".
        if (auto at = expected.find("$SELF"); at != std::string::npos) {
            expected.replace(at, 5, developer.bin() + "/xcode-select");
        }
        if (auto at = expected.find("$DEV"); at != std::string::npos) {
            expected.replace(at, 4, developer.path());
        }
        expectSingleSetUpError(results, expected);
    }
}

TEST(DevEnvironmentStartUpTest, XcodebuildRunsWithThePreparedEnvironment) {
    // Records what it saw beside itself, and answers as an Xcode would.
    const std::string reportingXcodebuild = "[ \"$1\" = -version ] || exit 64\n"
                                            "{ echo \"APP=$TESSARY_APP_ACTIVE\"\n"
                                            "echo \"LOCALE=$LANG $LC_ALL $LC_CTYPE\"\n"
                                            "echo \"DYLD=${DYLD_INSERT_LIBRARIES-none}\"; } > \"$0.seen\"\n"
                                            "printf 'Xcode 99.0\\nBuild version 99A1\\n'\n";
    struct Case {
        const char *name;
        Environment extraVariables;
        std::string expectedDescription;
    };
    // Both cases expect TESSARY_APP_ACTIVE set to yep, and all three locale variables forced to
    // en_US.UTF-8 even where LANG=C was given. Only the harness case, marked by
    // XCInjectBundleInto, expects DYLD_INSERT_LIBRARIES removed. The script's ${...-none} prints
    // none only when the variable is unset, not when it is empty.
    const std::vector<Case> cases = {
        {"outside a test harness",
         {{"DYLD_INSERT_LIBRARIES", "/x/inject.so"}, {"LANG", "C"}},
         "APP=yep\nLOCALE=en_US.UTF-8 en_US.UTF-8 en_US.UTF-8\nDYLD=/x/inject.so\n"},
        {"inside a test harness",
         {{"DYLD_INSERT_LIBRARIES", "/x/inject.so"}, {"XCInjectBundleInto", "/x/Host"}},
         "APP=yep\nLOCALE=en_US.UTF-8 en_US.UTF-8 en_US.UTF-8\nDYLD=none\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeDeveloperDirectory developer("echo \"$(dirname \"$(dirname \"$(dirname \"$0\")\")\")\"\n",
                                         reportingXcodebuild);
        Environment environment = developer.environment();
        environment.insert(testCase.extraVariables.begin(), testCase.extraVariables.end());
        XATaskResults results = run(tessaryExecutablePath(), {"cli"}, environment);
        ASSERT_EQ(results.exitStatus, 0) << standardError(results);
        // The .seen file exists only if xcodebuild was asked -version, so a run that never asked
        // also fails this comparison.
        EXPECT_EQ(XAContentsOfFile(developer.bin() + "/xcodebuild.seen", nullptr), testCase.expectedDescription);
    }
}

// A developer directory whose xcrun and xcodebuild write each question they are asked into one log beside their
// folder (a new file in the folder would change the tools).
class LoggingDeveloperTools {
public:
    LoggingDeveloperTools() {
        writeFile(bin() + "/xcrun",
                  "#!/bin/sh\necho \"xcrun $*\" >> \"${0%/usr/bin/*}/questions.log\"\n[ \"$1\" = -find ] && echo "
                  "\"${0%/*}/$2\"\n",
                  true);
        writeXcodebuild("");
    }

    std::string path() const { return folder_.path() + "/Dev"; }
    std::string bin() const { return path() + "/usr/bin"; }
    // The comment line changes the script's contents and size, so rewriting it with a new comment
    // makes the tool look changed to a cache while it behaves the same.
    void writeXcodebuild(const std::string &comment) {
        writeFile(bin() + "/xcodebuild",
                  "#!/bin/sh\n# " + comment + "\necho \"xcodebuild $*\" >> \"${0%/usr/bin/*}/questions.log\"\n" +
                      kXcodebuildVersionScript,
                  true);
    }

    // The questions asked since the last call.
    std::string questions() {
        // Returns the log text after the offset seen_. The min keeps substr in range if the log is
        // shorter than before: a log now empty, after being read at length 40, gives an empty
        // string instead of an out-of-range throw.
        const std::string log = XAContentsOfFile(path() + "/questions.log", nullptr).value_or("");
        const std::string recent = log.substr(std::min(seen_, log.size()));
        seen_ = log.size();
        return recent;
    }

private:
    TemporaryFolder folder_;
    std::size_t seen_ = 0;
};

TEST(DevEnvironmentStartUpTest, UnchangedToolsAreAskedOnceAcrossStarts) {
    LoggingDeveloperTools tools;
    TemporaryFolder caches;
    Environment environment = cleanEnvironment();
    environment["DEVELOPER_DIR"] = tools.path();
    environment["PATH"] = tools.bin() + ":/usr/bin:/bin";
    // A fresh cache root, so the first start finds no stored answers.
    environment["XDG_CACHE_HOME"] = caches.path();
    const std::string everything = "xcrun -find xcodebuild\nxcodebuild -version\n";
    struct Case {
        const char *name;
        std::function<void()> change;
        std::string expectedQuestions;
    };
    // The cases run in order and share tools, caches and environment, so each expected log depends
    // on the ones before. The first start asks both questions, and an unchanged second start asks
    // none. A rewritten xcodebuild or a reordered PATH asks both again, and an unrelated variable
    // asks nothing.
    const std::vector<Case> cases = {
        {"first start", [] {}, everything},
        {"unchanged", [] {}, ""},
        {"xcodebuild changed", [&] { tools.writeXcodebuild("a newer one"); }, everything},
        {"PATH changed", [&] { environment["PATH"] = tools.bin() + ":/bin:/usr/bin"; }, everything},
        {"an unrelated variable", [&] { environment["TESSARY_UNRELATED"] = "1"; }, ""},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.change();
        XATaskResults results = run(tessaryExecutablePath(), {"cli"}, environment);
        ASSERT_EQ(results.exitStatus, 0) << standardError(results);
        EXPECT_EQ(tools.questions(), testCase.expectedQuestions);
    }
}

TEST(DevEnvironmentStartUpTest, LaunchModeAndRecursionGuardChooseWhatRuns) {
    Environment active = cleanEnvironment();
    active["TESSARY_APP_ACTIVE"] = "yep";
    Environment emptyActive = cleanEnvironment();
    emptyActive["TESSARY_APP_ACTIVE"] = "";
    Environment noWindowPlatform = cleanEnvironment();
    noWindowPlatform["QT_QPA_PLATFORM"] = "tessary-no-such-platform";
    struct Case {
        const char *name;
        std::string program;
        std::vector<std::string> arguments;
        Environment environment;
        int expectedStatus;
        std::string expectedText; // on standard error, where progress and errors go when output is redirected
    };
    // An empty TESSARY_APP_ACTIVE does not count as set, so set-up goes ahead and fails for lack
    // of Xcode. The upper-case CLI is not the command-line mode word, so the desktop path runs.
    const std::vector<Case> cases = {
        {"started inside its own build",
         tessaryExecutablePath(),
         {"cli", "check"},
         active,
         0,
         "The TESSARY_APP_ACTIVE environment variable is set. Exiting with status 0 in order to avoid recursive "
         "invocation.\n"},
        {"empty recursion marker", tessaryExecutablePath(), {"cli"}, emptyActive, 1, "Cannot find Xcode."},
        {"unknown command", launcherPath(), {"frobnicate"}, cleanEnvironment(), 1, "Unknown command: frobnicate\n"},
        // The desktop starts Qt, which aborts when it finds no platform to show windows on.
        {"mode word is case-sensitive",
         tessaryExecutablePath(),
         {"CLI", "version"},
         noWindowPlatform,
         134,
         "Qt platform plugin \"tessary-no-such-platform\""},
        // The desktop's launch does nothing under a test harness, and the process ends.
        {"test harness argument", tessaryExecutablePath(), {"cli", "-XCTest"}, noWindowPlatform, 0, ""},
    };
    for (const Case &testCase : cases) {
        XATaskResults results = run(testCase.program, testCase.arguments, testCase.environment);
        EXPECT_EQ(results.exitStatus, testCase.expectedStatus) << testCase.name << ": " << standardError(results);
        const std::string text = standardError(results);
        // Texts are matched with find, so an empty expected text always matches and only the
        // status counts.
        EXPECT_NE(text.find(testCase.expectedText), std::string::npos) << testCase.name << ": " << text;
    }
}

// The one test that sets up the shared environment of the test process itself.
TEST(DevEnvironmentInProcessTest, SetUpWithTheStandInAnswersEveryQuery) {
    // The old PATH is copied into a string because the pointer from getenv may not survive the
    // setenv calls below; an unset PATH is saved as empty.
    const char *previousPath = std::getenv("PATH");
    const std::string savedPath = previousPath ? previousPath : "";
    // Both variables have to be in place before sharedEnvironment is first asked to set up.
    ASSERT_EQ(::setenv("DEVELOPER_DIR", developerDir().c_str(), 1), 0);
    ASSERT_EQ(::setenv("PATH", (developerDir() + "/usr/bin:" + savedPath).c_str(), 1), 0);

    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    ASSERT_TRUE(environment.setUp());
    EXPECT_TRUE(environment.setUp()) << "a second set-up succeeds as well";
    EXPECT_TRUE(environment.errors().empty());
    EXPECT_TRUE(environment.setupCompleted());
    EXPECT_EQ(environment.xcrunExecutablePath(), developerTool("xcrun"));
    EXPECT_EQ(environment.xcodebuildExecutablePath(), developerTool("xcodebuild"));
    EXPECT_EQ(environment.devDirRootPath(), developerDir());
    EXPECT_EQ(environment.devDirPath("Platforms"), developerDir() + "/Platforms");
    EXPECT_EQ(XASystemPathDeveloperDirectory(), developerDir());
    EXPECT_EQ(environment.xcodeBundleVersion(), TESSARY_VERSION);
    EXPECT_TRUE(environment.isXcodeInstalled());

    // Arguments are matched as whole names, not prefixes: version is accepted and vers is not.
    EXPECT_TRUE(environment.xcodebuildSupportsArgument("version"));
    EXPECT_TRUE(environment.xcodebuildSupportsArgument("-help"));
    EXPECT_FALSE(environment.xcodebuildSupportsArgument("vers"));
    EXPECT_TRUE(environment.xcodebuildSupportsArgument("list"));
    EXPECT_FALSE(environment.xcodebuildSupportsArgument("quiet"));

    TemporaryFolder workingFolder;
    XATaskResults version = environment.resultsOfXcodebuildInDir(workingFolder.path(), {"-version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.standardOutput,
              "Tessary xcodebuild stand-in " TESSARY_VERSION "\nBuild version " TESSARY_VERSION);
    XATaskResults refused = environment.resultsOfXcodebuildInDir(std::nullopt, {"archive"});
    EXPECT_EQ(refused.exitStatus, 64);
    EXPECT_FALSE(refused.error);
    EXPECT_NE(refused.standardError.value_or("").find("not supported yet"), std::string::npos);

    EXPECT_EQ(environment.pathToDevExecutable("xcode-select"), developerTool("xcode-select"));
    // A failed search returns nullopt, but xcrun's complaint is kept in the executable-paths cache
    // under the tool name, where latestErrorForKey reads it back.
    EXPECT_EQ(environment.pathToDevExecutable("no-such-developer-tool"), std::nullopt);
    std::optional<XAError> searchError =
        environment.devExecutablePathsCache().latestErrorForKey("no-such-developer-tool");
    ASSERT_TRUE(searchError);
    EXPECT_EQ(searchError->message, developerTool("xcrun") +
                                        " returned status 1 and stderr: xcrun: error: unable to find utility "
                                        "\"no-such-developer-tool\", not a developer tool or in PATH");

    ::unsetenv("DEVELOPER_DIR");
    ::setenv("PATH", savedPath.c_str(), 1);
}

TEST(DevEnvironmentInProcessTest, ExecutableSearchFindsProgramsOnPATH) {
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    // Searches PATH and must return an absolute path ending in the program name; an unknown or
    // empty name finds nothing.
    std::optional<std::string> shell = environment.pathToExecutable("sh");
    ASSERT_TRUE(shell);
    EXPECT_TRUE(shell->starts_with("/")) << *shell;
    EXPECT_EQ(xa_lastPathComponent(*shell), "sh");
    EXPECT_EQ(environment.pathToExecutable("no-such-program-anywhere"), std::nullopt);
    EXPECT_EQ(environment.pathToExecutable(""), std::nullopt);
}

TEST(DevEnvironmentInProcessTest, ExecutableSearchGivesAbsolutePathsOnly) {
    // A folder named relatively on PATH (or an empty entry, the current folder) cannot give an absolute path.
    TemporaryFolder folder;
    writeFile(folder.path() + "/tools/tessary-relative-tool", "#!/bin/sh\n", true);
    writeFile(folder.path() + "/tessary-current-folder-tool", "#!/bin/sh\n", true);
    const std::filesystem::path previousFolder = std::filesystem::current_path();
    // The current folder is moved into the scratch folder so that both the relative entry and the
    // empty entry would resolve there; it is moved back at the end.
    std::filesystem::current_path(folder.path());
    const char *previousPath = std::getenv("PATH");
    const std::string savedPath = previousPath ? previousPath : "";
    ::setenv("PATH", ("tools::" + savedPath).c_str(), 1);
    // PATH is now tools, an empty entry, then the saved PATH. Both tools are reachable only
    // through the first two, yet neither is returned.
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    EXPECT_EQ(environment.pathToExecutable("tessary-relative-tool"), std::nullopt);
    EXPECT_EQ(environment.pathToExecutable("tessary-current-folder-tool"), std::nullopt);
    ::setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::current_path(previousFolder);
}

TEST(DevEnvironmentInProcessTest, TerminfoCapabilityComesFromTput) {
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    // An unknown terminal type, or an empty capability name, gives nullopt.
    EXPECT_EQ(environment.terminfoCapability("colors", "xterm-256color"), "256\n"); // as tput printed it
    EXPECT_EQ(environment.terminfoCapability("colors", "no-such-terminal-type"), std::nullopt);
    EXPECT_EQ(environment.terminfoCapability("", "xterm"), std::nullopt);
}
