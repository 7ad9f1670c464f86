#include "core/XANamedPipeOpenWatch.h"

#include "core/XAPathsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::Contains;

namespace {

// Opens the pipe for reading and reads it to its end on a thread of its own; the number of bytes read.
std::future<long> readInBackground(const std::string &pipe) {
    return std::async(std::launch::async, [pipe] {
        const int fd = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return -1L;
        }
        long total = 0;
        char buffer[256];
        for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
            total += count;
        }
        ::close(fd);
        return total;
    });
}

// Releases the reader by hand when the watch did not, so that a failing test still ends.
bool endedWithin(std::future<long> &reader, const std::string &pipe, std::chrono::seconds limit) {
    if (reader.wait_for(limit) == std::future_status::ready) {
        return true;
    }
    while (reader.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
            ::close(writer);
        }
    }
    return false;
}

} // namespace

// A thread of the process that waits to open a named pipe (as a library handed a project's file would) is released
// within a few seconds: its open returns, it reads an empty file, and the pipe is named. A pipe whose name is not
// UTF-8 is found alike.
TEST(XANamedPipeOpenWatch, AThreadWaitingToOpenANamedPipeIsReleasedAndThePipeNamed) {
    XAScratchFolder folder;
    XAStartNamedPipeOpenWatch();
    XAStartNamedPipeOpenWatch(); // once is enough; a second start does nothing
    for (const std::string name : {"pipe.h", "pipe\xFF.h"}) {
        const std::string pipe = folder / name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        const auto started = std::chrono::steady_clock::now();
        std::future<long> reader = readInBackground(pipe);
        ASSERT_TRUE(endedWithin(reader, pipe, std::chrono::seconds(10))) << "still waiting on " << pipe;
        EXPECT_EQ(reader.get(), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_THAT(XANamedPipesReleasedByWatch(), Contains(pipe));
    }
}
