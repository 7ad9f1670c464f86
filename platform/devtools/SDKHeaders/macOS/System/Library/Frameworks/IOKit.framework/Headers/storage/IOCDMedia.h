/* storage/IOCDMedia.h: CD media: their class and the keys of their table of contents and type, with the data types of
   discs. */
#ifndef _IOKIT_STORAGE_IOCDMEDIA_H
#define _IOKIT_STORAGE_IOCDMEDIA_H

#include <IOKit/storage/IOCDTypes.h>
#include <IOKit/storage/IOMedia.h>

#define kIOCDMediaClass "IOCDMedia"
#define kIOCDMediaTOCKey "TOC"
#define kIOCDMediaTypeKey "Type"
#define kIOCDMediaTypeROM "CD-ROM"
#define kIOCDMediaTypeR "CD-R"
#define kIOCDMediaTypeRW "CD-RW"

#endif /* _IOKIT_STORAGE_IOCDMEDIA_H */
