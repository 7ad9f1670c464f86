/*
 * Tests that run child processes through XATask::xa_execute, XATask::xa_stdoutOf and
 * XATaskExecuteWithinLimits, and check arguments, standard input, both output streams, exit
 * status, launch errors, time and output limits, environment, working directory and termination.
 * The XATaskTest fixture sends log messages into a mutex-guarded vector, so tests can assert on
 * what was logged. Its TearDown terminates any child still running. Background runs use
 * std::async, so one thread can block in xa_execute while the test thread waits on
 * XAProcessRegistry::count() and then terminates the children. Most tests end by expecting that
 * registry count to be zero again.
 */
#include "core/XATask.h"
#include "core/XATaskFailure.h"
#include "core/XATaskLimits.h"

#include "core/XALog.h"
#include "core/XAProcessRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Launch path for scripts, which are always passed to the shell as "-c" followed by the script
// text.
const std::string kShell = "/bin/sh";
// The three-byte UTF-8 sequence the tests expect in place of each run of bytes that is not valid
// UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

// Creates a unique directory under the system temporary directory and removes it, with everything
// in it, when destroyed.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (fs::temp_directory_path() / "xatask-XXXXXX").string();
        // mkdtemp fills in the XXXXXX part of pattern's buffer in place, so pattern holds the real
        // name on success; on failure path_ stays empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TemporaryDirectory() {
        // Uses the error_code overload so the destructor never throws, even when the directory is
        // already gone.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Copying is deleted so two objects can never remove the same directory twice.
    TemporaryDirectory(const TemporaryDirectory &) = delete;
    TemporaryDirectory &operator=(const TemporaryDirectory &) = delete;

    const fs::path &path() const { return path_; }

    // Writes contents to name inside the directory, then applies permissions. The ofstream
    // temporary closes at the end of its statement, so the file is complete before, for example,
    // owner_read | owner_write takes away the execute bit.
    fs::path writeFile(const std::string &name, const std::string &contents, fs::perms permissions) const {
        const fs::path file = path_ / name;
        std::ofstream(file) << contents;
        fs::permissions(file, permissions);
        return file;
    }

private:
    fs::path path_;
};

// Waits until `count` children are registered, that is launched and not yet seen to exit.
bool waitForRegisteredChildren(size_t count) {
    // Polls every 5ms for up to 10 seconds and returns false on timeout. The count must match
    // exactly, so an extra leftover child also makes this wait fail.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (XAProcessRegistry::count() != count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Runs xa_execute on its own thread, so the caller can signal children while the run blocks. The
// lambda captures both values by copy, so it never refers to the caller's locals after this
// returns.
std::future<XATaskResults> runInBackground(const std::string &launchPath, std::vector<std::string> arguments) {
    return std::async(std::launch::async,
                      [launchPath, arguments] { return XATask::xa_execute(launchPath, arguments); });
}

std::string shellOutput(const std::string &script, const XATaskSetupFunction &setup = nullptr) {
    return XATask::xa_execute(kShell, {"-c", script}, std::nullopt, std::nullopt, setup)
        .standardOutput.value_or("<none>");
}

// Collects every log line as "<level> <message>", for example "5 Exception while executing ...".
// The mutex is needed because the handler may be called from background threads while the test
// reads the lines.
class XATaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        XASetLogTargets(XALogTargetNotification);
        // The handler captures this, so TearDown must clear it before the fixture is destroyed.
        XASetLogNotificationHandler([this](int level, const std::string &message) {
            std::lock_guard lock(mutex_);
            logLines_.push_back(std::to_string(level) + " " + message);
        });
    }
    void TearDown() override {
        XASetLogNotificationHandler(nullptr);
        XASetLogTargets(XALogTargetStandardError);
        // Runs even after a failed assertion, so a test that stopped early does not leave sleep
        // children running into the next test.
        XATask::xa_terminateAllRunningTasks(); // leaves no sleeping child behind when a test failed
    }

    // Returns a copy taken under the lock, so callers can compare it without racing the handler.
    std::vector<std::string> logLines() {
        std::lock_guard lock(mutex_);
        return logLines_;
    }

    void clearLogLines() {
        std::lock_guard lock(mutex_);
        logLines_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> logLines_;
};

