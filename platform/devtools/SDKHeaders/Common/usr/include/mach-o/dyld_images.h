/*
 * mach-o/dyld_images.h: the list of loaded images that dyld keeps for debuggers and crash reporters, found
 * through task_info's TASK_DYLD_INFO: each image's header, path and modification date, and their UUIDs.
 */
#ifndef _DYLD_IMAGES_
#define _DYLD_IMAGES_
#pragma once

#include <stdbool.h>
#include <sys/_types/_stdint.h>
#include <unistd.h>
#include <mach/boolean.h>
#include <mach/machine.h>
#include <mach/mach_types.h>
#include <mach-o/loader.h>
#include <uuid/uuid.h>

/* Tells the notifier whether the images passed are being added, removed or changed. */
enum dyld_image_mode { dyld_image_adding = 0, dyld_image_removing = 1, dyld_image_info_change = 2 };

struct dyld_image_info {
    const struct mach_header *imageLoadAddress;
    const char *imageFilePath;
    uintptr_t imageFileModDate;
};

struct dyld_uuid_info {
    const struct mach_header *imageLoadAddress;
    uuid_t imageUUID;
};

/* dyld calls this with the infoCount images that changed, so a debugger can stop here to learn of
   loads and unloads. */
typedef void (*dyld_image_notifier)(enum dyld_image_mode mode, uint32_t infoCount,
                                    const struct dyld_image_info info[]);

/* version tells which later fields exist, so readers check it before reading past the first ones.
   infoArray may be NULL while dyld rewrites it, and infoArrayChangeTimestamp changes whenever the
   list does, so readers retry. dyldAllImageInfosAddress points at this structure itself, which
   lets a reader in another process work out the slide. */
struct dyld_all_image_infos {
    uint32_t version;
    uint32_t infoArrayCount;
    const struct dyld_image_info *infoArray;
    dyld_image_notifier notification;
    bool processDetachedFromSharedRegion;
    bool libSystemInitialized;
    const struct mach_header *dyldImageLoadAddress;
    void *jitInfo;
    const char *dyldVersion;
    const char *errorMessage;
    uintptr_t terminationFlags;
    void *coreSymbolicationShmPage;
    uintptr_t systemOrderFlag;
    uintptr_t uuidArrayCount;
    const struct dyld_uuid_info *uuidArray;
    struct dyld_all_image_infos *dyldAllImageInfosAddress;
    uintptr_t initialImageCount;
    uintptr_t errorKind;
    const char *errorClientOfDylibPath;
    const char *errorTargetDylibPath;
    const char *errorSymbol;
    uintptr_t sharedCacheSlide;
    uint8_t sharedCacheUUID[16];
    uintptr_t sharedCacheBaseAddress;
    uint64_t infoArrayChangeTimestamp;
    const char *dyldPath;
    mach_port_t notifyPorts[8];
    uintptr_t reserved[9];
    uint64_t sharedCacheFSID;
    uint64_t sharedCacheFSObjID;
    uintptr_t compact_dyld_image_info_addr;
    size_t compact_dyld_image_info_size;
    uint32_t platform;
    uint32_t aotInfoCount;
    const void *aotInfoArray;
    uint64_t aotInfoArrayChangeTimestamp;
    uintptr_t aotSharedCacheBaseAddress;
    uint8_t aotSharedCacheUUID[16];
};

#endif /* _DYLD_IMAGES_ */
