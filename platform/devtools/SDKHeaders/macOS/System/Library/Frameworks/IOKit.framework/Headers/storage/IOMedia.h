/* storage/IOMedia.h: a disk, partition or disc as the registry shows it: its class and property keys. */
#ifndef _IOKIT_STORAGE_IOMEDIA_H
#define _IOKIT_STORAGE_IOMEDIA_H

#include <IOKit/storage/IOStorage.h>

#define kIOMediaClass "IOMedia"
#define kIOMediaBaseKey "Base"
#define kIOMediaContentKey "Content"
#define kIOMediaContentHintKey "Content Hint"
#define kIOMediaEjectableKey "Ejectable"
#define kIOMediaIconKey "IOMediaIcon"
#define kIOMediaLeafKey "Leaf"
#define kIOMediaOpenKey "Open"
#define kIOMediaPreferredBlockSizeKey "Preferred Block Size"
#define kIOMediaRemovableKey "Removable"
#define kIOMediaSizeKey "Size"
#define kIOMediaUUIDKey "UUID"
#define kIOMediaWholeKey "Whole"
#define kIOMediaWritableKey "Writable"

typedef UInt32 IOMediaAttributeMask;
enum {
    kIOMediaAttributeEjectableMask = 0x00000001,
    kIOMediaAttributeRemovableMask = 0x00000002,
    kIOMediaAttributeReservedMask = 0xFFFFFFFC
};

#endif /* _IOKIT_STORAGE_IOMEDIA_H */