TEST_F(XATaskTest, ArgumentsReachTheChildAsTheirExactBytes) {
    // Includes shell metacharacters, an empty string, option-like words, both precomposed and
    // decomposed accents, and control characters. The child must receive each one unquoted,
    // unexpanded and unnormalized.
    const std::vector<std::string> arguments = {
        "two words",  "\"double\" 'single'", "back\\slash\\", "$HOME $(id) `id`", "*",         "", "-n", "--help",
        "caf\u00e9", // precomposed: stays precomposed
        "cafe\u0301", "\u65e5\u672c\u8a9e",  "\U0001F600",    "line\nbreak",      "tab\there",
    };
    // printf reuses the "%s|" format for every remaining argument, so "*" prints "*|" and the
    // empty argument prints just "|".
    std::vector<std::string> printfArguments = {"%s|"};
    printfArguments.insert(printfArguments.end(), arguments.begin(), arguments.end());
    std::string expected;
    for (const auto &argument : arguments) {
        expected += argument + "|";
    }

    const XATaskResults results = XATask::xa_execute("/usr/bin/printf", printfArguments);

    EXPECT_EQ(results.standardOutput, expected);
    EXPECT_EQ(results.standardError, "");
    EXPECT_EQ(results.exitStatus, 0);
    EXPECT_FALSE(results.error);
}

TEST_F(XATaskTest, StandardInputArrivesWholeFollowedByEndOfFile) {
    std::string large;
    // Repeats the line until the input passes 6,000,000 bytes, far beyond a pipe buffer, so cat
    // can only finish if input is fed while its output is drained.
    for (int line = 0; large.size() < 6'000'000; ++line) {
        large += "line " + std::to_string(line) + " caf\u00e9 \u65e5\u672c\n";
    }
    struct Case {
        std::string launchPath;
        std::string input;
        std::string expectedOutput;
    } cases[] = {
        {"/bin/cat", "abc", "abc"}, // cat ends only when it reads end of file
        {"/usr/bin/wc", "abc", "3\n"},
        {"/bin/cat", "", ""},
        {"/bin/cat", large, large},
    };
    // Only wc gets "-c", which counts bytes: "abc" gives "3\n".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.launchPath + " with " + std::to_string(c.input.size()) + " bytes");
        const auto results = XATask::xa_execute(
            c.launchPath, c.launchPath == "/usr/bin/wc" ? std::vector<std::string>{"-c"} : std::vector<std::string>{},
            std::nullopt, c.input, nullptr);
        // EXPECT_TRUE keeps gtest from printing both multi-megabyte strings when they differ.
        EXPECT_TRUE(results.standardOutput == c.expectedOutput);
        EXPECT_EQ(results.exitStatus, 0);
    }
}

TEST_F(XATaskTest, WithoutInputTheChildReadsAnEmptyInput) {
    // readlink inherits the shell's standard input, so this shows what the child's descriptor 0
    // was opened on.
    EXPECT_EQ(shellOutput("readlink /proc/self/fd/0"), "/dev/null\n");
}

TEST_F(XATaskTest, LargeOutputsOnBothStreamsAndLargeInputNeverBlock) {
    // Both writers run at once. If only one stream were drained, the other pipe would fill and
    // block its writer, and wait would never return.
    const std::string script =
        "head -c 4000000 /dev/zero | tr '\\0' o & head -c 5000000 /dev/zero | tr '\\0' e >&2; wait";
    const XATaskResults both = XATask::xa_execute(kShell, {"-c", script});
    EXPECT_TRUE(both.standardOutput == std::string(4'000'000, 'o'));
    EXPECT_TRUE(both.standardError == std::string(5'000'000, 'e'));

    // The child fills standard error before it reads any input: feeding must not wait for the child to read.
    const std::string input(3'000'000, 'i');
    // The child blocks writing standard error until the parent reads it, and only then starts cat.
    // Writing all 3,000,000 input bytes before reading any output would deadlock.
    const XATaskResults errorsFirst = XATask::xa_execute(
        kShell, {"-c", "head -c 3000000 /dev/zero | tr '\\0' e >&2; cat"}, std::nullopt, input, nullptr);
    EXPECT_TRUE(errorsFirst.standardOutput == input);
    EXPECT_TRUE(errorsFirst.standardError == std::string(3'000'000, 'e'));
}

