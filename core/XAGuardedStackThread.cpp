#include "core/XAGuardedStackThread.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <pthread.h>
#include <vector>

namespace {

// The part of the stack above its guard page that is filled and read back. A call chain that reached the guard page
// wrote into it; so did one that came within this distance of it, which is as good as exhausted.
constexpr std::size_t kWatchedBytes = 64u << 10;
constexpr std::uint64_t kPattern = 0x5ac4ed5ac4ed5ac4ull;
// Room for LLVM's and the checker's handlers: what LLVM gives its own alternate stacks.
std::size_t alternateStackBytes() { return static_cast<std::size_t>(MINSIGSTKSZ) + (64u << 10); }

struct GuardedStackRun {
    const std::function<void()> *work = nullptr;
    XAStackUse use = XAStackUse::withinBounds;
};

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

// The thread's alternate signal stack for as long as it lives; the previous one (none, for a new thread) comes back.
class AlternateSignalStack {
public:
    AlternateSignalStack() : memory_(alternateStackBytes()) {
        stack_t alternate = {};
        alternate.ss_sp = memory_.data();
        alternate.ss_size = memory_.size();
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
    std::vector<char> memory_;
    stack_t previous_ = {};
    bool installed_ = false;
};

void *runOnThisStack(void *argument) {
    auto &run = *static_cast<GuardedStackRun *>(argument);
    const AlternateSignalStack alternate;
    const auto [watched, count] = watchedWords();
    std::fill(watched, watched + count, kPattern);
    (*run.work)();
    const bool overwritten = std::any_of(watched, watched + count, [](std::uint64_t word) { return word != kPattern; });
    run.use = overwritten ? XAStackUse::exhausted : XAStackUse::withinBounds;
    return nullptr;
}

} // namespace

XAStackUse XARunOnGuardedStack(const std::function<void()> &work, std::size_t stackBytes) {
    GuardedStackRun run;
    run.work = &work;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, runOnThisStack, &run) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) {
        work();
        return XAStackUse::withinBounds;
    }
    pthread_join(thread, nullptr);
    return run.use;
}
