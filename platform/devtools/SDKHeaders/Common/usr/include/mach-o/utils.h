/* mach-o/utils.h: walking the slices of a (universal) Mach-O file, and the names of their architectures. */
#ifndef _MACH_O_UTILS_H_
#define _MACH_O_UTILS_H_
#pragma once

#include <Availability.h>
#include <stdbool.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>
#include <mach-o/loader.h>

/* The slice walkers take blocks, so they exist only when __BLOCKS__ is set; the architecture-name
   functions below do not depend on it. */
__BEGIN_DECLS
#if __BLOCKS__
int macho_for_each_slice(const char *path,
                         void (^callback)(const struct mach_header *slice, uint64_t offset, size_t size, bool *stop))
    __API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(8.0));
/* Works like macho_for_each_slice but on an open descriptor; each callback receives a slice's
   header, its offset in the file, its size and a stop flag. */
int macho_for_each_slice_in_fd(int fd,
                               void (^callback)(const struct mach_header *slice, uint64_t offset, size_t size,
                                                bool *stop))
    __API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(8.0));
/* Its block, unlike the walkers', gets no stop flag. */
int macho_best_slice(const char *path,
                     void (^bestSlice)(const struct mach_header *slice, uint64_t offset, size_t sliceSize))
    __API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(8.0));
#endif
/* Takes the cpu type and subtype from a header, where macho_arch_name_for_cpu_type takes them as
   two ints. */
const char *macho_arch_name_for_mach_header(const struct mach_header *mh)
    __API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(8.0));
const char *macho_arch_name_for_cpu_type(int type, int subtype)
    __API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(8.0));
/* The reverse direction: it hands back the type and subtype through the two pointers and returns a
   bool. */
bool macho_cpu_type_for_arch_name(const char *archName, int *type, int *subtype)
    __API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(8.0));
__END_DECLS

#endif /* _MACH_O_UTILS_H_ */
