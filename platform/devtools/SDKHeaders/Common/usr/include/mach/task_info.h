/* mach/task_info.h: what task_info reports about a task, and the flavors that select it. */
#ifndef _MACH_TASK_INFO_H_
#define _MACH_TASK_INFO_H_
#pragma once

#include <mach/machine.h>
#include <mach/mach_types.h>
#include <mach/time_value.h>
#include <mach/policy.h>

typedef natural_t task_flavor_t;
/* task_info writes into a buffer of this type and treats *task_info_outCnt as both in and out: the
   buffer's capacity in natural_t words on entry, and the words filled on return. */
typedef integer_t *task_info_t;

/* A buffer large enough for any flavor's information. */
#define TASK_INFO_MAX (1024)
typedef integer_t task_info_data_t[TASK_INFO_MAX];

/* These are the flavors for task_info. Most select a record below, and that record's COUNT is the
   count to pass with a buffer of it. */
#define MACH_TASK_BASIC_INFO 20
#define TASK_VM_INFO 22
#define TASK_THREAD_TIMES_INFO 3
#define TASK_EVENTS_INFO 2
#define TASK_ABSOLUTETIME_INFO 1
#define TASK_DYLD_INFO 17
#define TASK_POWER_INFO 21

/* The older basic information, in the width of the caller's addresses (use MACH_TASK_BASIC_INFO). */
#define TASK_BASIC_INFO_32 4
#define TASK_BASIC_INFO_64 5
#if defined(__LP64__)
/* TASK_BASIC_INFO and struct task_basic_info follow the build's pointer width through vm_size_t.
   The same code therefore asks for the 64-bit layout on LP64 and the 32-bit one otherwise. */
#define TASK_BASIC_INFO TASK_BASIC_INFO_64
#else
#define TASK_BASIC_INFO TASK_BASIC_INFO_32
#endif
struct task_basic_info {
    integer_t suspend_count;
    vm_size_t virtual_size;
    vm_size_t resident_size;
    time_value_t user_time;
    time_value_t system_time;
    policy_t policy;
};
typedef struct task_basic_info task_basic_info_data_t;
typedef struct task_basic_info *task_basic_info_t;
/* The count is the whole size in words, including any padding. In a 32-bit build the fields give 1
   + 2 + 2*2 + 1 = 8 words. */
#define TASK_BASIC_INFO_COUNT ((mach_msg_type_number_t)(sizeof(task_basic_info_data_t) / sizeof(natural_t)))

/* The same in either width, whatever the caller's. */
struct task_basic_info_32 {
    integer_t suspend_count;
    natural_t virtual_size;
    natural_t resident_size;
    time_value_t user_time;
    time_value_t system_time;
    policy_t policy;
};
typedef struct task_basic_info_32 task_basic_info_32_data_t;
typedef struct task_basic_info_32 *task_basic_info_32_t;
/* Every field is 4 bytes, so this is 8 words in any build. Unlike most counts here it is not cast,
   so its type is size_t. */
#define TASK_BASIC_INFO_32_COUNT (sizeof(task_basic_info_32_data_t) / sizeof(natural_t))

struct task_basic_info_64 {
    integer_t suspend_count;
    /* Here the 8-byte sizes follow a 4-byte count. The size from sizeof, and with it the count,
       therefore takes in whatever padding the compiler adds for their alignment. */
    mach_vm_size_t virtual_size;
    mach_vm_size_t resident_size;
    time_value_t user_time;
    time_value_t system_time;
    policy_t policy;
};
typedef struct task_basic_info_64 task_basic_info_64_data_t;
typedef struct task_basic_info_64 *task_basic_info_64_t;
#define TASK_BASIC_INFO_64_COUNT (sizeof(task_basic_info_64_data_t) / sizeof(natural_t))

struct task_thread_times_info {
    time_value_t user_time;
    time_value_t system_time;
};
typedef struct task_thread_times_info task_thread_times_info_data_t;
typedef struct task_thread_times_info *task_thread_times_info_t;
#define TASK_THREAD_TIMES_INFO_COUNT                                                                                 \
    ((mach_msg_type_number_t)(sizeof(task_thread_times_info_data_t) / sizeof(natural_t)))

struct task_events_info {
    integer_t faults;
    integer_t pageins;
    integer_t cow_faults;
    integer_t messages_sent;
    integer_t messages_received;
    integer_t syscalls_mach;
    integer_t syscalls_unix;
    integer_t csw;
};
typedef struct task_events_info task_events_info_data_t;
typedef struct task_events_info *task_events_info_t;
#define TASK_EVENTS_INFO_COUNT ((mach_msg_type_number_t)(sizeof(task_events_info_data_t) / sizeof(natural_t)))

