/* DADissenter.h: the refusals of disk operations, with their status codes. */
#ifndef __DISKARBITRATION_DADISSENTER__
#define __DISKARBITRATION_DADISSENTER__

#include <CoreFoundation/CoreFoundation.h>
#include <mach/error.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

#define err_local_diskarbitration err_sub(0x368)

enum {
    // Each nonzero code is built with the mach error macros: err_local sets the system field,
    // err_sub puts 0x368 in the subsystem field, and the low bits carry the code. So every failure
    // shares the same high bits and differs only in the low value, from 0x01 to 0x0C.
    kDAReturnSuccess = 0,
    kDAReturnError = err_local | err_local_diskarbitration | 0x01,
    kDAReturnBusy = err_local | err_local_diskarbitration | 0x02,
    kDAReturnBadArgument = err_local | err_local_diskarbitration | 0x03,
    kDAReturnExclusiveAccess = err_local | err_local_diskarbitration | 0x04,
    kDAReturnNoResources = err_local | err_local_diskarbitration | 0x05,
    kDAReturnNotFound = err_local | err_local_diskarbitration | 0x06,
    kDAReturnNotMounted = err_local | err_local_diskarbitration | 0x07,
    kDAReturnNotPermitted = err_local | err_local_diskarbitration | 0x08,
    kDAReturnNotPrivileged = err_local | err_local_diskarbitration | 0x09,
    kDAReturnNotReady = err_local | err_local_diskarbitration | 0x0A,
    kDAReturnNotWritable = err_local | err_local_diskarbitration | 0x0B,
    kDAReturnUnsupported = err_local | err_local_diskarbitration | 0x0C
};

// Because DAReturn is mach_error_t, the enum values above compare directly against a status.
typedef mach_error_t DAReturn;

// Why an operation on a disk was refused, and by whom.
typedef struct CF_BRIDGED_TYPE(id) __DADissenter *DADissenterRef;

// Under the Create rule the caller owns the result. The string is optional, while status takes one
// of the kDAReturn codes.
DADissenterRef DADissenterCreate(CFAllocatorRef __nullable allocator, DAReturn status, CFStringRef __nullable string);
// This returns the status given at creation.
DAReturn DADissenterGetStatus(DADissenterRef dissenter);
// Under the Get rule the caller does not own the string, and it may be NULL.
CFStringRef __nullable DADissenterGetStatusString(DADissenterRef dissenter);

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif
