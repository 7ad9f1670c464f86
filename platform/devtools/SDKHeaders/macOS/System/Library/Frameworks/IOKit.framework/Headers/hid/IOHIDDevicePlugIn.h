/* hid/IOHIDDevicePlugIn.h: the plug-in interfaces behind IOHIDDeviceRef and IOHIDQueueRef, which a HID device's
   user-space driver plug-in implements and which IOCreatePlugInInterfaceForService reaches. */
#ifndef _IOKIT_HID_IOHIDDEVICEPLUGIN_H
#define _IOKIT_HID_IOHIDDEVICEPLUGIN_H

#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <IOKit/IOTypes.h>
#include <IOKit/IOReturn.h>
#include <IOKit/IOCFPlugIn.h>
#include <IOKit/hid/IOHIDBase.h>

/* 7DDEECA8-A7B4-11DA-8A0E-0014519758EF */
#define kIOHIDDeviceTypeID                                                                                           \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x7D, 0xDE, 0xEC, 0xA8, 0xA7, 0xB4, 0x11, 0xDA, 0x8A, 0x0E, 0x00, 0x14,     \
                                   0x51, 0x97, 0x58, 0xEF)
/* 474BDC8E-9F4A-11DA-B366-000D936D06D2 */
#define kIOHIDDeviceDeviceInterfaceID                                                                                \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x47, 0x4B, 0xDC, 0x8E, 0x9F, 0x4A, 0x11, 0xDA, 0xB3, 0x66, 0x00, 0x0D,     \
                                   0x93, 0x6D, 0x06, 0xD2)
/* 2EC78BDB-9F4E-11DA-B65C-000D936D06D2 */
#define kIOHIDDeviceQueueInterfaceID                                                                                 \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x2E, 0xC7, 0x8B, 0xDB, 0x9F, 0x4E, 0x11, 0xDA, 0xB6, 0x5C, 0x00, 0x0D,     \
                                   0x93, 0x6D, 0x06, 0xD2)
/* 1F2E78FA-9FFA-11DA-90B4-000D936D06D2 */
#define kIOHIDDeviceTransactionInterfaceID                                                                           \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x1F, 0x2E, 0x78, 0xFA, 0x9F, 0xFA, 0x11, 0xDA, 0x90, 0xB4, 0x00, 0x0D,     \
                                   0x93, 0x6D, 0x06, 0xD2)

/* The device: open and close it, its properties and elements, its reports and element values. */
typedef struct IOHIDDeviceDeviceInterface {
    /* Starts with the COM IUnknown entries, so QueryInterface, AddRef and Release come first and
       the functions below follow in this fixed order. Reordering them breaks every caller and
       plug-in. */
    IUNKNOWN_C_GUTS;
    /* Each entry takes the interface pointer as self. */
    IOReturn (*open)(void *self, IOOptionBits options);
    IOReturn (*close)(void *self, IOOptionBits options);
    /* Returns the property through pProperty and reports failure as an IOReturn, unlike
       IOHIDDeviceGetProperty, which returns the property directly. */
    IOReturn (*getProperty)(void *self, CFStringRef key, CFTypeRef *pProperty);
    IOReturn (*setProperty)(void *self, CFStringRef key, CFTypeRef property);
    /* Hands back the event source on which this interface's asynchronous callbacks are delivered. */
    IOReturn (*getAsyncEventSource)(void *self, CFTypeRef *pSource);
    IOReturn (*copyMatchingElements)(void *self, CFDictionaryRef matchingDict, CFArrayRef *pElements,
                                     IOOptionBits options);
    /* Follows the same buffer rule as IOHIDDeviceRegisterInputReportCallback: report must hold
       reportLength bytes while the callback is set. */
    IOReturn (*setInterruptReportCallback)(void *self, uint8_t *report, CFIndex reportLength,
                                           IOHIDReportCallback callback, void *refcon,
                                           IOOptionBits options);
    /* pReportLength is in/out, as in IOHIDDeviceGetReport. timeout, callback and refcon let the
       request finish later through the callback, which gets refcon back. */
    IOReturn (*getReport)(void *self, IOHIDReportType reportType, uint32_t reportID, uint8_t *report,
                          CFIndex *pReportLength, uint32_t timeout, IOHIDReportCallback callback,
                          void *refcon, IOOptionBits options);
    /* Takes the length by value, since it only reads the buffer. */
    IOReturn (*setReport)(void *self, IOHIDReportType reportType, uint32_t reportID, const uint8_t *report,
                          CFIndex reportLength, uint32_t timeout, IOHIDReportCallback callback,
                          void *refcon, IOOptionBits options);
    /* Returns the value through pValue; the timeout and callback work as in the report calls. */
    IOReturn (*getValue)(void *self, IOHIDElementRef element, IOHIDValueRef *pValue,
                         uint32_t timeout, IOHIDValueCallback callback, void *refcon,
                         IOOptionBits options);
    IOReturn (*setValue)(void *self, IOHIDElementRef element, IOHIDValueRef value, uint32_t timeout,
                         IOHIDValueCallback callback, void *refcon, IOOptionBits options);
} IOHIDDeviceDeviceInterface;

/* A queue of element values of the device. */
typedef struct IOHIDDeviceQueueInterface {
    /* Has the same IUnknown prefix as the device interface. */
    IUNKNOWN_C_GUTS;
    IOReturn (*getAsyncEventSource)(void *self, CFTypeRef *pSource);
    /* depth sets how many values the queue can hold; getDepth reads it back. */
    IOReturn (*setDepth)(void *self, uint32_t depth, IOOptionBits options);
    IOReturn (*getDepth)(void *self, uint32_t *pDepth);
    /* Values of added elements are entered into the queue; containsElement reports membership
       through pValue. */
    IOReturn (*addElement)(void *self, IOHIDElementRef element, IOOptionBits options);
    IOReturn (*removeElement)(void *self, IOHIDElementRef element, IOOptionBits options);
    IOReturn (*containsElement)(void *self, IOHIDElementRef element, Boolean *pValue, IOOptionBits options);
    /* Values are queued only between start and stop. */
    IOReturn (*start)(void *self, IOOptionBits options);
    IOReturn (*stop)(void *self, IOOptionBits options);
    /* The callback signals that copyNextValue has something to return. copyNextValue hands over
       one value, which the caller releases. */
    IOReturn (*setValueAvailableCallback)(void *self, IOHIDCallback callback, void *refcon);
    IOReturn (*copyNextValue)(void *self, IOHIDValueRef *pValue, uint32_t timeout,
                              IOOptionBits options);
} IOHIDDeviceQueueInterface;

#endif /* _IOKIT_HID_IOHIDDEVICEPLUGIN_H */
