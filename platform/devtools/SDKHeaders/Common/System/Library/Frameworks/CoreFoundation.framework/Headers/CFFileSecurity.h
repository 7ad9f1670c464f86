/* CFFileSecurity.h: the security information of a file: owner and group (as identifiers and UUIDs), mode and
   access control list (bridged to NSFileSecurity). */
#ifndef __COREFOUNDATION_CFFILESECURITY__
#define __COREFOUNDATION_CFFILESECURITY__

#include <sys/types.h>
#include <sys/acl.h>
#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFUUID.h>

/* This header has no CF_ASSUME_NONNULL block, so its pointers carry no nonnull assumption. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN

typedef struct CF_BRIDGED_MUTABLE_TYPE(NSFileSecurity) __CFFileSecurity *CFFileSecurityRef;

/* Each bit clears one property, so kCFFileSecurityClearOwner | kCFFileSecurityClearMode is 1 | 4 =
   5. */
typedef CF_OPTIONS(CFOptionFlags, CFFileSecurityClearOptions) {
    kCFFileSecurityClearOwner = 1UL << 0,
    kCFFileSecurityClearGroup = 1UL << 1,
    kCFFileSecurityClearMode = 1UL << 2,
    kCFFileSecurityClearOwnerUUID = 1UL << 3,
    kCFFileSecurityClearGroupUUID = 1UL << 4,
    kCFFileSecurityClearAccessControlList = 1UL << 5
} API_AVAILABLE(macos(10.8), ios(6.0));

CF_EXPORT CFTypeID CFFileSecurityGetTypeID(void) API_AVAILABLE(macos(10.7), ios(5.0));
/* The new object starts with no properties set, so each Get or Copy call returns false until its
   property is set. */
CF_EXPORT CFFileSecurityRef CFFileSecurityCreate(CFAllocatorRef allocator) API_AVAILABLE(macos(10.7), ios(5.0));
/* The caller releases the copy. */
CF_EXPORT CFFileSecurityRef CFFileSecurityCreateCopy(CFAllocatorRef allocator, CFFileSecurityRef fileSec)
    API_AVAILABLE(macos(10.7), ios(5.0));
/* On true, *ownerUUID holds a UUID that the caller must release. False means no owner UUID is set. */
CF_EXPORT Boolean CFFileSecurityCopyOwnerUUID(CFFileSecurityRef fileSec, CFUUIDRef *ownerUUID)
    API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecuritySetOwnerUUID(CFFileSecurityRef fileSec, CFUUIDRef ownerUUID)
    API_AVAILABLE(macos(10.7), ios(5.0));
/* This follows the same rule as the owner UUID: release *groupUUID when the result is true. */
CF_EXPORT Boolean CFFileSecurityCopyGroupUUID(CFFileSecurityRef fileSec, CFUUIDRef *groupUUID)
    API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecuritySetGroupUUID(CFFileSecurityRef fileSec, CFUUIDRef groupUUID)
    API_AVAILABLE(macos(10.7), ios(5.0));
/* On true, *accessControlList holds an acl_t that the caller frees with acl_free. */
CF_EXPORT Boolean CFFileSecurityCopyAccessControlList(CFFileSecurityRef fileSec, acl_t *accessControlList)
    API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecuritySetAccessControlList(CFFileSecurityRef fileSec, acl_t accessControlList)
    API_AVAILABLE(macos(10.7), ios(5.0));
/* False means no owner is set, and *owner is then not a meaningful value. */
CF_EXPORT Boolean CFFileSecurityGetOwner(CFFileSecurityRef fileSec, uid_t *owner) API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecuritySetOwner(CFFileSecurityRef fileSec, uid_t owner) API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecurityGetGroup(CFFileSecurityRef fileSec, gid_t *group) API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecuritySetGroup(CFFileSecurityRef fileSec, gid_t group) API_AVAILABLE(macos(10.7), ios(5.0));
/* This follows the same rule as the owner: a false result means no mode is set. */
CF_EXPORT Boolean CFFileSecurityGetMode(CFFileSecurityRef fileSec, mode_t *mode) API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT Boolean CFFileSecuritySetMode(CFFileSecurityRef fileSec, mode_t mode) API_AVAILABLE(macos(10.7), ios(5.0));
/* Only the properties whose bits are set in clearPropertyMask are cleared, and the others keep
   their values. */
CF_EXPORT Boolean CFFileSecurityClearProperties(CFFileSecurityRef fileSec,
                                                CFFileSecurityClearOptions clearPropertyMask)
    API_AVAILABLE(macos(10.8), ios(6.0));

CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFFILESECURITY__ */
