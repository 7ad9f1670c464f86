/* sys/param.h: system parameters (path lengths, host names) and small arithmetic helpers. */
#ifndef _SYS_PARAM_H_
#define _SYS_PARAM_H_
#pragma once

#include <sys/types.h>
#include <sys/syslimits.h>
#include <mach/vm_param.h>

#define MAXPATHLEN PATH_MAX
#define MAXHOSTNAMELEN 256
#define MAXSYMLINKS 32
#define NBBY 8
#define NOFILE 256
#define NGROUPS_MAX 16
#define NGROUPS NGROUPS_MAX
#define MAXCOMLEN 16
#define MAXLOGNAME 255
#define MAXBSIZE 1048576
#define DEV_BSIZE 512

#ifndef MIN
/* MIN and MAX evaluate the chosen argument twice, so arguments with side effects run twice. */
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#endif
#ifndef MAX
#define MAX(a, b) (((a) > (b)) ? (a) : (b))
#endif
/* howmany rounds the quotient up: howmany(10, 4) is 3, while howmany(8, 4) is 2. */
#define howmany(x, y) ((((x) % (y)) == 0) ? ((x) / (y)) : (((x) / (y)) + 1))
/* For example, roundup(10, 4) is (13 / 4) * 4 = 12. */
#define roundup(x, y) ((((x) + ((y) - 1)) / (y)) * (y))
/* powerof2(0) is also true, because (0 - 1) & 0 is 0. */
#define powerof2(x) ((((x) - 1) & (x)) == 0)
/* nitems works only on true arrays; given a pointer, it divides the pointer's size instead. */
#define nitems(x) (sizeof((x)) / sizeof((x)[0]))

#endif /* _SYS_PARAM_H_ */
