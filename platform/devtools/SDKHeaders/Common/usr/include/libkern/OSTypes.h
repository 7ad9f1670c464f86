/* libkern/OSTypes.h: the kernel's basic integer types, which the I/O Kit's types build on; the fixed-width ones only
 * where MacTypes.h has not declared them. */
#ifndef _OS_OSTYPES_H
#define _OS_OSTYPES_H
#pragma once

#include <sys/_types/_stdint.h>

typedef unsigned int UInt;
typedef signed int SInt;

#ifndef __MACTYPES__
#ifndef __TYPES__
typedef uint8_t UInt8;
typedef uint16_t UInt16;
typedef uint32_t UInt32;
typedef uint64_t UInt64;
typedef int8_t SInt8;
typedef int16_t SInt16;
typedef int32_t SInt32;
typedef int64_t SInt64;
typedef SInt32 OSStatus;
typedef UInt32 OptionBits;
typedef unsigned char Boolean;
#endif
#endif

#endif /* _OS_OSTYPES_H */
