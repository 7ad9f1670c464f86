/* usb/USBSpec.h: the constants of the USB specification and the registry keys of USB devices (their vendor and
   product identifiers, strings and location), which the USB family declares in USB.h. */
#ifndef _IOKIT_USB_USBSPEC_H
#define _IOKIT_USB_USBSPEC_H

#include <IOKit/usb/USB.h>

#endif /* _IOKIT_USB_USBSPEC_H */
