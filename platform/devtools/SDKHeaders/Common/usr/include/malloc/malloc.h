/* malloc/malloc.h: memory zones and the size and statistics of allocations. */
#ifndef _MALLOC_MALLOC_H_
#define _MALLOC_MALLOC_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stddef.h>
#include <stdbool.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <Availability.h>

/* A range of the address space of a task, as the enumerators of zones report them. */
typedef struct {
    vm_address_t address;
    vm_size_t size;
} vm_range_t;

/* The range types are bit flags, so an enumerator's type_mask can combine them: 1 | 2 = 3 covers
   in-use pointers and regions. A recorder receives one type value per call. The bits in
   MALLOC_ZONE_SPECIFIC_FLAGS (0xff00) are outside all three types. */
#define MALLOC_PTR_IN_USE_RANGE_TYPE 1
#define MALLOC_PTR_REGION_RANGE_TYPE 2
#define MALLOC_ADMIN_REGION_RANGE_TYPE 4
#define MALLOC_ZONE_SPECIFIC_FLAGS 0xff00

/* Reads memory of another task (or of this one) into local memory, for the enumerators. */
typedef kern_return_t memory_reader_t(task_t remote_task, vm_address_t remote_address, vm_size_t size,
                                      void **local_memory);
typedef void vm_range_recorder_t(task_t task, void *context, unsigned type, vm_range_t *ranges, unsigned count);
/* The format attribute makes the compiler check printer's variadic arguments, which start at
   argument 2, against the printf-style format string in argument 1. */
typedef void print_task_printer_t(const char *format, ...) __attribute__((format(printf, 1, 2)));

struct _malloc_zone_t;
struct malloc_statistics_t;

typedef struct mstats {
    size_t bytes_total;
    size_t chunks_used;
    size_t bytes_used;
    size_t chunks_free;
    size_t bytes_free;
} mstats_t;

typedef struct malloc_statistics_t {
    unsigned blocks_in_use;
    size_t size_in_use;
    size_t max_size_in_use;
    size_t size_allocated;
} malloc_statistics_t;

/* What a zone tells about itself: its blocks, checking, printing and locking. */
typedef struct malloc_introspection_t {
    /* zone_address is a vm_address_t, not a pointer, and a memory_reader_t comes with it. The zone
       may therefore lie in task rather than in this process. Ranges that are found are passed to
       recorder. */
    kern_return_t (*enumerator)(task_t task, void *context, unsigned type_mask, vm_address_t zone_address,
                                memory_reader_t reader, vm_range_recorder_t recorder);
    size_t (*good_size)(struct _malloc_zone_t *zone, size_t size);
    boolean_t (*check)(struct _malloc_zone_t *zone);
    void (*print)(struct _malloc_zone_t *zone, boolean_t verbose);
    void (*log)(struct _malloc_zone_t *zone, void *address);
    void (*force_lock)(struct _malloc_zone_t *zone);
    void (*force_unlock)(struct _malloc_zone_t *zone);
    void (*statistics)(struct _malloc_zone_t *zone, malloc_statistics_t *stats);
    boolean_t (*zone_locked)(struct _malloc_zone_t *zone);
    boolean_t (*enable_discharge_checking)(struct _malloc_zone_t *zone);
    void (*disable_discharge_checking)(struct _malloc_zone_t *zone);
    void (*discharge)(struct _malloc_zone_t *zone, void *memory);
#if defined(__BLOCKS__)
    /* With blocks, this slot takes a block-based callback; without them, the same slot is a plain
       pointer. Either way the struct keeps its size, and reinit_lock and the later members keep
       their offsets. */
    void (*enumerate_discharged_pointers)(struct _malloc_zone_t *zone, void (^report_discharged)(void *memory,
                                                                                                 void *info));
#else
    void *enumerate_unavailable_without_blocks;
#endif
    void (*reinit_lock)(struct _malloc_zone_t *zone);
    void (*print_task)(task_t task, unsigned level, vm_address_t zone_address, memory_reader_t reader,
                       print_task_printer_t printer);
    void (*task_statistics)(task_t task, vm_address_t zone_address, memory_reader_t reader,
                            malloc_statistics_t *stats);
} malloc_introspection_t;

