/* storage/IOStorageProtocolCharacteristics.h: the keys of a storage device's "Protocol Characteristics" in the
   registry: how it is attached (the physical interconnect) and where (internal or external). */
#ifndef _IOSTORAGE_PROTOCOL_CHARACTERISTICS_H_
#define _IOSTORAGE_PROTOCOL_CHARACTERISTICS_H_

/* Key of the dictionary in a storage device's registry properties that holds the interconnect type
   and location keys below. */
#define kIOPropertyProtocolCharacteristicsKey "Protocol Characteristics"
#define kIOPropertyPhysicalInterconnectTypeKey "Physical Interconnect"
#define kIOPropertyPhysicalInterconnectLocationKey "Physical Interconnect Location"

/* Strings compared against the value of kIOPropertyPhysicalInterconnectLocationKey. */
#define kIOPropertyInternalKey "Internal"
#define kIOPropertyExternalKey "External"
#define kIOPropertyInternalExternalKey "Internal/External"
#define kIOPropertyInterconnectFileKey "File"
#define kIOPropertyInterconnectRAMKey "RAM"

/* Strings compared against the value of kIOPropertyPhysicalInterconnectTypeKey. They are compared
   whole and exactly, so Serial ATA is "SATA", not "Serial ATA". */
#define kIOPropertyPhysicalInterconnectTypeATA "ATA"
#define kIOPropertyPhysicalInterconnectTypeSerialATA "SATA"
#define kIOPropertyPhysicalInterconnectTypeSerialAttachedSCSI "SAS"
#define kIOPropertyPhysicalInterconnectTypeATAPI "ATAPI"
#define kIOPropertyPhysicalInterconnectTypeUSB "USB"
#define kIOPropertyPhysicalInterconnectTypeFireWire "FireWire"
#define kIOPropertyPhysicalInterconnectTypeSecureDigital "Secure Digital"
#define kIOPropertyPhysicalInterconnectTypeSCSIParallel "SCSI Parallel Interface"
#define kIOPropertyPhysicalInterconnectTypeFibreChannel "Fibre Channel Interface"
#define kIOPropertyPhysicalInterconnectTypeVirtual "Virtual Interface"
#define kIOPropertyPhysicalInterconnectTypePCIExpress "PCI-Express"

#endif /* _IOSTORAGE_PROTOCOL_CHARACTERISTICS_H_ */
