/*
 * IOKitLib.h: the I/O Kit's user-space interface: matching and iterating services, reading registry properties,
 * opening connections to drivers and receiving notifications.
 */
#ifndef _IOKIT_IOKITLIB_H
#define _IOKIT_IOKITLIB_H

#include <sys/cdefs.h>
#include <sys/types.h>
#include <mach/mach_types.h>
#include <mach/mach_init.h>
#include <CoreFoundation/CoreFoundation.h>
#include <IOKit/IOTypes.h>
#include <IOKit/IOKitKeys.h>
#include <IOKit/IOReturn.h>
#include <dispatch/dispatch.h>
#include <Availability.h>

/* Opaque handle made by IONotificationPortCreate and passed to the Add...Notification calls that
   take one. Its callbacks run only after its run loop source or dispatch queue is attached. */
typedef struct IONotificationPort *IONotificationPortRef;
/* Receives the notification iterator. The handler must drain it with IOIteratorNext and release
   each object it returns, or later matches are not reported. */
typedef void (*IOServiceMatchingCallback)(void *refcon, io_iterator_t iterator);
/* The digit counts the extra pointer arguments that follow result. IOAsyncCallback takes them as
   an array with numArgs instead. */
typedef void (*IOAsyncCallback0)(void *refcon, IOReturn result);
typedef void (*IOAsyncCallback1)(void *refcon, IOReturn result, void *arg0);
typedef void (*IOAsyncCallback2)(void *refcon, IOReturn result, void *arg0, void *arg1);
typedef void (*IOAsyncCallback)(void *refcon, IOReturn result, void **args, uint32_t numArgs);
/* Called for messages about one service, as registered with IOServiceAddInterestNotification.
   messageType says which message arrived and messageArgument carries its data. */
typedef void (*IOServiceInterestCallback)(void *refcon, io_service_t service, uint32_t messageType,
                                          void *messageArgument);

/* Option bits for the registry iterator and search calls. They are distinct bits, so they can be
   OR'd: 0x3 walks recursively toward the root instead of down through children. */
enum {
    kIORegistryIterateRecursively = 0x00000001,
    kIORegistryIterateParents = 0x00000002
};

__BEGIN_DECLS
extern const mach_port_t kIOMainPortDefault API_AVAILABLE(macos(12.0));
/* Has the same role as kIOMainPortDefault; the attribute marks this name as replaced by it. */
extern const mach_port_t kIOMasterPortDefault API_DEPRECATED_WITH_REPLACEMENT("kIOMainPortDefault", macos(10.0, 12.0));

/* Writes the port through mainPort and returns a kern_return_t, which should be checked before the
   port is used. */
kern_return_t IOMainPort(mach_port_t bootstrapPort, mach_port_t *mainPort) API_AVAILABLE(macos(12.0));
kern_return_t IOMasterPort(mach_port_t bootstrapPort, mach_port_t *mainPort)
    API_DEPRECATED_WITH_REPLACEMENT("IOMainPort", macos(10.0, 12.0));
IONotificationPortRef IONotificationPortCreate(mach_port_t mainPort);
void IONotificationPortDestroy(IONotificationPortRef notify);
/* Attach delivery either by adding this source to a run loop or by giving a queue to
   IONotificationPortSetDispatchQueue; pick one route per port. */
CFRunLoopSourceRef IONotificationPortGetRunLoopSource(IONotificationPortRef notify);
mach_port_t IONotificationPortGetMachPort(IONotificationPortRef notify);
void IONotificationPortSetDispatchQueue(IONotificationPortRef notify, dispatch_queue_t queue);

/* Balances every io_object_t these calls hand back, including those from IOIteratorNext and the
   matching calls. IOObjectRetain adds one more reference, which needs its own release. */
kern_return_t IOObjectRelease(io_object_t object);
kern_return_t IOObjectRetain(io_object_t object);
/* Fills a caller buffer of io_name_t size (128 bytes). IOObjectCopyClass returns the same name as
   a CFString that the caller releases. */
