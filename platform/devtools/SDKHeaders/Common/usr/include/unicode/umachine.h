/*
 * unicode/umachine.h: the basic types and linkage macros of the system's ICU library: UChar32 (a code point),
 * UChar (a UTF-16 code unit), UBool, and the sentinel that decoding macros give for malformed input.
 */
#ifndef UMACHINE_H
#define UMACHINE_H

#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>

#ifdef __cplusplus
#define U_CFUNC extern "C"
#define U_CDECL_BEGIN extern "C" {
#define U_CDECL_END }
#else
#define U_CFUNC extern
#define U_CDECL_BEGIN
#define U_CDECL_END
#endif

#define U_CAPI U_CFUNC __attribute__((visibility("default")))
#define U_STABLE U_CAPI
#define U_DRAFT U_CAPI
#define U_DEPRECATED U_CAPI
#define U_INTERNAL U_CAPI
#define U_EXPORT2
#define U_INLINE inline

typedef int8_t UBool;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#if defined(__cplusplus) && !defined(U_ALIASING_BARRIER)
typedef char16_t UChar;
#else
typedef uint16_t UChar;
#endif

typedef int32_t UChar32;

/* The largest code point, and the value decoding macros give for an ill-formed sequence. */
#define UCHAR_MIN_VALUE 0
#define UCHAR_MAX_VALUE 0x10ffff
#define U_SENTINEL (-1)

#endif /* UMACHINE_H */