/* A zone: the functions that allocate from it, and its introspection. */
typedef struct _malloc_zone_t {
    /* The two reserved pointers come before size, so size sits at the third slot. Every function
       in the table takes the zone itself as its first argument, so one table of functions can
       serve several zone instances. */
    void *reserved1;
    void *reserved2;
    size_t (*size)(struct _malloc_zone_t *zone, const void *ptr);
    void *(*malloc)(struct _malloc_zone_t *zone, size_t size);
    void *(*calloc)(struct _malloc_zone_t *zone, size_t num_items, size_t size);
    void *(*valloc)(struct _malloc_zone_t *zone, size_t size);
    void (*free)(struct _malloc_zone_t *zone, void *ptr);
    void *(*realloc)(struct _malloc_zone_t *zone, void *ptr, size_t size);
    void (*destroy)(struct _malloc_zone_t *zone);
    const char *zone_name;
    /* batch_malloc returns an unsigned count of the blocks it stored into results, not a pointer.
       batch_free takes an array of num_to_be_freed pointers. */
    unsigned (*batch_malloc)(struct _malloc_zone_t *zone, size_t size, void **results, unsigned num_requested);
    void (*batch_free)(struct _malloc_zone_t *zone, void **to_be_freed, unsigned num_to_be_freed);
    struct malloc_introspection_t *introspect;
    unsigned version;
    void *(*memalign)(struct _malloc_zone_t *zone, size_t alignment, size_t size);
    void (*free_definite_size)(struct _malloc_zone_t *zone, void *ptr, size_t size);
    size_t (*pressure_relief)(struct _malloc_zone_t *zone, size_t goal);
    boolean_t (*claimed_address)(struct _malloc_zone_t *zone, void *ptr);
} malloc_zone_t;

__BEGIN_DECLS
malloc_zone_t *malloc_default_zone(void);
malloc_zone_t *malloc_create_zone(vm_size_t start_size, unsigned flags);
void malloc_destroy_zone(malloc_zone_t *zone);
void *malloc_zone_malloc(malloc_zone_t *zone, size_t size);
void *malloc_zone_calloc(malloc_zone_t *zone, size_t count, size_t size);
void *malloc_zone_valloc(malloc_zone_t *zone, size_t size);
void *malloc_zone_realloc(malloc_zone_t *zone, void *pointer, size_t size);
void *malloc_zone_memalign(malloc_zone_t *zone, size_t alignment, size_t size);
void malloc_zone_free(malloc_zone_t *zone, void *pointer);
malloc_zone_t *malloc_zone_from_ptr(const void *pointer);
size_t malloc_zone_pressure_relief(malloc_zone_t *zone, size_t goal);
void malloc_zone_statistics(malloc_zone_t *zone, malloc_statistics_t *statistics);
void malloc_set_zone_name(malloc_zone_t *zone, const char *name);
const char *malloc_get_zone_name(malloc_zone_t *zone);
size_t malloc_size(const void *pointer);
size_t malloc_good_size(size_t size);
/* mstats returns its struct by value, so no pointer needs to be freed. */
struct mstats mstats(void);
void malloc_zone_print(malloc_zone_t *zone, bool verbose);
/* Logs a message to standard error after the process's name and pid, allocating nothing (so safe inside a zone). */
void malloc_printf(const char *format, ...);
/* addresses and count are out-parameters that receive the zones of task, read through reader, as a
   list of addresses and its length. */
kern_return_t malloc_get_all_zones(task_t task, memory_reader_t reader, vm_address_t **addresses,
                                   unsigned *count);
__END_DECLS

#endif /* _MALLOC_MALLOC_H_ */
