/* SecAccess.h: the access objects of keychain items: which applications may use an item, under which rules. */
#ifndef _SECURITY_SECACCESS_H_
#define _SECURITY_SECACCESS_H_

#include <Security/SecBase.h>

/* Opens the nonnull assumption, implicit bridging, under which CF results follow the Create and
   Copy ownership rule, and C linkage. */
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN

CFTypeID SecAccessGetTypeID(void) API_AVAILABLE(macos(10.0));
/* trustedlist may be NULL. On success *accessRef holds a retained object that the caller must
   CFRelease. */
OSStatus SecAccessCreate(CFStringRef descriptor, CFArrayRef _Nullable trustedlist,
                         SecAccessRef _Nullable *_Nonnull CF_RETURNS_RETAINED accessRef)
    API_DEPRECATED("use kSecAttrAccessible", macos(10.0, 10.10));
OSStatus SecAccessCopyACLList(SecAccessRef accessRef, CFArrayRef _Nullable *_Nonnull CF_RETURNS_RETAINED aclList)
    API_DEPRECATED("use kSecAttrAccessible", macos(10.0, 10.10));
/* Reports failure only as a NULL return, not as an OSStatus; a non-NULL result is owned by the
   caller. */
CFArrayRef _Nullable SecAccessCopyMatchingACLList(SecAccessRef accessRef, CFTypeRef authorizationTag)
    API_DEPRECATED("use kSecAttrAccessible", macos(10.7, 10.10));

CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END

#endif /* _SECURITY_SECACCESS_H_ */
