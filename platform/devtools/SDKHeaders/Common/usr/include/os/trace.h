/*
 * os/trace.h: activity tracing's messages of the first release of unified logging. os_trace(format, ...) and its
 * debug, error and fault variants record a message whose format is a string literal; the _with_payload variants take
 * a block as their last argument that fills an XPC dictionary with more data for the message.
 */
#ifndef __OS_TRACE_H__
#define __OS_TRACE_H__
#pragma once

#include <os/base.h>
#include <Availability.h>
#include <sys/_types/_stdint.h>
#include <stdbool.h>
#include <sys/_types/_stddef.h>
#if __has_include(<xpc/xpc.h>)
#include <xpc/xpc.h>
#endif

__BEGIN_DECLS

#define OS_TRACE_TYPE_RELEASE (1u << 0)
#define OS_TRACE_TYPE_DEBUG (1u << 1)
#define OS_TRACE_TYPE_INFO (1u << 2)
#define OS_TRACE_TYPE_ERROR ((1u << 6) | (1u << 0))
#define OS_TRACE_TYPE_FAULT ((1u << 7) | (1u << 6) | (1u << 0))

#ifdef __BLOCKS__
typedef void (^os_trace_payload_t)(xpc_object_t xdict);
#endif

extern void *__dso_handle;

__OSX_AVAILABLE_STARTING(__MAC_10_10, __IPHONE_8_0)
OS_EXPORT OS_NOTHROW bool os_trace_info_enabled(void);

__OSX_AVAILABLE_STARTING(__MAC_10_10, __IPHONE_8_0)
OS_EXPORT OS_NOTHROW bool os_trace_debug_enabled(void);

/* The entry points behind the macros: the format is checked as a trace format; a payload block comes last. */
__OSX_AVAILABLE_STARTING(__MAC_10_10, __IPHONE_8_0)
OS_EXPORT OS_NOTHROW void _os_trace_with_type(void *dso, uint8_t type, const char *format, ...)
    __attribute__((__format__(__os_trace__, 3, 4)));

__OSX_AVAILABLE_STARTING(__MAC_10_10, __IPHONE_8_0)
OS_EXPORT OS_NOTHROW void _os_trace_with_type_and_payload(void *dso, uint8_t type, const char *format, ...);

#define os_trace(format, ...) _os_trace_with_type(&__dso_handle, OS_TRACE_TYPE_RELEASE, format, ##__VA_ARGS__)
#define os_trace_info(format, ...) _os_trace_with_type(&__dso_handle, OS_TRACE_TYPE_INFO, format, ##__VA_ARGS__)
#define os_trace_debug(format, ...) _os_trace_with_type(&__dso_handle, OS_TRACE_TYPE_DEBUG, format, ##__VA_ARGS__)
#define os_trace_error(format, ...) _os_trace_with_type(&__dso_handle, OS_TRACE_TYPE_ERROR, format, ##__VA_ARGS__)
#define os_trace_fault(format, ...) _os_trace_with_type(&__dso_handle, OS_TRACE_TYPE_FAULT, format, ##__VA_ARGS__)

#define os_trace_with_payload(format, ...)                                                                          \
    _os_trace_with_type_and_payload(&__dso_handle, OS_TRACE_TYPE_RELEASE, format, __VA_ARGS__)
#define os_trace_debug_with_payload(format, ...)                                                                    \
    _os_trace_with_type_and_payload(&__dso_handle, OS_TRACE_TYPE_DEBUG, format, __VA_ARGS__)
#define os_trace_error_with_payload(format, ...)                                                                    \
    _os_trace_with_type_and_payload(&__dso_handle, OS_TRACE_TYPE_ERROR, format, __VA_ARGS__)
#define os_trace_fault_with_payload(format, ...)                                                                    \
    _os_trace_with_type_and_payload(&__dso_handle, OS_TRACE_TYPE_FAULT, format, __VA_ARGS__)

__END_DECLS

#endif /* __OS_TRACE_H__ */
