/*
 * dispatch/data.h: immutable, possibly discontiguous regions of memory: made from a buffer (copied, freed or kept
 * with a destructor), concatenated, cut into subranges, mapped into one contiguous buffer, or walked region by region.
 */
#ifndef __DISPATCH_DATA__
#define __DISPATCH_DATA__
#pragma once

#include <dispatch/base.h>
#include <dispatch/object.h>
#include <dispatch/queue.h>

DISPATCH_ASSUME_NONNULL_BEGIN

__BEGIN_DECLS

DISPATCH_DECL(dispatch_data);

/* The empty data object. */
#define dispatch_data_empty DISPATCH_GLOBAL_OBJECT(dispatch_data_t, _dispatch_data_empty)
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT struct dispatch_data_s _dispatch_data_empty;

/* Destructors: copy the buffer (the default), free() it, or munmap() it when the data object goes away. */
#define DISPATCH_DATA_DESTRUCTOR_DEFAULT NULL
#define DISPATCH_DATA_DESTRUCTOR_FREE (_dispatch_data_destructor_free)
API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT const dispatch_block_t _dispatch_data_destructor_free;
#define DISPATCH_DATA_DESTRUCTOR_MUNMAP (_dispatch_data_destructor_munmap)
API_AVAILABLE(macos(10.9), ios(7.0))
DISPATCH_EXPORT const dispatch_block_t _dispatch_data_destructor_munmap;

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_data_t
dispatch_data_create(const void *buffer, size_t size, dispatch_queue_t _Nullable queue,
                     dispatch_block_t _Nullable destructor);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_PURE DISPATCH_NONNULL1 DISPATCH_NOTHROW size_t dispatch_data_get_size(dispatch_data_t data);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_data_t
dispatch_data_create_map(dispatch_data_t data, const void *_Nullable *_Nullable buffer_ptr,
                         size_t *_Nullable size_ptr);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_data_t
dispatch_data_create_concat(dispatch_data_t data1, dispatch_data_t data2);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT DISPATCH_NOTHROW dispatch_data_t
dispatch_data_create_subrange(dispatch_data_t data, size_t offset, size_t length);

#if defined(__BLOCKS__)
/* Called for each contiguous region; returning false stops the walk. */
typedef bool (^dispatch_data_applier_t)(dispatch_data_t region, size_t offset, const void *buffer, size_t size);

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL_ALL DISPATCH_NOTHROW bool dispatch_data_apply(dispatch_data_t data,
                                                                               DISPATCH_NOESCAPE
                                                                                   dispatch_data_applier_t applier);
#endif

API_AVAILABLE(macos(10.7), ios(5.0))
DISPATCH_EXPORT DISPATCH_NONNULL1 DISPATCH_NONNULL3 DISPATCH_RETURNS_RETAINED DISPATCH_WARN_RESULT
    DISPATCH_NOTHROW dispatch_data_t
    dispatch_data_copy_region(dispatch_data_t data, size_t location, size_t *offset_ptr);

__END_DECLS

DISPATCH_ASSUME_NONNULL_END

#endif /* __DISPATCH_DATA__ */
