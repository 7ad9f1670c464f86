/*
 * Sets the variable that has libclang parse on the calling thread, and after a load moves
 * libclang's SIGSEGV and SIGBUS handlers onto the alternate signal stack.
 */
#include "codemodel/XALibclangCrashRecovery.h"

#include "codemodel/XALibclang.h"

#include <csignal>
#include <cstdlib>

namespace {

// The signals libclang's crash recovery handles that a stack overflow raises (a fault on the guard page).
constexpr int kStackOverflowSignals[] = {SIGSEGV, SIGBUS};

} // namespace

void XALibclangParseOnCallingThread() {
    // setenv with 0 as its last argument never overwrites a value already set.
    if (std::getenv("LIBCLANG_NOTHREADS") == nullptr) {
        ::setenv("LIBCLANG_NOTHREADS", "1", 0);
    }
}

void XALibclangRecoverFromStackExhaustion() {
    const XALibclangFunctions &clang = XALibclang::fn();
    // The throwaway index only makes libclang install its handlers so that they can be read back.
    clang.clang_disposeIndex(clang.clang_createIndex(0, 0));
    for (const int signalNumber : kStackOverflowSignals) {
        struct sigaction action = {};
        // Signals with no handler, ignored ones and those already on the alternate stack are left
        // as they are; otherwise only the flag is added and the handler kept.
        if (::sigaction(signalNumber, nullptr, &action) != 0 || action.sa_handler == SIG_DFL ||
            action.sa_handler == SIG_IGN || (action.sa_flags & SA_ONSTACK) != 0) {
            continue;
        }
        action.sa_flags |= SA_ONSTACK;
        ::sigaction(signalNumber, &action, nullptr);
    }
}
