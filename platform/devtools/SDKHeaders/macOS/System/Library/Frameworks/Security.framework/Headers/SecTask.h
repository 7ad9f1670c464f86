/* SecTask.h: a running task (process) as code signing sees it: its entitlements, signing identifier and status. */
#ifndef _SECURITY_SECTASK_H_
#define _SECURITY_SECTASK_H_

#include <CoreFoundation/CoreFoundation.h>
#include <Security/SecCode.h>
#include <mach/message.h>

/* Nonnull-by-default and implicit bridging hold up to the closing macros below, which undo them in
   reverse order. */
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

typedef struct CF_BRIDGED_TYPE(id) __SecTask *SecTaskRef;

CFTypeID SecTaskGetTypeID(void);
/* A NULL allocator selects the default Core Foundation allocator, and the result may be NULL when
   no task can be built from the token. */
SecTaskRef _Nullable SecTaskCreateWithAuditToken(CFAllocatorRef _Nullable allocator, audit_token_t token);
/* Same as the audit-token form, but for the calling process itself. */
SecTaskRef _Nullable SecTaskCreateFromSelf(CFAllocatorRef _Nullable allocator);
/* Copy rule: the caller owns and releases a non-NULL result; error may itself be NULL when the
   caller does not want it. */
CFTypeRef _Nullable SecTaskCopyValueForEntitlement(SecTaskRef task, CFStringRef entitlement,
                                                   CFErrorRef *_Nullable error);
/* entitlements is an array of entitlement keys looked up in one call; the returned dictionary
   follows the same Copy rule. */
CFDictionaryRef _Nullable SecTaskCopyValuesForEntitlements(SecTaskRef task, CFArrayRef entitlements,
                                                           CFErrorRef *_Nullable error);
CFStringRef _Nullable SecTaskCopySigningIdentifier(SecTaskRef task, CFErrorRef *_Nullable error)
    API_AVAILABLE(macos(10.12));
/* Returns raw status bits rather than an OSStatus, so this call has no error path. */
uint32_t SecTaskGetCodeSignStatus(SecTaskRef task) API_AVAILABLE(macos(10.12));
/* A result of 0 (errSecSuccess) means the task meets the requirement text. */
OSStatus SecTaskValidateForRequirement(SecTaskRef task, CFStringRef requirement) API_AVAILABLE(macos(14.4));

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SECURITY_SECTASK_H_ */
