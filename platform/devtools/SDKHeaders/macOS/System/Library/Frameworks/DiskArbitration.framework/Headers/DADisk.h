/* DADisk.h: disks by BSD name, I/O Kit media or volume path, and the keys of their descriptions. */
#ifndef __DISKARBITRATION_DADISK__
#define __DISKARBITRATION_DADISK__

#include <CoreFoundation/CoreFoundation.h>
#include <DiskArbitration/DASession.h>
#include <IOKit/IOKitLib.h>

// extern "C" gives C linkage to C++ callers. Implicit bridging lets ARC apply the CF naming rules
// to these functions, so the Create and Copy functions hand back +1 references and the Get
// functions do not.
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

// The keys of a disk's description.
extern const CFStringRef kDADiskDescriptionVolumeKindKey;
// The volume keys, like the Media, Device and Bus groups below, are keys of the dictionary
// returned by DADiskCopyDescription.
extern const CFStringRef kDADiskDescriptionVolumeMountableKey;
extern const CFStringRef kDADiskDescriptionVolumeNameKey;
extern const CFStringRef kDADiskDescriptionVolumeNetworkKey;
extern const CFStringRef kDADiskDescriptionVolumePathKey;
extern const CFStringRef kDADiskDescriptionVolumeTypeKey;
extern const CFStringRef kDADiskDescriptionVolumeUUIDKey;

// The media keys describe the medium or partition itself.
extern const CFStringRef kDADiskDescriptionMediaBlockSizeKey;
extern const CFStringRef kDADiskDescriptionMediaBSDMajorKey;
extern const CFStringRef kDADiskDescriptionMediaBSDMinorKey;
extern const CFStringRef kDADiskDescriptionMediaBSDNameKey;
extern const CFStringRef kDADiskDescriptionMediaBSDUnitKey;
extern const CFStringRef kDADiskDescriptionMediaContentKey;
extern const CFStringRef kDADiskDescriptionMediaEjectableKey;
extern const CFStringRef kDADiskDescriptionMediaIconKey;
extern const CFStringRef kDADiskDescriptionMediaKindKey;
extern const CFStringRef kDADiskDescriptionMediaLeafKey;
extern const CFStringRef kDADiskDescriptionMediaNameKey;
extern const CFStringRef kDADiskDescriptionMediaPathKey;
extern const CFStringRef kDADiskDescriptionMediaRemovableKey;
extern const CFStringRef kDADiskDescriptionMediaSizeKey;
extern const CFStringRef kDADiskDescriptionMediaTypeKey;
extern const CFStringRef kDADiskDescriptionMediaUUIDKey;
extern const CFStringRef kDADiskDescriptionMediaWholeKey;
extern const CFStringRef kDADiskDescriptionMediaWritableKey;
extern const CFStringRef kDADiskDescriptionMediaEncryptedKey;
extern const CFStringRef kDADiskDescriptionMediaEncryptionDetailKey;

// The device keys describe the device that holds the medium.
extern const CFStringRef kDADiskDescriptionDeviceGUIDKey;
extern const CFStringRef kDADiskDescriptionDeviceInternalKey;
extern const CFStringRef kDADiskDescriptionDeviceModelKey;
extern const CFStringRef kDADiskDescriptionDevicePathKey;
extern const CFStringRef kDADiskDescriptionDeviceProtocolKey;
extern const CFStringRef kDADiskDescriptionDeviceRevisionKey;
extern const CFStringRef kDADiskDescriptionDeviceUnitKey;
extern const CFStringRef kDADiskDescriptionDeviceVendorKey;
extern const CFStringRef kDADiskDescriptionDeviceTDMLockedKey;

// The bus keys describe the bus the device is attached to.
extern const CFStringRef kDADiskDescriptionBusNameKey;
extern const CFStringRef kDADiskDescriptionBusPathKey;

// A disk: a whole medium or one of its partitions, by its BSD name.
typedef struct CF_BRIDGED_TYPE(id) __DADisk *DADiskRef;

CFTypeID DADiskGetTypeID(void);
// Under the Create rule the caller owns the returned disk and releases it. The result is nullable,
// and name is a C string of the BSD name.
DADiskRef __nullable DADiskCreateFromBSDName(CFAllocatorRef __nullable allocator, DASessionRef session,
                                             const char *name);
// The disk is built from an I/O Kit media object; the same Create rule and nullable result apply.
DADiskRef __nullable DADiskCreateFromIOMedia(CFAllocatorRef __nullable allocator, DASessionRef session,
                                             io_service_t media);
// The disk is found by the volume path URL; the same Create rule and nullable result apply.
DADiskRef __nullable DADiskCreateFromVolumePath(CFAllocatorRef __nullable allocator, DASessionRef session,
                                                CFURLRef path);
// Under the Get rule the caller does not own the returned string, and it may be NULL.
const char *__nullable DADiskGetBSDName(DADiskRef disk);
// Under the Copy rule the returned I/O Kit object belongs to the caller, who frees it with
// IOObjectRelease.
io_service_t DADiskCopyIOMedia(DADiskRef disk);
// Under the Copy rule the caller releases the dictionary, whose keys are the kDADiskDescription
// constants above. The result may be NULL.
CFDictionaryRef __nullable DADiskCopyDescription(DADiskRef disk);
// This returns the whole disk that holds the given one, under the Copy rule; the result may be
// NULL.
DADiskRef __nullable DADiskCopyWholeDisk(DADiskRef disk);

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif
