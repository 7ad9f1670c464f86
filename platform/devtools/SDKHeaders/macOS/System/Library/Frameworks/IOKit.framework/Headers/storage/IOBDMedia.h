/* storage/IOBDMedia.h: Blu-ray media: their class and the key of their type. */
#ifndef _IOKIT_STORAGE_IOBDMEDIA_H
#define _IOKIT_STORAGE_IOBDMEDIA_H

#include <IOKit/storage/IOMedia.h>

#define kIOBDMediaClass "IOBDMedia"
#define kIOBDMediaTypeKey "Type"
#define kIOBDMediaTypeROM "BD-ROM"
#define kIOBDMediaTypeR "BD-R"
#define kIOBDMediaTypeRE "BD-RE"

#endif /* _IOKIT_STORAGE_IOBDMEDIA_H */
