/*
 * libkern/OSAtomic.h: the old atomic operations and spin locks of the system, deprecated in favour of the C11
 * atomics of <stdatomic.h> and of os_unfair_lock.
 */
#ifndef _OSATOMIC_H_
#define _OSATOMIC_H_
#pragma once

#include <Availability.h>
#include <stdbool.h>
#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>

/* Gives every declaration up to __END_DECLS C linkage, including those pulled in from
   OSAtomicQueue.h. */
__BEGIN_DECLS

#define OSATOMIC_DEPRECATED(replacement)                                                                            \
    __API_DEPRECATED_WITH_REPLACEMENT(#replacement, macos(10.4, 10.12), ios(2.0, 10.0), tvos(2.0, 10.0),            \
                                      watchos(1.0, 3.0))

typedef int32_t OSSpinLock;
/* A lock has to hold this value before its first use; a static OSSpinLock can be initialised with
   it directly. */
#define OS_SPINLOCK_INIT 0

/* Try returns a bool at once instead of waiting; a lock taken by Try or Lock is released with
   OSSpinLockUnlock, each call taking the same volatile OSSpinLock pointer. */
bool OSSpinLockTry(volatile OSSpinLock *lock) OSATOMIC_DEPRECATED(os_unfair_lock_trylock);
void OSSpinLockLock(volatile OSSpinLock *lock) OSATOMIC_DEPRECATED(os_unfair_lock_lock);
void OSSpinLockUnlock(volatile OSSpinLock *lock) OSATOMIC_DEPRECATED(os_unfair_lock_unlock);

/* Bitwise operations take a mask and the target word and return a signed int32_t; the plain form
   names the C11 _explicit call, which takes a memory order argument, as its replacement, and the
   Barrier form names the C11 call with the default sequentially consistent order. */
int32_t OSAtomicOr32(uint32_t mask, volatile uint32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_or_explicit);
int32_t OSAtomicOr32Barrier(uint32_t mask, volatile uint32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_or);
int32_t OSAtomicAnd32(uint32_t mask, volatile uint32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_and_explicit);
int32_t OSAtomicAnd32Barrier(uint32_t mask, volatile uint32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_and);
int32_t OSAtomicXor32(uint32_t mask, volatile uint32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_xor_explicit);
int32_t OSAtomicXor32Barrier(uint32_t mask, volatile uint32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_xor);
/* Add takes a signed amount; Increment and Decrement have no amount argument and are listed
   against fetch_add and fetch_sub. */
int32_t OSAtomicAdd32(int32_t amount, volatile int32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add_explicit);
int32_t OSAtomicAdd32Barrier(int32_t amount, volatile int32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add);
int32_t OSAtomicIncrement32(volatile int32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add_explicit);
int32_t OSAtomicIncrement32Barrier(volatile int32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add);
int32_t OSAtomicDecrement32(volatile int32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_sub_explicit);
int32_t OSAtomicDecrement32Barrier(volatile int32_t *value) OSATOMIC_DEPRECATED(atomic_fetch_sub);
/* The same add, increment and decrement family for int64_t, each with a Barrier form. */
int64_t OSAtomicAdd64(int64_t amount, volatile int64_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add_explicit);
int64_t OSAtomicAdd64Barrier(int64_t amount, volatile int64_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add);
int64_t OSAtomicIncrement64(volatile int64_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add_explicit);
int64_t OSAtomicIncrement64Barrier(volatile int64_t *value) OSATOMIC_DEPRECATED(atomic_fetch_add);
int64_t OSAtomicDecrement64(volatile int64_t *value) OSATOMIC_DEPRECATED(atomic_fetch_sub_explicit);
int64_t OSAtomicDecrement64Barrier(volatile int64_t *value) OSATOMIC_DEPRECATED(atomic_fetch_sub);
/* Arguments run expected value, new value, target, the reverse of C11's compare_exchange (object,
   expected, desired); since oldValue is passed by value, only the bool result reports the outcome
   and the value actually found is not handed back. */
bool OSAtomicCompareAndSwap32(int32_t oldValue, int32_t newValue, volatile int32_t *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong_explicit);
bool OSAtomicCompareAndSwap32Barrier(int32_t oldValue, int32_t newValue, volatile int32_t *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong);
bool OSAtomicCompareAndSwap64(int64_t oldValue, int64_t newValue, volatile int64_t *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong_explicit);
/* Works on a pointer-sized slot: value points to a volatile void pointer. */
bool OSAtomicCompareAndSwapPtr(void *oldValue, void *newValue, void *volatile *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong_explicit);
bool OSAtomicCompareAndSwapPtrBarrier(void *oldValue, void *newValue, void *volatile *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong);
/* Only a fence, with no operand; its C11 replacement is atomic_thread_fence. */
void OSMemoryBarrier(void) OSATOMIC_DEPRECATED(atomic_thread_fence);

/* Int and Long forms match the C type of the target; long is 64 bits on LP64 and 32 bits
   otherwise. */
bool OSAtomicCompareAndSwapInt(int oldValue, int newValue, volatile int *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong_explicit);
bool OSAtomicCompareAndSwapIntBarrier(int oldValue, int newValue, volatile int *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong);
bool OSAtomicCompareAndSwapLong(long oldValue, long newValue, volatile long *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong_explicit);
bool OSAtomicCompareAndSwapLongBarrier(long oldValue, long newValue, volatile long *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong);
/* The 64-bit Barrier compare-and-swap appears here, after the Long forms, rather than beside
   OSAtomicCompareAndSwap64. */
bool OSAtomicCompareAndSwap64Barrier(int64_t oldValue, int64_t newValue, volatile int64_t *value)
    OSATOMIC_DEPRECATED(atomic_compare_exchange_strong);
/* Test-and-set and test-and-clear take a bit number and an untyped address and return a bool;
   their replacements are fetch_or and fetch_and with a mask. */
bool OSAtomicTestAndSet(uint32_t bit, volatile void *address) OSATOMIC_DEPRECATED(atomic_fetch_or);
bool OSAtomicTestAndSetBarrier(uint32_t bit, volatile void *address) OSATOMIC_DEPRECATED(atomic_fetch_or);
bool OSAtomicTestAndClear(uint32_t bit, volatile void *address) OSATOMIC_DEPRECATED(atomic_fetch_and);
bool OSAtomicTestAndClearBarrier(uint32_t bit, volatile void *address) OSATOMIC_DEPRECATED(atomic_fetch_and);

/* The lock-free LIFO queue: elements are linked through a pointer field at a given offset inside them. These calls
 * are not deprecated; they live in libkern/OSAtomicQueue.h, which this header includes. */
#include <libkern/OSAtomicQueue.h>

/* Closes the C linkage block opened after the includes. */
__END_DECLS

#endif /* _OSATOMIC_H_ */
