/*
 * Endian.h: the Carbon core's byte order: swapping integers between big-endian, little-endian and native order, and
 * the big-endian types of structures that are stored in big-endian order whatever the processor's.
 */
#ifndef __ENDIAN__
#define __ENDIAN__

#include <MacTypes.h>
#include <TargetConditionals.h>
#include <libkern/OSByteOrder.h>

/* These reverse the byte order unconditionally, whatever the host's: Endian16_Swap(0x1234) gives
   0x3412. */
#define Endian16_Swap(value) OSSwapInt16(value)
#define Endian32_Swap(value) OSSwapInt32(value)
#define Endian64_Swap(value) OSSwapInt64(value)

/* On a big-endian host these do nothing, and on a little-endian host they swap; the signed forms
   cast to the unsigned width first so the swap works on the bit pattern, for example big-endian
   bytes FF FE read on a little-endian host as 0xFEFF swap to 0xFFFE, which casts back to -2. */
#define EndianS16_BtoN(value) ((SInt16)OSSwapBigToHostInt16((UInt16)(value)))
#define EndianS16_NtoB(value) ((SInt16)OSSwapHostToBigInt16((UInt16)(value)))
#define EndianU16_BtoN(value) ((UInt16)OSSwapBigToHostInt16(value))
#define EndianU16_NtoB(value) ((UInt16)OSSwapHostToBigInt16(value))
#define EndianS32_BtoN(value) ((SInt32)OSSwapBigToHostInt32((UInt32)(value)))
#define EndianS32_NtoB(value) ((SInt32)OSSwapHostToBigInt32((UInt32)(value)))
#define EndianU32_BtoN(value) ((UInt32)OSSwapBigToHostInt32(value))
#define EndianU32_NtoB(value) ((UInt32)OSSwapHostToBigInt32(value))
#define EndianS64_BtoN(value) ((SInt64)OSSwapBigToHostInt64((UInt64)(value)))
#define EndianS64_NtoB(value) ((SInt64)OSSwapHostToBigInt64((UInt64)(value)))
#define EndianU64_BtoN(value) ((UInt64)OSSwapBigToHostInt64(value))
#define EndianU64_NtoB(value) ((UInt64)OSSwapHostToBigInt64(value))

/* The mirror of the big-endian set: a no-op on little-endian hosts and a swap on big-endian ones. */
#define EndianS16_LtoN(value) ((SInt16)OSSwapLittleToHostInt16((UInt16)(value)))
#define EndianS16_NtoL(value) ((SInt16)OSSwapHostToLittleInt16((UInt16)(value)))
#define EndianU16_LtoN(value) ((UInt16)OSSwapLittleToHostInt16(value))
#define EndianU16_NtoL(value) ((UInt16)OSSwapHostToLittleInt16(value))
#define EndianS32_LtoN(value) ((SInt32)OSSwapLittleToHostInt32((UInt32)(value)))
#define EndianS32_NtoL(value) ((SInt32)OSSwapHostToLittleInt32((UInt32)(value)))
#define EndianU32_LtoN(value) ((UInt32)OSSwapLittleToHostInt32(value))
#define EndianU32_NtoL(value) ((UInt32)OSSwapHostToLittleInt32(value))
#define EndianS64_LtoN(value) ((SInt64)OSSwapLittleToHostInt64((UInt64)(value)))
#define EndianS64_NtoL(value) ((SInt64)OSSwapHostToLittleInt64((UInt64)(value)))
#define EndianU64_LtoN(value) ((UInt64)OSSwapLittleToHostInt64(value))
#define EndianU64_NtoL(value) ((UInt64)OSSwapHostToLittleInt64(value))

/* Converting between the two fixed orders needs a swap on every host, so these skip the host test
   and call the swap macros directly. */
#define EndianS16_LtoB(value) ((SInt16)Endian16_Swap(value))
#define EndianS16_BtoL(value) ((SInt16)Endian16_Swap(value))
#define EndianU16_LtoB(value) ((UInt16)Endian16_Swap(value))
#define EndianU16_BtoL(value) ((UInt16)Endian16_Swap(value))
#define EndianS32_LtoB(value) ((SInt32)Endian32_Swap(value))
#define EndianS32_BtoL(value) ((SInt32)Endian32_Swap(value))
#define EndianU32_LtoB(value) ((UInt32)Endian32_Swap(value))
#define EndianU32_BtoL(value) ((UInt32)Endian32_Swap(value))

/* Values kept in big-endian order: on a little-endian processor a structure, which arithmetic cannot be done on by
   mistake. */
#if TARGET_RT_BIG_ENDIAN
typedef long BigEndianLong;
/* On big-endian targets the stored order is already native, so these are plain types that can be
   used directly. */
typedef unsigned long BigEndianUnsignedLong;
typedef short BigEndianShort;
typedef unsigned short BigEndianUnsignedShort;
typedef Fixed BigEndianFixed;
typedef UInt32 BigEndianUnsignedFixed;
typedef OSType BigEndianOSType;
typedef UInt32 BigEndianUInt32;
#else
/* On little-endian targets each type wraps its value in a one-field structure, so arithmetic on an
   unconverted value fails to compile; code reads bigEndianValue and passes it through the matching
   BtoN macro, as in EndianS32_BtoN(x.bigEndianValue). */
struct BigEndianLong {
    long bigEndianValue;
};
typedef struct BigEndianLong BigEndianLong;
struct BigEndianUnsignedLong {
    unsigned long bigEndianValue;
};
typedef struct BigEndianUnsignedLong BigEndianUnsignedLong;
struct BigEndianShort {
    short bigEndianValue;
};
typedef struct BigEndianShort BigEndianShort;
struct BigEndianUnsignedShort {
    unsigned short bigEndianValue;
};
typedef struct BigEndianUnsignedShort BigEndianUnsignedShort;
/* Fixed is a 16.16 fixed-point value; only its bytes are swapped, and the binary point stays where
   it is. */
struct BigEndianFixed {
    Fixed bigEndianValue;
};
typedef struct BigEndianFixed BigEndianFixed;
struct BigEndianUnsignedFixed {
    UInt32 bigEndianValue;
};
typedef struct BigEndianUnsignedFixed BigEndianUnsignedFixed;
struct BigEndianOSType {
    OSType bigEndianValue;
};
typedef struct BigEndianOSType BigEndianOSType;
struct BigEndianUInt32 {
    UInt32 bigEndianValue;
};
typedef struct BigEndianUInt32 BigEndianUInt32;
#endif

#endif /* __ENDIAN__ */
