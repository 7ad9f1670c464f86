/* sys/event.h: kernel event queues (kqueue and kevent) with their filters, flags and notes. */
#ifndef _SYS_EVENT_H_
#define _SYS_EVENT_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/_types/_stdint.h>

/* The filters are small negative numbers; -11, -13 and -14 are not defined here. */
#define EVFILT_READ (-1)
#define EVFILT_WRITE (-2)
#define EVFILT_AIO (-3)
#define EVFILT_VNODE (-4)
#define EVFILT_PROC (-5)
#define EVFILT_SIGNAL (-6)
#define EVFILT_TIMER (-7)
#define EVFILT_MACHPORT (-8)
#define EVFILT_FS (-9)
#define EVFILT_USER (-10)
#define EVFILT_VM (-12)
#define EVFILT_EXCEPT (-15)

/* What ident means depends on the filter: a descriptor for READ and WRITE, a process ID for PROC,
   a signal number for SIGNAL. udata comes back unchanged with each event. */
struct kevent {
    uintptr_t ident;
    int16_t filter;
    uint16_t flags;
    uint32_t fflags;
    intptr_t data;
    void *udata;
};

/* kevent64 uses this form, which widens ident, data and udata to 64 bits and adds ext. */
struct kevent64_s {
    uint64_t ident;
    int16_t filter;
    uint16_t flags;
    uint32_t fflags;
    int64_t data;
    uint64_t udata;
    uint64_t ext[2];
};

/* The pointer is evaluated once through a local variable, and the do/while(0) makes the macro a
   single statement after an unbraced if. The casts truncate filter, flags and fflags to their
   field widths. */
#define EV_SET(kevp, a, b, c, d, e, f)                                                                               \
    do {                                                                                                             \
        struct kevent *__kevp__ = (kevp);                                                                            \
        __kevp__->ident = (a);                                                                                       \
        __kevp__->filter = (int16_t)(b);                                                                             \
        __kevp__->flags = (uint16_t)(c);                                                                             \
        __kevp__->fflags = (uint32_t)(d);                                                                            \
        __kevp__->data = (e);                                                                                        \
        __kevp__->udata = (f);                                                                                       \
    } while (0)

/* EV_ONESHOT removes the event after it is delivered once; EV_CLEAR resets its state after
   retrieval; EV_RECEIPT reports each change as an event with EV_ERROR set and the error code in
   data, 0 on success. */
#define EV_ADD 0x0001
#define EV_DELETE 0x0002
#define EV_ENABLE 0x0004
#define EV_DISABLE 0x0008
#define EV_ONESHOT 0x0010
#define EV_CLEAR 0x0020
#define EV_RECEIPT 0x0040
#define EV_DISPATCH 0x0080
#define EV_EOF 0x8000
#define EV_ERROR 0x4000

/* The NOTE_ values are per-filter, and several share a value: NOTE_LOWAT, NOTE_DELETE and
   NOTE_SECONDS are all 1. fflags is read according to the filter. */
#define NOTE_TRIGGER 0x01000000
#define NOTE_LOWAT 0x00000001
#define NOTE_DELETE 0x00000001
#define NOTE_WRITE 0x00000002
#define NOTE_EXTEND 0x00000004
#define NOTE_ATTRIB 0x00000008
#define NOTE_LINK 0x00000010
#define NOTE_RENAME 0x00000020
#define NOTE_REVOKE 0x00000040
#define NOTE_NONE 0x00000080
#define NOTE_FUNLOCK 0x00000100
#define NOTE_EXIT 0x80000000
#define NOTE_FORK 0x40000000
#define NOTE_EXEC 0x20000000
#define NOTE_SIGNAL 0x08000000
#define NOTE_EXITSTATUS 0x04000000
#define NOTE_SECONDS 0x00000001
#define NOTE_USECONDS 0x00000002
#define NOTE_NSECONDS 0x00000004
#define NOTE_ABSOLUTE 0x00000008

struct timespec;

__BEGIN_DECLS
int kqueue(void);
/* kevent applies change_count changes, then waits for at most event_count events. A null timeout
   waits indefinitely, and a zero timespec only polls. It returns the number of events stored. */
int kevent(int kq, const struct kevent *changes, int change_count, struct kevent *events, int event_count,
           const struct timespec *timeout);
int kevent64(int kq, const struct kevent64_s *changes, int change_count, struct kevent64_s *events,
             int event_count, unsigned int flags, const struct timespec *timeout);
__END_DECLS

#endif /* _SYS_EVENT_H_ */
