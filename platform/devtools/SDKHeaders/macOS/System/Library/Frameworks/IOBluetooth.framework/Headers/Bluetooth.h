/* Bluetooth.h: the basic types of Bluetooth: device addresses, PIN codes, class of device, link and connection
   handles, and the PSMs and protocol numbers. */
#ifndef _BLUETOOTH_H
#define _BLUETOOTH_H

#include <MacTypes.h>
#include <sys/_types/_stdint.h>

/* Wrapping the six bytes in a struct lets an address be assigned, returned and passed by value as
   one object, which a bare array cannot. */
typedef struct BluetoothDeviceAddress {
    UInt8 data[6];
} BluetoothDeviceAddress;

typedef struct BluetoothKey {
    UInt8 data[16];
} BluetoothKey;

/* Sixteen bytes of room; how many are used is carried separately, for instance as a
   BluetoothPINCodeLength, which is a UInt8. */
typedef struct BluetoothPINCode {
    UInt8 data[16];
} BluetoothPINCode;

typedef struct BluetoothDeviceName {
    UInt8 data[256];
} BluetoothDeviceName;

/* These are plain integer typedefs, so the compiler does not stop a minor class from being passed
   where a major one is expected. */
typedef UInt32 BluetoothClassOfDevice;
typedef UInt32 BluetoothServiceClassMajor;
typedef UInt32 BluetoothDeviceClassMajor;
typedef UInt32 BluetoothDeviceClassMinor;
typedef UInt16 BluetoothConnectionHandle;
typedef UInt8 BluetoothLinkType;
typedef UInt16 BluetoothL2CAPPSM;
typedef UInt16 BluetoothL2CAPChannelID;
typedef UInt8 BluetoothRFCOMMChannelID;
typedef UInt16 BluetoothHCIVersion;
typedef UInt8 BluetoothPINCodeLength;
typedef UInt8 BluetoothPageScanMode;
typedef UInt8 BluetoothPageScanRepetitionMode;
typedef UInt16 BluetoothClockOffset;
/* The only signed type here, holding -128 to 127. */
typedef int8_t BluetoothHCIRSSIValue;

enum {
    /* Every PSM listed is odd, from 0x0001 to 0x0019. */
    kBluetoothL2CAPPSMSDP = 0x0001,
    kBluetoothL2CAPPSMRFCOMM = 0x0003,
    kBluetoothL2CAPPSMHIDControl = 0x0011,
    kBluetoothL2CAPPSMHIDInterrupt = 0x0013,
    kBluetoothL2CAPPSMAVCTP = 0x0017,
    kBluetoothL2CAPPSMAVDTP = 0x0019
};

enum {
    /* Values run 0x00 to 0x09 plus 0x1F (31), all within five bits; the enum is unnamed, so these
       constants are ints, not BluetoothDeviceClassMajor values. */
    kBluetoothDeviceClassMajorMiscellaneous = 0x00,
    kBluetoothDeviceClassMajorComputer = 0x01,
    kBluetoothDeviceClassMajorPhone = 0x02,
    kBluetoothDeviceClassMajorLANAccessPoint = 0x03,
    kBluetoothDeviceClassMajorAudio = 0x04,
    kBluetoothDeviceClassMajorPeripheral = 0x05,
    kBluetoothDeviceClassMajorImaging = 0x06,
    kBluetoothDeviceClassMajorWearable = 0x07,
    kBluetoothDeviceClassMajorToy = 0x08,
    kBluetoothDeviceClassMajorHealth = 0x09,
    kBluetoothDeviceClassMajorUnclassified = 0x1F
};

#endif /* _BLUETOOTH_H */
