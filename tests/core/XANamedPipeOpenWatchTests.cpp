#include "core/XANamedPipeOpenWatch.h"

#include "core/XAPathsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::Contains;

namespace {

using namespace std::chrono_literals;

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
    while (reader.wait_for(50ms) != std::future_status::ready) {
        if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
            ::close(writer);
        }
    }
    return false;
}

// What a reader of a file read before its reads ended: the bytes, and the error of its last read (0 at the end).
struct XAReading {
    long bytes = 0;
    int error = 0;
};

// Reads the open descriptor to its end (or its first failed read) on a thread of its own, started now, and closes it.
std::future<XAReading> readDescriptorInBackground(int fd) {
    return std::async(std::launch::async, [fd] {
        XAReading reading;
        std::vector<char> buffer(1 << 16);
        ssize_t count = 0;
        while ((count = ::read(fd, buffer.data(), buffer.size())) > 0 && reading.bytes < (1L << 40)) {
            reading.bytes += count;
        }
        reading.error = count < 0 ? errno : 0;
        ::close(fd);
        return reading;
    });
}

// The number of threads of this process.
long threadsOfThisProcess() {
    long count = 0;
    for ([[maybe_unused]] const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// Whether the watch has ended within a few looks and the process is back to `threads` threads.
bool watchEndsLeaving(long threads) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (XANamedPipeOpenWatchIsRunning() || threadsOfThisProcess() != threads) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The number of threads once the watch of an earlier test has ended (its thread ends just after it says so).
long idleThreadsOfThisProcess() {
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         XANamedPipeOpenWatchIsRunning() && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(100ms);
    return threadsOfThisProcess();
}

} // namespace

// A thread of the process that waits to open a named pipe (as a library handed a project's file would) while a scope
// is open is released within a few seconds: its open returns, it reads an empty file, and the pipe is named. A pipe
// whose name is not UTF-8 is found alike.
TEST(XANamedPipeOpenWatch, AThreadWaitingToOpenANamedPipeIsReleasedAndThePipeNamed) {
    XAScratchFolder folder;
    const XANamedPipeOpenWatchScope outer;
    const XANamedPipeOpenWatchScope inner; // scopes nest
    for (const std::string name : {"pipe.h", "pipe\xFF.h"}) {
        const std::string pipe = folder / name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        const auto started = std::chrono::steady_clock::now();
        std::future<long> reader = readInBackground(pipe);
        ASSERT_TRUE(endedWithin(reader, pipe, 10s)) << "still waiting on " << pipe;
        EXPECT_EQ(reader.get(), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        EXPECT_THAT(XANamedPipesReleasedByWatch(), Contains(pipe));
    }
}

// An idle process has no watch: the thread starts with the first scope and ends soon after the last one closes,
// leaving the process with the threads it had; a later scope starts it again.
TEST(XANamedPipeOpenWatch, TheWatchRunsOnlyWhileAScopeIsOpen) {
    const long idleThreads = idleThreadsOfThisProcess();
    ASSERT_FALSE(XANamedPipeOpenWatchIsRunning());
    for (int round = 0; round < 2; ++round) {
        {
            const XANamedPipeOpenWatchScope scope;
            EXPECT_TRUE(XANamedPipeOpenWatchIsRunning());
            EXPECT_EQ(threadsOfThisProcess(), idleThreads + 1);
            std::this_thread::sleep_for(1200ms); // a few looks
            EXPECT_TRUE(XANamedPipeOpenWatchIsRunning()) << "ended while a scope is open";
        }
        EXPECT_TRUE(watchEndsLeaving(idleThreads)) << "round " << round;
    }
}

// Many short scopes on several threads at once, opened and closed at random times around the watch's own look (so
// that scopes open just as the thread ends), some of them opening a named pipe: every open of a pipe is released,
// and afterwards no watch is left.
TEST(XANamedPipeOpenWatch, ManyConcurrentShortScopesEachEndAndLeaveNoWatch) {
    XAScratchFolder folder;
    const long idleThreads = idleThreadsOfThisProcess();
    constexpr int kThreads = 8;
    constexpr int kRounds = 12;
    std::atomic<int> stuck = 0;
    std::atomic<int> pipesRead = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < kThreads; ++worker) {
        workers.emplace_back([&, worker] {
            std::mt19937 random(static_cast<unsigned>(worker));
            std::uniform_int_distribution<int> pause(0, 700);
            for (int round = 0; round < kRounds; ++round) {
                {
                    const XANamedPipeOpenWatchScope scope;
                    if ((round + worker) % 4 == 0) {
                        const std::string pipe =
                            folder / ("pipe-" + std::to_string(worker) + "-" + std::to_string(round));
                        if (::mkfifo(pipe.c_str(), 0644) != 0) {
                            ++stuck;
                            continue;
                        }
                        std::future<long> reader = readInBackground(pipe);
                        if (!endedWithin(reader, pipe, 10s)) {
                            ++stuck;
                        }
                        ++pipesRead;
                    } else {
                        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random) / 20));
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            }
        });
    }
    for (std::thread &worker : workers) {
        worker.join();
    }
    EXPECT_EQ(stuck, 0) << "opens of a named pipe that no watch released";
    EXPECT_EQ(pipesRead, kThreads * kRounds / 4);
    EXPECT_TRUE(watchEndsLeaving(idleThreads));
}

