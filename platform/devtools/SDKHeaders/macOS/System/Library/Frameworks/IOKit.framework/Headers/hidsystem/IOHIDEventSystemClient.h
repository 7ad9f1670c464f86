/* hidsystem/IOHIDEventSystemClient.h: a client of the HID event system: the services (keyboards, mice, trackpads)
   it sees, the event system's properties (such as the pointer's resolution and acceleration), and callbacks
   for the services that come. The client types, the matching functions and the event callbacks beyond the simple
   client are not public. */
#ifndef _IOKIT_HIDSYSTEM_IOHIDEVENTSYSTEMCLIENT_H
#define _IOKIT_HIDSYSTEM_IOHIDEVENTSYSTEMCLIENT_H

#include <CoreFoundation/CoreFoundation.h>
#include <dispatch/dispatch.h>
#include <IOKit/hidsystem/IOHIDServiceClient.h>

__BEGIN_DECLS

CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

typedef struct CF_BRIDGED_TYPE(id) __IOHIDEventSystemClient *IOHIDEventSystemClientRef;

CF_EXPORT CFTypeID IOHIDEventSystemClientGetTypeID(void);
CF_EXPORT IOHIDEventSystemClientRef IOHIDEventSystemClientCreateSimpleClient(CFAllocatorRef _Nullable allocator);
CF_EXPORT CFTypeRef _Nullable IOHIDEventSystemClientCopyProperty(IOHIDEventSystemClientRef client, CFStringRef key);
CF_EXPORT boolean_t IOHIDEventSystemClientSetProperty(IOHIDEventSystemClientRef client, CFStringRef key,
                                                      CFTypeRef property);
CF_EXPORT CFArrayRef _Nullable IOHIDEventSystemClientCopyServices(IOHIDEventSystemClientRef client);
CF_EXPORT void IOHIDEventSystemClientRegisterDeviceMatchingCallback(IOHIDEventSystemClientRef client,
                                                                    IOHIDServiceClientCallback callback,
                                                                    void *_Nullable target, void *_Nullable refcon);
CF_EXPORT void IOHIDEventSystemClientUnregisterDeviceMatchingCallback(IOHIDEventSystemClientRef client,
                                                                      IOHIDServiceClientCallback callback,
                                                                      void *_Nullable target, void *_Nullable refcon);
CF_EXPORT void IOHIDEventSystemClientScheduleWithDispatchQueue(IOHIDEventSystemClientRef client,
                                                               dispatch_queue_t queue) API_AVAILABLE(macos(10.15));
CF_EXPORT void IOHIDEventSystemClientUnscheduleFromDispatchQueue(IOHIDEventSystemClientRef client,
                                                                 dispatch_queue_t queue) API_AVAILABLE(macos(10.15));
CF_EXPORT void IOHIDEventSystemClientSetCancelHandler(IOHIDEventSystemClientRef client, dispatch_block_t handler)
    API_AVAILABLE(macos(10.15));
CF_EXPORT void IOHIDEventSystemClientActivate(IOHIDEventSystemClientRef client) API_AVAILABLE(macos(10.15));
CF_EXPORT void IOHIDEventSystemClientCancel(IOHIDEventSystemClientRef client) API_AVAILABLE(macos(10.15));

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END

__END_DECLS

#endif /* _IOKIT_HIDSYSTEM_IOHIDEVENTSYSTEMCLIENT_H */
