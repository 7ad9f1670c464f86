/* storage/IODVDMedia.h: DVD media: their class and the key of their type. */
#ifndef _IOKIT_STORAGE_IODVDMEDIA_H
#define _IOKIT_STORAGE_IODVDMEDIA_H

#include <IOKit/storage/IOMedia.h>

#define kIODVDMediaClass "IODVDMedia"
#define kIODVDMediaTypeKey "Type"
#define kIODVDMediaTypeROM "DVD-ROM"
#define kIODVDMediaTypeR "DVD-R"
#define kIODVDMediaTypeRW "DVD-RW"
#define kIODVDMediaTypePlusR "DVD+R"
#define kIODVDMediaTypePlusRW "DVD+RW"
#define kIODVDMediaTypeRAM "DVD-RAM"

#endif /* _IOKIT_STORAGE_IODVDMEDIA_H */
