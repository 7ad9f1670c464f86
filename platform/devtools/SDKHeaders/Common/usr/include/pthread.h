/*
 * pthread.h: POSIX threads: creating and joining threads, mutexes, condition variables, read-write locks,
 * once-only initialisation and thread-specific data. The object types are opaque, sized as on Darwin, and each
 * has its static initialiser.
 */
#ifndef _PTHREAD_H
#define _PTHREAD_H
#pragma once

#include <sys/cdefs.h>
#include <Availability.h>
#include <sys/types.h>
#include <time.h>
#include <sched.h>
#include <sys/qos.h>

__BEGIN_DECLS

typedef unsigned int mach_port_t;

/* Each static initialiser puts its own constant in the first member and zeroes the rest, so an
   object set with it can be used without calling the matching _init function. */
#define PTHREAD_MUTEX_INITIALIZER {0x32AAABA7, {0}}
/* Differs from the plain initialiser only in that constant; the owner may lock such a mutex again
   and must unlock it as many times. */
#define PTHREAD_RECURSIVE_MUTEX_INITIALIZER {0x32AAABA2, {0}}
#define PTHREAD_COND_INITIALIZER {0x3CB0B1BB, {0}}
/* Must be the value of a pthread_once_t before its first pthread_once call; the routine then runs
   once however many threads call. */
#define PTHREAD_ONCE_INIT {0x30B1BCBA, {0}}
#define PTHREAD_RWLOCK_INITIALIZER {0x2DA8B3B4, {0}}

/* A thread created with the default attributes is joinable: it must be joined or detached once so
   that its resources are released. */
#define PTHREAD_CREATE_JOINABLE 1
#define PTHREAD_CREATE_DETACHED 2
#define PTHREAD_MUTEX_NORMAL 0
#define PTHREAD_MUTEX_ERRORCHECK 1
#define PTHREAD_MUTEX_RECURSIVE 2
#define PTHREAD_MUTEX_DEFAULT PTHREAD_MUTEX_NORMAL
#define PTHREAD_PROCESS_SHARED 1
#define PTHREAD_PROCESS_PRIVATE 2
/* State and type are separate bits, ENABLE bit 0 and DEFERRED bit 1; their opposites are those
   bits cleared, which is why DISABLE and ASYNCHRONOUS are both 0. */
#define PTHREAD_CANCEL_ENABLE 0x01
#define PTHREAD_CANCEL_DISABLE 0x00
#define PTHREAD_CANCEL_DEFERRED 0x02
#define PTHREAD_CANCEL_ASYNCHRONOUS 0x00
/* The result pthread_join stores for a thread that was cancelled; 1 can never be a valid object
   address returned by a thread. */
#define PTHREAD_CANCELED ((void *)1)
/* The smallest size pthread_attr_setstacksize accepts, 16 KiB. */
#define PTHREAD_STACK_MIN 16384

/* As with the POSIX functions here, failure is returned as an error number, not as -1 with errno
   set. */
int pthread_create(pthread_t *__restrict thread, const pthread_attr_t *__restrict attributes,
                   void *(*start_routine)(void *), void *__restrict argument);
int pthread_join(pthread_t thread, void **result);
int pthread_detach(pthread_t thread);
pthread_t pthread_self(void);
void *pthread_get_stackaddr_np(pthread_t thread);
size_t pthread_get_stacksize_np(pthread_t thread);
int pthread_equal(pthread_t left, pthread_t right);
void pthread_exit(void *result) __dead2;

/* Cleanup handlers run when the thread exits or is cancelled between a push and its pop, which open and close one
   block: the two must be used in pairs in the same lexical scope. */
#define pthread_cleanup_push(func, val) \
    { \
        struct __darwin_pthread_handler_rec __handler; \
        pthread_t __self = pthread_self(); \
        __handler.__routine = func; \
        __handler.__arg = val; \
        __handler.__next = __self->__cleanup_stack; \
        __self->__cleanup_stack = &__handler;

/* A nonzero execute runs the handler after unlinking it; the closing brace ends the block the push
   opened, so a pop without its push in the same scope does not compile. */
#define pthread_cleanup_pop(execute) \
        __self->__cleanup_stack = __handler.__next; \
        if (execute) (__handler.__routine)(__handler.__arg); \
    }

int pthread_cancel(pthread_t thread);
void pthread_testcancel(void);
int pthread_kill(pthread_t thread, int signal_number);
int pthread_setcancelstate(int state, int *old_state);
int pthread_setcanceltype(int type, int *old_type);
int pthread_getschedparam(pthread_t thread, int *__restrict policy, struct sched_param *__restrict param);
int pthread_setschedparam(pthread_t thread, int policy, const struct sched_param *param);
int pthread_main_np(void);
/* Sets only the calling thread's name, while pthread_getname_np reads that of any thread into a
   buffer of size bytes. */
