#pragma once

// Work that may recurse deeply (a parse of a file whose expressions nest tens of thousands deep) runs on a thread of
// its own with an alternate signal stack. The alternate stack lets a handler installed with SA_ONSTACK (libclang's
// crash recovery, once XALibclangRecoverFromStackExhaustion has set the flag) still run when the work exhausts its
// stack, where without one the kernel ends the process. Whether the stack ran out is told afterwards from the lowest
// part of the stack, which is filled with a pattern before the work starts and which only a call chain that came
// within that distance of the stack's end overwrites.

#include <cstddef>
#include <functional>

// The stack of a parse: the 8 MiB libclang gives the threads it parses on, enough for an expression of about 65,000
// terms. A larger one would parse deeper code only for the rules to take quadratic time over it (libclang finds where
// a chain "1+1+…+1" starts by going down the chain from each of its terms: 400,000 terms take minutes), and would
// add to the address space that a memory limit counts, once per parsing job.
inline constexpr std::size_t kXAParseStackBytes = 8u << 20;

// How work run on a stack of its own used it.
enum class XAStackUse { withinBounds, exhausted };

// Runs `work` on a new thread with `stackBytes` of stack and waits for it; the work must not throw. When the thread
// cannot be made the work runs on the calling thread, as it would have before.
XAStackUse XARunOnGuardedStack(const std::function<void()> &work, std::size_t stackBytes = kXAParseStackBytes);
