/* CSIdentity.h: the identities of users and groups in an identity authority: their names, POSIX identifiers, UUIDs,
 * aliases, pictures and group memberships. */
#ifndef __CSIDENTITY__
#define __CSIDENTITY__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/CSIdentityAuthority.h>
#include <sys/types.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct __CSIdentity *CSIdentityRef;
/* Declared here so that CSIdentityCreateGroupMembershipQuery below can return one; the query is
   run and read through the functions of CSIdentityQuery.h. */
typedef struct __CSIdentityQuery *CSIdentityQueryRef;

/* What an identity names. */
typedef CFIndex CSIdentityClass;
/* Values start at 1, so zero names no class. */
enum {
    kCSIdentityClassUser = 1,
    kCSIdentityClassGroup = 2
};

typedef CFOptionFlags CSIdentityFlags;
enum {
    kCSIdentityFlagNone = 0,
    kCSIdentityFlagHidden = 1
};

/* The errors of the identity functions, in the domain kCSIdentityErrorDomain. */
extern const CFStringRef kCSIdentityErrorDomain API_AVAILABLE(macos(10.5));
/* Codes are small negatives within kCSIdentityErrorDomain, so a CFError's domain must be checked
   before its code is compared with these; -6, for example, reports a duplicate full name. */
enum {
    kCSIdentityUnknownAuthorityErr = -1,
    kCSIdentityAuthorityNotAccessibleErr = -2,
    kCSIdentityPermissionErr = -3,
    kCSIdentityDeletedErr = -4,
    kCSIdentityInvalidFullNameErr = -5,
    kCSIdentityDuplicateFullNameErr = -6,
    kCSIdentityInvalidPosixNameErr = -7,
    kCSIdentityDuplicatePosixNameErr = -8
};

/* Passed as the POSIX name, asks CSIdentityCreate to make one from the full name. */
extern const CFStringRef kCSIdentityGeneratePosixName API_AVAILABLE(macos(10.5));

extern CFTypeID CSIdentityGetTypeID(void) API_AVAILABLE(macos(10.5));
/* Follows the Core Foundation create rule: the caller owns the returned identity and releases it
   with CFRelease; passing kCSIdentityGeneratePosixName as posixName derives the POSIX name from
   fullName. */
extern CSIdentityRef CSIdentityCreate(CFAllocatorRef _Nullable allocator, CSIdentityClass identityClass,
                                      CFStringRef fullName, CFStringRef posixName, CSIdentityFlags flags,
                                      CSIdentityAuthorityRef authority) API_AVAILABLE(macos(10.5));
extern CSIdentityRef CSIdentityCreateCopy(CFAllocatorRef _Nullable allocator, CSIdentityRef identity)
    API_AVAILABLE(macos(10.5));
extern CSIdentityClass CSIdentityGetClass(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern CSIdentityAuthorityRef CSIdentityGetAuthority(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
/* The Get functions follow the get rule: the returned object is not owned by the caller and must
   be retained with CFRetain to be kept beyond the identity's lifetime. */
extern CFUUIDRef CSIdentityGetUUID(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern CFStringRef CSIdentityGetFullName(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern id_t CSIdentityGetPosixID(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern CFStringRef CSIdentityGetPosixName(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
/* These three results are nullable, so each must be checked for NULL before use, unlike the
   getters above, which are assumed non-null. */
extern CFStringRef _Nullable CSIdentityGetEmailAddress(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern CFURLRef _Nullable CSIdentityGetImageURL(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern CFDataRef _Nullable CSIdentityGetImageData(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern CFArrayRef CSIdentityGetAliases(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern Boolean CSIdentityIsMemberOfGroup(CSIdentityRef identity, CSIdentityRef group) API_AVAILABLE(macos(10.5));
extern Boolean CSIdentityIsHidden(CSIdentityRef identity) API_AVAILABLE(macos(10.5));
extern Boolean CSIdentityIsEnabled(CSIdentityRef user) API_AVAILABLE(macos(10.5));
/* Create rule again: the caller owns the returned query and releases it. */
extern CSIdentityQueryRef CSIdentityCreateGroupMembershipQuery(CFAllocatorRef _Nullable allocator,
                                                               CSIdentityRef group) API_AVAILABLE(macos(10.5));

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* __CSIDENTITY__ */
