/* limits.h: the machine's limits beyond the C types' (machine/limits.h) and the system's limits on paths, names and
 * arguments (sys/syslimits.h). The compiler's limits.h, found first, includes this one and defines the limits of the C
 * types after it. */
#ifndef _LIMITS_H_
#define _LIMITS_H_
#pragma once

#include <sys/cdefs.h>
#include <machine/limits.h>
#include <sys/syslimits.h>

#endif /* _LIMITS_H_ */
