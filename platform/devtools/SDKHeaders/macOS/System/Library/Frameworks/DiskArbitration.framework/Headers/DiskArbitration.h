/* DiskArbitration.h: finding, watching, mounting, unmounting, ejecting and claiming disks. */
#ifndef __DISKARBITRATION_DISKARBITRATION__
#define __DISKARBITRATION_DISKARBITRATION__

#include <CoreFoundation/CoreFoundation.h>
#include <DiskArbitration/DADisk.h>
#include <DiskArbitration/DADissenter.h>
#include <DiskArbitration/DASession.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CF_OPTIONS(UInt32, DADiskMountOptions) {
    // These are bit flags that may be combined; for example, Whole | NoFollow is 0x3.
    kDADiskMountOptionDefault = 0x00000000,
    kDADiskMountOptionWhole = 0x00000001,
    kDADiskMountOptionNoFollow = 0x00000002,
};

// Rename, like eject and claim below, defines only a zero default.
typedef CF_OPTIONS(UInt32, DADiskRenameOptions) {
    kDADiskRenameOptionDefault = 0x00000000,
};

typedef CF_OPTIONS(UInt32, DADiskUnmountOptions) {
    // Force and Whole sit in separate bits, so they may be combined: Force | Whole is 0x00080001.
    kDADiskUnmountOptionDefault = 0x00000000,
    kDADiskUnmountOptionForce = 0x00080000,
    kDADiskUnmountOptionWhole = 0x00000001,
};

typedef CF_OPTIONS(UInt32, DADiskEjectOptions) {
    kDADiskEjectOptionDefault = 0x00000000,
};

typedef CF_OPTIONS(UInt32, DADiskClaimOptions) {
    kDADiskClaimOptionDefault = 0x00000000,
};

// Descriptions to match disks by, and keys to watch for changes.
extern CFDictionaryRef kDADiskDescriptionMatchMediaUnformatted;
// These prebuilt matching dictionaries are passed as the match argument of the register functions
// below.
extern CFDictionaryRef kDADiskDescriptionMatchMediaWhole;
extern CFDictionaryRef kDADiskDescriptionMatchVolumeMountable;
extern CFDictionaryRef kDADiskDescriptionMatchVolumeUnrecognized;
// These arrays are passed as the watch argument of DARegisterDiskDescriptionChangedCallback.
extern CFArrayRef kDADiskDescriptionWatchVolumeName;
extern CFArrayRef kDADiskDescriptionWatchVolumePath;

// In every callback, context is the pointer given at registration or in the operation call, passed
// back unchanged.
typedef void (*DADiskAppearedCallback)(DADiskRef disk, void *__nullable context);
// keys lists which description keys changed.
typedef void (*DADiskDescriptionChangedCallback)(DADiskRef disk, CFArrayRef keys, void *__nullable context);
typedef void (*DADiskDisappearedCallback)(DADiskRef disk, void *__nullable context);
// The result callbacks for mount, rename, unmount, eject and claim receive a nullable dissenter;
// when one is present, DADissenterGetStatus reads its status.
typedef void (*DADiskMountCallback)(DADiskRef disk, DADissenterRef __nullable dissenter, void *__nullable context);
typedef void (*DADiskRenameCallback)(DADiskRef disk, DADissenterRef __nullable dissenter, void *__nullable context);
typedef void (*DADiskUnmountCallback)(DADiskRef disk, DADissenterRef __nullable dissenter, void *__nullable context);
typedef void (*DADiskEjectCallback)(DADiskRef disk, DADissenterRef __nullable dissenter, void *__nullable context);
typedef void (*DADiskClaimCallback)(DADiskRef disk, DADissenterRef __nullable dissenter, void *__nullable context);
// This callback returns a nullable dissenter, as the approval callbacks below do.
typedef DADissenterRef __nullable (*DADiskClaimReleaseCallback)(DADiskRef disk, void *__nullable context);
typedef void (*DADiskPeekCallback)(DADiskRef disk, void *__nullable context);
// The approval callbacks return a nullable dissenter. They are registered only on
// DAApprovalSessionRef sessions.
typedef DADissenterRef __nullable (*DADiskMountApprovalCallback)(DADiskRef disk, void *__nullable context);
typedef DADissenterRef __nullable (*DADiskUnmountApprovalCallback)(DADiskRef disk, void *__nullable context);
typedef DADissenterRef __nullable (*DADiskEjectApprovalCallback)(DADiskRef disk, void *__nullable context);

