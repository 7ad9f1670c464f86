/* storage/IOStorage.h: the storage family's base class and the keys every storage object has. */
#ifndef _IOKIT_STORAGE_IOSTORAGE_H
#define _IOKIT_STORAGE_IOSTORAGE_H

#include <IOKit/IOTypes.h>

#define kIOStorageClass "IOStorage"
#define kIOStorageCategory "IOStorage"
#define kIOStorageFeaturesKey "IOStorageFeatures"
#define kIOStorageFeatureDiscard "Discard"
#define kIOStorageFeatureForceUnitAccess "Force Unit Access"

typedef UInt32 IOStorageAccess;
enum {
    kIOStorageAccessNone = 0x00,
    kIOStorageAccessReader = 0x01,
    kIOStorageAccessReaderWriter = 0x03,
    kIOStorageAccessSharedLock = 0x04,
    kIOStorageAccessExclusiveLock = 0x08
};

#endif /* _IOKIT_STORAGE_IOSTORAGE_H */
