/*
 * dispatch/queue.h: dispatch queues: the main queue, the global concurrent queues by quality of service, queues of
 * one's own (serial or concurrent), and submitting work to them synchronously, asynchronously, later or as a
 * barrier.
 */
#ifndef __DISPATCH_QUEUE__
#define __DISPATCH_QUEUE__
#pragma once

#include <dispatch/base.h>
#include <dispatch/object.h>
#include <dispatch/time.h>
#include <sys/qos.h>

/* label, attr and target below stay nullable where marked; other pointers are taken as non-null. */
DISPATCH_ASSUME_NONNULL_BEGIN

DISPATCH_DECL(dispatch_queue);
/* An attribute picks serial or concurrent behavior and is refined by the dispatch_queue_attr_make_
   calls below. */
DISPATCH_DECL(dispatch_queue_attr);

/* Names of queue kinds (newer SDKs declare them as separate types; here they are the queue type). */
typedef dispatch_queue_t dispatch_queue_global_t;
typedef dispatch_queue_t dispatch_queue_serial_t;
typedef dispatch_queue_t dispatch_queue_main_t;
typedef dispatch_queue_t dispatch_queue_concurrent_t;

typedef long dispatch_queue_priority_t;
#define DISPATCH_QUEUE_PRIORITY_HIGH 2
#define DISPATCH_QUEUE_PRIORITY_DEFAULT 0
#define DISPATCH_QUEUE_PRIORITY_LOW (-2)
/* Passed as dispatch_get_global_queue's identifier; larger numbers rank higher, and BACKGROUND
   sits at INT16_MIN, far below LOW's -2. */
#define DISPATCH_QUEUE_PRIORITY_BACKGROUND INT16_MIN

/* Quality-of-service classes from sys/qos.h, such as QOS_CLASS_USER_INITIATED, are also accepted
   by dispatch_get_global_queue. */
typedef qos_class_t dispatch_qos_class_t;

/* INHERIT takes the setting of the target queue, WORK_ITEM wraps each block in its own autorelease
   pool, NEVER sets up no pool. */
DISPATCH_ENUM(dispatch_autorelease_frequency, unsigned long,
              DISPATCH_AUTORELEASE_FREQUENCY_INHERIT = 0,
              DISPATCH_AUTORELEASE_FREQUENCY_WORK_ITEM = 1,
              DISPATCH_AUTORELEASE_FREQUENCY_NEVER = 2);

__BEGIN_DECLS

#define DISPATCH_QUEUE_SERIAL NULL
API_AVAILABLE(macos(10.7), ios(4.3))
DISPATCH_EXPORT struct dispatch_queue_attr_s _dispatch_queue_attr_concurrent;
/* Serial is the null attribute, while concurrent is the address of an exported attribute object,
   cast through DISPATCH_GLOBAL_OBJECT. */
#define DISPATCH_QUEUE_CONCURRENT DISPATCH_GLOBAL_OBJECT(dispatch_queue_attr_t, _dispatch_queue_attr_concurrent)
/* Passed to dispatch_queue_get_label to ask for the label of the queue the code is running on. */
#define DISPATCH_CURRENT_QUEUE_LABEL NULL
/* Passed as a target queue to select the default target. */
#define DISPATCH_TARGET_QUEUE_DEFAULT NULL
/* Passed as dispatch_apply's queue to let the library choose where iterations run. */
#define DISPATCH_APPLY_AUTO NULL

/* The queue of the main thread. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_PURE DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_queue_main_t dispatch_get_main_queue(void);

/* A global concurrent queue: identifier is a quality-of-service class or a DISPATCH_QUEUE_PRIORITY_ value; flags
 * are reserved and must be 0. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_CONST DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_queue_global_t
dispatch_get_global_queue(intptr_t identifier, uintptr_t flags);

/* A null attr gives a serial queue and label may be null; the queue comes back retained. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_MALLOC DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_queue_t
dispatch_queue_create(const char *_Nullable label, dispatch_queue_attr_t _Nullable attr);
/* Setting the target at creation, rather than with dispatch_set_target_queue afterwards, means the
   queue never runs under another target. */
