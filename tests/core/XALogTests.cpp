/*
 * Tests the process-wide logger: the level threshold and its link to verbose logging, newline
 * handling, the two targets and the notification handler. It also covers escaping of quoted text,
 * concurrent writers, long lines and the plain writers. DescriptorCapture swaps a file descriptor
 * for a temporary file, so a test can read what reached standard error or standard output. The
 * fixture records notifications behind a mutex. It resets targets, verbosity and handler after
 * each test, because that state outlives a single test.
 */
#include "core/XALog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Sends everything written to a file descriptor into a temporary file for the lifetime of the object.
class DescriptorCapture {
public:
    explicit DescriptorCapture(int fd) : fd_(fd), file_(std::tmpfile()) {
        // Flushes every stdio stream first, so output buffered before the capture does not end up
        // in the file.
        std::fflush(nullptr);
        // The original descriptor is duplicated before it is replaced, so the destructor can put
        // it back.
        saved_ = ::dup(fd_);
        ::dup2(::fileno(file_), fd_);
    }
    ~DescriptorCapture() {
        // Flushing again sends output still buffered, such as XAPrintf's, into the file before the
        // descriptor is restored.
        std::fflush(nullptr);
        ::dup2(saved_, fd_);
        ::close(saved_);
        std::fclose(file_);
    }
    DescriptorCapture(const DescriptorCapture &) = delete;
    DescriptorCapture &operator=(const DescriptorCapture &) = delete;

    std::string text() const {
        std::string text;
        char buffer[65536];
        off_t offset = 0;
        // pread reads at a given offset without moving the file position that the captured writes
        // share; the loop stops when a read returns nothing.
        for (ssize_t count; (count = ::pread(::fileno(file_), buffer, sizeof buffer, offset)) > 0; offset += count) {
            text.append(buffer, static_cast<size_t>(count));
        }
        return text;
    }

private:
    int fd_;
    std::FILE *file_;
    int saved_ = -1;
};

struct Notification {
    int level;
    std::string message;
    bool operator==(const Notification &) const = default;
};

class XALogTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Setting verbose logging resets the threshold, as the first test shows, so this also
        // undoes any XASetMinimumLogLevel call.
        XASetLogTargets(XALogTargetStandardError);
        XASetVerboseLogging(false);
        XASetLogNotificationHandler(nullptr);
    }

    // Records notifications; safe to call from several threads.
    void recordNotifications() {
        // The handler may be called from several logging threads, so each append takes the mutex;
        // notifications() copies the vector under the same lock.
        XASetLogNotificationHandler([this](int level, const std::string &message) {
            std::lock_guard lock(mutex_);
            notifications_.push_back({level, message});
        });
    }

    std::vector<Notification> notifications() {
        std::lock_guard lock(mutex_);
        return notifications_;
    }

private:
    std::mutex mutex_;
    std::vector<Notification> notifications_;
};

TEST_F(XALogTest, WritesOnlyLinesThatReachTheThreshold) {
    // Each case first sets verbosity, which resets the threshold to 2 or 0, then optionally a
    // minimum: with minimum 4, level 3 is dropped and levels 4 and 5 are written.
    struct Case {
        bool verbose;
        int minimum; // -1: leave the threshold of the verbose setting
        int level;
        bool written;
    } cases[] = {
        {false, -1, 2, true}, {false, -1, 1, false}, {true, -1, 1, true}, {true, -1, 0, true},
        {false, 4, 3, false}, {false, 4, 4, true},   {false, 4, 5, true},
    };
    for (const Case &c : cases) {
        XASetVerboseLogging(c.verbose);
        if (c.minimum >= 0) {
            XASetMinimumLogLevel(c.minimum);
        }
        // A fresh capture for each case keeps each case's output apart.
        DescriptorCapture standardError(STDERR_FILENO);
        XALog(c.level, "line %d", c.level);
        std::string expected = c.written ? "line " + std::to_string(c.level) + "\n" : "";
        EXPECT_EQ(standardError.text(), expected) << "verbose " << c.verbose << " minimum " << c.minimum;
    }
    XASetVerboseLogging(true);
    // Verbose means threshold 0 and non-verbose means 2, even after minimum 4 was set above.
    EXPECT_EQ(XAMinimumLogLevel(), 0);
    XASetVerboseLogging(false);
    EXPECT_EQ(XAMinimumLogLevel(), 2);
}

