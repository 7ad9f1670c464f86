/* machine/limits.h: the limits of the machine's types beyond those of the C standard, which the compiler's limits.h
 * defines: the widths of long and of a word, the largest ssize_t and size_t, and the quad limits of BSD. Every
 * architecture of the SDKs defines them alike from the compiler's own type limits. */
#ifndef _MACHINE_LIMITS_H_
#define _MACHINE_LIMITS_H_

#include <sys/cdefs.h>

#if !defined(_ANSI_SOURCE)
#ifdef __LP64__
#define LONG_BIT 64
#else
#define LONG_BIT 32
#endif
#define WORD_BIT 32

#define SSIZE_MAX __LONG_MAX__
#define SIZE_T_MAX __SIZE_MAX__

#if !defined(_POSIX_C_SOURCE) || defined(_DARWIN_C_SOURCE)
#define UQUAD_MAX 0xffffffffffffffffULL
#define QUAD_MAX 0x7fffffffffffffffLL
#define QUAD_MIN (-0x7fffffffffffffffLL - 1)
#define OFF_MAX __LONG_LONG_MAX__
#define OFF_MIN (-__LONG_LONG_MAX__ - 1LL)
#endif
#endif /* !_ANSI_SOURCE */

#endif /* _MACHINE_LIMITS_H_ */
