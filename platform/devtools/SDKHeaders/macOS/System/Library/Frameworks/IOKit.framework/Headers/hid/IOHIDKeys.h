/* hid/IOHIDKeys.h: the property keys of HID devices and the kinds of reports and options. */
#ifndef _IOKIT_HID_IOHIDKEYS_H_
#define _IOKIT_HID_IOHIDKEYS_H_

#include <IOKit/IOTypes.h>

/* Class name to pass to IOServiceMatching to find HID devices. */
#define kIOHIDDeviceKey "IOHIDDevice"
#define kIOHIDTransportKey "Transport"
/* Keys of device properties. The same names go into matching dictionaries to pick devices; for
   example, VendorID and ProductID together select one model. */
#define kIOHIDVendorIDKey "VendorID"
#define kIOHIDProductIDKey "ProductID"
#define kIOHIDVersionNumberKey "VersionNumber"
#define kIOHIDManufacturerKey "Manufacturer"
#define kIOHIDProductKey "Product"
#define kIOHIDSerialNumberKey "SerialNumber"
#define kIOHIDLocationIDKey "LocationID"
#define kIOHIDUniqueIDKey "UniqueID"
/* The primary page and usage name the device's main role. DeviceUsagePairs lists each page and
   usage pair for devices with several roles, each under the DeviceUsagePage and DeviceUsage keys. */
#define kIOHIDPrimaryUsageKey "PrimaryUsage"
#define kIOHIDPrimaryUsagePageKey "PrimaryUsagePage"
#define kIOHIDDeviceUsageKey "DeviceUsage"
#define kIOHIDDeviceUsagePageKey "DeviceUsagePage"
#define kIOHIDDeviceUsagePairsKey "DeviceUsagePairs"
/* Byte sizes for report buffers, such as the one given to IOHIDDeviceRegisterInputReportCallback. */
#define kIOHIDMaxInputReportSizeKey "MaxInputReportSize"
#define kIOHIDMaxOutputReportSizeKey "MaxOutputReportSize"
#define kIOHIDMaxFeatureReportSizeKey "MaxFeatureReportSize"
#define kIOHIDReportIntervalKey "ReportInterval"

/* The values of the Transport property: how the device is attached. */
#define kIOHIDTransportUSBValue "USB"
#define kIOHIDTransportBluetoothValue "Bluetooth"
/* Begins with the Bluetooth value, so compare whole strings rather than prefixes to tell the two
   apart. */
#define kIOHIDTransportBluetoothLowEnergyValue "Bluetooth Low Energy"
#define kIOHIDTransportAIDBValue "AIDB"
#define kIOHIDTransportI2CValue "I2C"
#define kIOHIDTransportSPIValue "SPI"
#define kIOHIDTransportSerialValue "Serial"
#define kIOHIDTransportIAPValue "iAP"
#define kIOHIDTransportAirPlayValue "AirPlay"

/* kIOHIDReportTypeCount follows the three kinds with the value 3, so it can bound a loop or size
   an array over them. */
typedef enum IOHIDReportType {
    kIOHIDReportTypeInput = 0,
    kIOHIDReportTypeOutput,
    kIOHIDReportTypeFeature,
    kIOHIDReportTypeCount
} IOHIDReportType;

enum {
    kIOHIDOptionsTypeNone = 0x00,
    /* Bit for IOHIDDeviceOpen options that asks for the device exclusively. */
    kIOHIDOptionsTypeSeizeDevice = 0x01
};
typedef uint32_t IOHIDOptionsType;

typedef uint32_t IOHIDElementCookie;

/* Input kinds run from 1 through 5, so a test for any input element can check that range; output,
   feature and collection values sit apart from it. */
enum IOHIDElementType {
    kIOHIDElementTypeInput_Misc = 1,
    kIOHIDElementTypeInput_Button = 2,
    kIOHIDElementTypeInput_Axis = 3,
    kIOHIDElementTypeInput_ScanCodes = 4,
    kIOHIDElementTypeInput_NULL = 5,
    kIOHIDElementTypeOutput = 129,
    kIOHIDElementTypeFeature = 257,
    kIOHIDElementTypeCollection = 513
};
typedef enum IOHIDElementType IOHIDElementType;

/* Values run from 0 through 6 in the order listed. */
enum IOHIDElementCollectionType {
    kIOHIDElementCollectionTypePhysical = 0x00,
    kIOHIDElementCollectionTypeApplication,
    kIOHIDElementCollectionTypeLogical,
    kIOHIDElementCollectionTypeReport,
    kIOHIDElementCollectionTypeNamedArray,
    kIOHIDElementCollectionTypeUsageSwitch,
    kIOHIDElementCollectionTypeUsageModifier
};
typedef enum IOHIDElementCollectionType IOHIDElementCollectionType;

enum {
    /* Values run 0, 1 and 2 in order. */
    kIOHIDValueScaleTypeCalibrated,
    kIOHIDValueScaleTypePhysical,
    kIOHIDValueScaleTypeExponent
};
typedef uint32_t IOHIDValueScaleType;

/* The keys of the dictionaries that match elements. */
#define kIOHIDElementKey "Elements"
/* Keys of the element matching dictionaries passed to IOHIDDeviceCopyMatchingElements. Each names
   one element property, such as UsagePage combined with Usage. */
#define kIOHIDElementCookieKey "ElementCookie"
#define kIOHIDElementTypeKey "Type"
#define kIOHIDElementCollectionTypeKey "CollectionType"
#define kIOHIDElementUsageKey "Usage"
#define kIOHIDElementUsagePageKey "UsagePage"
#define kIOHIDElementMinKey "Min"
#define kIOHIDElementMaxKey "Max"
#define kIOHIDElementScaledMinKey "ScaledMin"
#define kIOHIDElementScaledMaxKey "ScaledMax"
#define kIOHIDElementSizeKey "Size"
#define kIOHIDElementReportSizeKey "ReportSize"
#define kIOHIDElementReportCountKey "ReportCount"
#define kIOHIDElementReportIDKey "ReportID"
#define kIOHIDElementIsArrayKey "IsArray"
#define kIOHIDElementIsRelativeKey "IsRelative"
#define kIOHIDElementIsWrappingKey "IsWrapping"
#define kIOHIDElementIsNonLinearKey "IsNonLinear"
#define kIOHIDElementHasPreferredStateKey "HasPreferredState"
#define kIOHIDElementHasNullStateKey "HasNullState"
#define kIOHIDElementUnitKey "Unit"
#define kIOHIDElementUnitExponentKey "UnitExponent"
#define kIOHIDElementNameKey "Name"

#endif /* _IOKIT_HID_IOHIDKEYS_H_ */