TEST_F(XALogTest, AppendsANewlineUnlessTheFormatEndsWithOne) {
    struct Case {
        const char *format;
        const char *argument;
        const char *expected;
    } cases[] = {
        {"plain", "", "plain\n"},
        {"ends\n", "", "ends\n"},
        {"two\n\n", "", "two\n\n"},
        // The test is on the format: an argument ending in a newline still gets one more.
        {"%s", "arg\n", "arg\n\n"},
        // An empty result is still a line.
        {"%s", "", "\n"},
        {"", "", "\n"},
        // Percent signs in arguments are not read as a format a second time.
        {"%s", "100%d %s", "100%d %s\n"},
    };
    for (const Case &c : cases) {
        DescriptorCapture standardError(STDERR_FILENO);
        XALog(XALogLevelWarning, c.format, c.argument);
        EXPECT_EQ(standardError.text(), c.expected) << "format \"" << c.format << "\"";
    }
}

TEST_F(XALogTest, TextOverloadTakesPercentSignsLiterally) {
    DescriptorCapture standardError(STDERR_FILENO);
    // The string overload writes its text without formatting and still ends it with a newline
    // unless the text already has one.
    XALog(XALogLevelError, std::string("50% %s %d done"));
    XALog(XALogLevelError, std::string("kept\n"));
    // Debug falls below the default threshold, so this line is dropped.
    XALog(XALogLevelDebug, std::string("dropped"));
    EXPECT_EQ(standardError.text(), "50% %s %d done\nkept\n");
}

TEST_F(XALogTest, TargetsChooseStandardErrorAndNotification) {
    recordNotifications();
    struct Case {
        int targets;
        bool toStandardError;
        bool notified;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case &c : cases) {
        XASetLogTargets(c.targets);
        // The count is taken before each write, so each case checks only its own notification.
        size_t before = notifications().size();
        DescriptorCapture standardError(STDERR_FILENO);
        XALog(XALogLevelError, "Error: %s", "broken");
        EXPECT_EQ(standardError.text(), c.toStandardError ? "Error: broken\n" : "") << "targets " << c.targets;
        EXPECT_EQ(notifications().size() - before, c.notified ? 1u : 0u) << "targets " << c.targets;
    }
}

TEST_F(XALogTest, NotificationCarriesLevelAndTrimmedLine) {
    recordNotifications();
    XASetLogTargets(XALogTargetStandardError | XALogTargetNotification);
    DescriptorCapture standardError(STDERR_FILENO);
    // Standard error keeps the leading spaces and the trailing newline, while the notification
    // drops surrounding white space, the no-break space included.
    XALog(XALogLevelWarning, "  \tWarning: %s \n", "odd");
    XALog(XALogLevelFatal, "%s", "\u00a0FATAL: cannot create temporary file!\u2028");
    // An empty message is still written as a line and still notified.
    XALog(XALogLevelError, "%s", "");
    XALog(XALogLevelDebug, "below the threshold");
    // The tab and the line separator are shown escaped (a logged name could hold them), so trimming keeps them.
    EXPECT_EQ(standardError.text(), "  \\tWarning: odd \n\u00a0FATAL: cannot create temporary file!\\u2028\n\n");
    std::vector<Notification> expected = {
        {XALogLevelWarning, "\\tWarning: odd"},
        {XALogLevelFatal, "FATAL: cannot create temporary file!\\u2028"},
        {XALogLevelError, ""},
    };
    EXPECT_EQ(notifications(), expected);
}

