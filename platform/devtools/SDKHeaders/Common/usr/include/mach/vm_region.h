/*
 * mach/vm_region.h: what vm_region and mach_vm_region report about a region of a task's address space: its
 * protection, inheritance, sharing and the object behind it, by flavor.
 */
#ifndef _MACH_VM_REGION_H_
#define _MACH_VM_REGION_H_
#pragma once

#include <mach/boolean.h>
#include <mach/machine.h>
#include <mach/memory_object_types.h>
#include <mach/vm_prot.h>

/* Inheritance values are the consecutive codes 0 to 3, not bit flags, so they are compared with ==
   rather than masked. VM_INHERIT_DEFAULT is the same value as VM_INHERIT_COPY, 1. */
typedef int vm_inherit_t;
#define VM_INHERIT_SHARE ((vm_inherit_t)0)
#define VM_INHERIT_COPY ((vm_inherit_t)1)
#define VM_INHERIT_NONE ((vm_inherit_t)2)
#define VM_INHERIT_DONATE_COPY ((vm_inherit_t)3)
#define VM_INHERIT_DEFAULT VM_INHERIT_COPY

/* Behavior values are also consecutive codes from 0 to 3. A region's struct holds a single one of
   them in its behavior field, so they cannot be combined. */
typedef int vm_behavior_t;
#define VM_BEHAVIOR_DEFAULT ((vm_behavior_t)0)
#define VM_BEHAVIOR_RANDOM ((vm_behavior_t)1)
#define VM_BEHAVIOR_SEQUENTIAL ((vm_behavior_t)2)
#define VM_BEHAVIOR_RSEQNTL ((vm_behavior_t)3)

typedef uint32_t vm32_object_id_t;

/* The info types are plain int pointers, so one call signature can take any flavor's struct. The
   caller casts its struct and sizes it with the matching _COUNT macro, which counts ints. */
typedef int *vm_region_info_t;
typedef int *vm_region_info_64_t;
typedef int *vm_region_recurse_info_t;
typedef int *vm_region_recurse_info_64_t;
typedef int vm_region_flavor_t;
/* 1024 ints is far more than any struct defined here, so one buffer of this type fits every
   flavor. */
typedef int vm_region_info_data_t[1024];

/* Flavor numbers choose which struct a call fills. They do not follow the order of definition
   here: 9, 10, 13 and 12. */
#define VM_REGION_BASIC_INFO_64 9
/* packed with aligned(4) places offset at byte 20, directly after the five 4-byte fields. The
   struct is then 34 bytes, rounded up to 36, which is 9 ints. Natural alignment would pad offset
   to byte 24 and make the struct 40 bytes, or 10 ints. */
struct vm_region_basic_info_64 {
    vm_prot_t protection;
    vm_prot_t max_protection;
    vm_inherit_t inheritance;
    boolean_t shared;
    boolean_t reserved;
    memory_object_offset_t offset;
    vm_behavior_t behavior;
    unsigned short user_wired_count;
} __attribute__((packed, aligned(4)));
typedef struct vm_region_basic_info_64 *vm_region_basic_info_64_t;
typedef struct vm_region_basic_info_64 vm_region_basic_info_data_64_t;
/* The count is the struct's size divided by sizeof(int), the unit the call's count uses: 36 / 4 =
   9. */
#define VM_REGION_BASIC_INFO_COUNT_64                                                                                \
    ((mach_msg_type_number_t)(sizeof(vm_region_basic_info_data_64_t) / sizeof(int)))

/* The basic information in the width of the caller's addresses. */
#define VM_REGION_BASIC_INFO 10
/* Without packing and with a 32-bit offset, seven 4-byte fields make 28 bytes and user_wired_count
   adds 2. Padding rounds the 30 bytes up to 32, so VM_REGION_BASIC_INFO_COUNT is 8. */
