/* CMIOHardwareObject.h: the objects of Core Media IO, the addresses of their properties, reading, writing and observing
   those properties. */
#ifndef CoreMediaIO_CMIOHardwareObject_h
#define CoreMediaIO_CMIOHardwareObject_h

#include <CoreFoundation/CoreFoundation.h>
#include <dispatch/dispatch.h>
#include <os/availability.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* From here to the matching END, every pointer parameter is nonnull unless it is marked
   __nullable, so only clientData, qualifierData and dispatchQueue may be NULL. */
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 CMIOObjectID;
/* Class IDs, selectors, scopes and elements are all UInt32 aliases, so the compiler accepts any
   one of them where another is meant. */
typedef UInt32 CMIOClassID;
typedef UInt32 CMIOObjectPropertySelector;
typedef UInt32 CMIOObjectPropertyScope;
typedef UInt32 CMIOObjectPropertyElement;

/* A property is named by the triple of selector, scope and element, and each get, set, query and
   listener call below takes one such address. */
typedef struct CMIOObjectPropertyAddress {
    CMIOObjectPropertySelector mSelector;
    CMIOObjectPropertyScope mScope;
    /* Element 0 is the main element, and 0xFFFFFFFF is the element wildcard. */
    CMIOObjectPropertyElement mElement;
} CMIOObjectPropertyAddress;

/* A function listener receives the object, a count, an array holding that many changed addresses,
   and the clientData it was added with. Removal passes the same listener and clientData. */
typedef OSStatus (*CMIOObjectPropertyListenerProc)(CMIOObjectID objectID, UInt32 numberAddresses,
                                                   const CMIOObjectPropertyAddress addresses[_Nonnull],
                                                   void *__nullable clientData);
/* The block form gets no object ID and no clientData, so any context it needs must be captured by
   the block itself. */
typedef void (^CMIOObjectPropertyListenerBlock)(UInt32 inNumberAddresses,
                                                const CMIOObjectPropertyAddress addresses[_Nonnull]);

CF_ENUM(UInt32) {
    /* The selector, scope and class wildcards share one packed value. The element wildcard has all
       bits set, so it never collides with element 0. */
    kCMIOObjectPropertySelectorWildcard = '****',
    kCMIOObjectPropertyScopeWildcard = '****',
    kCMIOObjectPropertyElementWildcard = 0xFFFFFFFF,
    kCMIOObjectClassIDWildcard = '****'
};

CF_ENUM(CMIOObjectPropertyScope) {
    kCMIOObjectPropertyScopeGlobal = 'glob'
};

CF_ENUM(CMIOObjectPropertyElement) {
    /* Main and the deprecated Master are both 0, so code that uses either name addresses the same
       element. */
    kCMIOObjectPropertyElementMain API_AVAILABLE(macos(12.0)) = 0,
    kCMIOObjectPropertyElementMaster API_DEPRECATED_WITH_REPLACEMENT("kCMIOObjectPropertyElementMain",
                                                                     macos(10.7, 12.0)) = 0
};

CF_ENUM(CMIOClassID) {
    kCMIOObjectClassID = 'aobj'
};

CF_ENUM(CMIOObjectID) {
    /* Object ID 0 means no object, and the device and stream unknown IDs are defined to equal it. */
    kCMIOObjectUnknown = 0
};

CF_ENUM(CMIOObjectPropertySelector) {
    kCMIOObjectPropertyClass = 'clas',
    kCMIOObjectPropertyOwner = 'stdv',
    kCMIOObjectPropertyCreator = 'oplg',
    kCMIOObjectPropertyName = 'lnam',
    kCMIOObjectPropertyManufacturer = 'lmak',
    kCMIOObjectPropertyElementName = 'lchn',
    kCMIOObjectPropertyElementCategoryName = 'lccn',
    kCMIOObjectPropertyElementNumberName = 'lcnn',
    kCMIOObjectPropertyOwnedObjects = 'ownd',
    kCMIOObjectPropertyListenerAdded = 'lisa',
    kCMIOObjectPropertyListenerRemoved = 'lisr'
};

extern void CMIOObjectShow(CMIOObjectID objectID) API_AVAILABLE(macos(10.7));
/* This returns a Boolean rather than an OSStatus, so there is no status code to explain why a
   property is absent. */
extern Boolean CMIOObjectHasProperty(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address)
    API_AVAILABLE(macos(10.7));
extern OSStatus CMIOObjectIsPropertySettable(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                             Boolean *isSettable) API_AVAILABLE(macos(10.7));
/* Read the size first and allocate that many bytes, then pass that size as dataSize to the data
   call. Pass 0 with a NULL qualifier when no qualifier is needed. */
extern OSStatus CMIOObjectGetPropertyDataSize(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                              UInt32 qualifierDataSize, const void *__nullable qualifierData,
                                              UInt32 *dataSize) API_AVAILABLE(macos(10.7));
/* dataUsed receives the number of bytes actually written into data, which can be fewer than
   dataSize. */
extern OSStatus CMIOObjectGetPropertyData(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                          UInt32 qualifierDataSize, const void *__nullable qualifierData,
                                          UInt32 dataSize, UInt32 *dataUsed, void *data) API_AVAILABLE(macos(10.7));
extern OSStatus CMIOObjectSetPropertyData(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                          UInt32 qualifierDataSize, const void *__nullable qualifierData,
                                          UInt32 dataSize, const void *data) API_AVAILABLE(macos(10.7));
/* Add and remove take the same object, address, listener and clientData, so a removal names the
   registration it undoes. */
extern OSStatus CMIOObjectAddPropertyListener(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                              CMIOObjectPropertyListenerProc listener, void *__nullable clientData)
    API_AVAILABLE(macos(10.7));
extern OSStatus CMIOObjectRemovePropertyListener(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                                 CMIOObjectPropertyListenerProc listener, void *__nullable clientData)
    API_AVAILABLE(macos(10.7));
/* The block runs on dispatchQueue, which may be NULL. Removal passes the same queue and the same
   block that were given to the add. */
extern OSStatus CMIOObjectAddPropertyListenerBlock(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                                   dispatch_queue_t __nullable dispatchQueue,
                                                   CMIOObjectPropertyListenerBlock listener) API_AVAILABLE(macos(10.7));
extern OSStatus CMIOObjectRemovePropertyListenerBlock(CMIOObjectID objectID, const CMIOObjectPropertyAddress *address,
                                                      dispatch_queue_t __nullable dispatchQueue,
                                                      CMIOObjectPropertyListenerBlock listener)
    API_AVAILABLE(macos(10.7));

/* This ends the nonnull region that was opened before the typedefs. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* CoreMediaIO_CMIOHardwareObject_h */
