/* IOSurfaceBase.h: the availability and basic includes of the IOSurface framework. */
#ifndef IOSURFACE_BASE_H
#define IOSURFACE_BASE_H

#include <sys/cdefs.h>
#include <Availability.h>
#include <TargetConditionals.h>
#include <os/availability.h>

#define IOSFC_AVAILABLE_STARTING(_mac, _iphone) __OSX_AVAILABLE_STARTING(_mac, _iphone)
#define IOSFC_SWIFT_NAME(name)

#endif /* IOSURFACE_BASE_H */
