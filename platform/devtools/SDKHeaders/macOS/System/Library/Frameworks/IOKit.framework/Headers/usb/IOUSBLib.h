/* usb/IOUSBLib.h: the user-space interface to USB devices and interfaces: the class names to match, the plug-in and
   interface identifiers, device requests, and the function table of a device. */
#ifndef _IOUSBLIB_H
#define _IOUSBLIB_H

#include <IOKit/IOKitLib.h>
#include <IOKit/IOCFPlugIn.h>
#include <IOKit/usb/USB.h>
#include <IOKit/usb/AppleUSBDefinitions.h>

/* Class names to pass to IOServiceMatching when searching the registry for devices or interfaces. */
#define kIOUSBDeviceClassName "IOUSBDevice"
#define kIOUSBInterfaceClassName "IOUSBInterface"
#define kIOUSBHostDeviceClassName "IOUSBHostDevice"
#define kIOUSBHostInterfaceClassName "IOUSBHostInterface"

/* 9DC7B780-9EC0-11D4-A54F-000A27052861 */
#define kIOUSBDeviceUserClientTypeID                                                                                 \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x9d, 0xc7, 0xb7, 0x80, 0x9e, 0xc0, 0x11, 0xD4, 0xa5, 0x4f, 0x00, 0x0a,     \
                                   0x27, 0x05, 0x28, 0x61)
/* 2D9786C6-9EF3-11D4-AD51-000A27052861 */
#define kIOUSBInterfaceUserClientTypeID                                                                              \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x2d, 0x97, 0x86, 0xc6, 0x9e, 0xf3, 0x11, 0xD4, 0xad, 0x51, 0x00, 0x0a,     \
                                   0x27, 0x05, 0x28, 0x61)
/* 5C8187D0-9EF3-11D4-8B45-000A27052861 */
#define kIOUSBDeviceInterfaceID                                                                                      \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x5c, 0x81, 0x87, 0xd0, 0x9e, 0xf3, 0x11, 0xD4, 0x8b, 0x45, 0x00, 0x0a,     \
                                   0x27, 0x05, 0x28, 0x61)
/* 73C97AE8-9EF3-11D4-B1D0-000A27052861 */
#define kIOUSBInterfaceInterfaceID                                                                                   \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x73, 0xc9, 0x7a, 0xe8, 0x9e, 0xf3, 0x11, 0xD4, 0xb1, 0xd0, 0x00, 0x0a,     \
                                   0x27, 0x05, 0x28, 0x61)

/* The type GetDeviceAddress writes to. */
typedef UInt16 USBDeviceAddress;

/* Put in any IOUSBFindInterfaceRequest field to match every value. The fields are UInt16 while
   descriptor values fit in 8 bits, so 0xFFFF never equals a real value. */
enum { kIOUSBFindInterfaceDontCare = 0xFFFF };

/* Filter for CreateInterfaceIterator. With all four fields set to kIOUSBFindInterfaceDontCare, the
   iterator returns every interface of the current configuration. */
typedef struct {
    UInt16 bInterfaceClass;
    UInt16 bInterfaceSubClass;
    UInt16 bInterfaceProtocol;
    UInt16 bAlternateSetting;
} IOUSBFindInterfaceRequest;

/* One control transfer. wLength bytes move to or from pData, and wLenDone receives the count
   actually moved. For example, reading the device descriptor uses bmRequestType 0x80 (in,
   standard, device), bRequest 6, wValue (1 << 8) | 0, wIndex 0 and wLength 18. */
typedef struct {
    UInt8 bmRequestType;
    UInt8 bRequest;
    UInt16 wValue;
    UInt16 wIndex;
    UInt16 wLength;
    void *pData;
    UInt32 wLenDone;
} IOUSBDevRequest;
/* Pointer form of the request, for code that passes requests by pointer. */
typedef IOUSBDevRequest *IOUSBDeviceRequestPtr;

/* The same fields in the same order, with two timeouts in milliseconds appended. Used by
   DeviceRequestTO and DeviceRequestAsyncTO. */
typedef struct {
    UInt8 bmRequestType;
    UInt8 bRequest;
    UInt16 wValue;
    UInt16 wIndex;
    UInt16 wLength;
    void *pData;
    UInt32 wLenDone;
    UInt32 noDataTimeout;
    UInt32 completionTimeout;
} IOUSBDevRequestTO;

/* Packed so that its fields match the 9-byte configuration header with no padding. wTotalLength
   covers this header plus the interface and endpoint descriptors that follow it in memory, so
   walking the configuration means reading past this struct up to wTotalLength bytes. */
typedef struct IOUSBConfigurationDescriptor {
    UInt8 bLength;
    UInt8 bDescriptorType;
    UInt16 wTotalLength;
    UInt8 bNumInterfaces;
    UInt8 bConfigurationValue;
    UInt8 iConfiguration;
    UInt8 bmAttributes;
    UInt8 MaxPower;
} __attribute__((packed)) IOUSBConfigurationDescriptor;
/* What GetConfigurationDescriptorPtr hands back, pointing at one configuration of the device. */
typedef IOUSBConfigurationDescriptor *IOUSBConfigurationDescriptorPtr;

