#pragma once

// How a parse that crashes, or exhausts its stack, is survived.
//
// libclang recovers from a crash in a parse (the parse fails with CXError_Crashed) through signal handlers of its
// own, which it installs at the first index made. By default it parses on a thread it starts with a stack of 8 MiB,
// and its handlers run on the stack that crashed: a parse that ran out of stack (a line "1+1+…+1" of 100,000 terms
// runs out 65,000 calls deep) ended the whole process. So libclang parses on the thread that calls it
// (LIBCLANG_NOTHREADS), which XAParseTranslationUnit starts with a stack as large and an alternate signal stack
// (XARunOnGuardedStack), and its handlers run on the alternate stack. The threads that Clang starts itself, one for
// each implicit module it builds, get theirs from the program's own pthread_create (core/XAThreadSignalStacks.cpp).

// Sets LIBCLANG_NOTHREADS when it is not set. It changes the environment, which no other thread may read meanwhile:
// called at start, before other threads run, and again when a library is loaded (a no-op once set).
void XALibclangParseOnCallingThread();

// Makes libclang install its crash handlers (an index made and disposed of at once) and has each of them run on the
// thread's alternate signal stack. Needs a loaded library; called when it is loaded.
void XALibclangRecoverFromStackExhaustion();