// The register functions on DASessionRef take a nullable match, so NULL may be passed instead of a
// dictionary.
void DARegisterDiskAppearedCallback(DASessionRef session, CFDictionaryRef __nullable match,
                                    DADiskAppearedCallback callback, void *__nullable context);
void DARegisterDiskDescriptionChangedCallback(DASessionRef session, CFDictionaryRef __nullable match,
                                              CFArrayRef __nullable watch, DADiskDescriptionChangedCallback callback,
                                              void *__nullable context);
void DARegisterDiskDisappearedCallback(DASessionRef session, CFDictionaryRef __nullable match,
                                       DADiskDisappearedCallback callback, void *__nullable context);
// The peek callback also takes a CFIndex order.
void DARegisterDiskPeekCallback(DASessionRef session, CFDictionaryRef __nullable match, CFIndex order,
                                DADiskPeekCallback callback, void *__nullable context);
// The approval registrations take an DAApprovalSessionRef, not a DASessionRef.
void DARegisterDiskMountApprovalCallback(DAApprovalSessionRef session, CFDictionaryRef __nullable match,
                                         DADiskMountApprovalCallback callback, void *__nullable context);
void DARegisterDiskUnmountApprovalCallback(DAApprovalSessionRef session, CFDictionaryRef __nullable match,
                                           DADiskUnmountApprovalCallback callback, void *__nullable context);
void DARegisterDiskEjectApprovalCallback(DAApprovalSessionRef session, CFDictionaryRef __nullable match,
                                         DADiskEjectApprovalCallback callback, void *__nullable context);
// The callback is taken as a void *, so the same function pointer must be cast and passed with the
// same context used to register it.
void DAUnregisterCallback(DASessionRef session, void *callback, void *__nullable context);
// Approval callbacks are removed through this separate function, on the approval session.
void DAUnregisterApprovalCallback(DAApprovalSessionRef session, void *callback, void *__nullable context);

// The path, callback and context are all nullable, so a mount can be started without a mount point
// or a completion.
void DADiskMount(DADiskRef disk, CFURLRef __nullable path, DADiskMountOptions options,
                 DADiskMountCallback __nullable callback, void *__nullable context);
// This is the same as DADiskMount plus a nullable array of CFString arguments.
void DADiskMountWithArguments(DADiskRef disk, CFURLRef __nullable path, DADiskMountOptions options,
                              DADiskMountCallback __nullable callback, void *__nullable context,
                              CFStringRef __nullable arguments[__nullable]);
void DADiskRename(DADiskRef disk, CFStringRef name, DADiskRenameOptions options,
                  DADiskRenameCallback __nullable callback, void *__nullable context);
void DADiskUnmount(DADiskRef disk, DADiskUnmountOptions options, DADiskUnmountCallback __nullable callback,
                   void *__nullable context);
void DADiskEject(DADiskRef disk, DADiskEjectOptions options, DADiskEjectCallback __nullable callback,
                 void *__nullable context);
// The release callback and the completion callback each have their own context pointer.
void DADiskClaim(DADiskRef disk, DADiskClaimOptions options, DADiskClaimReleaseCallback __nullable release,
                 void *__nullable releaseContext, DADiskClaimCallback __nullable callback,
                 void *__nullable callbackContext);
// DADiskIsClaimed and DADiskUnclaim pair with DADiskClaim for the same disk.
Boolean DADiskIsClaimed(DADiskRef disk);
void DADiskUnclaim(DADiskRef disk);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif
