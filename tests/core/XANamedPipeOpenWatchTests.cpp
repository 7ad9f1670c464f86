#include "core/XANamedPipeOpenWatch.h"

#include "core/XAPathsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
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
