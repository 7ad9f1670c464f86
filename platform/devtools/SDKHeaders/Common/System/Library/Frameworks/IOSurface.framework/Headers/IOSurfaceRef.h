/* IOSurfaceRef.h: the C interface of IOSurface: creating, locking and describing surfaces and sharing them between
   processes. Its functions follow Core Foundation's naming conventions for ownership (audited for ARC), so an
   Objective-C dictionary cast to CFDictionaryRef may be passed to IOSurfaceCreate without a bridge. */
#ifndef IOSURFACE_REF_H
#define IOSURFACE_REF_H

#include <CoreFoundation/CoreFoundation.h>
#include <IOSurface/IOSurfaceBase.h>
#include <IOSurface/IOSurfaceTypes.h>
#include <xpc/xpc.h>

/* Paired with CF_IMPLICIT_BRIDGING_DISABLED at the end of the header, so implicit bridging covers
   only these declarations. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN
__BEGIN_DECLS

typedef struct CF_BRIDGED_TYPE(id) CF_BRIDGED_MUTABLE_TYPE(IOSurface) __IOSurface *IOSurfaceRef;

/* Keys for the properties dictionary given to IOSurfaceCreate. For example, a width of 640 with 4
   bytes per element needs bytes per row of at least 640 × 4 = 2560, and a height of 480 then needs
   an allocation of at least 2560 × 480 = 1,228,800 bytes. */
extern const CFStringRef kIOSurfaceAllocSize API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceWidth API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceHeight API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceBytesPerRow API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceBytesPerElement API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceElementWidth API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceElementHeight API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceOffset API_AVAILABLE(macos(10.6), ios(11.0));
/* Describes the planes of a multi-planar surface. Read the planes back through the plane functions
   below. */
extern const CFStringRef kIOSurfacePlaneInfo API_AVAILABLE(macos(10.6), ios(11.0));
/* Takes one of the cache constants in the anonymous enum of IOSurfaceTypes.h. */
extern const CFStringRef kIOSurfaceCacheMode API_AVAILABLE(macos(10.6), ios(11.0));
extern const CFStringRef kIOSurfaceIsGlobal API_DEPRECATED("Global surfaces are insecure", macos(10.6, 10.11),
                                                          ios(11.0, 11.0));
extern const CFStringRef kIOSurfacePixelFormat API_AVAILABLE(macos(10.6), ios(11.0));

/* By the Create rule the caller owns the returned surface and must release it. It returns NULL
   when the surface cannot be made. */
IOSurfaceRef _Nullable IOSurfaceCreate(CFDictionaryRef properties) API_AVAILABLE(macos(10.6), ios(11.0));
/* Turns an IOSurfaceID from IOSurfaceGetID back into a retained surface, or NULL if no accessible
   surface has that ID. */
IOSurfaceRef _Nullable IOSurfaceLookup(IOSurfaceID csid) CF_RETURNS_RETAINED API_AVAILABLE(macos(10.6), ios(11.0));
IOSurfaceID IOSurfaceGetID(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
CFTypeID IOSurfaceGetTypeID(void) API_AVAILABLE(macos(10.6), ios(11.0));

/* Lock before touching the base address from the CPU, and unlock afterwards with the same options.
   If seed is non-NULL, it receives the surface's seed. */
kern_return_t IOSurfaceLock(IOSurfaceRef buffer, IOSurfaceLockOptions options, uint32_t *_Nullable seed)
    API_AVAILABLE(macos(10.6), ios(11.0));
kern_return_t IOSurfaceUnlock(IOSurfaceRef buffer, IOSurfaceLockOptions options, uint32_t *_Nullable seed)
    API_AVAILABLE(macos(10.6), ios(11.0));

size_t IOSurfaceGetAllocSize(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetWidth(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetHeight(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetBytesPerElement(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetBytesPerRow(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
/* The pointer is meant for CPU access only while the surface is locked. */
void *IOSurfaceGetBaseAddress(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetElementWidth(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetElementHeight(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
OSType IOSurfaceGetPixelFormat(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
/* The seed changes when the surface's contents are modified. Comparing two readings shows whether
   the contents changed in between. */
uint32_t IOSurfaceGetSeed(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));

/* planeIndex for the plane functions below must be less than this count. */
size_t IOSurfaceGetPlaneCount(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetWidthOfPlane(IOSurfaceRef buffer, size_t planeIndex) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetHeightOfPlane(IOSurfaceRef buffer, size_t planeIndex) API_AVAILABLE(macos(10.6), ios(11.0));
size_t IOSurfaceGetBytesPerRowOfPlane(IOSurfaceRef buffer, size_t planeIndex) API_AVAILABLE(macos(10.6), ios(11.0));
void *IOSurfaceGetBaseAddressOfPlane(IOSurfaceRef buffer, size_t planeIndex) API_AVAILABLE(macos(10.6), ios(11.0));

/* Attaches an arbitrary key/value pair to the surface. IOSurfaceCopyValue follows the Copy rule,
   so its non-NULL result must be released, and it returns NULL for an absent key. */
void IOSurfaceSetValue(IOSurfaceRef buffer, CFStringRef key, CFTypeRef value) API_AVAILABLE(macos(10.6), ios(11.0));
CFTypeRef _Nullable IOSurfaceCopyValue(IOSurfaceRef buffer, CFStringRef key) API_AVAILABLE(macos(10.6), ios(11.0));
void IOSurfaceRemoveValue(IOSurfaceRef buffer, CFStringRef key) API_AVAILABLE(macos(10.6), ios(11.0));

/* The caller gets a Mach send right that it must deallocate. The receiving process passes the port
   to IOSurfaceLookupFromMachPort, which returns a retained surface. */
mach_port_t IOSurfaceCreateMachPort(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
IOSurfaceRef _Nullable IOSurfaceLookupFromMachPort(mach_port_t port) CF_RETURNS_RETAINED
    API_AVAILABLE(macos(10.6), ios(11.0));
/* The XPC object follows the Create rule, so the caller owns it. The peer turns it back into a
   retained surface with IOSurfaceLookupFromXPCObject. */
xpc_object_t IOSurfaceCreateXPCObject(IOSurfaceRef aSurface)
    API_AVAILABLE(macos(10.7), ios(11.0));
IOSurfaceRef _Nullable IOSurfaceLookupFromXPCObject(xpc_object_t xobj) CF_RETURNS_RETAINED
    API_AVAILABLE(macos(10.7), ios(11.0));

Boolean IOSurfaceIsInUse(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
/* Increments must be balanced by IOSurfaceDecrementUseCount. IOSurfaceIsInUse and
   IOSurfaceGetUseCount read the resulting count. */
void IOSurfaceIncrementUseCount(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
void IOSurfaceDecrementUseCount(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
int32_t IOSurfaceGetUseCount(IOSurfaceRef buffer) API_AVAILABLE(macos(10.6), ios(11.0));
/* newState takes an IOSurfacePurgeabilityState value. With kIOSurfacePurgeableKeepCurrent the
   state is left unchanged and only reported through oldState. */
kern_return_t IOSurfaceSetPurgeable(IOSurfaceRef buffer, uint32_t newState, uint32_t *_Nullable oldState)
    API_AVAILABLE(macos(10.6), ios(11.0));

/* Closes the C-linkage block opened by __BEGIN_DECLS, so C++ callers see unmangled names. */
__END_DECLS
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* IOSURFACE_REF_H */
