/* hidsystem/IOHIDServiceClient.h: a client's view of one HID service of the HID event system (a keyboard, a mouse, a
   trackpad): its registry ID, its properties, and the usages it conforms to. */
#ifndef _IOKIT_HIDSYSTEM_IOHIDSERVICECLIENT_H
#define _IOKIT_HIDSYSTEM_IOHIDSERVICECLIENT_H

#include <CoreFoundation/CoreFoundation.h>
#include <IOKit/IOKitLib.h>

__BEGIN_DECLS

CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

typedef struct CF_BRIDGED_TYPE(id) __IOHIDServiceClient *IOHIDServiceClientRef;

/* Called when a service the client matched goes away (and, on an event system client, when one is matched). */
typedef void (*IOHIDServiceClientCallback)(void *_Nullable target, void *_Nullable refcon,
                                           IOHIDServiceClientRef service);

CF_EXPORT CFTypeID IOHIDServiceClientGetTypeID(void);
CF_EXPORT CFTypeRef _Nullable IOHIDServiceClientGetRegistryID(IOHIDServiceClientRef service);
CF_EXPORT CFTypeRef _Nullable IOHIDServiceClientCopyProperty(IOHIDServiceClientRef service, CFStringRef key);
CF_EXPORT boolean_t IOHIDServiceClientSetProperty(IOHIDServiceClientRef service, CFStringRef key, CFTypeRef property);
CF_EXPORT boolean_t IOHIDServiceClientConformsTo(IOHIDServiceClientRef service, uint32_t usagePage, uint32_t usage);
CF_EXPORT void IOHIDServiceClientRegisterRemovalCallback(IOHIDServiceClientRef service,
                                                         IOHIDServiceClientCallback callback, void *_Nullable target,
                                                         void *_Nullable refcon);

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END

__END_DECLS

#endif /* _IOKIT_HIDSYSTEM_IOHIDSERVICECLIENT_H */
