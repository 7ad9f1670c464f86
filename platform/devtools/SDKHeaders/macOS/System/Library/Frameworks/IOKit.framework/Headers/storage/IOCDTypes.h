/* storage/IOCDTypes.h: the data of compact discs: addresses in minutes, seconds and frames, the table of contents and
   its descriptors, the PMA, ATIP and CD-TEXT data a drive reads, the areas, types and sizes of sectors, media types and
   speeds, and the conversions between addresses and block numbers. The data are packed as the drive returns them. */
#ifndef _IOKIT_STORAGE_IOCDTYPES_H
#define _IOKIT_STORAGE_IOCDTYPES_H

#include <IOKit/IOTypes.h>
#include <libkern/OSByteOrder.h>

#pragma pack(push, 1)

/* An address on the disc: 75 frames a second. */
typedef struct {
    UInt8 minute;
    UInt8 second;
    UInt8 frame;
} CDMSF;

/* One entry of the table of contents: a track's start (point 0x01-0x63) or a session's first track (0xA0), last
   track (0xA1) or lead-out (0xA2), at address p. */
typedef struct {
    UInt8 session;
#ifdef __LITTLE_ENDIAN__
    UInt8 control : 4, adr : 4;
#else
    UInt8 adr : 4, control : 4;
#endif
    UInt8 tno;
    UInt8 point;
    CDMSF address;
    UInt8 zero;
    CDMSF p;
} CDTOCDescriptor;

/* The table of contents; length (big-endian) counts the bytes after itself. */
typedef struct {
    UInt16 length;
    UInt8 sessionFirst;
    UInt8 sessionLast;
    CDTOCDescriptor descriptors[0];
} CDTOC;

/* The program memory area of a recordable disc. */
typedef struct {
#ifdef __LITTLE_ENDIAN__
    UInt8 control : 4, adr : 4;
#else
    UInt8 adr : 4, control : 4;
#endif
    UInt8 tno;
    UInt8 point;
    CDMSF address;
    UInt8 zero;
    CDMSF p;
} CDPMADescriptor;

typedef struct {
    UInt16 dataLength;
    UInt8 reserved0016[2];
    CDPMADescriptor descriptors[0];
} CDPMA;

/* The absolute time in pre-groove of a recordable disc. */
typedef struct {
    UInt16 dataLength;
    UInt8 reserved0016[2];
#ifdef __LITTLE_ENDIAN__
    UInt8 referenceSpeed : 3, reserved0027 : 1, indicativeTargetWritingPower : 3, reserved0031 : 1;
    UInt8 reserved0032 : 6, unrestrictedUse : 1, reserved0039 : 1;
    UInt8 a3Valid : 1, a2Valid : 1, a1Valid : 1, discSubType : 3, discType : 1, reserved0047 : 1;
#else
    UInt8 reserved0031 : 1, indicativeTargetWritingPower : 3, reserved0027 : 1, referenceSpeed : 3;
    UInt8 reserved0039 : 1, unrestrictedUse : 1, reserved0032 : 6;
    UInt8 reserved0047 : 1, discType : 1, discSubType : 3, a1Valid : 1, a2Valid : 1, a3Valid : 1;
#endif
    UInt8 reserved0048;
    CDMSF startTimeOfLeadIn;
    UInt8 reserved0080;
    CDMSF lastPossibleStartTimeOfLeadOut;
    UInt8 reserved0104;
    UInt8 a1[3];
    UInt8 reserved0128;
    UInt8 a2[3];
    UInt8 reserved0152;
    UInt8 a3[3];
    UInt8 reserved0176;
} CDATIP;

/* One pack of CD-TEXT: twelve characters of a title, performer or other text of a track (0 for the disc). */
typedef struct {
    UInt8 packType;
#ifdef __LITTLE_ENDIAN__
    UInt8 trackNumber : 7, extensionFlag : 1;
#else
    UInt8 extensionFlag : 1, trackNumber : 7;
#endif
    UInt8 sequenceNumber;
#ifdef __LITTLE_ENDIAN__
    UInt8 characterPosition : 4, blockNumber : 3, doubleByteCharacterCode : 1;
#else
    UInt8 doubleByteCharacterCode : 1, blockNumber : 3, characterPosition : 4;
#endif
    UInt8 textData[12];
    UInt8 reserved0136[2];
} CDTEXTDescriptor;

typedef struct {
    UInt16 dataLength;
    UInt8 reserved0016[2];
    CDTEXTDescriptor descriptors[0];
} CDTEXT;

#pragma pack(pop)

