/* objc/objc-auto.h: the interface of the retired garbage collector, kept for code that still imports it: collection is
   never enabled, and each function is deprecated. */
#ifndef _OBJC_AUTO_H_
#define _OBJC_AUTO_H_
#pragma once

#include <objc/objc.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>

/* Options of objc_collect(). */
enum {
    /* The low two bits hold one of four values rather than independent flags. Because EXHAUSTIVE
       equals GENERATIONAL | FULL (3), test it with (options & 3) == value, not with &. */
    OBJC_RATIO_COLLECTION = (0 << 0),
    OBJC_GENERATIONAL_COLLECTION = (1 << 0),
    OBJC_FULL_COLLECTION = (2 << 0),
    OBJC_EXHAUSTIVE_COLLECTION = (3 << 0),
    /* These are separate bits above the mode; for example, OBJC_FULL_COLLECTION |
       OBJC_WAIT_UNTIL_DONE = 2 | 16 = 18. */
    OBJC_COLLECT_IF_NEEDED = (1 << 3),
    OBJC_WAIT_UNTIL_DONE = (1 << 4),
};

/* Options of objc_clear_stack(). */
enum { OBJC_CLEAR_RESIDENT_STACK = (1 << 0) };

/* Each deprecation message appears as a compiler warning at every call site. */
OBJC_EXPORT void objc_collect(unsigned long options) OBJC_DEPRECATED("it does nothing");
/* Code that branches on this call can only take its not-collecting path. */
OBJC_EXPORT BOOL objc_collectingEnabled(void) OBJC_DEPRECATED("it always returns NO");
OBJC_EXPORT void objc_setCollectionThreshold(size_t threshold) OBJC_DEPRECATED("it does nothing");
OBJC_EXPORT void objc_setCollectionRatio(size_t ratio) OBJC_DEPRECATED("it does nothing");
OBJC_EXPORT void objc_startCollectorThread(void) OBJC_DEPRECATED("it does nothing");
OBJC_EXPORT void objc_clear_stack(unsigned long options) OBJC_DEPRECATED("it does nothing");
/* Per its message, every pointer passed in yields NO. */
OBJC_EXPORT BOOL objc_is_finalized(void *_Nullable ptr) OBJC_DEPRECATED("it always returns NO");

/* Atomic stores of object pointers, with and without a barrier. */
OBJC_EXPORT BOOL objc_atomicCompareAndSwapPtr(id _Nullable predicate, id _Nullable replacement,
                                              volatile id _Nullable *_Nonnull objectLocation)
    OBJC_DEPRECATED("use OSAtomicCompareAndSwapPtr instead") OBJC_ARC_UNAVAILABLE;
/* The Barrier variant carries the memory barrier its replacement function names; use it where
   other memory accesses must not be reordered around the swap. */
OBJC_EXPORT BOOL objc_atomicCompareAndSwapPtrBarrier(id _Nullable predicate, id _Nullable replacement,
                                                     volatile id _Nullable *_Nonnull objectLocation)
    OBJC_DEPRECATED("use OSAtomicCompareAndSwapPtrBarrier instead") OBJC_ARC_UNAVAILABLE;
/* OBJC_ARC_UNAVAILABLE turns each call into an error under automatic reference counting, not just
   a warning. */
OBJC_EXPORT BOOL objc_atomicCompareAndSwapGlobal(id _Nullable predicate, id _Nullable replacement,
                                                 volatile id _Nullable *_Nonnull objectLocation)
    OBJC_DEPRECATED("use OSAtomicCompareAndSwapPtr instead") OBJC_ARC_UNAVAILABLE;
/* This is the barrier form of the global store above. */
OBJC_EXPORT BOOL objc_atomicCompareAndSwapGlobalBarrier(id _Nullable predicate, id _Nullable replacement,
                                                        volatile id _Nullable *_Nonnull objectLocation)
    OBJC_DEPRECATED("use OSAtomicCompareAndSwapPtrBarrier instead") OBJC_ARC_UNAVAILABLE;
/* Like the other swaps, it replaces *objectLocation only when it still equals predicate, as the
   OSAtomic compare-and-swap functions it points to do. */
OBJC_EXPORT BOOL objc_atomicCompareAndSwapInstanceVariable(id _Nullable predicate, id _Nullable replacement,
                                                           volatile id _Nullable *_Nonnull objectLocation)
    OBJC_DEPRECATED("use OSAtomicCompareAndSwapPtr instead") OBJC_ARC_UNAVAILABLE;
/* This is the barrier form of the instance-variable store above. */
OBJC_EXPORT BOOL objc_atomicCompareAndSwapInstanceVariableBarrier(id _Nullable predicate, id _Nullable replacement,
                                                                  volatile id _Nullable *_Nonnull objectLocation)
    OBJC_DEPRECATED("use OSAtomicCompareAndSwapPtrBarrier instead") OBJC_ARC_UNAVAILABLE;

/* It takes memmove's arguments in the same order, so a call converts directly; the returned
   pointer is declared non-null. */
OBJC_EXPORT void *_Nonnull objc_memmove_collectable(void *_Nonnull dst, const void *_Nonnull src, size_t size)
    OBJC_DEPRECATED("use memmove instead");

#endif /* _OBJC_AUTO_H_ */
