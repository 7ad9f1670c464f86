/*
 * sys/_pthread_types.h: the types of POSIX threads, sized as on Darwin. <sys/types.h> declares them, as Darwin's
 * does, so code that only includes a framework still knows pthread_mutex_t.
 */
#ifndef _SYS__PTHREAD_TYPES_H_
#define _SYS__PTHREAD_TYPES_H_
#pragma once

#if defined(__LP64__)
/* Each opaque type is a long followed by this many bytes. On LP64 a mutex is therefore 8 + 56 = 64
   bytes, and a thread is 8 + 8 + 8176 = 8192. */
#define __PTHREAD_SIZE__ 8176
#define __PTHREAD_ATTR_SIZE__ 56
#define __PTHREAD_MUTEX_SIZE__ 56
#define __PTHREAD_MUTEXATTR_SIZE__ 8
#define __PTHREAD_COND_SIZE__ 40
#define __PTHREAD_CONDATTR_SIZE__ 8
#define __PTHREAD_ONCE_SIZE__ 8
#define __PTHREAD_RWLOCK_SIZE__ 192
#define __PTHREAD_RWLOCKATTR_SIZE__ 16
#else
/* On 32-bit targets the same sums give a 4 + 40 = 44-byte mutex and a 4 + 4 + 4088 = 4096-byte
   thread. */
#define __PTHREAD_SIZE__ 4088
#define __PTHREAD_ATTR_SIZE__ 36
#define __PTHREAD_MUTEX_SIZE__ 40
#define __PTHREAD_MUTEXATTR_SIZE__ 8
#define __PTHREAD_COND_SIZE__ 24
#define __PTHREAD_CONDATTR_SIZE__ 4
#define __PTHREAD_ONCE_SIZE__ 4
#define __PTHREAD_RWLOCK_SIZE__ 124
#define __PTHREAD_RWLOCKATTR_SIZE__ 12
#endif

/* A thread's cleanup handlers, a stack that pthread_cleanup_push() and pthread_cleanup_pop() keep in the thread. */
struct __darwin_pthread_handler_rec {
    /* __routine is the handler and __arg the value it is called with; __next points at the entry
       pushed before this one. */
    void (*__routine)(void *);
    void *__arg;
    struct __darwin_pthread_handler_rec *__next;
};
struct _opaque_pthread_t {
    long __sig;
    /* This points at the top of the thread's cleanup stack, the most recent entry pushed. */
    struct __darwin_pthread_handler_rec *__cleanup_stack;
    char __opaque[__PTHREAD_SIZE__];
};
/* pthread_t is a pointer to the structure, while the other types are the structures themselves.
   Callers allocate those by value, so changing a size changes the layout that every compiled
   caller relies on. */
typedef struct _opaque_pthread_t *pthread_t;
typedef struct _opaque_pthread_attr_t {
    long __sig;
    char __opaque[__PTHREAD_ATTR_SIZE__];
} pthread_attr_t;
typedef struct _opaque_pthread_mutex_t {
    long __sig;
    char __opaque[__PTHREAD_MUTEX_SIZE__];
} pthread_mutex_t;
typedef struct _opaque_pthread_mutexattr_t {
    long __sig;
    char __opaque[__PTHREAD_MUTEXATTR_SIZE__];
} pthread_mutexattr_t;
typedef struct _opaque_pthread_cond_t {
    long __sig;
    char __opaque[__PTHREAD_COND_SIZE__];
} pthread_cond_t;
typedef struct _opaque_pthread_condattr_t {
    long __sig;
    char __opaque[__PTHREAD_CONDATTR_SIZE__];
} pthread_condattr_t;
typedef struct _opaque_pthread_once_t {
    long __sig;
    char __opaque[__PTHREAD_ONCE_SIZE__];
} pthread_once_t;
typedef struct _opaque_pthread_rwlock_t {
    long __sig;
    char __opaque[__PTHREAD_RWLOCK_SIZE__];
} pthread_rwlock_t;
typedef struct _opaque_pthread_rwlockattr_t {
    long __sig;
    char __opaque[__PTHREAD_RWLOCKATTR_SIZE__];
} pthread_rwlockattr_t;
/* pthread_key_t is a plain integer, not an opaque structure. */
typedef unsigned long pthread_key_t;

#endif /* _SYS__PTHREAD_TYPES_H_ */
