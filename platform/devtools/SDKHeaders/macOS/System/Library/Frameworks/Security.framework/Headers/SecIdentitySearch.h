/* SecIdentitySearch.h: the older search of the identities in keychains that allow a key usage. */
#ifndef _SECURITY_SECIDENTITYSEARCH_H_
#define _SECURITY_SECIDENTITYSEARCH_H_

#include <Security/SecBase.h>
#include <Security/cssmtype.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef struct CF_BRIDGED_TYPE(id) OpaqueSecIdentitySearchRef *SecIdentitySearchRef;

CFTypeID SecIdentitySearchGetTypeID(void) API_DEPRECATED("use the SecItem calls", macos(10.0, 10.7));
/* keychainOrArray is a CFTypeRef and may be NULL. The search object comes back retained through
   searchRef, and the caller must release it. */
OSStatus SecIdentitySearchCreate(CFTypeRef _Nullable keychainOrArray, CSSM_KEYUSE keyUsage,
                                 SecIdentitySearchRef _Nullable *_Nullable CF_RETURNS_RETAINED searchRef)
    API_DEPRECATED("use SecItemCopyMatching", macos(10.0, 10.7));
/* The same search object is passed to every call. Each identity it returns is retained, and the
   caller releases it. */
OSStatus SecIdentitySearchCopyNext(SecIdentitySearchRef searchRef,
                                   SecIdentityRef _Nullable *_Nullable CF_RETURNS_RETAINED identity)
    API_DEPRECATED("use SecItemCopyMatching", macos(10.0, 10.7));

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

#endif /* _SECURITY_SECIDENTITYSEARCH_H_ */
