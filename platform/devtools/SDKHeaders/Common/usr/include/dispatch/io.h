/*
 * dispatch/io.h: asynchronous reads and writes of file descriptors: one-shot reads and writes, and I/O channels
 * (stream or random access, opened from a descriptor or a path) whose handlers receive the data in parts.
 */
#ifndef __DISPATCH_IO__
#define __DISPATCH_IO__
#pragma once

#include <dispatch/base.h>
#include <dispatch/data.h>
#include <dispatch/object.h>
#include <dispatch/queue.h>
#include <sys/types.h>

/* Pointer parameters and results from here to DISPATCH_ASSUME_NONNULL_END count as non-null unless
   marked _Nullable, so the _Nullable handler data below marks where a null can arrive. */
DISPATCH_ASSUME_NONNULL_BEGIN

__BEGIN_DECLS

typedef int dispatch_fd_t;

#if defined(__BLOCKS__)
/* Reads up to length bytes from fd and calls handler once on queue with what was read and an
   errno-style code; queue and handler must be non-null. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL3 DISPATCH_NONNULL4 DISPATCH_NOTHROW void
dispatch_read(dispatch_fd_t fd, size_t length, dispatch_queue_t queue, void (^handler)(dispatch_data_t data, int error));

/* The handler receives the part of data that was not written, or null when it all went out, with
   an errno-style code. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL2 DISPATCH_NONNULL3 DISPATCH_NONNULL4 DISPATCH_NOTHROW void
dispatch_write(dispatch_fd_t fd, dispatch_data_t data, dispatch_queue_t queue,
               void (^handler)(dispatch_data_t _Nullable data, int error));
#endif

/* In C this makes dispatch_io_t a pointer to struct dispatch_io_s, the _dchannel member of
   object.h's transparent union, so a channel passes straight to dispatch_retain, dispatch_release
   and the other dispatch_object_t calls. */
DISPATCH_DECL(dispatch_io);

typedef unsigned long dispatch_io_type_t;
#define DISPATCH_IO_STREAM 0
/* A stream channel ignores the offsets given to dispatch_io_read and dispatch_io_write and works
   through the descriptor in order; a random-access channel uses them as positions in the file. */
#define DISPATCH_IO_RANDOM 1

#if defined(__BLOCKS__)
/* The channel comes back retained, so code without automatic reference counting balances it with
   dispatch_release; DISPATCH_WARN_RESULT warns when the result is dropped, which would leak it.
   cleanup_handler runs on queue with an error code once the channel has let go of fd. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_MALLOC DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_io_t
dispatch_io_create(dispatch_io_type_t type, dispatch_fd_t fd, dispatch_queue_t queue,
                   void (^cleanup_handler)(int error));

/* Like dispatch_io_create, but the channel opens path itself, with oflag and mode as open(2) takes
   them; path must be non-null. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL2 DISPATCH_MALLOC DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW
    dispatch_io_t
    dispatch_io_create_with_path(dispatch_io_type_t type, const char *path, int oflag, mode_t mode,
                                 dispatch_queue_t queue, void (^cleanup_handler)(int error));

/* Makes a second channel of the given type over the same descriptor as io, e.g. a random-access
   channel beside a stream one. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL2 DISPATCH_MALLOC DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW
    dispatch_io_t
    dispatch_io_create_with_io(dispatch_io_type_t type, dispatch_io_t io, dispatch_queue_t queue,
                               void (^cleanup_handler)(int error));

/* Called for each part of a read or write: done is true with the last part, or on an error. */
typedef void (^dispatch_io_handler_t)(bool done, dispatch_data_t _Nullable data, int error);

/* io_handler may run several times on queue as parts arrive, their sizes bounded by the water
   marks below; a length of SIZE_MAX reads to end of file. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NONNULL4 DISPATCH_NONNULL5 DISPATCH_NOTHROW void
dispatch_io_read(dispatch_io_t channel, off_t offset, size_t length, dispatch_queue_t queue,
                 dispatch_io_handler_t io_handler);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NONNULL3 DISPATCH_NONNULL4 DISPATCH_NONNULL5 DISPATCH_NOTHROW void
dispatch_io_write(dispatch_io_t channel, off_t offset, dispatch_data_t data, dispatch_queue_t queue,
                  dispatch_io_handler_t io_handler);
#endif

typedef unsigned long dispatch_io_close_flags_t;
#define DISPATCH_IO_STOP 0x1

/* With flags 0 queued operations finish first; with DISPATCH_IO_STOP they are cut short and their
   handlers see done set with ECANCELED. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void dispatch_io_close(dispatch_io_t channel,
                                                                            dispatch_io_close_flags_t flags);

#if defined(__BLOCKS__)
/* The barrier runs after operations submitted before it are done and before later ones start, so
   it can act on the descriptor between writes. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW void dispatch_io_barrier(dispatch_io_t channel,
                                                                             dispatch_block_t barrier);
#endif

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_fd_t
dispatch_io_get_descriptor(dispatch_io_t channel);

/* Upper bound in bytes on one part handed to a handler; dispatch_io_set_low_water sets the lower
   bound a part waits for, except for the last part or an error. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void dispatch_io_set_high_water(dispatch_io_t channel,
                                                                                     size_t high_water);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void dispatch_io_set_low_water(dispatch_io_t channel,
                                                                                    size_t low_water);

typedef unsigned long dispatch_io_interval_flags_t;
/* With this flag the handler is called each interval even when less than the low-water amount has
   arrived. */
#define DISPATCH_IO_STRICT_INTERVAL 0x1

/* interval is in nanoseconds like the constants in time.h; e.g. 500 * NSEC_PER_MSEC gives a call
   every half second. */
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NOTHROW void
dispatch_io_set_interval(dispatch_io_t channel, uint64_t interval, dispatch_io_interval_flags_t flags);

/* Closes the extern "C" block that __BEGIN_DECLS opened for C++ builds. */
__END_DECLS

DISPATCH_ASSUME_NONNULL_END

#endif /* __DISPATCH_IO__ */