kern_return_t IOObjectGetClass(io_object_t object, io_name_t className);
CFStringRef IOObjectCopyClass(io_object_t object);
boolean_t IOObjectConformsTo(io_object_t object, const io_name_t className);
boolean_t IOObjectIsEqualTo(io_object_t object, io_object_t anObject);
uint32_t IOObjectGetKernelRetainCount(io_object_t object);
uint32_t IOObjectGetUserRetainCount(io_object_t object);

/* Returns IO_OBJECT_NULL once the iterator is exhausted. Each non-null result is a new reference
   that must be released. */
io_object_t IOIteratorNext(io_iterator_t iterator);
void IOIteratorReset(io_iterator_t iterator);
/* Returns false when the set changed during iteration. Then call IOIteratorReset and walk again,
   since objects already seen may come back. */
boolean_t IOIteratorIsValid(io_iterator_t iterator);

/* Consumes one reference to matching, so a dictionary from IOServiceMatching must not be released
   afterwards. Returns the first match or IO_OBJECT_NULL. */
io_service_t IOServiceGetMatchingService(mach_port_t mainPort, CFDictionaryRef matching);
/* Also consumes matching. On success *existing holds an iterator that must be released after it is
   drained. */
kern_return_t IOServiceGetMatchingServices(mach_port_t mainPort, CFDictionaryRef matching,
                                           io_iterator_t *existing);
kern_return_t IOServiceAddNotification(mach_port_t mainPort, const io_name_t notificationType,
                                       CFDictionaryRef matching, mach_port_t wakePort, uintptr_t reference,
                                       io_iterator_t *notification);
/* Consumes matching. The returned iterator holds the matches present now, and draining it once
   arms the callback for later matches. */
kern_return_t IOServiceAddMatchingNotification(IONotificationPortRef notifyPort, const io_name_t notificationType,
                                               CFDictionaryRef matching, IOServiceMatchingCallback callback,
                                               void *refCon, io_iterator_t *notification);
/* Release *notification with IOObjectRelease to stop the interest callbacks. */
kern_return_t IOServiceAddInterestNotification(IONotificationPortRef notifyPort, io_service_t service,
                                               const io_name_t interestType, IOServiceInterestCallback callback,
                                               void *refCon, io_object_t *notification);
kern_return_t IOServiceMatchPropertyTable(io_service_t service, CFDictionaryRef matching, boolean_t *matches);
kern_return_t IOServiceGetBusyState(io_service_t service, uint32_t *busyState);
kern_return_t IOServiceWaitQuiet(io_service_t service, mach_timespec_t *waitTime);
kern_return_t IOKitGetBusyState(mach_port_t mainPort, uint32_t *busyState);
kern_return_t IOKitWaitQuiet(mach_port_t mainPort, mach_timespec_t *waitTime);
/* On success *connect must later be closed with IOServiceClose. The driver interprets type. */
kern_return_t IOServiceOpen(io_service_t service, task_port_t owningTask, uint32_t type, io_connect_t *connect);
kern_return_t IOServiceRequestProbe(io_service_t service, uint32_t options);
kern_return_t IOServiceClose(io_connect_t connect);
kern_return_t IOConnectAddRef(io_connect_t connect);
kern_return_t IOConnectRelease(io_connect_t connect);
kern_return_t IOConnectGetService(io_connect_t connect, io_service_t *service);
kern_return_t IOConnectSetNotificationPort(io_connect_t connect, uint32_t type, mach_port_t port,
                                           uintptr_t reference);
/* The output counts are in/out. Set *outputCnt and *outputStructCnt to the buffer capacity before
   the call and read how much was written after it; capacity 4 in and 2 out means two scalars came
   back. The scalar and struct variants below drop the other half. */
kern_return_t IOConnectCallMethod(mach_port_t connection, uint32_t selector, const uint64_t *input,
                                  uint32_t inputCnt, const void *inputStruct, size_t inputStructCnt,
                                  uint64_t *output, uint32_t *outputCnt, void *outputStruct,
                                  size_t *outputStructCnt);
kern_return_t IOConnectCallScalarMethod(mach_port_t connection, uint32_t selector, const uint64_t *input,
                                        uint32_t inputCnt, uint64_t *output, uint32_t *outputCnt);
kern_return_t IOConnectCallStructMethod(mach_port_t connection, uint32_t selector, const void *inputStruct,
                                        size_t inputStructCnt, void *outputStruct, size_t *outputStructCnt);