// A logged line stays one line however the names it quotes look: their line breaks and terminal escapes are shown
// escaped, and only the line breaks that end the text are kept. XALogLines keeps the lines a caller laid out.
TEST_F(XALogTest, QuotedNamesCannotStartLinesOrCommandTheTerminal) {
    XASetLogTargets(XALogTargetStandardError);
    DescriptorCapture standardError(STDERR_FILENO);
    // The newline, escape and bell characters inside the argument are written as escapes, so the
    // argument cannot begin a new line in the output.
    XALog(XALogLevelWarning, "Could not read the folder %s: %s", "a\n::error::x\x1b]52;c;eA==\x07", "denied");
    // Trailing newlines of the text are kept; the carriage return and the direction mark inside it
    // are escaped, in lowercase hex.
    XALog(XALogLevelWarning, "The file " + std::string("b\r\u202Eh.m") + " is a named pipe\n\n");
    // XALogLines keeps its inner line breaks but still escapes the escape character.
    XALogLines(XALogLevelWarning, "xcodebuild said:\n  first\n  second \x1b[2J");
    EXPECT_EQ(standardError.text(), "Could not read the folder a\\n::error::x\\x1b]52;c;eA==\\x07: denied\n"
                                    "The file b\\r\\u202eh.m is a named pipe\n\n"
                                    "xcodebuild said:\n  first\n  second \\x1b[2J\n");
}

TEST_F(XALogTest, ConcurrentLinesArriveWholeAndInOrderPerThread) {
    constexpr int kThreads = 8;
    constexpr int kLines = 300;
    recordNotifications();
    XASetLogTargets(XALogTargetStandardError | XALogTargetNotification);
    DescriptorCapture standardError(STDERR_FILENO);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each of the 8 threads writes 300 lines; the thread number is captured by value so it
        // stays fixed inside its thread.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                XALog(XALogLevelWarning, "thread %d line %d with some padding to make the write longer", t, i);
            }
        });
    }
    for (auto &thread : threads) {
        thread.join();
    }

    std::istringstream lines(standardError.text());
    std::map<int, int> nextLinePerThread;
    int lineCount = 0;
    for (std::string line; std::getline(lines, line); ++lineCount) {
        int t = -1;
        int i = -1;
        char tail[80] = {};
        // A line mixed with another would fail to parse or would have a wrong tail, so each of the
        // 2400 lines must arrive whole.
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d %79[^\n]", &t, &i, tail), 3) << line;
        ASSERT_STREQ(tail, "with some padding to make the write longer") << line;
    }
    EXPECT_EQ(lineCount, kThreads * kLines);

    for (const Notification &notification : notifications()) {
        int t = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(notification.message.c_str(), "thread %d line %d", &t, &i), 2);
        // Notifications are checked for order: each thread's line numbers must run 0, 1, 2 and on,
        // without gaps.
        EXPECT_EQ(i, nextLinePerThread[t]++) << "thread " << t;
    }
    // All 8 threads must appear among the notifications.
    EXPECT_EQ(nextLinePerThread.size(), static_cast<size_t>(kThreads));
}

TEST_F(XALogTest, LongLinesAreWrittenCompletely) {
    // 300000 bytes is more than the capture reads at once, and the final y shows that the end of
    // the line arrived.
    std::string payload(300000, 'x');
    payload.back() = 'y';
    DescriptorCapture standardError(STDERR_FILENO);
    XALog(XALogLevelError, "%s", payload.c_str());
    EXPECT_EQ(standardError.text(), payload + "\n");
}

TEST_F(XALogTest, WritersAddToRedirectedOutputWithoutNewlines) {
    {
        // A redirected standard output keeps every write; none replaces what came before.
        DescriptorCapture standardOutput(STDOUT_FILENO);
        // XAPrintf and XAWriteToStdout add no newline, and XAWriteToStdout writes its text
        // literally, so %d stays as written.
        XAPrintf("%s=%d", "a", 1);
        XAWriteToStdout(" raw %d ");
        XAPrintf("%.1f", 2.5);
        EXPECT_EQ(standardOutput.text(), "a=1 raw %d 2.5");
    }
    DescriptorCapture standardError(STDERR_FILENO);
    XAPrintfError("%s", "first");
    // An empty formatted result adds nothing.
    XAPrintfError("%s", "");
    XAPrintfError(" second");
    EXPECT_EQ(standardError.text(), "first second");
}

} // namespace