API_AVAILABLE(macos(10.12), ios(10.0))
DISPATCH_EXPORT DISPATCH_MALLOC DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_queue_t
dispatch_queue_create_with_target(const char *_Nullable label, dispatch_queue_attr_t _Nullable attr,
                                  dispatch_queue_t _Nullable target);
/* Returns attr with a quality-of-service class added; relative_priority is 0 or a negative offset
   within that class, no lower than QOS_MIN_RELATIVE_PRIORITY from sys/qos.h. */
API_AVAILABLE(macos(10.10), ios(8.0))
DISPATCH_EXPORT DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW dispatch_queue_attr_t
dispatch_queue_attr_make_with_qos_class(dispatch_queue_attr_t _Nullable attr, dispatch_qos_class_t qos_class,
                                        int relative_priority);
/* The result is passed on to dispatch_queue_create; the two macros below combine it with the
   serial or concurrent attribute. */
API_AVAILABLE(macos(10.12), ios(10.0))
DISPATCH_EXPORT DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW dispatch_queue_attr_t
dispatch_queue_attr_make_with_autorelease_frequency(dispatch_queue_attr_t _Nullable attr,
                                                    dispatch_autorelease_frequency_t frequency);
#define DISPATCH_QUEUE_SERIAL_WITH_AUTORELEASE_POOL                                                                  \
    dispatch_queue_attr_make_with_autorelease_frequency(DISPATCH_QUEUE_SERIAL, DISPATCH_AUTORELEASE_FREQUENCY_WORK_ITEM)
#define DISPATCH_QUEUE_CONCURRENT_WITH_AUTORELEASE_POOL                                                              \
    dispatch_queue_attr_make_with_autorelease_frequency(DISPATCH_QUEUE_CONCURRENT,                                   \
                                                        DISPATCH_AUTORELEASE_FREQUENCY_WORK_ITEM)
/* A queue made with this attribute runs nothing until dispatch_activate, leaving time to set its
   target or context first. */
API_AVAILABLE(macos(10.12), ios(10.0))
DISPATCH_EXPORT DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW dispatch_queue_attr_t
dispatch_queue_attr_make_initially_inactive(dispatch_queue_attr_t _Nullable attr);

/* Returns the label given at creation; DISPATCH_CURRENT_QUEUE_LABEL asks for the current queue's. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_PURE DISPATCH_WARN_RESULT DISPATCH_NOTHROW const char *
dispatch_queue_get_label(dispatch_queue_t _Nullable queue);
/* relative_priority may be null when only the class is wanted. */
API_AVAILABLE(macos(10.10), ios(8.0))
DISPATCH_EXPORT DISPATCH_WARN_RESULT DISPATCH_NONNULL1 DISPATCH_NOTHROW dispatch_qos_class_t
dispatch_queue_get_qos_class(dispatch_queue_t queue, int *_Nullable relative_priority);
/* Blocks of object run through queue; NULL restores the default target. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NOTHROW void dispatch_set_target_queue(dispatch_object_t object,
                                                                dispatch_queue_t _Nullable queue);
API_DEPRECATED("unsupported interface", macos(10.6, 10.9), ios(4.0, 6.0))
DISPATCH_EXPORT DISPATCH_PURE DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_queue_t dispatch_get_current_queue(void);
/* Parks the main thread to run blocks submitted to the main queue; it is marked NORETURN, so code
   after the call does not run. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NOTHROW DISPATCH_NORETURN void dispatch_main(void);

#if defined(__BLOCKS__)
/* Returns at once; the block runs later on queue. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void dispatch_async(dispatch_queue_t queue,
                                                                         dispatch_block_t block);
/* Waits until block has run on queue; calling it for the serial queue the caller is already
   running on deadlocks, since the block waits behind the caller. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void dispatch_sync(dispatch_queue_t queue,
                                                                        DISPATCH_NOESCAPE dispatch_block_t block);
/* when comes from dispatch_time or dispatch_walltime in time.h; e.g.
   dispatch_time(DISPATCH_TIME_NOW, 2 * NSEC_PER_SEC) runs block about two seconds from now. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL2 DISPATCH_NONNULL3 DISPATCH_NOTHROW void
dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block);
/* On a concurrent queue from dispatch_queue_create the block waits for earlier blocks and then
   runs alone; on a global queue it acts like dispatch_async. */
