/*
 * os/signpost.h: signposts: events and intervals marked in a log for Instruments to show on a timeline. An interval
 * begins and ends under one signpost ID and the same name; the optional format and arguments are checked as those of
 * os_log.
 */
#ifndef __os_signpost_h
#define __os_signpost_h
#pragma once

#include <os/log.h>

__BEGIN_DECLS

typedef uint64_t os_signpost_id_t;

#define OS_SIGNPOST_ID_NULL ((os_signpost_id_t)0)
#define OS_SIGNPOST_ID_INVALID ((os_signpost_id_t)~0)
/* The ID of intervals of one log that never overlap. */
#define OS_SIGNPOST_ID_EXCLUSIVE ((os_signpost_id_t)0xEEEEB0B5B2B2EEEE)

/* The categories of a log (os_log_create's second argument) that Instruments treats specially: points of interest
 * are shown on their own track; the dynamic tracing categories are disabled unless a tool enables them. */
#define OS_LOG_CATEGORY_POINTS_OF_INTEREST "PointsOfInterest"
#define OS_LOG_CATEGORY_DYNAMIC_TRACING "DynamicTracing"
#define OS_LOG_CATEGORY_DYNAMIC_STACK_TRACING "DynamicStackTracing"

OS_ENUM(os_signpost_type, uint8_t,
        OS_SIGNPOST_EVENT = 0x00,
        OS_SIGNPOST_INTERVAL_BEGIN = 0x01,
        OS_SIGNPOST_INTERVAL_END = 0x02);

__attribute__((availability(macos, introduced = 10.14))) __attribute__((availability(ios, introduced = 12.0)))
__attribute__((availability(tvos, introduced = 12.0))) __attribute__((availability(watchos, introduced = 5.0)))
OS_EXPORT OS_NOTHROW OS_WARN_RESULT os_signpost_id_t os_signpost_id_generate(os_log_t log);
__attribute__((availability(macos, introduced = 10.14))) __attribute__((availability(ios, introduced = 12.0)))
__attribute__((availability(tvos, introduced = 12.0))) __attribute__((availability(watchos, introduced = 5.0)))
OS_EXPORT OS_NOTHROW OS_WARN_RESULT os_signpost_id_t os_signpost_id_make_with_pointer(os_log_t log,
                                                                                       const void *ptr);
__attribute__((availability(macos, introduced = 10.14))) __attribute__((availability(ios, introduced = 12.0)))
__attribute__((availability(tvos, introduced = 12.0))) __attribute__((availability(watchos, introduced = 5.0)))
OS_EXPORT OS_NOTHROW OS_WARN_RESULT bool os_signpost_enabled(os_log_t log);

/* The one entry point behind the macros: the name is a string literal, the format is checked as an os_log format. */
__attribute__((availability(macos, introduced = 10.14))) __attribute__((availability(ios, introduced = 12.0)))
__attribute__((availability(tvos, introduced = 12.0))) __attribute__((availability(watchos, introduced = 5.0)))
OS_EXPORT OS_NOTHROW void _os_signpost_emit_with_type(os_log_t log, os_signpost_type_t type, os_signpost_id_t spid,
                                                      const char *name, const char *format, ...)
    __attribute__((__format__(__os_log__, 5, 6)));

#define os_signpost_emit_with_type(log, type, spid, name, ...)                                                      \
    _os_signpost_emit_with_type((log), (type), (spid), name, "" __VA_ARGS__)
#define os_signpost_event_emit(log, event_id, name, ...)                                                            \
    os_signpost_emit_with_type(log, OS_SIGNPOST_EVENT, event_id, name, ##__VA_ARGS__)
#define os_signpost_interval_begin(log, interval_id, name, ...)                                                     \
    os_signpost_emit_with_type(log, OS_SIGNPOST_INTERVAL_BEGIN, interval_id, name, ##__VA_ARGS__)
#define os_signpost_interval_end(log, interval_id, name, ...)                                                       \
    os_signpost_emit_with_type(log, OS_SIGNPOST_INTERVAL_END, interval_id, name, ##__VA_ARGS__)

__END_DECLS

#endif /* __os_signpost_h */
