/* usb/AppleUSBDefinitions.h: the fields of USB device requests (direction, type, recipient) and the standard
   requests, with the numbers USB devices answer to. */
#ifndef _IOKIT_USB_APPLEUSBDEFINITIONS_H
#define _IOKIT_USB_APPLEUSBDEFINITIONS_H

#include <IOKit/IOTypes.h>

/* The bmRequestType byte of a setup packet: bit 7 is direction, bits 6-5 are type, bits 4-0 are
   recipient. (bm & Mask) >> Phase gives the Value enums below. For example 0xC1: direction (0x80)
   >> 7 = 1 (in), type (0x40) >> 5 = 2 (vendor), recipient 0x01 = interface. */
enum tIOUSBDeviceRequest {
    /* A setup packet is eight bytes long. */
    kIOUSBDeviceRequestSize = 8,
    kIOUSBDeviceRequestDirectionMask = (1 << 7),
    kIOUSBDeviceRequestDirectionPhase = 7,
    kIOUSBDeviceRequestDirectionOut = (0 << kIOUSBDeviceRequestDirectionPhase),
    kIOUSBDeviceRequestDirectionIn = (1 << kIOUSBDeviceRequestDirectionPhase),
    /* The mask is 0x60. The fourth type value, 3, has no name here. */
    kIOUSBDeviceRequestTypeMask = (3 << 5),
    kIOUSBDeviceRequestTypePhase = 5,
    kIOUSBDeviceRequestTypeStandard = (0 << kIOUSBDeviceRequestTypePhase),
    kIOUSBDeviceRequestTypeClass = (1 << kIOUSBDeviceRequestTypePhase),
    kIOUSBDeviceRequestTypeVendor = (2 << kIOUSBDeviceRequestTypePhase),
    kIOUSBDeviceRequestRecipientMask = 0x1f,
    kIOUSBDeviceRequestRecipientPhase = 0,
    kIOUSBDeviceRequestRecipientDevice = (0 << kIOUSBDeviceRequestRecipientPhase),
    kIOUSBDeviceRequestRecipientInterface = (1 << kIOUSBDeviceRequestRecipientPhase),
    kIOUSBDeviceRequestRecipientEndpoint = (2 << kIOUSBDeviceRequestRecipientPhase),
    kIOUSBDeviceRequestRecipientOther = (3 << kIOUSBDeviceRequestRecipientPhase),
};

/* The same fields shifted down to bit 0, as (bm & Mask) >> Phase yields them. */
enum tIOUSBDeviceRequestDirectionValue {
    kIOUSBDeviceRequestDirectionValueOut = 0,
    kIOUSBDeviceRequestDirectionValueIn
};

enum tIOUSBDeviceRequestTypeValue {
    kIOUSBDeviceRequestTypeValueStandard = 0,
    kIOUSBDeviceRequestTypeValueClass,
    kIOUSBDeviceRequestTypeValueVendor
};

enum tIOUSBDeviceRequestRecipientValue {
    kIOUSBDeviceRequestRecipientValueDevice = 0,
    kIOUSBDeviceRequestRecipientValueInterface,
    kIOUSBDeviceRequestRecipientValueEndpoint,
    kIOUSBDeviceRequestRecipientValueOther
};

/* bRequest codes of the standard requests. They are meant for use with type Standard; under Class
   or Vendor the same numbers mean whatever the device defines. */
enum tIOUSBDeviceRequestCode {
    kIOUSBDeviceRequestGetStatus = 0,
    kIOUSBDeviceRequestClearFeature = 1,
    kIOUSBDeviceRequestGetState = 2,
    kIOUSBDeviceRequestSetFeature = 3,
    kIOUSBDeviceRequestSetAddress = 5,
    kIOUSBDeviceRequestGetDescriptor = 6,
    kIOUSBDeviceRequestSetDescriptor = 7,
    kIOUSBDeviceRequestGetConfiguration = 8,
    kIOUSBDeviceRequestSetConfiguration = 9,
    kIOUSBDeviceRequestGetInterface = 10,
    kIOUSBDeviceRequestSetInterface = 11,
    kIOUSBDeviceRequestSynchFrame = 12,
    /* SetSel and SetIsochronousDelay are the USB 3 additions. */
    kIOUSBDeviceRequestSetSel = 48,
    kIOUSBDeviceRequestSetIsochronousDelay = 49
};

#endif /* _IOKIT_USB_APPLEUSBDEFINITIONS_H */
