/*
 * dispatch/source.h: dispatch sources: event handlers on a queue for timers, file descriptors, signals, processes
 * and custom events.
 */
#ifndef __DISPATCH_SOURCE__
#define __DISPATCH_SOURCE__
#pragma once

#include <dispatch/base.h>
#include <dispatch/object.h>
#include <dispatch/queue.h>
#include <dispatch/time.h>
#include <mach/port.h>
#include <mach/message.h>

DISPATCH_ASSUME_NONNULL_BEGIN

DISPATCH_DECL(dispatch_source);

/* The kind of a source; its value is one of the DISPATCH_SOURCE_TYPE_ constants. */
typedef const struct dispatch_source_type_s *dispatch_source_type_t;

__BEGIN_DECLS

#define DISPATCH_SOURCE_TYPE_DATA_ADD (&_dispatch_source_type_data_add)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_data_add;
/* Data sources combine values from dispatch_source_merge_data until the handler runs: ADD sums
   them, OR combines their bits. Merging 3 then 5 reads back as 8 with ADD and 7 with OR from
   dispatch_source_get_data. */
#define DISPATCH_SOURCE_TYPE_DATA_OR (&_dispatch_source_type_data_or)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_data_or;
/* Mach ports: a send right whose receiver died (DISPATCH_MACH_SEND_DEAD), or a receive right with messages. */
#define DISPATCH_SOURCE_TYPE_MACH_SEND (&_dispatch_source_type_mach_send)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_mach_send;
#define DISPATCH_SOURCE_TYPE_MACH_RECV (&_dispatch_source_type_mach_recv)
/* handle is a Mach port holding a receive right; the handler runs when messages are waiting on it. */
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_mach_recv;
/* handle is a process id; mask holds DISPATCH_PROC_ flags and the data says which occurred. */
#define DISPATCH_SOURCE_TYPE_PROC (&_dispatch_source_type_proc)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_proc;
/* handle is a file descriptor; the data estimates the bytes ready to read. */
#define DISPATCH_SOURCE_TYPE_READ (&_dispatch_source_type_read)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_read;
/* handle is a signal number; the data counts deliveries since the handler last ran. */
#define DISPATCH_SOURCE_TYPE_SIGNAL (&_dispatch_source_type_signal)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_signal;
/* handle is 0 and mask is 0 or DISPATCH_TIMER_STRICT; the data counts firings since the handler
   last ran, and dispatch_source_set_timer sets the schedule. */
#define DISPATCH_SOURCE_TYPE_TIMER (&_dispatch_source_type_timer)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_timer;
/* handle is an open file descriptor; mask holds DISPATCH_VNODE_ flags and the data holds those
   that occurred. */
#define DISPATCH_SOURCE_TYPE_VNODE (&_dispatch_source_type_vnode)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_vnode;
/* handle is a file descriptor; the data estimates the buffer space ready for writing. */
#define DISPATCH_SOURCE_TYPE_WRITE (&_dispatch_source_type_write)
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_write;
#define DISPATCH_SOURCE_TYPE_MEMORYPRESSURE (&_dispatch_source_type_memorypressure)
/* mask holds the DISPATCH_MEMORYPRESSURE_ levels to watch and the data reports the level reached. */
API_AVAILABLE(macos(10.9), ios(8.0))
DISPATCH_EXPORT const struct dispatch_source_type_s _dispatch_source_type_memorypressure;

typedef unsigned long dispatch_source_timer_flags_t;
/* Keeps the timer within its leeway instead of letting it be delayed to fire together with other
   timers. */
#define DISPATCH_TIMER_STRICT 0x1

/* The events a Mach send-right source watches the right for. */
typedef unsigned long dispatch_source_mach_send_flags_t;
#define DISPATCH_MACH_SEND_DEAD 0x1

/* No Mach receive flags are defined, so the mask is 0. */
typedef unsigned long dispatch_source_mach_recv_flags_t;

