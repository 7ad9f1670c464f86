/*
 * mach/vm_param.h: the page size of virtual memory. Intel Macs have 4 KB pages, known when compiling; on ARM the
 * size is the running system's (4 KB or 16 KB), so there the names stand for the run-time values.
 */
#ifndef _MACH_VM_PARAM_H_
#define _MACH_VM_PARAM_H_
#pragma once

#include <mach/vm_page_size.h>

#define PAGE_MIN_SHIFT 12
#define PAGE_MIN_SIZE (1 << PAGE_MIN_SHIFT)
#define PAGE_MIN_MASK (PAGE_MIN_SIZE - 1)

#if defined(__arm64__) || defined(__aarch64__) || defined(__arm__)
#define PAGE_MAX_SHIFT 14
#define PAGE_SHIFT vm_page_shift
#define PAGE_SIZE vm_page_size
#define PAGE_MASK vm_page_mask
#else
#define PAGE_MAX_SHIFT 12
#define PAGE_SHIFT 12
#define PAGE_SIZE 4096
#define PAGE_MASK (PAGE_SIZE - 1)
#endif
#define PAGE_MAX_SIZE (1 << PAGE_MAX_SHIFT)
#define PAGE_MAX_MASK (PAGE_MAX_SIZE - 1)

#define mach_vm_round_page(x) (((mach_vm_offset_t)(x) + PAGE_MASK) & ~((signed)PAGE_MASK))
#define mach_vm_trunc_page(x) ((mach_vm_offset_t)(x) & ~((signed)PAGE_MASK))

#endif /* _MACH_VM_PARAM_H_ */
