/* MacTypes.h: the basic integer, floating-point, character and result types of the Apple frameworks. */
#ifndef __MACTYPES__
#define __MACTYPES__
#pragma once

#include <ConditionalMacros.h>

#include <sys/_types/_stdint.h>
#include <stdbool.h>
#include <sys/cdefs.h>

/* The null pointer and null object, also for C code that uses the Apple frameworks without the Objective-C runtime. */
#ifndef NULL
#define NULL __DARWIN_NULL
#endif

#ifndef nil
#if defined(__cplusplus) && __cplusplus >= 201103L
/* From C++11 on, nil is nullptr, which converts to any pointer type but not to an integer; in C
   and older C++ it is the same null as NULL. */
#define nil nullptr
#else
#define nil __DARWIN_NULL
#endif
#endif

typedef uint8_t UInt8;
typedef int8_t SInt8;
typedef uint16_t UInt16;
typedef int16_t SInt16;
typedef uint32_t UInt32;
typedef int32_t SInt32;
typedef uint64_t UInt64;
typedef int64_t SInt64;
typedef float Float32;
typedef double Float64;

typedef SInt32 Fixed;
typedef Fixed *FixedPtr;
typedef long Size;
typedef UInt8 Byte;
typedef SInt8 SignedByte;
typedef UInt8 *BytePtr;
typedef void *voidPtr;
typedef char *Ptr;
/* A Handle points to a Ptr, so the data is reached through two dereferences. */
typedef Ptr *Handle;
typedef unsigned long ByteCount;
typedef unsigned long ItemCount;
/* Boolean is one unsigned byte, not the bool of <stdbool.h>, so it does not fold nonzero values to
   1. */
typedef unsigned char Boolean;

typedef SInt16 OSErr;
typedef SInt32 OSStatus;
typedef UInt32 FourCharCode;
typedef FourCharCode OSType;
typedef FourCharCode ResType;
typedef UInt32 UTF32Char;
typedef UInt16 UniChar;
typedef UInt16 UTF16Char;
typedef UInt8 UTF8Char;
typedef UniChar *UniCharPtr;
typedef unsigned long UniCharCount;
/* Pascal strings keep their length in byte 0, so Str255 needs 256 bytes for 255 characters, Str63
   64 and Str31 32. */
typedef unsigned char Str255[256];
typedef unsigned char Str63[64];
typedef unsigned char Str31[32];
typedef unsigned char *StringPtr;
typedef const unsigned char *ConstStringPtr;
typedef const unsigned char *ConstStr255Param;
typedef UInt32 OptionBits;
typedef void *SRefCon;
typedef UInt32 URefCon;
typedef SInt16 ScriptCode;
typedef SInt16 LangCode;
typedef SInt16 RegionCode;
typedef SInt32 Fract;
typedef short ShortFixed;
typedef UInt32 UnicodeScalarValue;
typedef UInt32 LogicalAddress;
typedef void *LogicalAddressPtr;
typedef SInt8 VersionRevision;
typedef long (*ProcPtr)(void);
typedef ProcPtr UniversalProcPtr;
typedef SInt16 ResID;
typedef SInt16 ResAttributes;
typedef UInt8 Style;
typedef UInt32 NumVersionVariant;
typedef const unsigned char *ConstStr63Param;
typedef const unsigned char *ConstStr31Param;
/* Str32 takes 33 bytes and Str15 16: one length byte plus the characters. */
typedef unsigned char Str32[33];
typedef unsigned char Str15[16];

/* The serial number is 64 bits split into two 32-bit halves, compared as a pair. */
struct ProcessSerialNumber {
    UInt32 highLongOfPSN;
    UInt32 lowLongOfPSN;
};
typedef struct ProcessSerialNumber ProcessSerialNumber;
typedef ProcessSerialNumber *ProcessSerialNumberPtr;

struct NumVersion {
    UInt8 nonRelRev;
    UInt8 stage;
    UInt8 minorAndBugRev;
    UInt8 majorRev;
};
typedef struct NumVersion NumVersion;

/* 64-bit integers as two 32-bit halves, in the byte order of the machine; the Carbon time types are made of them. */
#if defined(__BIG_ENDIAN__)
struct wide {
    SInt32 hi;
    UInt32 lo;
};
struct UnsignedWide {
    UInt32 hi;
    UInt32 lo;
};
#else
/* On little-endian machines lo comes first, so the struct has the memory layout of a 64-bit
   integer; 0x0000000100000002 has hi 1 and lo 2 in either order. */
struct wide {
    UInt32 lo;
    /* In wide the high half is signed, giving the sign of the whole value; in UnsignedWide both
       halves are unsigned. */
    SInt32 hi;
};
struct UnsignedWide {
    UInt32 lo;
    UInt32 hi;
};
#endif
typedef struct wide wide;
typedef wide *WidePtr;
typedef struct UnsignedWide UnsignedWide;
typedef UnsignedWide *UnsignedWidePtr;

/* Time: the processor's time base (AbsoluteTime), nanoseconds, and durations in milliseconds (negative: microseconds). */
typedef UnsignedWide AbsoluteTime;
typedef UnsignedWide Nanoseconds;
typedef SInt32 Duration;
enum {
    durationMicrosecond = -1,
    durationMillisecond = 1,
    durationSecond = 1000,
    /* durationDay is 86,400,000, well inside SInt32, whose largest value, 2,147,483,647, serves as
       durationForever. */
    durationMinute = 1000 * 60,
    durationHour = 1000 * 60 * 60,
    durationDay = 1000 * 60 * 60 * 24,
    durationForever = 0x7FFFFFFF,
    durationImmediate = 0
};

enum {
    noErr = 0
};

/* Errors are negative and success is 0; every value here fits both the 16-bit OSErr and the 32-bit
   OSStatus. */
enum {
    kNoErr = 0,
    unimpErr = -4,
    paramErr = -50,
    memFullErr = -108,
    nilHandleErr = -109,
    fnfErr = -43,
    userCanceledErr = -128,
    kUnknownErr = -1
};

enum {
    kNilOptions = 0
};

#define kVariableLengthArray 1
#define kUnknownType 0x3F3F3F3F

#endif /* __MACTYPES__ */
