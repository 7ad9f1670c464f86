/* mach/vm_page_size.h: the page size of the running system's virtual memory, known at run time. */
#ifndef _VM_PAGE_SIZE_H_
#define _VM_PAGE_SIZE_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <Availability.h>
#include <sys/cdefs.h>

__BEGIN_DECLS
extern uintptr_t vm_page_size;
extern uintptr_t vm_page_mask;
extern int vm_page_shift;
extern uintptr_t vm_kernel_page_size __API_AVAILABLE(macos(10.9), ios(7.0));
extern uintptr_t vm_kernel_page_mask __API_AVAILABLE(macos(10.9), ios(7.0));
extern int vm_kernel_page_shift __API_AVAILABLE(macos(10.9), ios(7.0));
__END_DECLS

#define trunc_page(x) ((x) & (~(vm_page_size - 1)))
#define round_page(x) trunc_page((x) + (vm_page_size - 1))

#endif /* _VM_PAGE_SIZE_H_ */