// A thread of a scope that reads a device without end, or a named pipe whose writer never writes, is cut off within a
// few seconds: its next read fails, and the file is named. A pipe whose name is not UTF-8 is found alike, and so are
// two readers waiting in one pipe; /dev/null, which ends by itself, is left alone.
TEST(XANamedPipeOpenWatch, AThreadOfAScopeReadingADeviceOrAHeldPipeIsCutOffAndTheFileNamed) {
    XAScratchFolder folder;
    const std::string pipe = folder / "held\xFF.h";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const int writer = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC); // never writes
    ASSERT_GE(writer, 0);
    for (const std::string &path : {std::string("/dev/zero"), std::string("/dev/urandom"), pipe}) {
        SCOPED_TRACE(path);
        const XANamedPipeOpenWatchScope scope;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::future<XAReading> reader = readDescriptorInBackground(fd);
        if (reader.wait_for(10s) != std::future_status::ready) {
            ::close(writer); // lets the pipe's reader end; a device's reader ends at its bound
            ADD_FAILURE() << "still reading " << path;
            reader.wait();
            return;
        }
        const XAReading reading = reader.get();
        EXPECT_EQ(reading.error, EBADF);
        EXPECT_THAT(XANamedPipesReleasedByWatch(), Contains(path));
    }
    {
        // Two readers waiting in the same pipe: each is woken, whichever of them the pipe would wake.
        const XANamedPipeOpenWatchScope scope;
        std::vector<std::future<XAReading>> readers;
        for (int reader = 0; reader < 2; ++reader) {
            readers.push_back(readDescriptorInBackground(::open(pipe.c_str(), O_RDONLY | O_CLOEXEC)));
        }
        for (std::future<XAReading> &reader : readers) {
            if (reader.wait_for(10s) != std::future_status::ready) {
                ::close(writer);
                ADD_FAILURE() << "a second reader of the pipe still waits";
                return;
            }
            EXPECT_EQ(reader.get().error, EBADF);
        }
    }
    ::close(writer);
    const XANamedPipeOpenWatchScope scope;
    std::future<XAReading> nullReader = readDescriptorInBackground(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(nullReader.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(nullReader.get().error, 0);
}

// A thread that has nothing to do with a scope (it started before any was open and opened none) is never cut off,
// whatever it reads: the process's own pipes and devices are not the watch's business.
TEST(XANamedPipeOpenWatch, AThreadOutsideTheScopesIsNotCutOff) {
    XAScratchFolder folder;
    const std::string pipe = folder / "own.pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const int writer = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const int fd = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::future<XAReading> reader = readDescriptorInBackground(fd);
    std::this_thread::sleep_for(1200ms); // the reader's thread starts a clock tick or more before the scope
    {
        const XANamedPipeOpenWatchScope scope;
        EXPECT_EQ(reader.wait_for(2s), std::future_status::timeout) << "a thread outside the scopes was cut off";
    }
    ASSERT_EQ(::write(writer, "abc", 3), 3);
    ::close(writer);
    ASSERT_EQ(reader.wait_for(5s), std::future_status::ready);
    const XAReading reading = reader.get();
    EXPECT_EQ(reading.bytes, 3);
    EXPECT_EQ(reading.error, 0);
}