API_AVAILABLE(macos(10.7), ios(4.3))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void dispatch_barrier_async(dispatch_queue_t queue,
                                                                                 dispatch_block_t block);
API_AVAILABLE(macos(10.7), ios(4.3))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void
dispatch_barrier_sync(dispatch_queue_t queue, DISPATCH_NOESCAPE dispatch_block_t block);
API_AVAILABLE(macos(10.14), ios(12.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void
dispatch_async_and_wait(dispatch_queue_t queue, DISPATCH_NOESCAPE dispatch_block_t block);
/* Calls block with iteration 0 up to iterations - 1, possibly in parallel, and returns when they
   have all run; iterations 0 runs nothing. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL3 DISPATCH_NOTHROW void dispatch_apply(size_t iterations,
                                                                      dispatch_queue_t _Nullable queue,
                                                                      DISPATCH_NOESCAPE void (^block)(size_t iteration));
#endif

/* The _f forms take a function pointer plus context in place of a block and sit outside the
   __BLOCKS__ guard, so compilers without blocks can use them. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NONNULL3 DISPATCH_NOTHROW void
dispatch_async_f(dispatch_queue_t queue, void *_Nullable context, dispatch_function_t work);
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NONNULL3 DISPATCH_NOTHROW void
dispatch_sync_f(dispatch_queue_t queue, void *_Nullable context, dispatch_function_t work);
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL2 DISPATCH_NONNULL4 DISPATCH_NOTHROW void
dispatch_after_f(dispatch_time_t when, dispatch_queue_t queue, void *_Nullable context, dispatch_function_t work);
API_AVAILABLE(macos(10.7), ios(4.3))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NONNULL3 DISPATCH_NOTHROW void
dispatch_barrier_async_f(dispatch_queue_t queue, void *_Nullable context, dispatch_function_t work);
/* work receives context and the iteration index. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL4 DISPATCH_NOTHROW void
dispatch_apply_f(size_t iterations, dispatch_queue_t _Nullable queue, void *_Nullable context,
                 void (*work)(void *_Nullable context, size_t iteration));

/* Key-value data attached to queues. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void
dispatch_queue_set_specific(dispatch_queue_t queue, const void *key, void *_Nullable context,
                            dispatch_function_t _Nullable destructor);
/* Keys are compared by address, so the address of a static variable serves as a distinct key. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_PURE DISPATCH_WARN_RESULT DISPATCH_NOTHROW void *_Nullable
dispatch_queue_get_specific(dispatch_queue_t queue, const void *key);
/* Looks key up on the queue the code runs on, then along its target queues when that queue holds
   no value. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_PURE DISPATCH_WARN_RESULT DISPATCH_NOTHROW void *_Nullable
dispatch_get_specific(const void *key);

/* Asserting on which queue the code runs. */
API_AVAILABLE(macos(10.12), ios(10.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 void dispatch_assert_queue(dispatch_queue_t queue);
/* These stop the process when the check fails: dispatch_assert_queue needs the code to run on
   queue, the _barrier form also as a barrier block on it, and _not needs it to run elsewhere. */
API_AVAILABLE(macos(10.12), ios(10.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 void dispatch_assert_queue_barrier(dispatch_queue_t queue);
API_AVAILABLE(macos(10.12), ios(10.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 void dispatch_assert_queue_not(dispatch_queue_t queue);

__END_DECLS

DISPATCH_ASSUME_NONNULL_END

#endif /* __DISPATCH_QUEUE__ */
