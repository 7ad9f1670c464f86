/* hid/IOHIDDevice.h: one HID device: its properties, reports and values, and callbacks on a run loop. */
#ifndef _IOKIT_HID_IOHIDDEVICE_USER_H
#define _IOKIT_HID_IOHIDDEVICE_USER_H

#include <IOKit/hid/IOHIDBase.h>
#include <IOKit/IOKitLib.h>

CF_EXTERN_C_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED
CFTypeID IOHIDDeviceGetTypeID(void);
/* Wraps a service found by the matching calls. The result is a CF object released with CFRelease,
   and IOHIDDeviceGetService hands back the service without adding a reference. */
IOHIDDeviceRef IOHIDDeviceCreate(CFAllocatorRef allocator, io_service_t service);
io_service_t IOHIDDeviceGetService(IOHIDDeviceRef device);
/* Open the device before reading or writing reports and values; options may carry
   kIOHIDOptionsTypeSeizeDevice. Pair each successful open with IOHIDDeviceClose. */
IOReturn IOHIDDeviceOpen(IOHIDDeviceRef device, IOOptionBits options);
IOReturn IOHIDDeviceClose(IOHIDDeviceRef device, IOOptionBits options);
Boolean IOHIDDeviceConformsTo(IOHIDDeviceRef device, uint32_t usagePage, uint32_t usage);
CFTypeRef IOHIDDeviceGetProperty(IOHIDDeviceRef device, CFStringRef key);
Boolean IOHIDDeviceSetProperty(IOHIDDeviceRef device, CFStringRef key, CFTypeRef property);
CFArrayRef IOHIDDeviceCopyMatchingElements(IOHIDDeviceRef device, CFDictionaryRef matching, IOOptionBits options);
/* The callbacks registered below run on this run loop in this mode. Schedule before expecting
   them, and unschedule before releasing the device. */
void IOHIDDeviceScheduleWithRunLoop(IOHIDDeviceRef device, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void IOHIDDeviceUnscheduleFromRunLoop(IOHIDDeviceRef device, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void IOHIDDeviceRegisterRemovalCallback(IOHIDDeviceRef device, IOHIDCallback callback, void *context);
void IOHIDDeviceRegisterInputValueCallback(IOHIDDeviceRef device, IOHIDValueCallback callback, void *context);
/* report is the caller's buffer of reportLength bytes and is filled on each input report. Size it
   from the MaxInputReportSize property and keep it alive while the callback is registered. */
void IOHIDDeviceRegisterInputReportCallback(IOHIDDeviceRef device, uint8_t *report, CFIndex reportLength,
                                            IOHIDReportCallback callback, void *context);
IOReturn IOHIDDeviceSetValue(IOHIDDeviceRef device, IOHIDElementRef element, IOHIDValueRef value);
IOReturn IOHIDDeviceGetValue(IOHIDDeviceRef device, IOHIDElementRef element, IOHIDValueRef *pValue);
IOReturn IOHIDDeviceSetReport(IOHIDDeviceRef device, IOHIDReportType reportType, CFIndex reportID,
                              const uint8_t *report, CFIndex reportLength);
/* *pReportLength is the buffer size on entry and the number of bytes read on return. */
IOReturn IOHIDDeviceGetReport(IOHIDDeviceRef device, IOHIDReportType reportType, CFIndex reportID, uint8_t *report,
                              CFIndex *pReportLength);
CF_IMPLICIT_BRIDGING_DISABLED
CF_EXTERN_C_END

#endif /* _IOKIT_HID_IOHIDDEVICE_USER_H */
