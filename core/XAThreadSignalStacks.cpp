// Every thread of the program gets an alternate signal stack and a watch on its stack (XARunThreadGuarded), including
// the threads that libraries start: LLVM 19 builds each implicit Clang module on a thread of its own
// (CrashRecoveryContext::RunSafelyOnThread), and when code in a module's header nests too deeply for that thread's
// stack, the fault on its guard page can only reach libclang's crash recovery on an alternate stack; without one the
// kernel ends the whole process.
//
// The program defines pthread_create and exports it (the tessary_thread_signal_stacks library gives the link option),
// so that the dynamic linker binds every library's call to it, the dlopen'ed libclang's and libLLVM's included; it
// starts the thread with the next definition in the lookup order (the C library's, or a sanitizer's that stands
// before it). Linked only into the programs that parse with libclang, and into the core's tests of it.

#include "core/XAGuardedStackThread.h"

#include <cerrno>
#include <dlfcn.h>
#include <new>
#include <pthread.h>
#include <utility>

namespace {

using PthreadCreate = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

PthreadCreate nextPthreadCreate() {
    static const auto next = reinterpret_cast<PthreadCreate>(::dlsym(RTLD_NEXT, "pthread_create"));
    return next;
}

// What the new thread runs, taken over by it.
struct GuardedThreadStart {
    void *(*start)(void *) = nullptr;
    void *argument = nullptr;
    XAStackExhaustionFlag flag;
};

void *runGuarded(void *argument) {
    auto *launch = static_cast<GuardedThreadStart *>(argument);
    const GuardedThreadStart start = std::move(*launch);
    delete launch;
    return XARunThreadGuarded(start.start, start.argument, start.flag);
}

} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *),
                              void *argument) noexcept {
    const PthreadCreate next = nextPthreadCreate();
    if (next == nullptr) {
        return EAGAIN;
    }
    auto *launch = new (std::nothrow) GuardedThreadStart{start, argument, XACurrentStackExhaustionFlag()};
    if (launch == nullptr) {
        return EAGAIN;
    }
    const int result = next(thread, attributes, runGuarded, launch);
    if (result != 0) {
        delete launch;
    }
    return result;
}
