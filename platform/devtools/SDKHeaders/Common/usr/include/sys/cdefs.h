/*
 * sys/cdefs.h: the declaration helpers of the C library headers: C linkage for C++, function attributes and the
 * names of the restrict and inline keywords in every language mode.
 */
#ifndef _CDEFS_H_
#define _CDEFS_H_
#pragma once

#if defined(__cplusplus)
#define __BEGIN_DECLS extern "C" {
#define __END_DECLS }
#else
#define __BEGIN_DECLS
#define __END_DECLS
#endif

#define __CONCAT(x, y) x##y
#define __STRING(x) #x
#define __P(protos) protos

#if defined(__cplusplus)
#define __restrict
#define __inline inline
#endif

#define __dead2 __attribute__((__noreturn__))
#define __pure2 __attribute__((__const__))
#define __unused __attribute__((__unused__))
#define __used __attribute__((__used__))
#define __cold __attribute__((__cold__))
#define __deprecated __attribute__((__deprecated__))
#define __deprecated_msg(_msg) __attribute__((__deprecated__(_msg)))
#define __unavailable __attribute__((__unavailable__))
/* Enumerators and Swift take these attributes too. */
#define __deprecated_enum_msg(_msg) __deprecated_msg(_msg)
#define __kpi_deprecated(_msg) __deprecated_msg(_msg)
#define __swift_unavailable(_msg) __attribute__((__availability__(swift, unavailable, message = _msg)))
#define __not_tail_called __attribute__((__not_tail_called__))
#define __abortlike __dead2 __cold __not_tail_called
#define __printflike(fmtarg, firstvararg) __attribute__((__format__(__printf__, fmtarg, firstvararg)))
#define __printf0like(fmtarg, firstvararg) __attribute__((__format__(__printf0__, fmtarg, firstvararg)))
#define __scanflike(fmtarg, firstvararg) __attribute__((__format__(__scanf__, fmtarg, firstvararg)))
#define __result_use_check __attribute__((__warn_unused_result__))
#define __header_inline static __inline
#define __header_always_inline static __inline __attribute__((__always_inline__))
#define __alloc_size(...) __attribute__((__alloc_size__(__VA_ARGS__)))
/* Casting a qualifier away, and the identification strings of BSD sources. */
#define __DECONST(type, var) ((type)(unsigned long)(const void *)(var))
#define __DEVOLATILE(type, var) ((type)(unsigned long)(volatile void *)(var))
#define __DEQUALIFY(type, var) ((type)(unsigned long)(const volatile void *)(var))
#define __IDSTRING(name, string) static const char name[] __used = string
#define __COPYRIGHT(s) __IDSTRING(copyright, s)
#define __RCSID(s) __IDSTRING(rcsid, s)
#define __SCCSID(s) __IDSTRING(sccsid, s)
#define __FBSDID(s)
/* A null pointer constant in every language: C++ before C++11 (and nil there) needs the compiler's own. */
#if defined(__cplusplus)
#if defined(__GNUG__)
#define __DARWIN_NULL __null
#else
#define __DARWIN_NULL (0)
#endif
#else
#define __DARWIN_NULL ((void *)0)
#endif
#define __DARWIN_ALIAS(sym)
#define __DARWIN_ALIAS_C(sym)
#define __DARWIN_EXTSN(sym)
#define __DARWIN_C_LEVEL 900000L
#define __DARWIN_C_FULL 900000L
#define __DARWIN_C_ANSI 010000L
/* Every current target follows UNIX 2003: the fields of the kernel's structures carry the "__" prefix. */
#define __DARWIN_UNIX03 1
#define __DARWIN_64_BIT_INO_T 1
#define __DARWIN_NON_CANCELABLE 0

#endif /* _CDEFS_H_ */