struct vm_region_basic_info {
    vm_prot_t protection;
    vm_prot_t max_protection;
    vm_inherit_t inheritance;
    boolean_t shared;
    boolean_t reserved;
    uint32_t offset;
    vm_behavior_t behavior;
    unsigned short user_wired_count;
};
typedef struct vm_region_basic_info *vm_region_basic_info_t;
typedef struct vm_region_basic_info vm_region_basic_info_data_t;
#define VM_REGION_BASIC_INFO_COUNT ((mach_msg_type_number_t)(sizeof(vm_region_basic_info_data_t) / sizeof(int)))

/* The share-mode codes run from 1 to 8, small enough for the unsigned char share_mode fields of
   the structs below. */
#define SM_COW 1
#define SM_PRIVATE 2
#define SM_EMPTY 3
#define SM_SHARED 4
#define SM_TRUESHARED 5
#define SM_PRIVATE_ALIASED 6
#define SM_SHARED_ALIASED 7
#define SM_LARGE_PAGE 8

#define VM_REGION_EXTENDED_INFO 13
/* Seven 4-byte fields take 28 bytes, shadow_depth brings it to 30, and the two chars to 32.
   pages_reusable then lands aligned at 32, so the struct is 36 bytes:
   VM_REGION_EXTENDED_INFO_COUNT is 9 natural_t. */
struct vm_region_extended_info {
    vm_prot_t protection;
    unsigned int user_tag;
    unsigned int pages_resident;
    unsigned int pages_shared_now_private;
    unsigned int pages_swapped_out;
    unsigned int pages_dirtied;
    unsigned int ref_count;
    unsigned short shadow_depth;
    unsigned char external_pager;
    unsigned char share_mode;
    unsigned int pages_reusable;
};
typedef struct vm_region_extended_info *vm_region_extended_info_t;
typedef struct vm_region_extended_info vm_region_extended_info_data_t;
#define VM_REGION_EXTENDED_INFO_COUNT                                                                                \
    ((mach_msg_type_number_t)(sizeof(vm_region_extended_info_data_t) / sizeof(natural_t)))

#define VM_REGION_TOP_INFO 12
/* Four unsigned ints and one char make 17 bytes, padded to 20, so VM_REGION_TOP_INFO_COUNT is 5. */
struct vm_region_top_info {
    unsigned int obj_id;
    unsigned int ref_count;
    unsigned int private_pages_resident;
    unsigned int shared_pages_resident;
    unsigned char share_mode;
};
typedef struct vm_region_top_info *vm_region_top_info_t;
typedef struct vm_region_top_info vm_region_top_info_data_t;
#define VM_REGION_TOP_INFO_COUNT ((mach_msg_type_number_t)(sizeof(vm_region_top_info_data_t) / sizeof(natural_t)))

/* What vm_region_recurse_64 reports, with the depth of submaps. */
struct vm_region_submap_info_64 {
    vm_prot_t protection;
    vm_prot_t max_protection;
    vm_inherit_t inheritance;
    memory_object_offset_t offset;
    unsigned int user_tag;
    unsigned int pages_resident;
    unsigned int pages_shared_now_private;
    unsigned int pages_swapped_out;
    unsigned int pages_dirtied;
    unsigned int ref_count;
    unsigned short shadow_depth;
    unsigned char external_pager;
    unsigned char share_mode;
    boolean_t is_submap;
    vm_behavior_t behavior;
    vm32_object_id_t object_id;
    unsigned short user_wired_count;
    unsigned int pages_reusable;
    unsigned long long object_id_full;
} __attribute__((packed, aligned(4)));
typedef struct vm_region_submap_info_64 *vm_region_submap_info_64_t;
typedef struct vm_region_submap_info_64 vm_region_submap_info_data_64_t;
/* With packing, offset sits at byte 12 and pages_reusable at byte 62, with no padding before
   either. object_id_full ends at byte 74, and aligned(4) rounds this to 76, so the count is 19
   natural_t. */
#define VM_REGION_SUBMAP_INFO_COUNT_64                                                                               \
    ((mach_msg_type_number_t)(sizeof(vm_region_submap_info_data_64_t) / sizeof(natural_t)))

#endif /* _MACH_VM_REGION_H_ */