TEST_F(XATaskTest, ChildThatStopsReadingItsInputDoesNotHurtTheCaller) {
    const std::string input(10'000'000, 'x');
    // /bin/true exits without reading any of the 10,000,000 bytes, so feeding it hits a closed
    // pipe. The test still expects exit status 0 and no error.
    const XATaskResults ignored = XATask::xa_execute("/bin/true", {}, std::nullopt, input, nullptr);
    EXPECT_EQ(ignored.exitStatus, 0);
    EXPECT_FALSE(ignored.error);
    // head reads only five bytes and exits, and the rest of the input meets a broken pipe.
    const XATaskResults partly = XATask::xa_execute("/usr/bin/head", {"-c", "5"}, std::nullopt, input, nullptr);
    EXPECT_EQ(partly.standardOutput, "xxxxx");

    // The broken pipe leaves no SIGPIPE pending or blocked in this thread.
    sigset_t pending, blocked;
    // Passing nullptr as the new set makes pthread_sigmask only report the current mask.
    sigpending(&pending);
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    EXPECT_FALSE(sigismember(&blocked, SIGPIPE));
}

// A signal death is reported as 128 plus the signal number, for example SIGTERM 15 gives 143. The
// description uses the trimmed standard error when there is any, and adds it after the signal text
// for a signal death.
TEST_F(XATaskTest, ReportsExitStatusAndBothStreams) {
    // The description names a child ended by a signal, which writes nothing to explain itself.
    struct Case {
        std::string script;
        int exitStatus;
        std::string output;
        std::string errors;
        std::string description;
    } cases[] = {
        {"exit 0", 0, "", "", "sh ended with exit status 0"},
        {"echo oops >&2; exit 3", 3, "", "oops\n", "oops"},
        {"echo out; echo err >&2; exit 255", 255, "out\n", "err\n", "err"},
        {"echo before; kill -TERM $$", 128 + SIGTERM, "before\n", "", "sh was ended by signal 15 (SIGTERM)"},
        {"kill -KILL $$", 128 + SIGKILL, "", "", "sh was ended by signal 9 (SIGKILL)"},
        {"ulimit -c 0; echo stack >&2; kill -SEGV $$", 128 + SIGSEGV, "", "stack\n",
         "sh was ended by signal 11 (SIGSEGV): stack"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        const XATaskResults results = XATask::xa_execute(kShell, {"-c", c.script});
        EXPECT_EQ(results.exitStatus, c.exitStatus);
        EXPECT_EQ(results.standardOutput, c.output);
        EXPECT_EQ(results.standardError, c.errors);
        EXPECT_FALSE(results.error);
        EXPECT_EQ(XATaskFailureDescription("sh", results), c.description);
    }
    // A nonzero exit or a signal death is not logged; only launch failures are.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(XATaskTest, RunEndsWhenTheChildExitsEvenIfABackgroundProcessKeepsItsOutputOpen) {
    const auto start = std::chrono::steady_clock::now();
    // The background sleep inherits both output pipes, so end of file would not come for 5
    // seconds. The 4-second bound shows the run ends when the shell itself exits.
    const XATaskResults results = XATask::xa_execute(kShell, {"-c", "/bin/sleep 5 & echo started; echo done >&2"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_EQ(results.standardOutput, "started\n");
    EXPECT_EQ(results.standardError, "done\n");
    EXPECT_EQ(results.exitStatus, 0);
}

TEST_F(XATaskTest, OutputThatIsNotUTF8GetsReplacementCharacters) {
    const XATaskResults results =
        XATask::xa_execute(kShell, {"-c", "printf 'a\\377b\\303'; printf 'ok \\342\\202x' >&2"});
    EXPECT_EQ(results.standardOutput, "a" + kReplacement + "b" + kReplacement);
    EXPECT_EQ(results.standardError, "ok " + kReplacement + "x");
}

TEST_F(XATaskTest, LaunchFailuresAreErrorsThatCallersSee) {
    TemporaryDirectory directory;
    // Readable and writable but not executable, so launching it must fail with Permission denied.
    const std::string notExecutable =
        directory.writeFile("tool", "#!/bin/sh\necho ran\n", fs::perms::owner_read | fs::perms::owner_write).string();
    // Builds a setup function that adds one variable with the given name and the value "1".
    const auto withVariable = [](const std::string &name) {
        return [name](XATaskSetup &setup) { setup.xa_addEnvironmentVariablesFromDictionary({{name, "1"}}); };
    };
    struct Case {
        std::string launchPath;
        std::vector<std::string> arguments;
        std::optional<std::string> workingDirectory;
        XATaskSetupFunction setup;
        std::string reason;
    } cases[] = {
        {"/nonexistent/tool", {}, std::nullopt, nullptr, "cannot launch /nonexistent/tool: No such file or directory"},
        {"tessary-no-such-tool",
         {},
         std::nullopt,
         nullptr,
         "cannot launch tessary-no-such-tool: No such file or directory"},
        {notExecutable, {}, std::nullopt, nullptr, "cannot launch " + notExecutable + ": Permission denied"},
        {directory.path().string(),
         {},
         std::nullopt,
         nullptr,
         "cannot launch " + directory.path().string() + ": Permission denied"},
        {kShell,
         {},
         "/nonexistent/folder",
         nullptr,
         "cannot launch /bin/sh: working directory /nonexistent/folder: No such file or directory"},
        {kShell,
         {},
         notExecutable,
         nullptr,
         "cannot launch /bin/sh: working directory " + notExecutable + ": Not a directory"},
        {kShell,
         {"-c", std::string("echo a\0b", 8)},
         std::nullopt,
         nullptr,
         "cannot launch /bin/sh: an argument contains a NUL character"},
        {kShell, {}, std::nullopt, withVariable("A=B"), "cannot launch /bin/sh: invalid environment variable 'A=B'"},
        {kShell, {}, std::nullopt, withVariable(""), "cannot launch /bin/sh: invalid environment variable ''"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.launchPath + " -> " + c.reason);
        // Sentinel values show that xa_stdoutOf leaves its out-parameters untouched when the
        // launch fails.
        std::string standardError = "untouched";
        int exitStatus = 42;
        XAError error;
        const auto output = XATask::xa_stdoutOf(c.launchPath, c.arguments, c.workingDirectory, std::nullopt,
                                                &standardError, c.setup, &exitStatus, &error);
        EXPECT_FALSE(output);
        EXPECT_EQ(error.message, c.reason);
        EXPECT_EQ(error.domain, XAError::kDomain);
        EXPECT_EQ(standardError, "untouched");
        EXPECT_EQ(exitStatus, 42);

        // The same failure through xa_execute reports exit status 127, no streams, and the error
        // message.
        const XATaskResults results =
            XATask::xa_execute(c.launchPath, c.arguments, c.workingDirectory, std::nullopt, c.setup);
        EXPECT_EQ(results.exitStatus, 127);
        EXPECT_FALSE(results.standardOutput);
        EXPECT_FALSE(results.standardError);
        ASSERT_TRUE(results.error);
        EXPECT_EQ(results.error->message, c.reason);

        // Each case is logged once by each of the two calls, at level 5, hence two identical
        // lines.
        const std::string logLine = "5 Exception while executing '" + c.launchPath + "': " + c.reason;
        EXPECT_EQ(logLines(), std::vector<std::string>(2, logLine));
        clearLogLines();
    }
    // No failed launch may leave an entry behind in the registry.
    EXPECT_EQ(XAProcessRegistry::count(), 0u);
}

// A child that runs too long, whatever it does with its outputs and with SIGTERM, or that writes too much, is stopped,
// and the run fails with a message that says why.
TEST_F(XATaskTest, ChildrenPastTheirTimeOrOutputLimitAreStopped) {
    struct Case {
        std::string script;
        std::chrono::milliseconds timeLimit;
        std::size_t outputLimit;
        std::string reason;
    } cases[] = {
        {"echo started; exec /bin/sleep 30", 300ms, XATaskLimits().outputLimit,
         "did not finish within 300 milliseconds"},
        {"trap '' TERM; echo started; while :; do /bin/sleep 1; done", 300ms, XATaskLimits().outputLimit,
         "did not finish within 300 milliseconds"},
        {"exec >&- 2>&-; exec /bin/sleep 30", 1s, XATaskLimits().outputLimit, "did not finish within 1 seconds"},
        {"cat /dev/zero", 20s, 1 << 20, "wrote more than 1048576 bytes"},
        {"cat /dev/zero >&2", 20s, 1 << 20, "wrote more than 1048576 bytes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        const auto start = std::chrono::steady_clock::now();
        const XATaskResults results = XATaskExecuteWithinLimits(kShell, {"-c", c.script}, std::nullopt, std::nullopt,
                                                                nullptr, XATaskLimits{c.timeLimit, c.outputLimit});
        // The bound is the time limit capped at 2s, plus 5s: 300ms allows 5.3s, and 20s allows 7s,
        // so the output cases must stop on size rather than on time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::min<std::chrono::milliseconds>(c.timeLimit, 2s) + 5s);
        EXPECT_TRUE(XATaskWasStopped(results));
        // Every case ends as 128 + SIGKILL, including the one that ignores SIGTERM.
        EXPECT_EQ(results.exitStatus, 128 + SIGKILL);
        ASSERT_TRUE(results.error);
        // For example "/bin/sh did not finish within 300 milliseconds and was stopped".
        EXPECT_EQ(results.error->message, kShell + " " + c.reason + " and was stopped");
    }
    EXPECT_EQ(XAProcessRegistry::count(), 0u);
    const XATaskResults quick =
        XATaskExecuteWithinLimits(kShell, {"-c", "echo done"}, std::nullopt, std::nullopt, nullptr, XATaskLimits{5s});
    EXPECT_FALSE(XATaskWasStopped(quick));
    EXPECT_EQ(quick.standardOutput, "done\n");
}

TEST_F(XATaskTest, SetUpFunctionChoosesTheEnvironment) {
    // Set in this process so the last check can show that a run without a setup function inherits
    // it.
    ASSERT_EQ(::setenv("TESSARY_TASK_TEST_VARIABLE", "inherited value", 1), 0);
    struct Case {
        std::string name;
        XATaskSetupFunction setup;
        std::string expected;
    } cases[] = {
        {"a fresh task gets only the given variables",
         [](XATaskSetup &setup) {
             setup.xa_addEnvironmentVariablesFromDictionary({{"A", "1"}});
         },
         "A=1\n"},
        {"given values win over those already set",
         [](XATaskSetup &setup) {
             // The map is set first and the dictionary is merged over it, so A becomes 1 while B
             // is kept.
             setup.environment = std::map<std::string, std::string>{{"A", "0"}, {"B", "2"}};
             setup.xa_addEnvironmentVariablesFromDictionary({{"A", "1"}, {"C", "x y=z \u00e9"}});
         },
         "A=1\nB=2\nC=x y=z \u00e9\n"},
        {"an empty environment stays empty",
         [](XATaskSetup &setup) { setup.environment = std::map<std::string, std::string>(); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XATask::xa_execute("/usr/bin/env", {}, std::nullopt, std::nullopt, c.setup).standardOutput,
                  c.expected);
    }
    // Without a setup function the child gets this process's environment. The leading newline in
    // the search requires the variable to start a line.
    const auto inherited = XATask::xa_execute("/usr/bin/env", {}).standardOutput.value_or("");
    EXPECT_NE(inherited.find("\nTESSARY_TASK_TEST_VARIABLE=inherited value\n"), std::string::npos) << inherited;
    ::unsetenv("TESSARY_TASK_TEST_VARIABLE");
}

TEST_F(XATaskTest, RunsInTheGivenWorkingDirectory) {
    TemporaryDirectory directory;
    // -P prints the physical path, so the expectation uses fs::canonical to resolve any symlink in
    // the temporary directory's path.
    const auto results = XATask::xa_execute("/bin/pwd", {"-P"}, directory.path().string(), std::nullopt, nullptr);
    EXPECT_EQ(results.standardOutput, fs::canonical(directory.path()).string() + "\n");
}

TEST_F(XATaskTest, LaunchPathIsResolvedAgainstTheProcessDirectoryOrPath) {
    TemporaryDirectory directory;
    fs::create_directories(directory.path() / "process" / "bin");
    fs::create_directories(directory.path() / "child" / "bin");
    directory.writeFile("process/bin/tool", "#!/bin/sh\necho process\n", fs::perms::owner_all);
    directory.writeFile("child/bin/tool", "#!/bin/sh\necho child\n", fs::perms::owner_all);
    // The process directory is changed for this one launch and restored before any expectation.
    const fs::path previous = fs::current_path();
    fs::current_path(directory.path() / "process");

    // The relative launch path must resolve against this process's directory (process/), not
    // against the child's working directory (child/), so "process" is printed.
    const auto relative =
        XATask::xa_execute("bin/tool", {}, (directory.path() / "child").string(), std::nullopt, nullptr);

    fs::current_path(previous);
    EXPECT_EQ(relative.standardOutput, "process\n");
    // A bare name with no slash is looked up on PATH.
    EXPECT_EQ(XATask::xa_execute("sh", {"-c", "echo found on PATH"}).standardOutput, "found on PATH\n");
}

TEST_F(XATaskTest, ChildGetsOnlyTheStandardStreams) {
    // Without close-on-exec the descriptor would survive exec unless the launcher closes it.
    const int leaked = ::open("/dev/null", O_RDONLY); // deliberately without close-on-exec
    // 0 to 2 are the standard streams, so a new descriptor is at least 3.
    ASSERT_GE(leaked, 3);
    // $$ expands to the child shell's own pid, so the path checks the child's descriptor table,
    // not this process's.
    const std::string descriptor = "/proc/$$/fd/" + std::to_string(leaked);
    const std::string output = shellOutput("[ -e " + descriptor + " ] && echo open || echo closed");
    ::close(leaked);
    EXPECT_EQ(output, "closed\n");
}

TEST_F(XATaskTest, ConcurrentRunsKeepTheirOwnStreams) {
    std::vector<std::future<bool>> workers;
    for (int worker = 0; worker < 16; ++worker) {
        workers.push_back(std::async(std::launch::async, [worker] {
            bool allMatched = true;
            for (int run = 0; run < 10; ++run) {
                const std::string text = "worker " + std::to_string(worker) + " run " + std::to_string(run);
                const auto results =
                    XATask::xa_execute(kShell, {"-c", "cat; echo \"$0\" >&2", text}, std::nullopt, text, nullptr);
                allMatched = allMatched && results.standardOutput == text && results.standardError == text + "\n";
            }
            return allMatched;
        }));
    }
    for (auto &worker : workers) {
        EXPECT_TRUE(worker.get());
    }
    EXPECT_EQ(XAProcessRegistry::count(), 0u);
}

TEST_F(XATaskTest, TerminatesAllRunningChildrenFromAnotherThread) {
    std::vector<std::future<XATaskResults>> sleepers;
    for (int i = 0; i < 3; ++i) {
        sleepers.push_back(runInBackground("/bin/sleep", {"30"}));
    }
    // Waiting until all three are registered keeps termination from racing the launches.
    ASSERT_TRUE(waitForRegisteredChildren(3));
    const auto start = std::chrono::steady_clock::now();

    XATask::xa_terminateAllRunningTasks();

    for (auto &sleeper : sleepers) {
        ASSERT_EQ(sleeper.wait_for(10s), std::future_status::ready);
        const XATaskResults results = sleeper.get();
        // Termination uses SIGTERM and is not reported as an error.
        EXPECT_EQ(results.exitStatus, 128 + SIGTERM);
        EXPECT_FALSE(results.error);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(XAProcessRegistry::count(), 0u);
}

TEST_F(XATaskTest, TerminatesByExactExecutableNameOnly) {
    TemporaryDirectory directory;
    fs::create_directories(directory.path() / "one");
    fs::create_directories(directory.path() / "two");
    // Each link points to /bin/sleep, so only the last path component differs between children.
    const auto link = [&](const std::string &relativePath) {
        const fs::path path = directory.path() / relativePath;
        fs::create_symlink("/bin/sleep", path);
        return path.string();
    };
    std::vector<std::future<XATaskResults>> matching, others;
    matching.push_back(runInBackground(link("one/xcodebuild"), {"30"}));
    matching.push_back(runInBackground(link("two/xcodebuild"), {"30"}));
    others.push_back(runInBackground(link("one/xcodebuild2"), {"30"}));
    // Matching is exact and case-sensitive: xcodebuild2 and Xcodebuild must survive.
    others.push_back(runInBackground(link("one/Xcodebuild"), {"30"}));
    others.push_back(runInBackground("/bin/sleep", {"30"}));
    ASSERT_TRUE(waitForRegisteredChildren(5));

    XATask::xa_terminateAllRunningTasksForExecutable("xcodebuild");

    for (auto &task : matching) {
        ASSERT_EQ(task.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(task.get().exitStatus, 128 + SIGTERM);
    }
    for (auto &task : others) {
        // A 300ms timeout shows these children are still running.
        EXPECT_EQ(task.wait_for(300ms), std::future_status::timeout);
    }
    EXPECT_EQ(XAProcessRegistry::count(), 3u);
    // Ends the three survivors so the test leaves nothing running.
    XATask::xa_terminateAllRunningTasks();
    for (auto &task : others) {
        EXPECT_EQ(task.get().exitStatus, 128 + SIGTERM);
    }
}

TEST_F(XATaskTest, TerminatingWithNothingRunningDoesNothing) {
    ASSERT_EQ(XAProcessRegistry::count(), 0u);
    // A registry that signalled pid 0 or -1 here would terminate this test's own process group.
    XATask::xa_terminateAllRunningTasks();
    XATask::xa_terminateAllRunningTasksForExecutable("xcodebuild");
    // The signal-handler variant must also do nothing with an empty registry.
    XATask::terminateAllRunningTasksFromSignalHandler();
    // Gives any stray signal time to arrive before checking that this process still runs children.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(XATask::xa_execute("/bin/sh", {"-c", "echo alive"}).standardOutput, "alive\n");
}

// Forwards the signal to the registry; this is all the handler does.
void terminateChildrenOnSignal(int) { XATask::terminateAllRunningTasksFromSignalHandler(); }

TEST_F(XATaskTest, SignalHandlerTerminatesAllRunningChildren) {
    // previous holds the old SIGUSR1 disposition so the end of the test can restore it.
    struct sigaction action = {}, previous = {};
    action.sa_handler = terminateChildrenOnSignal;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    std::vector<std::future<XATaskResults>> sleepers;
    for (int i = 0; i < 2; ++i) {
        sleepers.push_back(runInBackground("/bin/sleep", {"30"}));
    }
    ASSERT_TRUE(waitForRegisteredChildren(2));

    ::raise(SIGUSR1);

    for (auto &sleeper : sleepers) {
        ASSERT_EQ(sleeper.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(sleeper.get().exitStatus, 128 + SIGTERM);
    }
    // Restores the old handler so later tests see the default SIGUSR1 behaviour.
    sigaction(SIGUSR1, &previous, nullptr);
}

} // namespace
