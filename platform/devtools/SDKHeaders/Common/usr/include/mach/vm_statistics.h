/* mach/vm_statistics.h: the statistics of the virtual-memory system, in pages. */
#ifndef _MACH_VM_STATISTICS_H_
#define _MACH_VM_STATISTICS_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/machine.h>

/* Every field is a 32-bit natural_t, so a counter that passes 2^32 - 1 wraps to 0. Multiply a page
   count by the page size to get bytes. */
struct vm_statistics {
    natural_t free_count;
    natural_t active_count;
    natural_t inactive_count;
    natural_t wire_count;
    natural_t zero_fill_count;
    natural_t reactivations;
    natural_t pageins;
    natural_t pageouts;
    natural_t faults;
    natural_t cow_faults;
    natural_t lookups;
    natural_t hits;
    natural_t purgeable_count;
    natural_t purges;
    natural_t speculative_count;
};
typedef struct vm_statistics *vm_statistics_t;
typedef struct vm_statistics vm_statistics_data_t;

/* Compared with struct vm_statistics, zero_fill_count through hits and purges widen to uint64_t.
   The counts of free, active, inactive, wired, purgeable and speculative pages stay natural_t.
   purges now comes before purgeable_count, so the two structs' layouts differ and neither can be
   read as the other. */
struct vm_statistics64 {
    natural_t free_count;
    natural_t active_count;
    natural_t inactive_count;
    natural_t wire_count;
    uint64_t zero_fill_count;
    uint64_t reactivations;
    uint64_t pageins;
    uint64_t pageouts;
    uint64_t faults;
    uint64_t cow_faults;
    uint64_t lookups;
    uint64_t hits;
    uint64_t purges;
    natural_t purgeable_count;
    natural_t speculative_count;
    uint64_t decompressions;
    uint64_t compressions;
    uint64_t swapins;
    uint64_t swapouts;
    natural_t compressor_page_count;
    natural_t throttled_count;
    natural_t external_page_count;
    natural_t internal_page_count;
    uint64_t total_uncompressed_pages_in_compressor;
} __attribute__((aligned(8)));
typedef struct vm_statistics64 *vm_statistics64_t;
typedef struct vm_statistics64 vm_statistics64_data_t;

/* VM_FLAGS_FIXED is 0, so it is the absence of VM_FLAGS_ANYWHERE rather than a bit that can be
   tested. The low flags combine with |, and the top byte (VM_FLAGS_ALIAS_MASK) carries a tag. */
#define VM_FLAGS_FIXED 0x0000
#define VM_FLAGS_ANYWHERE 0x0001
#define VM_FLAGS_PURGABLE 0x0002
#define VM_FLAGS_NO_CACHE 0x0010
#define VM_FLAGS_OVERWRITE 0x4000
#define VM_FLAGS_RANDOM_ADDR 0x0008
#define VM_FLAGS_ALIAS_MASK 0xFF000000

/* The tag of an allocation (shown by vmmap and heap tools) lives in the top byte of its flags. */
#define VM_GET_FLAGS_ALIAS(flags, alias) (alias) = (((flags) & VM_FLAGS_ALIAS_MASK) >> 24)
/* VM_MAKE_TAG(VM_MEMORY_MALLOC) is 1 << 24 = 0x01000000, and VM_GET_FLAGS_ALIAS applied to it
   gives back 1. Only tags up to 255 fit inside the mask. */
#define VM_MAKE_TAG(tag) ((tag) << 24)

/* Tag values fit in one byte, 1 to 255. VM_MEMORY_APPLICATION_SPECIFIC_1 through _16 span 240 to
   255, which is 16 values. */
#define VM_MEMORY_MALLOC 1
#define VM_MEMORY_MALLOC_SMALL 2
#define VM_MEMORY_MALLOC_LARGE 3
#define VM_MEMORY_MALLOC_HUGE 4
#define VM_MEMORY_SBRK 5
#define VM_MEMORY_REALLOC 6
#define VM_MEMORY_MALLOC_TINY 7
#define VM_MEMORY_MALLOC_LARGE_REUSABLE 8
#define VM_MEMORY_MALLOC_LARGE_REUSED 9
#define VM_MEMORY_ANALYSIS_TOOL 10
#define VM_MEMORY_MALLOC_NANO 11
#define VM_MEMORY_MACH_MSG 20
#define VM_MEMORY_IOKIT 21
#define VM_MEMORY_STACK 30
#define VM_MEMORY_GUARD 31
#define VM_MEMORY_SHARED_PMAP 32
#define VM_MEMORY_DYLIB 33
#define VM_MEMORY_APPKIT 40
#define VM_MEMORY_FOUNDATION 41
#define VM_MEMORY_COREGRAPHICS 42
#define VM_MEMORY_CORESERVICES 43
#define VM_MEMORY_JAVA 44
#define VM_MEMORY_COREDATA 45
#define VM_MEMORY_ATS 50
#define VM_MEMORY_LAYERKIT 51
#define VM_MEMORY_CGIMAGE 52
#define VM_MEMORY_DYLD 60
#define VM_MEMORY_DYLD_MALLOC 61
#define VM_MEMORY_SQLITE 62
#define VM_MEMORY_JAVASCRIPT_CORE 63
#define VM_MEMORY_IMAGEIO 70
#define VM_MEMORY_LIBDISPATCH 74
#define VM_MEMORY_APPLICATION_SPECIFIC_1 240
#define VM_MEMORY_APPLICATION_SPECIFIC_16 255

#endif /* _MACH_VM_STATISTICS_H_ */
