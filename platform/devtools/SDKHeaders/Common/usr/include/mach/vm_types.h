/* mach/vm_types.h: the types of virtual-memory addresses, sizes and offsets, in the process's width and in Mach's
 * 64-bit one, and of the address maps they lie in. */
#ifndef _MACH_VM_TYPES_H_
#define _MACH_VM_TYPES_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/port.h>

typedef uintptr_t vm_offset_t;
typedef uintptr_t vm_size_t;
typedef vm_offset_t pointer_t;
typedef vm_offset_t vm_address_t;
typedef uint64_t mach_vm_address_t;
typedef uint64_t mach_vm_offset_t;
typedef uint64_t mach_vm_size_t;
typedef uint64_t addr64_t;

typedef mach_port_t vm_map_t;
typedef mach_port_t vm_map_read_t;
typedef mach_port_t vm_map_inspect_t;

#define VM_MAP_NULL ((vm_map_t)0)

#endif /* _MACH_VM_TYPES_H_ */
