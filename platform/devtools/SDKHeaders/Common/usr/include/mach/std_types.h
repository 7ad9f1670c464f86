/* mach/std_types.h: the standard types of the Mach interfaces, as the Mach interface generator's code includes them. */
#ifndef _MACH_STD_TYPES_H_
#define _MACH_STD_TYPES_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/boolean.h>
#include <mach/kern_return.h>
#include <mach/port.h>
#include <mach/vm_types.h>

#endif /* _MACH_STD_TYPES_H_ */