struct task_dyld_info {
    /* all_image_info_addr and all_image_info_size locate a structure in the task's own address
       space, which vm_read can fetch when the task is another one. all_image_info_format is one of
       the two TASK_DYLD_ALL_IMAGE_INFO_* values below. */
    mach_vm_address_t all_image_info_addr;
    mach_vm_size_t all_image_info_size;
    integer_t all_image_info_format;
};
typedef struct task_dyld_info task_dyld_info_data_t;
typedef struct task_dyld_info *task_dyld_info_t;
#define TASK_DYLD_INFO_COUNT ((mach_msg_type_number_t)(sizeof(task_dyld_info_data_t) / sizeof(natural_t)))
#define TASK_DYLD_ALL_IMAGE_INFO_32 0
#define TASK_DYLD_ALL_IMAGE_INFO_64 1

struct mach_task_basic_info {
    /* This is the current basic record, with 64-bit sizes in every build. Three 8-byte sizes, two
       8-byte times and two integers make 48 bytes, 12 words. */
    mach_vm_size_t virtual_size;
    mach_vm_size_t resident_size;
    mach_vm_size_t resident_size_max;
    time_value_t user_time;
    time_value_t system_time;
    integer_t policy;
    integer_t suspend_count;
};
typedef struct mach_task_basic_info mach_task_basic_info_data_t;
typedef struct mach_task_basic_info *mach_task_basic_info_t;
#define MACH_TASK_BASIC_INFO_COUNT                                                                                  \
    ((mach_msg_type_number_t)(sizeof(mach_task_basic_info_data_t) / sizeof(natural_t)))

struct task_vm_info {
    /* The fields through phys_footprint fill 8 + 4 + 4 + 17 * 8 = 152 bytes, 38 words. Later
       fields are appended after them, so the earlier words keep the same offsets whatever count a
       caller passes. */
    mach_vm_size_t virtual_size;
    integer_t region_count;
    /* region_count and page_size are 4 bytes each, which keeps resident_size at offset 16 with no
       padding. */
    integer_t page_size;
    mach_vm_size_t resident_size;
    mach_vm_size_t resident_size_peak;
    mach_vm_size_t device;
    mach_vm_size_t device_peak;
    mach_vm_size_t internal;
    mach_vm_size_t internal_peak;
    mach_vm_size_t external;
    mach_vm_size_t external_peak;
    mach_vm_size_t reusable;
    mach_vm_size_t reusable_peak;
    mach_vm_size_t purgeable_volatile_pmap;
    mach_vm_size_t purgeable_volatile_resident;
    mach_vm_size_t purgeable_volatile_virtual;
    mach_vm_size_t compressed;
    mach_vm_size_t compressed_peak;
    mach_vm_size_t compressed_lifetime;
    mach_vm_size_t phys_footprint;
    /* Later revisions: the address range, the ledgers, the bytes left before the memory limit, decompressions. */
    mach_vm_address_t min_address;
    mach_vm_address_t max_address;
    int64_t ledger_phys_footprint_peak;
    int64_t ledger_purgeable_nonvolatile;
    int64_t ledger_purgeable_novolatile_compressed;
    int64_t ledger_purgeable_volatile;
    int64_t ledger_purgeable_volatile_compressed;
    int64_t ledger_tag_network_nonvolatile;
    int64_t ledger_tag_network_nonvolatile_compressed;
    int64_t ledger_tag_network_volatile;
    int64_t ledger_tag_network_volatile_compressed;
    int64_t ledger_tag_media_footprint;
    int64_t ledger_tag_media_footprint_compressed;
    int64_t ledger_tag_media_nofootprint;
    int64_t ledger_tag_media_nofootprint_compressed;
    int64_t ledger_tag_graphics_footprint;
    int64_t ledger_tag_graphics_footprint_compressed;
    int64_t ledger_tag_graphics_nofootprint;
    int64_t ledger_tag_graphics_nofootprint_compressed;
    int64_t ledger_tag_neural_footprint;
    int64_t ledger_tag_neural_footprint_compressed;
    int64_t ledger_tag_neural_nofootprint;
    int64_t ledger_tag_neural_nofootprint_compressed;
    uint64_t limit_bytes_remaining;
    integer_t decompressions;
    int64_t ledger_swapins;
};
typedef struct task_vm_info task_vm_info_data_t;
typedef struct task_vm_info *task_vm_info_t;
/* This counts the whole struct, so passing it asks for every field through ledger_swapins; the
   count returned shows how many words were filled. */
#define TASK_VM_INFO_COUNT ((mach_msg_type_number_t)(sizeof(task_vm_info_data_t) / sizeof(natural_t)))

/* The audit token of the task's process, which identifies it beyond the reuse of its process identifier. */
#define TASK_AUDIT_TOKEN 15
/* The token's size in natural_t words; the buffer passed for this flavor is an audit_token_t. */
#define TASK_AUDIT_TOKEN_COUNT ((mach_msg_type_number_t)(sizeof(audit_token_t) / sizeof(natural_t)))

#endif /* _MACH_TASK_INFO_H_ */
