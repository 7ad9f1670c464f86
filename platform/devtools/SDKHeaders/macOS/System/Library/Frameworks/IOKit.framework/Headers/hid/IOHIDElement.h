/* hid/IOHIDElement.h: one element of a HID device (a button, an axis, a collection): its kind, usage, range and
   place among the device's elements. */
#ifndef _IOKIT_HID_IOHIDELEMENT_USER_H
#define _IOKIT_HID_IOHIDELEMENT_USER_H

#include <IOKit/hid/IOHIDBase.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CFTypeID IOHIDElementGetTypeID(void);
/* Builds an element from a dictionary keyed by the kIOHIDElement...Key names; release the result
   with CFRelease. */
IOHIDElementRef IOHIDElementCreateWithDictionary(CFAllocatorRef _Nullable allocator, CFDictionaryRef dictionary);
IOHIDDeviceRef IOHIDElementGetDevice(IOHIDElementRef element);
/* Returns NULL for a top-level element, and GetChildren returns NULL for an element without
   children, so check both before walking the tree. */
IOHIDElementRef _Nullable IOHIDElementGetParent(IOHIDElementRef element);
CFArrayRef _Nullable IOHIDElementGetChildren(IOHIDElementRef element);
void IOHIDElementAttach(IOHIDElementRef element, IOHIDElementRef toAttach);
void IOHIDElementDetach(IOHIDElementRef element, IOHIDElementRef toDetach);
/* Unlike the Get calls here, this one copies: the caller releases the array. */
CFArrayRef _Nullable IOHIDElementCopyAttached(IOHIDElementRef element);
/* The cookie identifies the element within its device; the older plug-in calls take a cookie in
   place of the element. */
IOHIDElementCookie IOHIDElementGetCookie(IOHIDElementRef element);
IOHIDElementType IOHIDElementGetType(IOHIDElementRef element);
IOHIDElementCollectionType IOHIDElementGetCollectionType(IOHIDElementRef element);
uint32_t IOHIDElementGetUsagePage(IOHIDElementRef element);
uint32_t IOHIDElementGetUsage(IOHIDElementRef element);
Boolean IOHIDElementIsVirtual(IOHIDElementRef element);
Boolean IOHIDElementIsRelative(IOHIDElementRef element);
Boolean IOHIDElementIsWrapping(IOHIDElementRef element);
Boolean IOHIDElementIsArray(IOHIDElementRef element);
Boolean IOHIDElementIsNonLinear(IOHIDElementRef element);
Boolean IOHIDElementHasPreferredState(IOHIDElementRef element);
Boolean IOHIDElementHasNullState(IOHIDElementRef element);
CFStringRef _Nullable IOHIDElementGetName(IOHIDElementRef element);
uint32_t IOHIDElementGetReportID(IOHIDElementRef element);
/* Size is the number of bits per field and count is the number of fields, so size 8 with count 4
   takes 32 bits of the report. */
uint32_t IOHIDElementGetReportSize(IOHIDElementRef element);
uint32_t IOHIDElementGetReportCount(IOHIDElementRef element);
uint32_t IOHIDElementGetUnit(IOHIDElementRef element);
uint32_t IOHIDElementGetUnitExponent(IOHIDElementRef element);
/* Logical bounds cover raw values; physical bounds give the same range in Unit scaled by
   UnitExponent. For example, logical 0..255 with physical 0..1000 maps raw 51 to 200. */
CFIndex IOHIDElementGetLogicalMin(IOHIDElementRef element);
CFIndex IOHIDElementGetLogicalMax(IOHIDElementRef element);
CFIndex IOHIDElementGetPhysicalMin(IOHIDElementRef element);
CFIndex IOHIDElementGetPhysicalMax(IOHIDElementRef element);
CFTypeRef _Nullable IOHIDElementGetProperty(IOHIDElementRef element, CFStringRef key);
Boolean IOHIDElementSetProperty(IOHIDElementRef element, CFStringRef key, CFTypeRef property);
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _IOKIT_HID_IOHIDELEMENT_USER_H */
