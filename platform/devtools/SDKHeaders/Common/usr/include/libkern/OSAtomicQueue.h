/*
 * libkern/OSAtomicQueue.h: lock-free queues of elements linked through a pointer field at a given offset inside
 * each element: a LIFO (OSQueueHead) and, on macOS, a FIFO (OSFifoQueueHead).
 */
#ifndef _OSATOMICQUEUE_H_
#define _OSATOMICQUEUE_H_
#pragma once

#include <Availability.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>

__BEGIN_DECLS

typedef volatile struct {
    void *opaque1;
    long opaque2;
} __attribute__((aligned(16))) OSQueueHead;

#define OS_ATOMIC_QUEUE_INIT {NULL, 0}

void OSAtomicEnqueue(OSQueueHead *list, void *element, size_t offset) __API_AVAILABLE(macos(10.5), ios(4.0));
void *OSAtomicDequeue(OSQueueHead *list, size_t offset) __API_AVAILABLE(macos(10.5), ios(4.0));

#if defined(__x86_64__) || defined(__i386__)
typedef volatile struct {
    void *opaque1;
    void *opaque2;
    int opaque3;
} __attribute__((aligned(16))) OSFifoQueueHead;

#define OS_ATOMIC_FIFO_QUEUE_INIT {NULL, NULL, 0}

void OSAtomicFifoEnqueue(OSFifoQueueHead *list, void *element, size_t offset) __API_AVAILABLE(macos(10.7))
    __API_UNAVAILABLE(ios, tvos, watchos);
void *OSAtomicFifoDequeue(OSFifoQueueHead *list, size_t offset) __API_AVAILABLE(macos(10.7))
    __API_UNAVAILABLE(ios, tvos, watchos);
#endif

__END_DECLS

#endif /* _OSATOMICQUEUE_H_ */
