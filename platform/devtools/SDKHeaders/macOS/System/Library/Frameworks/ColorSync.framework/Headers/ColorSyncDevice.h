/* ColorSyncDevice.h: the devices ColorSync manages profiles for, and the stable identifiers of displays. */
#ifndef __COLORSYNCDEVICE__
#define __COLORSYNCDEVICE__

#include <ColorSync/ColorSyncBase.h>

/* The classes of device. */
CSEXTERN CFStringRef kColorSyncDisplayDeviceClass;
CSEXTERN CFStringRef kColorSyncCameraDeviceClass;
CSEXTERN CFStringRef kColorSyncScannerDeviceClass;
CSEXTERN CFStringRef kColorSyncPrinterDeviceClass;

/* A display's identifier that survives reconnection and restarts, made from its current display identifier and back
   again; the display identifier is 0 when no display has the identifier. */
CSEXTERN CFUUIDRef CGDisplayCreateUUIDFromDisplayID(uint32_t displayID);
CSEXTERN uint32_t CGDisplayGetDisplayIDFromUUID(CFUUIDRef uuid);

#endif /* __COLORSYNCDEVICE__ */
