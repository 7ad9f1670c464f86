/* CMIOHardware.h: the hardware of Core Media IO: the system object, its devices and their streams. */
#ifndef CoreMediaIO_CMIOHardware_h
#define CoreMediaIO_CMIOHardware_h

#include <CoreMediaIO/CMIOHardwareObject.h>
#include <CoreMediaIO/CMIOHardwareSystem.h>
#include <CoreMediaIO/CMIOHardwareDevice.h>
#include <CoreMediaIO/CMIOHardwareStream.h>

#endif /* CoreMediaIO_CMIOHardware_h */
