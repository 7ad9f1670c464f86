/* USB.h: the constants of the I/O Kit's USB family: device and interface classes, subclasses, protocols and the
   keys of USB devices' and interfaces' properties. */
#ifndef _IOKIT_USB_H
#define _IOKIT_USB_H

#include <IOKit/IOTypes.h>

/* Device-level class codes, compared with the value a device reports as bDeviceClass. 0 means the
   class is given per interface, so matching then goes by the interface constants below. */
enum {
    kUSBCompositeClass = 0,
    kUSBCommunicationClass = 2,
    kUSBHubClass = 9,
    kUSBDataClass = 10,
    kUSBPersonalHealthcareClass = 15,
    kUSBDiagnosticClass = 220,
    kUSBWirelessControllerClass = 224,
    kUSBMiscellaneousClass = 239,
    kUSBApplicationSpecificClass = 254,
    kUSBVendorSpecificClass = 255
};

/* Interface-level class codes, compared with bInterfaceClass. Several share a value with a device
   class (2, 10, 15, 220, 224, 254, 255). kUSBHIDClass, kUSBPrintingClass and kUSBMassStorageClass
   are aliases, so a switch cannot have a case for both names of one value. */
enum {
    kUSBAudioInterfaceClass = 1,
    kUSBCommunicationControlInterfaceClass = 2,
    kUSBCommunicationDataInterfaceClass = 10,
    kUSBHIDInterfaceClass = 3,
    kUSBHIDClass = kUSBHIDInterfaceClass,
    kUSBPhysicalInterfaceClass = 5,
    kUSBImageInterfaceClass = 6,
    kUSBPrintingInterfaceClass = 7,
    kUSBPrintingClass = kUSBPrintingInterfaceClass,
    kUSBMassStorageInterfaceClass = 8,
    kUSBMassStorageClass = kUSBMassStorageInterfaceClass,
    kUSBChipSmartCardInterfaceClass = 11,
    kUSBContentSecurityInterfaceClass = 13,
    kUSBVideoInterfaceClass = 14,
    kUSBPersonalHealthcareInterfaceClass = 15,
    kUSBDiagnosticDeviceInterfaceClass = 220,
    kUSBWirelessControllerInterfaceClass = 224,
    kUSBApplicationSpecificInterfaceClass = 254,
    kUSBVendorSpecificInterfaceClass = 255
};

/* Subclass codes have meaning only with their interface class. For example, 6 means SCSI only
   under the mass storage class. */
enum {
    kUSBHIDBootInterfaceSubClass = 1,
    kUSBMassStorageSCSISubClass = 6
};

/* Protocol codes for a HID interface of the boot subclass: 1 is a keyboard, 2 a mouse and 0
   neither. */
enum {
    kHIDNoInterfaceProtocol = 0,
    kHIDKeyboardInterfaceProtocol = 1,
    kHIDMouseInterfaceProtocol = 2
};

/* Registry keys named after the descriptor fields they copy. The i-prefixed keys hold string
   descriptor indexes, and the three String keys below hold the text itself. */
#define kUSBDeviceClass "bDeviceClass"
#define kUSBDeviceSubClass "bDeviceSubClass"
#define kUSBDeviceProtocol "bDeviceProtocol"
#define kUSBDeviceMaxPacketSize "bMaxPacketSize0"
#define kUSBVendorID "idVendor"
#define kUSBProductID "idProduct"
#define kUSBDeviceReleaseNumber "bcdDevice"
#define kUSBManufacturerStringIndex "iManufacturer"
#define kUSBProductStringIndex "iProduct"
#define kUSBSerialNumberStringIndex "iSerialNumber"
#define kUSBDeviceNumConfigs "bNumConfigurations"
#define kUSBInterfaceNumber "bInterfaceNumber"
#define kUSBAlternateSetting "bAlternateSetting"
#define kUSBNumEndpoints "bNumEndpoints"
#define kUSBInterfaceClass "bInterfaceClass"
#define kUSBInterfaceSubClass "bInterfaceSubClass"
#define kUSBInterfaceProtocol "bInterfaceProtocol"
#define kUSBInterfaceStringIndex "iInterface"
#define kUSBConfigurationValue "bConfigurationValue"
#define kUSBProductString "USB Product Name"
#define kUSBVendorString "USB Vendor Name"
#define kUSBSerialNumberString "USB Serial Number"
#define kUSBDevicePropertyLocationID "locationID"
#define kUSBDevicePropertySpeed "Device Speed"
#define kUSBDevicePropertyAddress "USB Address"

#endif /* _IOKIT_USB_H */
