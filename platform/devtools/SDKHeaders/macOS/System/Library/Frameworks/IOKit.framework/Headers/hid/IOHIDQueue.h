/* hid/IOHIDQueue.h: a queue of the values of chosen elements of one HID device, read in order as they come, on a run
   loop or a dispatch queue. */
#ifndef _IOKIT_HID_IOHIDQUEUE_USER_H
#define _IOKIT_HID_IOHIDQUEUE_USER_H

#include <dispatch/dispatch.h>
#include <IOKit/hid/IOHIDBase.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

typedef struct CF_BRIDGED_TYPE(id) __IOHIDQueue *IOHIDQueueRef;

CFTypeID IOHIDQueueGetTypeID(void);
IOHIDQueueRef _Nullable IOHIDQueueCreate(CFAllocatorRef _Nullable allocator, IOHIDDeviceRef device, CFIndex depth,
                                         IOOptionBits options);
IOHIDDeviceRef IOHIDQueueGetDevice(IOHIDQueueRef queue);
CFIndex IOHIDQueueGetDepth(IOHIDQueueRef queue);
void IOHIDQueueSetDepth(IOHIDQueueRef queue, CFIndex depth);
void IOHIDQueueAddElement(IOHIDQueueRef queue, IOHIDElementRef element);
void IOHIDQueueRemoveElement(IOHIDQueueRef queue, IOHIDElementRef element);
Boolean IOHIDQueueContainsElement(IOHIDQueueRef queue, IOHIDElementRef element);
void IOHIDQueueStart(IOHIDQueueRef queue);
void IOHIDQueueStop(IOHIDQueueRef queue);
void IOHIDQueueScheduleWithRunLoop(IOHIDQueueRef queue, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void IOHIDQueueUnscheduleFromRunLoop(IOHIDQueueRef queue, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void IOHIDQueueSetDispatchQueue(IOHIDQueueRef queue, dispatch_queue_t dispatchQueue) API_AVAILABLE(macos(10.15));
void IOHIDQueueSetCancelHandler(IOHIDQueueRef queue, dispatch_block_t handler) API_AVAILABLE(macos(10.15));
void IOHIDQueueActivate(IOHIDQueueRef queue) API_AVAILABLE(macos(10.15));
void IOHIDQueueCancel(IOHIDQueueRef queue) API_AVAILABLE(macos(10.15));
void IOHIDQueueRegisterValueAvailableCallback(IOHIDQueueRef queue, IOHIDCallback _Nullable callback,
                                              void *_Nullable context);
IOHIDValueRef _Nullable IOHIDQueueCopyNextValue(IOHIDQueueRef queue);
IOHIDValueRef _Nullable IOHIDQueueCopyNextValueWithTimeout(IOHIDQueueRef queue, CFTimeInterval timeout);

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _IOKIT_HID_IOHIDQUEUE_USER_H */
