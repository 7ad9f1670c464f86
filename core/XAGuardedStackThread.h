#pragma once

// Work that may recurse deeply (a parse of a file whose expressions nest tens of thousands deep) runs on a thread of
// its own with an alternate signal stack. The alternate stack lets a handler installed with SA_ONSTACK (libclang's
// crash recovery, once XALibclangRecoverFromStackExhaustion has set the flag) still run when the work exhausts its
// stack, where without one the kernel ends the process. Whether the stack ran out is told afterwards from the lowest
// part of the stack, which is filled with a pattern before the work starts and which only a call chain that came
// within that distance of the stack's end overwrites.
//
// The work may start threads of its own: Clang builds each implicit module on a new thread of 8 MiB. In a program
// that starts every thread through XARunThreadGuarded (core/XAThreadSignalStacks.cpp) such a thread is guarded the
// same way, and one that runs out of stack counts as the work's.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

// The stack of a parse: the 8 MiB libclang gives the threads it parses on, enough for an expression of about 65,000
// terms. A larger one would parse deeper code only for the rules to take quadratic time over it (libclang finds where
// a chain "1+1+…+1" starts by going down the chain from each of its terms: 400,000 terms take minutes), and would
// add to the address space that a memory limit counts, once per parsing job.
inline constexpr std::size_t kXAParseStackBytes = 8u << 20;

// How work run on a stack of its own used it.
enum class XAStackUse { withinBounds, exhausted };

// Runs `work` on a new thread with `stackBytes` of stack and waits for it; the work must not throw. It counts as
// exhausted when the work, or a guarded thread it started directly or through others, came near its stack's end.
// When the thread cannot be made the work runs on the calling thread, as it would have before.
XAStackUse XARunOnGuardedStack(const std::function<void()> &work, std::size_t stackBytes = kXAParseStackBytes);

// Set when a guarded thread came near its stack's end; shared by the threads of one XARunOnGuardedStack.
using XAStackExhaustionFlag = std::shared_ptr<std::atomic<bool>>;

// The flag of the XARunOnGuardedStack that the calling thread runs under; null outside of one. A thread being started
// takes its starter's.
XAStackExhaustionFlag XACurrentStackExhaustionFlag();

// Runs `start(argument)` as the whole life of the calling thread, which has just begun: with an alternate signal
// stack, and with the lowest part of its stack watched. When the thread came near its stack's end, `flag` is set.
void *XARunThreadGuarded(void *(*start)(void *), void *argument, XAStackExhaustionFlag flag);
