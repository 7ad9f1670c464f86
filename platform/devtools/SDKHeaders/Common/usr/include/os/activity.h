/*
 * os/activity.h: activity tracing. An activity groups the log messages of the work done on its behalf, across
 * threads and processes; code creates one with a description, enters it for a scope, or runs a block inside it.
 * os_activity_initiate and OS_ACTIVITY_NULL are the older interface, still declared beside the newer one.
 */
#ifndef __OS_ACTIVITY_H__
#define __OS_ACTIVITY_H__
#pragma once

#include <os/base.h>
#include <os/object.h>
#include <Availability.h>
#include <sys/_types/_stdint.h>
#include <stdbool.h>

__BEGIN_DECLS

OS_OBJECT_DECL(os_activity);

typedef uint64_t os_activity_id_t;

typedef struct os_activity_scope_state_s {
    uint64_t opaque[2];
} *os_activity_scope_state_t;

OS_OPTIONS(os_activity_flag, uint32_t,
           OS_ACTIVITY_FLAG_DEFAULT = 0,
           OS_ACTIVITY_FLAG_DETACHED = 0x1,
           OS_ACTIVITY_FLAG_IF_NONE_PRESENT = 0x2);

extern void *__dso_handle;

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT struct os_activity_s _os_activity_none;
API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT struct os_activity_s _os_activity_current;

/* No activity as a parent (a new root), and the activity of the current thread. */
#define OS_ACTIVITY_NONE OS_OBJECT_GLOBAL_OBJECT(os_activity_t, _os_activity_none)
#define OS_ACTIVITY_CURRENT OS_OBJECT_GLOBAL_OBJECT(os_activity_t, _os_activity_current)

/* An activity that is not valid, of the older interface. */
#define OS_ACTIVITY_NULL 0

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW OS_WARN_RESULT OS_OBJECT_RETURNS_RETAINED os_activity_t
_os_activity_create(void *dso, const char *description, os_activity_t activity, os_activity_flag_t flags);

#define os_activity_create(description, activity, flags)                                                            \
    _os_activity_create(&__dso_handle, (description), (activity), (flags))

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW void os_activity_apply_f(os_activity_t activity, void *context, os_function_t function);

#ifdef __BLOCKS__
API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW void os_activity_apply(os_activity_t activity, os_block_t block);

API_DEPRECATED("use os_activity_create and os_activity_apply", macos(10.10, 10.12), ios(8.0, 10.0),
               watchos(2.0, 3.0), tvos(9.0, 10.0))
OS_EXPORT OS_NOTHROW void _os_activity_initiate(void *dso, const char *description, os_activity_flag_t flags,
                                                os_block_t activity_block);

#define os_activity_initiate(description, flags, activity_block)                                                   \
    _os_activity_initiate(&__dso_handle, (description), (flags), (activity_block))
#endif

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW void os_activity_scope_enter(os_activity_t activity, os_activity_scope_state_t state);

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW void os_activity_scope_leave(os_activity_scope_state_t state);

/* Enters the activity until the end of the enclosing scope. */
#define _OS_ACTIVITY_CONCAT2(a, b) a##b
#define _OS_ACTIVITY_CONCAT(a, b) _OS_ACTIVITY_CONCAT2(a, b)
#define os_activity_scope(activity)                                                                                 \
    struct os_activity_scope_state_s _OS_ACTIVITY_CONCAT(__os_activity_scope_state_, __LINE__)                      \
        __attribute__((__cleanup__(os_activity_scope_leave)));                                                      \
    os_activity_scope_enter((activity), &_OS_ACTIVITY_CONCAT(__os_activity_scope_state_, __LINE__))

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW os_activity_id_t os_activity_get_identifier(os_activity_t activity,
                                                                 os_activity_id_t *parent_id);

API_DEPRECATED("no longer supported", macos(10.10, 10.12), ios(8.0, 10.0), watchos(2.0, 3.0), tvos(9.0, 10.0))
OS_EXPORT OS_NOTHROW unsigned int os_activity_get_active(os_activity_id_t *entries, unsigned int *count);

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
OS_EXPORT OS_NOTHROW void _os_activity_label_useraction(void *dso, const char *name);

#define os_activity_label_useraction(label) _os_activity_label_useraction(&__dso_handle, (label))

__END_DECLS

#endif /* __OS_ACTIVITY_H__ */