/* Function pointers in their table order. The structs below include this list in place, so
   reordering or inserting entries changes the offsets every caller has compiled against. Each
   entry takes the interface pointer itself as self. */
#define IOUSBDEVICE_FUNCS_100                                                                                        \
    IOReturn (*CreateDeviceAsyncEventSource)(void *self, CFRunLoopSourceRef *source);                                \
    CFRunLoopSourceRef (*GetDeviceAsyncEventSource)(void *self);                                                     \
    IOReturn (*CreateDeviceAsyncPort)(void *self, mach_port_t *port);                                                \
    mach_port_t (*GetDeviceAsyncPort)(void *self);                                                                   \
    IOReturn (*USBDeviceOpen)(void *self);                                                                           \
    IOReturn (*USBDeviceClose)(void *self);                                                                          \
    IOReturn (*GetDeviceClass)(void *self, UInt8 *devClass);                                                         \
    IOReturn (*GetDeviceSubClass)(void *self, UInt8 *devSubClass);                                                   \
    IOReturn (*GetDeviceProtocol)(void *self, UInt8 *devProtocol);                                                   \
    IOReturn (*GetDeviceVendor)(void *self, UInt16 *devVendor);                                                      \
    IOReturn (*GetDeviceProduct)(void *self, UInt16 *devProduct);                                                    \
    IOReturn (*GetDeviceReleaseNumber)(void *self, UInt16 *devRelNum);                                               \
    IOReturn (*GetDeviceAddress)(void *self, USBDeviceAddress *addr);                                                \
    IOReturn (*GetDeviceBusPowerAvailable)(void *self, UInt32 *powerAvailable);                                      \
    IOReturn (*GetDeviceSpeed)(void *self, UInt8 *devSpeed);                                                         \
    IOReturn (*GetNumberOfConfigurations)(void *self, UInt8 *numConfig);                                             \
    IOReturn (*GetLocationID)(void *self, UInt32 *locationID);                                                       \
    IOReturn (*GetConfigurationDescriptorPtr)(void *self, UInt8 configIndex, IOUSBConfigurationDescriptorPtr *desc); \
    IOReturn (*GetConfiguration)(void *self, UInt8 *configNum);                                                      \
    IOReturn (*SetConfiguration)(void *self, UInt8 configNum);                                                       \
    IOReturn (*GetBusFrameNumber)(void *self, UInt64 *frame, AbsoluteTime *atTime);                                  \
    IOReturn (*ResetDevice)(void *self);                                                                             \
    IOReturn (*DeviceRequest)(void *self, IOUSBDevRequest *req);                                                     \
    IOReturn (*DeviceRequestAsync)(void *self, IOUSBDevRequest *req, IOAsyncCallback1 callback, void *refCon);       \
    IOReturn (*CreateInterfaceIterator)(void *self, IOUSBFindInterfaceRequest *req, io_iterator_t *iter)

/* Entries appended after the first list. A table containing them keeps the first list's offsets
   unchanged, so a pointer to the larger table can also be used where the smaller one is expected. */
#define IOUSBDEVICE_FUNCS_182                                                                                        \
    IOReturn (*USBDeviceOpenSeize)(void *self);                                                                      \
    IOReturn (*DeviceRequestTO)(void *self, IOUSBDevRequestTO *req);                                                 \
    IOReturn (*DeviceRequestAsyncTO)(void *self, IOUSBDevRequestTO *req, IOAsyncCallback1 callback, void *refCon);   \
    IOReturn (*USBDeviceSuspend)(void *self, Boolean suspend);                                                       \
    IOReturn (*USBDeviceAbortPipeZero)(void *self);                                                                  \
    IOReturn (*USBGetManufacturerStringIndex)(void *self, UInt8 *msi);                                               \
    IOReturn (*USBGetProductStringIndex)(void *self, UInt8 *psi);                                                    \
    IOReturn (*USBGetSerialNumberStringIndex)(void *self, UInt8 *snsi)

/* The smallest device table: the IUnknown slots, then the first function list. It is obtained
   through QueryInterface with kIOUSBDeviceInterfaceID on a plug-in for
   kIOUSBDeviceUserClientTypeID. */
typedef struct IOUSBDeviceStruct100 {
    IUNKNOWN_C_GUTS;
    IOUSBDEVICE_FUNCS_100;
} IOUSBDeviceInterface;

/* The first table with the second list appended. Its prefix is identical to IOUSBDeviceInterface,
   so code written against the smaller table also works on this one. */
typedef struct IOUSBDeviceStruct182 {
    IUNKNOWN_C_GUTS;
    IOUSBDEVICE_FUNCS_100;
    IOUSBDEVICE_FUNCS_182;
} IOUSBDeviceInterface182;

#endif /* _IOUSBLIB_H */
