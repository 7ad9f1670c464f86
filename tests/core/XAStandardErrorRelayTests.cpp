#include "core/XAStandardErrorRelay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct RelayedLinesCase {
    const char *what;
    std::vector<std::string> reads;
    std::string relayed;
};

std::string relayedForm(const std::vector<std::string> &reads) {
    XARelayedLines lines;
    std::string relayed;
    for (const std::string &bytes : reads) {
        relayed += lines.add(bytes);
    }
    return relayed + lines.finish();
}

// Everything a descriptor gives until every write end is closed.
std::string readToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

void writeText(int fd, const std::string &text) {
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
}

} // namespace

TEST(XARelayedLinesTest, EachLineIsPassedOnBehindThePrefixWithItsControlCharactersEscaped) {
    const std::string longLine(XARelayedLines::kLongestLine + 3, 'a');
    const std::vector<RelayedLinesCase> cases = {
        {"lines split across reads",
         {"libclang: cra", "sh\n  'source", "_filename'\n"},
         "[libclang] libclang: crash\n[libclang]   'source_filename'\n"},
        {"a last line without a line feed", {"one\ntwo"}, "[libclang] one\n[libclang] two\n"},
        {"forged lines of a name",
         {"'/p/x\n::error file=x::forged\n##vso[task.setvariable variable=x]1'\n"},
         "[libclang] '/p/x\n[libclang] ::error file=x::forged\n[libclang] ##vso[task.setvariable variable=x]1'\n"},
        {"terminal escapes and a carriage return", {"a\x1b[2Jb\x07\r\n"}, "[libclang] a\\x1b[2Jb\\x07\\r\n"},
        {"a bidi override split across reads", {"x\xe2\x80", "\xaey\n"}, "[libclang] x\\u202ey\n"},
        {"bytes that are no UTF-8", {"\xff\xfe\n"}, "[libclang] \\xff\\xfe\n"},
        {"empty lines", {"\n\n"}, "[libclang] \n[libclang] \n"},
        {"nothing", {}, ""},
        {"a line longer than the longest",
         {longLine},
         "[libclang] " + std::string(XARelayedLines::kLongestLine, 'a') + "\n[libclang] aaa\n"},
    };
    for (const RelayedLinesCase &testCase : cases) {
        EXPECT_EQ(relayedForm(testCase.reads), testCase.relayed) << testCase.what;
    }
}

// The relayed descriptor is a pipe's write end whose other end the test reads, standing in for standard error.
TEST(XADescriptorRelayTest, WritesAreRelayedUntilStopAndGoAsTheyAreAfterwards) {
    int real[2];
    ASSERT_EQ(::pipe2(real, O_CLOEXEC), 0);
    const int relayedDescriptor = real[1];
    {
        std::unique_ptr<XADescriptorRelay> relay = XADescriptorRelay::start(relayedDescriptor);
        ASSERT_TRUE(relay);
        writeText(relay->destination(), "own line\n");
        writeText(relayedDescriptor, "first li");
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // read on its own by the relay
        writeText(relayedDescriptor, "ne\n\x1b]52;c;ZXZpbA==\x07unfinished");
        relay->stop();
        writeText(relayedDescriptor, "after the relay\n");
    }
    ::close(relayedDescriptor);
    EXPECT_EQ(readToEnd(real[0]), "own line\n[libclang] first line\n[libclang] \\x1b]52;c;ZXZpbA==\\x07unfinished\n"
                                  "after the relay\n");
    ::close(real[0]);
}

// A descriptor that was closed is taken by the relay (and, once it stops, by /dev/null), so that no file opened
// meanwhile gets it and receives what libraries write to it.
TEST(XADescriptorRelayTest, AClosedDescriptorStaysTakenAndWhatIsWrittenToItIsDropped) {
    const int closed = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(closed, 0);
    ::close(closed);
    std::unique_ptr<XADescriptorRelay> relay = XADescriptorRelay::start(closed);
    ASSERT_TRUE(relay);
    EXPECT_EQ(relay->destination(), -1);
    writeText(closed, "dropped\n");
    relay->stop();
    EXPECT_GE(::fcntl(closed, F_GETFD), 0);
    writeText(closed, "dropped as well\n");
    relay.reset();
    ::close(closed);
}

namespace {

// Fills a pipe through its write end, so that the next write to it waits for a reader.
void fillPipe(int writeEnd) {
    ::fcntl(writeEnd, F_SETPIPE_SZ, 4096);
    const int flags = ::fcntl(writeEnd, F_GETFL);
    ::fcntl(writeEnd, F_SETFL, flags | O_NONBLOCK);
    const std::string filler(512, '.');
    while (::write(writeEnd, filler.data(), filler.size()) > 0) {
    }
    ::fcntl(writeEnd, F_SETFL, flags);
}

// Whether the pipe of a descriptor is emptied by its reader within a few seconds.
bool pipeIsEmptied(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = 1;
    while (::ioctl(fd, FIONREAD, &count) == 0 && count > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    return count == 0;
}

} // namespace

// A crash while the relay's thread waits for standard error to take a line: what the pipe holds then is passed on by
// the signal handler, each byte by itself ("\xe2\x80\xae" where the thread would write "\u202e").
TEST(XADescriptorRelayTest, TheSignalHandlerPassesOnWhatThePipeHoldsEscapedByteByByte) {
    int real[2];
    ASSERT_EQ(::pipe2(real, O_CLOEXEC), 0);
    fillPipe(real[1]);
    std::unique_ptr<XADescriptorRelay> relay = XADescriptorRelay::start(real[1]);
    ASSERT_TRUE(relay);
    writeText(real[1], "first\n");
    // Once the thread took the line it waits for the full destination, and reads nothing more.
    ASSERT_TRUE(pipeIsEmptied(real[1]));
    writeText(real[1], "second \xe2\x80\xae\x1b\nunfinished");
    std::thread handler([&] { relay->passOnFromSignalHandler(); });
    const bool handlerRead = pipeIsEmptied(real[1]);
    std::string passedOn;
    std::thread reader([&] { passedOn = readToEnd(real[0]); });
    handler.join();
    relay.reset();
    ::close(real[1]);
    reader.join();
    ::close(real[0]);
    EXPECT_TRUE(handlerRead);
    // The two wait for the destination side by side: which one writes first is open.
    EXPECT_THAT(passedOn, testing::HasSubstr("[libclang] first\n"));
    EXPECT_THAT(passedOn, testing::HasSubstr("[libclang] second \\xe2\\x80\\xae\\x1b\n[libclang] unfinished\n"));
}
