/* CoreMediaIO.h: the video devices of the Device Abstraction Layer, their streams and the properties of both. */
#ifndef CoreMediaIO_CoreMediaIO_h
#define CoreMediaIO_CoreMediaIO_h

#include <CoreMediaIO/CMIOHardware.h>

#endif /* CoreMediaIO_CoreMediaIO_h */