int pthread_setname_np(const char *name);
int pthread_getname_np(pthread_t thread, char *name, size_t size);
int pthread_threadid_np(pthread_t thread, uint64_t *identifier);
mach_port_t pthread_mach_thread_np(pthread_t thread);
pthread_t pthread_from_mach_thread_np(mach_port_t port);
int pthread_yield_np(void);
int pthread_set_qos_class_self_np(qos_class_t qos_class, int relative_priority);

int pthread_attr_init(pthread_attr_t *attributes);
int pthread_attr_destroy(pthread_attr_t *attributes);
int pthread_attr_setdetachstate(pthread_attr_t *attributes, int state);
int pthread_attr_getdetachstate(const pthread_attr_t *attributes, int *state);
int pthread_attr_setstacksize(pthread_attr_t *attributes, size_t size);
int pthread_attr_getstacksize(const pthread_attr_t *__restrict attributes, size_t *__restrict size);
int pthread_attr_setschedparam(pthread_attr_t *__restrict attributes, const struct sched_param *__restrict param);
int pthread_attr_getschedparam(const pthread_attr_t *__restrict attributes, struct sched_param *__restrict param);

/* NULL attributes give the default type, which PTHREAD_MUTEX_DEFAULT makes the normal one. */
int pthread_mutex_init(pthread_mutex_t *__restrict mutex, const pthread_mutexattr_t *__restrict attributes);
int pthread_mutex_destroy(pthread_mutex_t *mutex);
int pthread_mutex_lock(pthread_mutex_t *mutex);
/* Returns EBUSY instead of waiting when the mutex is held. */
int pthread_mutex_trylock(pthread_mutex_t *mutex);
int pthread_mutex_unlock(pthread_mutex_t *mutex);
int pthread_mutexattr_init(pthread_mutexattr_t *attributes);
int pthread_mutexattr_destroy(pthread_mutexattr_t *attributes);
int pthread_mutexattr_settype(pthread_mutexattr_t *attributes, int type);
int pthread_mutexattr_gettype(const pthread_mutexattr_t *__restrict attributes, int *__restrict type);
int pthread_mutexattr_setpshared(pthread_mutexattr_t *attributes, int shared);

int pthread_cond_init(pthread_cond_t *__restrict condition, const pthread_condattr_t *__restrict attributes);
int pthread_cond_destroy(pthread_cond_t *condition);
/* The caller must hold the mutex; it is released while waiting and held again on return. Wakeups
   can be spurious, so wait in a loop that rechecks the condition. */
int pthread_cond_wait(pthread_cond_t *__restrict condition, pthread_mutex_t *__restrict mutex);
/* deadline is an absolute time, not an interval; when it passes, the call returns ETIMEDOUT with
   the mutex held again. */
int pthread_cond_timedwait(pthread_cond_t *__restrict condition, pthread_mutex_t *__restrict mutex,
                           const struct timespec *__restrict deadline);
int pthread_cond_signal(pthread_cond_t *condition);
int pthread_cond_broadcast(pthread_cond_t *condition);
int pthread_condattr_init(pthread_condattr_t *attributes);
int pthread_condattr_destroy(pthread_condattr_t *attributes);

int pthread_rwlock_init(pthread_rwlock_t *__restrict lock, const pthread_rwlockattr_t *__restrict attributes);
int pthread_rwlock_destroy(pthread_rwlock_t *lock);
int pthread_rwlock_rdlock(pthread_rwlock_t *lock);
int pthread_rwlock_tryrdlock(pthread_rwlock_t *lock);
int pthread_rwlock_wrlock(pthread_rwlock_t *lock);
int pthread_rwlock_trywrlock(pthread_rwlock_t *lock);
int pthread_rwlock_unlock(pthread_rwlock_t *lock);

int pthread_once(pthread_once_t *once, void (*routine)(void));
/* At thread exit the destructor runs for each key whose value in that thread is not NULL, with
   that value. */
int pthread_key_create(pthread_key_t *key, void (*destructor)(void *));
int pthread_key_delete(pthread_key_t key);
void *pthread_getspecific(pthread_key_t key);
int pthread_setspecific(pthread_key_t key, const void *value);
/* Before fork, the prepare handlers run in reverse order of registration; afterwards, the parent
   and child handlers run in order of registration. */
int pthread_atfork(void (*prepare)(void), void (*parent)(void), void (*child)(void));

__END_DECLS

#endif /* _PTHREAD_H */
