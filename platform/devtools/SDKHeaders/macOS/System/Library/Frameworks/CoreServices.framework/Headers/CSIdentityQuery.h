/* CSIdentityQuery.h: finding identities in an authority by class, name, UUID or POSIX identifier, once or with
 * events as the results change. */
#ifndef __CSIDENTITYQUERY__
#define __CSIDENTITYQUERY__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/CSIdentity.h>
#include <CoreServices/CSIdentityAuthority.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CFOptionFlags CSIdentityQueryFlags;
/* Bit flags for CSIdentityQueryExecute; 0x3 asks for both update events and hidden identities. */
enum {
    kCSIdentityQueryGenerateUpdateEvents = 0x0001,
    kCSIdentityQueryIncludeHiddenIdentities = 0x0002
};

typedef CFIndex CSIdentityQueryStringComparisonMethod;
/* Chooses how CSIdentityQueryCreateForName matches name: 1 needs the whole string to be equal, 2
   only its prefix, so "ab" with 2 matches "abc". */
enum {
    kCSIdentityQueryStringEquals = 1,
    kCSIdentityQueryStringBeginsWith = 2
};

extern CFTypeID CSIdentityQueryGetTypeID(void) API_AVAILABLE(macos(10.5));
/* Each create function follows the create rule; the query is run with CSIdentityQueryExecute and
   read afterwards with CSIdentityQueryCopyResults, in that order. */
extern CSIdentityQueryRef CSIdentityQueryCreate(CFAllocatorRef _Nullable allocator, CSIdentityClass identityClass,
                                                CSIdentityAuthorityRef authority) API_AVAILABLE(macos(10.5));
extern CSIdentityQueryRef CSIdentityQueryCreateForName(CFAllocatorRef _Nullable allocator, CFStringRef name,
                                                       CSIdentityQueryStringComparisonMethod comparisonMethod,
                                                       CSIdentityClass identityClass,
                                                       CSIdentityAuthorityRef authority) API_AVAILABLE(macos(10.5));
extern CSIdentityQueryRef CSIdentityQueryCreateForUUID(CFAllocatorRef _Nullable allocator, CFUUIDRef uuid,
                                                       CSIdentityAuthorityRef authority) API_AVAILABLE(macos(10.5));
extern CSIdentityQueryRef CSIdentityQueryCreateForPosixID(CFAllocatorRef _Nullable allocator, id_t posixID,
                                                          CSIdentityClass identityClass,
                                                          CSIdentityAuthorityRef authority) API_AVAILABLE(macos(10.5));
extern CSIdentityQueryRef CSIdentityQueryCreateForCurrentUser(CFAllocatorRef _Nullable allocator)
    API_AVAILABLE(macos(10.5));
/* The error pointer and the value it receives are both nullable: pass NULL to ignore errors; a
   CFError handed back follows the create rule and is the caller's to release. */
extern Boolean CSIdentityQueryExecute(CSIdentityQueryRef query, CSIdentityQueryFlags flags,
                                      CFErrorRef _Nullable *_Nullable error) API_AVAILABLE(macos(10.5));
/* Copy rule: the caller releases the returned array of identities. */
extern CFArrayRef CSIdentityQueryCopyResults(CSIdentityQueryRef query) API_AVAILABLE(macos(10.5));
extern void CSIdentityQueryStop(CSIdentityQueryRef query) API_AVAILABLE(macos(10.5));

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* __CSIDENTITYQUERY__ */
