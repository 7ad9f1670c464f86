/* storage/ata/ATASMARTLib.h: the user-space interface to the self-monitoring (SMART) data of ATA drives: the
   plug-in and interface identifiers, the 512-byte data and threshold sectors, and the function table. */
#ifndef _ATA_SMART_LIB_H_
#define _ATA_SMART_LIB_H_

#include <IOKit/IOKitLib.h>
#include <IOKit/IOCFPlugIn.h>

/* 24514B7A-2804-11D6-8A02-003065704866 */
#define kIOATASMARTUserClientTypeID                                                                                  \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x24, 0x51, 0x4B, 0x7A, 0x28, 0x04, 0x11, 0xD6, 0x8A, 0x02, 0x00, 0x30,     \
                                   0x65, 0x70, 0x48, 0x66)
/* 08ABE21C-20D4-11D6-8DF6-0003935B0CA4 */
#define kIOATASMARTInterfaceID                                                                                       \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x08, 0xAB, 0xE2, 0x1C, 0x20, 0xD4, 0x11, 0xD6, 0x8D, 0xF6, 0x00, 0x03,     \
                                   0x93, 0x5B, 0x0C, 0xA4)

/* Registry property saying whether the drive supports SMART; checking it before creating the
   plug-in avoids calls that cannot succeed. */
#define kIOPropertySMARTCapableKey "SMART Capable"

/* One 512-byte sector: 362 + 1 + 1 + 2 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 12 + 125 + 1 = 512. Every
   field is UInt8, so there is no padding, and multi-byte values such as
   secondsToCompleteOffLineActivity stay as raw bytes for the caller to assemble. */
typedef struct ATASMARTData {
    UInt8 vendorSpecific1[362];
    UInt8 offLineDataCollectionStatus;
    UInt8 selfTestExecutionStatus;
    UInt8 secondsToCompleteOffLineActivity[2];
    UInt8 vendorSpecific2;
    UInt8 offLineDataCollectionCapability;
    UInt8 SMARTCapability[2];
    UInt8 errorLoggingCapability;
    UInt8 vendorSpecific3;
    UInt8 shortTestPollingInterval;
    UInt8 extendedTestPollingInterval;
    UInt8 reserved[12];
    UInt8 vendorSpecific4[125];
    /* The last byte of the sector; SMARTValidateReadData takes the whole structure for checking. */
    UInt8 checksum;
} ATASMARTData;

/* Also one 512-byte sector: 362 + 149 + 1. */
typedef struct ATASMARTDataThresholds {
    UInt8 vendorSpecific1[362];
    UInt8 reserved[149];
    UInt8 checksum;
} ATASMARTDataThresholds;

/* Also 512 bytes: 1 + 255 + 256. */
typedef struct ATASMARTLogDirectory {
    UInt8 SMARTLoggingVersion;
    UInt8 numberOfSectors[255];
    UInt8 reserved[256];
} ATASMARTLogDirectory;

/* The table obtained through QueryInterface with kIOATASMARTInterfaceID, on a plug-in created for
   kIOATASMARTUserClientTypeID. IUNKNOWN_C_GUTS puts the COM QueryInterface, AddRef and Release
   slots first. Each function takes that interface pointer as its first argument. */
typedef struct IOATASMARTInterface {
    IUNKNOWN_C_GUTS;
    UInt16 version;
    UInt16 revision;
    IOReturn (*SMARTEnableDisableOperations)(void *interface, Boolean enable);
    IOReturn (*SMARTEnableDisableAutosave)(void *interface, Boolean enable);
    /* The result goes into exceededCondition, which is set when a threshold is exceeded. */
    IOReturn (*SMARTReturnStatus)(void *interface, Boolean *exceededCondition);
    IOReturn (*SMARTExecuteOffLineImmediate)(void *interface, Boolean extendedTest);
    IOReturn (*SMARTReadData)(void *interface, ATASMARTData *data);
    IOReturn (*SMARTValidateReadData)(void *interface, const ATASMARTData *data);
    IOReturn (*SMARTReadDataThresholds)(void *interface, ATASMARTDataThresholds *data);
    IOReturn (*SMARTReadLogDirectory)(void *interface, ATASMARTLogDirectory *logData);
    /* Reads size bytes of the log at address into buffer. The buffer must hold at least size
       bytes. */
    IOReturn (*SMARTReadLogAtAddress)(void *interface, UInt32 address, void *buffer, UInt32 size);
    IOReturn (*SMARTWriteLogAtAddress)(void *interface, UInt32 address, const void *buffer, UInt32 size);
    /* inSize is the buffer's capacity; outSize receives the number of bytes actually written. */
    IOReturn (*GetATAIdentifyData)(void *interface, void *buffer, UInt32 inSize, UInt32 *outSize);
} IOATASMARTInterface;

#endif /* _ATA_SMART_LIB_H_ */
