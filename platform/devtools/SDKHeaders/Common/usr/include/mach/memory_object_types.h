/* mach/memory_object_types.h: the ports and offsets of memory objects, the backing of virtual-memory regions. */
#ifndef _MACH_MEMORY_OBJECT_TYPES_H_
#define _MACH_MEMORY_OBJECT_TYPES_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/port.h>

/* unsigned long long keeps offsets and sizes 64 bits wide even in 32-bit code, so an object larger
   than 4 GiB can still be addressed. */
typedef unsigned long long memory_object_offset_t;
typedef unsigned long long memory_object_size_t;
typedef mach_port_t memory_object_t;
typedef mach_port_t memory_object_control_t;
typedef mach_port_t memory_object_name_t;
typedef mach_port_t memory_object_default_t;
typedef int memory_object_copy_strategy_t;
typedef int memory_object_return_t;

/* Each is 0 cast to its port type, the same as a null port name. */
#define MEMORY_OBJECT_NULL ((memory_object_t)0)
#define MEMORY_OBJECT_CONTROL_NULL ((memory_object_control_t)0)
#define MEMORY_OBJECT_NAME_NULL ((memory_object_name_t)0)

#endif /* _MACH_MEMORY_OBJECT_TYPES_H_ */
