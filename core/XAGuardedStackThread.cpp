#include "core/XAGuardedStackThread.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <pthread.h>
#include <utility>

namespace {

// The part of the stack above its guard page that is filled and read back. A call chain that reached the guard page
// wrote into it; so did one that came within this distance of it, which is as good as exhausted.
constexpr std::size_t kWatchedBytes = 64u << 10;
constexpr std::uint64_t kPattern = 0x5ac4ed5ac4ed5ac4ull;
// Room for LLVM's and the checker's handlers: what LLVM gives its own alternate stacks.
std::size_t alternateStackBytes() { return static_cast<std::size_t>(MINSIGSTKSZ) + (64u << 10); }

// The flag that the calling thread's running out of stack sets.
thread_local XAStackExhaustionFlag tExhaustionFlag;

// The lowest watched words of the calling thread's stack; empty when its bounds cannot be read.
std::pair<std::uint64_t *, std::size_t> watchedWords() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return {nullptr, 0};
    }
    void *lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known) {
        return {nullptr, 0};
    }
    return {static_cast<std::uint64_t *>(lowest), std::min(size / 2, kWatchedBytes) / sizeof(std::uint64_t)};
}

// The watched words are written and read without AddressSanitizer's checks: the frames that a crash recovery jumped
// out of (from the alternate stack, where the sanitizer cannot tell which stack to clear) stay marked as in use.
[[gnu::no_sanitize_address]] void fillWithPattern(std::uint64_t *words, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        words[index] = kPattern;
    }
}

[[gnu::no_sanitize_address]] bool patternOverwritten(const std::uint64_t *words, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        if (words[index] != kPattern) {
            return true;
        }
    }
    return false;
}

// The lowest part of the calling thread's stack, filled with the pattern when made.
class StackGuard {
public:
    StackGuard() : watched_(watchedWords()) { fillWithPattern(watched_.first, watched_.second); }
    bool overwritten() const { return patternOverwritten(watched_.first, watched_.second); }

private:
    std::pair<std::uint64_t *, std::size_t> watched_;
};

// The thread's alternate signal stack for as long as it lives; the previous one (none, for a new thread) comes back.
class AlternateSignalStack {
public:
    // Left unwritten, so that a thread that takes no signal never touches its pages.
    AlternateSignalStack() : memory_(std::make_unique_for_overwrite<char[]>(alternateStackBytes())) {
        stack_t alternate = {};
        alternate.ss_sp = memory_.get();
        alternate.ss_size = alternateStackBytes();
        installed_ = ::sigaltstack(&alternate, &previous_) == 0;
    }
    ~AlternateSignalStack() {
        if (installed_) {
            stack_t disabled = {};
            disabled.ss_flags = SS_DISABLE;
            ::sigaltstack(previous_.ss_sp ? &previous_ : &disabled, nullptr);
        }
    }
    AlternateSignalStack(const AlternateSignalStack &) = delete;
    AlternateSignalStack &operator=(const AlternateSignalStack &) = delete;

private:
    std::unique_ptr<char[]> memory_;
    stack_t previous_ = {};
    bool installed_ = false;
};

// The thread's exhaustion flag while it lives; the previous one comes back, for a guarded run within a guarded thread.
class ExhaustionFlagScope {
public:
    explicit ExhaustionFlagScope(XAStackExhaustionFlag flag) : previous_(std::exchange(tExhaustionFlag, flag)) {}
    ~ExhaustionFlagScope() { tExhaustionFlag = std::move(previous_); }
    ExhaustionFlagScope(const ExhaustionFlagScope &) = delete;
    ExhaustionFlagScope &operator=(const ExhaustionFlagScope &) = delete;

private:
    XAStackExhaustionFlag previous_;
};

struct GuardedStackStart {
    const std::function<void()> *work = nullptr;
    XAStackExhaustionFlag flag;
};

void *runWork(void *argument) {
    (*static_cast<const std::function<void()> *>(argument))();
    return nullptr;
}

void *startGuarded(void *argument) {
    const auto &start = *static_cast<const GuardedStackStart *>(argument);
    return XARunThreadGuarded(runWork, const_cast<std::function<void()> *>(start.work), start.flag);
}

} // namespace

XAStackExhaustionFlag XACurrentStackExhaustionFlag() { return tExhaustionFlag; }

void *XARunThreadGuarded(void *(*start)(void *), void *argument, XAStackExhaustionFlag flag) {
    const ExhaustionFlagScope scope(flag);
    const AlternateSignalStack alternate;
    const StackGuard guard;
    void *result = start(argument);
    if (flag && guard.overwritten()) {
        flag->store(true);
    }
    return result;
}

XAStackUse XARunOnGuardedStack(const std::function<void()> &work, std::size_t stackBytes) {
    GuardedStackStart start;
    start.work = &work;
    start.flag = std::make_shared<std::atomic<bool>>(false);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, startGuarded, &start) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) {
        work();
        return XAStackUse::withinBounds;
    }
    pthread_join(thread, nullptr);
    return start.flag->load() ? XAStackUse::exhausted : XAStackUse::withinBounds;
}