kern_return_t IOConnectSetCFProperty(io_connect_t connect, CFStringRef propertyName, CFTypeRef property);
kern_return_t IOConnectSetCFProperties(io_connect_t connect, CFTypeRef properties);

/* Starting point for walking the registry; release it like any other entry. */
io_registry_entry_t IORegistryGetRootEntry(mach_port_t mainPort);
io_registry_entry_t IORegistryEntryFromPath(mach_port_t mainPort, const io_string_t path);
/* options takes the kIORegistryIterate bits above; plane names which set of parent and child links
   is walked. */
kern_return_t IORegistryCreateIterator(mach_port_t mainPort, const io_name_t plane, IOOptionBits options,
                                       io_iterator_t *iterator);
kern_return_t IORegistryEntryCreateIterator(io_registry_entry_t entry, const io_name_t plane, IOOptionBits options,
                                            io_iterator_t *iterator);
kern_return_t IORegistryEntryGetName(io_registry_entry_t entry, io_name_t name);
kern_return_t IORegistryEntryGetNameInPlane(io_registry_entry_t entry, const io_name_t plane, io_name_t name);
kern_return_t IORegistryEntryGetLocationInPlane(io_registry_entry_t entry, const io_name_t plane,
                                                io_name_t location);
/* path must be an io_string_t of 512 bytes; an io_name_t buffer of 128 bytes is too small. */
kern_return_t IORegistryEntryGetPath(io_registry_entry_t entry, const io_name_t plane, io_string_t path);
/* IORegistryEntryIDMatching turns this ID back into a matching dictionary, so the same entry can
   be found again later. */
kern_return_t IORegistryEntryGetRegistryEntryID(io_registry_entry_t entry, uint64_t *entryID);
kern_return_t IORegistryEntryCreateCFProperties(io_registry_entry_t entry, CFMutableDictionaryRef *properties,
                                                CFAllocatorRef allocator, IOOptionBits options);
/* Returns NULL when key is absent. A non-NULL result belongs to the caller, who releases it with
   CFRelease. */
CFTypeRef IORegistryEntryCreateCFProperty(io_registry_entry_t entry, CFStringRef key, CFAllocatorRef allocator,
                                          IOOptionBits options);
/* Looks past entry within plane when options include kIORegistryIterateRecursively, and goes
   toward parents if kIORegistryIterateParents is also set. */
CFTypeRef IORegistryEntrySearchCFProperty(io_registry_entry_t entry, const io_name_t plane, CFStringRef key,
                                          CFAllocatorRef allocator, IOOptionBits options);
kern_return_t IORegistryEntrySetCFProperties(io_registry_entry_t entry, CFTypeRef properties);
kern_return_t IORegistryEntrySetCFProperty(io_registry_entry_t entry, CFStringRef propertyName, CFTypeRef property);
kern_return_t IORegistryEntryGetChildIterator(io_registry_entry_t entry, const io_name_t plane,
                                              io_iterator_t *iterator);
/* *child is the first child in plane; use the iterator version when an entry may have several
   children. */
kern_return_t IORegistryEntryGetChildEntry(io_registry_entry_t entry, const io_name_t plane,
                                           io_registry_entry_t *child);
kern_return_t IORegistryEntryGetParentIterator(io_registry_entry_t entry, const io_name_t plane,
                                               io_iterator_t *iterator);
kern_return_t IORegistryEntryGetParentEntry(io_registry_entry_t entry, const io_name_t plane,
                                            io_registry_entry_t *parent);
boolean_t IORegistryEntryInPlane(io_registry_entry_t entry, const io_name_t plane);

/* The dictionaries built here are usually handed to a matching call that consumes them, so
   ownership passes to that call. */
CFMutableDictionaryRef IOServiceMatching(const char *name);
CFMutableDictionaryRef IOServiceNameMatching(const char *name);
CFMutableDictionaryRef IOBSDNameMatching(mach_port_t mainPort, uint32_t options, const char *bsdName);
CFMutableDictionaryRef IORegistryEntryIDMatching(uint64_t entryID);
__END_DECLS

#endif /* _IOKIT_IOKITLIB_H */