/* The events a vnode source watches a file for. */
typedef unsigned long dispatch_source_vnode_flags_t;
/* Distinct bits, so several combine with | in the mask and can come back together in the data. */
#define DISPATCH_VNODE_DELETE 0x1
#define DISPATCH_VNODE_WRITE 0x2
#define DISPATCH_VNODE_EXTEND 0x4
#define DISPATCH_VNODE_ATTRIB 0x8
#define DISPATCH_VNODE_LINK 0x10
#define DISPATCH_VNODE_RENAME 0x20
#define DISPATCH_VNODE_REVOKE 0x40
#define DISPATCH_VNODE_FUNLOCK 0x100

/* The events a process source watches a process for. */
typedef unsigned long dispatch_source_proc_flags_t;
/* Process flags use the high bits; e.g. EXIT | FORK is 0xC0000000. */
#define DISPATCH_PROC_EXIT 0x80000000
#define DISPATCH_PROC_FORK 0x40000000
#define DISPATCH_PROC_EXEC 0x20000000
#define DISPATCH_PROC_SIGNAL 0x08000000

/* The levels of memory pressure a memory-pressure source reports. */
typedef unsigned long dispatch_source_memorypressure_flags_t;
#define DISPATCH_MEMORYPRESSURE_NORMAL 0x01
#define DISPATCH_MEMORYPRESSURE_WARN 0x02
#define DISPATCH_MEMORYPRESSURE_CRITICAL 0x04

/* handle and mask are read as the chosen type describes; a null queue means a default-priority
   global queue. The source starts inactive: set its handlers, then call dispatch_activate or
   dispatch_resume. It comes back retained. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_MALLOC DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_source_t
dispatch_source_create(dispatch_source_type_t type, uintptr_t handle, uintptr_t mask,
                       dispatch_queue_t _Nullable queue);
#if defined(__BLOCKS__)
/* A null handler clears the one set before. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void
dispatch_source_set_event_handler(dispatch_source_t source, dispatch_block_t _Nullable handler);
/* The cancel handler runs once after dispatch_source_cancel, when the source no longer uses its
   handle, so closing a descriptor belongs there. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void
dispatch_source_set_cancel_handler(dispatch_source_t source, dispatch_block_t _Nullable handler);
/* Runs once the source has been registered with the system. */
API_AVAILABLE(macos(10.7), ios(4.3))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void
dispatch_source_set_registration_handler(dispatch_source_t source, dispatch_block_t _Nullable handler);
#endif
/* The function receives the source's context from dispatch_set_context. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void
dispatch_source_set_event_handler_f(dispatch_source_t source, dispatch_function_t _Nullable handler);
/* Stops new events; a handler already running is not interrupted. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void dispatch_source_cancel(dispatch_source_t source);
/* Non-zero once dispatch_source_cancel has been called. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW intptr_t
dispatch_source_testcancel(dispatch_source_t source);
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW uintptr_t
dispatch_source_get_handle(dispatch_source_t source);
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW uintptr_t
dispatch_source_get_mask(dispatch_source_t source);
/* Meaningful inside the event handler, where it holds the value gathered for that call as
   described for each source type. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_WARN_RESULT DISPATCH_PURE DISPATCH_NOTHROW uintptr_t
dispatch_source_get_data(dispatch_source_t source);
/* For DATA_ADD and DATA_OR sources: value is merged with pending data and the handler is
   scheduled. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void dispatch_source_merge_data(dispatch_source_t source,
                                                                                     uintptr_t value);
/* Starts a timer at start, firing every interval nanoseconds, with leeway nanoseconds of allowed delay. */
API_AVAILABLE(macos(10.6), ios(4.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void dispatch_source_set_timer(dispatch_source_t source,
                                                                                 dispatch_time_t start,
                                                                                 uint64_t interval, uint64_t leeway);

__END_DECLS

DISPATCH_ASSUME_NONNULL_END

#endif /* __DISPATCH_SOURCE__ */
