/* DASession.h: sessions with the disk arbitration daemon, scheduled on a run loop or a dispatch queue. */
#ifndef __DISKARBITRATION_DASESSION__
#define __DISKARBITRATION_DASESSION__

#include <CoreFoundation/CoreFoundation.h>
#include <dispatch/dispatch.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

// A session with the disk arbitration daemon, through which disks are found, watched, mounted and ejected.
typedef struct CF_BRIDGED_TYPE(id) __DASession *DASessionRef;

CFTypeID DASessionGetTypeID(void);
DASessionRef __nullable DASessionCreate(CFAllocatorRef __nullable allocator);
void DASessionScheduleWithRunLoop(DASessionRef session, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void DASessionUnscheduleFromRunLoop(DASessionRef session, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void DASessionSetDispatchQueue(DASessionRef session, dispatch_queue_t __nullable queue);

// Sessions that approve or refuse mounts, unmounts and ejects.
typedef struct CF_BRIDGED_TYPE(id) __DASession *DAApprovalSessionRef;

CFTypeID DAApprovalSessionGetTypeID(void);
DAApprovalSessionRef __nullable DAApprovalSessionCreate(CFAllocatorRef __nullable allocator);
void DAApprovalSessionScheduleWithRunLoop(DAApprovalSessionRef session, CFRunLoopRef runLoop,
                                          CFStringRef runLoopMode);
void DAApprovalSessionUnscheduleFromRunLoop(DAApprovalSessionRef session, CFRunLoopRef runLoop,
                                            CFStringRef runLoopMode);

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif
