#include "core/XAGuardedStackThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <pthread.h>
#include <thread>

namespace {

// The bytes of stack below `here` on the calling thread.
std::size_t stackLeftBelow(const void *here) {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    void *lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return static_cast<std::size_t>(static_cast<const char *>(here) - static_cast<const char *>(lowest));
}

// Recurses with frames of about a kibibyte until fewer than `reserve` bytes of stack are left or `depth` calls are
// made; returns the calls made.
[[gnu::noinline]] std::size_t recurse(std::size_t depth, std::size_t reserve) {
    volatile char frame[1024];
    frame[0] = 1;
    if (depth <= 1 || stackLeftBelow(const_cast<char *>(frame)) < reserve) {
        return frame[0];
    }
    // Reading the frame after the call keeps it alive across the call, so that the chain is not made a loop.
    return recurse(depth - 1, reserve) + frame[0];
}

} // namespace

TEST(XAGuardedStackThreadTest, WorkRunsOnALargeStackAndTellsWhetherItCameNearItsEnd) {
    struct Case {
        std::size_t stackBytes;
        std::size_t depth;
        std::size_t reserve;
        XAStackUse use;
        const char *what;
    };
    constexpr std::size_t kMiB = 1u << 20;
    const Case cases[] = {
        {kXAParseStackBytes, 100, 0, XAStackUse::withinBounds, "a shallow call chain"},
        {64 * kMiB, 32 * 1024, 0, XAStackUse::withinBounds, "32 MiB of frames on a stack of 64 MiB"},
        {kXAParseStackBytes, SIZE_MAX, 8 * 1024, XAStackUse::exhausted, "a chain within 8 KiB of the stack's end"},
        {64 * kMiB, SIZE_MAX, 8 * 1024, XAStackUse::exhausted, "the same on a stack of 64 MiB"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        std::size_t calls = 0;
        const XAStackUse use = XARunOnGuardedStack([&] { calls = recurse(each.depth, each.reserve); }, each.stackBytes);
        EXPECT_EQ(use, each.use);
        EXPECT_GE(calls, std::min(each.depth, each.stackBytes / kMiB * 512)) << "about a kibibyte a call";
    }
}

TEST(XAGuardedStackThreadTest, TheWorkHasAnAlternateSignalStackOfItsOwn) {
    stack_t outside = {};
    ASSERT_EQ(::sigaltstack(nullptr, &outside), 0);
    stack_t inside = {};
    XARunOnGuardedStack([&] { ::sigaltstack(nullptr, &inside); });
    EXPECT_EQ(inside.ss_flags & SS_DISABLE, 0);
    EXPECT_NE(inside.ss_sp, outside.ss_sp);
    EXPECT_GE(inside.ss_size, static_cast<std::size_t>(MINSIGSTKSZ));
}

// A thread that the work starts through a library (std::thread starts it in libstdc++, as LLVM starts the thread a
// Clang module is built on in libLLVM) gets an alternate signal stack, and its coming near its stack's end counts as
// the work's.
TEST(XAGuardedStackThreadTest, AThreadTheWorkStartsIsGuardedAndItsStackCountsAsTheWorks) {
    struct Case {
        std::size_t depth;
        std::size_t reserve;
        XAStackUse use;
        const char *what;
    };
    const Case cases[] = {
        {100, 0, XAStackUse::withinBounds, "a shallow call chain on the started thread"},
        {SIZE_MAX, 8 * 1024, XAStackUse::exhausted, "a chain within 8 KiB of the started thread's stack's end"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        stack_t alternate = {};
        alternate.ss_flags = SS_DISABLE;
        const XAStackUse use = XARunOnGuardedStack([&] {
            std::thread started([&] {
                ::sigaltstack(nullptr, &alternate);
                recurse(each.depth, each.reserve);
            });
            started.join();
        });
        EXPECT_EQ(alternate.ss_flags & SS_DISABLE, 0) << "the started thread has no alternate signal stack";
        EXPECT_GE(alternate.ss_size, static_cast<std::size_t>(MINSIGSTKSZ));
        EXPECT_EQ(use, each.use);
    }
}