/* What a table-of-contents read returns. */
enum {
    kCDTOCFormatTOC = 0x02,  /* CDTOC */
    kCDTOCFormatPMA = 0x03,  /* CDPMA */
    kCDTOCFormatATIP = 0x04, /* CDATIP */
    kCDTOCFormatTEXT = 0x05  /* CDTEXT */
};
typedef UInt8 CDTOCFormat;

/* The parts of a sector a read returns, combined as a mask. */
typedef enum {
    kCDSectorAreaSync = 0x80,
    kCDSectorAreaHeader = 0x20,
    kCDSectorAreaSubHeader = 0x40,
    kCDSectorAreaUser = 0x10,
    kCDSectorAreaAuxiliary = 0x08,
    kCDSectorAreaErrorFlags = 0x02,
    kCDSectorAreaSubChannel = 0x01,
    kCDSectorAreaSubChannelQ = 0x04
} CDSectorArea;

typedef enum {
    kCDSectorTypeUnknown = 0x00,
    kCDSectorTypeCDDA = 0x01,
    kCDSectorTypeMode1 = 0x02,
    kCDSectorTypeMode2 = 0x03,
    kCDSectorTypeMode2Form1 = 0x04,
    kCDSectorTypeMode2Form2 = 0x05,
    kCDSectorTypeCount = 0x06
} CDSectorType;

/* Bytes of a sector's user data by its type, and of a whole sector. The sizes of the other areas (error flags, the Q
   sub-channel) are not declared here: rippers name them themselves. */
typedef enum {
    kCDSectorSizeCDDA = 2352,
    kCDSectorSizeMode1 = 2048,
    kCDSectorSizeMode2 = 2336,
    kCDSectorSizeMode2Form1 = 2048,
    kCDSectorSizeMode2Form2 = 2324,
    kCDSectorSizeWhole = 2352
} CDSectorSize;

typedef enum {
    kCDMediaTypeUnknown = 0x0100,
    kCDMediaTypeROM = 0x0102,
    kCDMediaTypeR = 0x0104,
    kCDMediaTypeRW = 0x0105,
    kCDMediaTypeMin = 0x0100,
    kCDMediaTypeMax = 0x01FF
} CDMediaType;

/* Drive speeds in kilobytes a second: 0xB0 is single speed, kCDSpeedMax the fastest the drive can. */
enum { kCDSpeedMin = 0x00B0, kCDSpeedMax = 0xFFFF };

/* A track's International Standard Recording Code and the disc's Media Catalog Number, terminated. */
typedef char CDISRC[12 + 1];
typedef char CDMCN[13 + 1];

static inline UInt32 CDConvertMSFToLBA(CDMSF msf) {
    return (((msf.minute * 60UL) + msf.second) * 75UL) + msf.frame - 150;
}

/* As CDConvertMSFToLBA, with the addresses of the first two seconds (the pre-gap before block 0) taken as 0. */
static inline UInt32 CDConvertMSFToClippedLBA(CDMSF msf) {
    return (msf.minute == 0 && msf.second <= 1) ? 0 : CDConvertMSFToLBA(msf);
}

static inline CDMSF CDConvertLBAToMSF(UInt32 lba) {
    CDMSF msf;
    lba += 150;
    msf.minute = (UInt8)(lba / (60 * 75));
    msf.second = (UInt8)((lba % (60 * 75)) / 75);
    msf.frame = (UInt8)(lba % 75);
    return msf;
}

static inline UInt32 CDTOCGetDescriptorCount(CDTOC *toc) {
    UInt32 size = OSSwapBigToHostInt16(toc->length) + (UInt32)sizeof(toc->length);
    return size < sizeof(CDTOC) ? 0 : (UInt32)((size - sizeof(CDTOC)) / sizeof(CDTOCDescriptor));
}

static inline UInt32 CDPMAGetDescriptorCount(CDPMA *pma) {
    UInt32 size = OSSwapBigToHostInt16(pma->dataLength) + (UInt32)sizeof(pma->dataLength);
    return size < sizeof(CDPMA) ? 0 : (UInt32)((size - sizeof(CDPMA)) / sizeof(CDPMADescriptor));
}

static inline UInt32 CDTEXTGetDescriptorCount(CDTEXT *text) {
    UInt32 size = OSSwapBigToHostInt16(text->dataLength) + (UInt32)sizeof(text->dataLength);
    return size < sizeof(CDTEXT) ? 0 : (UInt32)((size - sizeof(CDTEXT)) / sizeof(CDTEXTDescriptor));
}

#endif /* _IOKIT_STORAGE_IOCDTYPES_H */
