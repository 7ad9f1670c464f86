/*
 * os/proc.h: what the process may still allocate before the system ends it for its memory use (on systems that do).
 */
#ifndef __OS_PROC__
#define __OS_PROC__
#pragma once

#include <Availability.h>
#include <os/base.h>
#include <stddef.h>

__BEGIN_DECLS

/* The bytes the app may still allocate; 0 where the system sets no such limit or for a process that is no app. */
API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0)) API_UNAVAILABLE(macos)
extern size_t os_proc_available_memory(void);

__END_DECLS

#endif /* __OS_PROC__ */
