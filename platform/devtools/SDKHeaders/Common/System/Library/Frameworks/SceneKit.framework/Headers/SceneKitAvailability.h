/* SceneKitAvailability.h: the declaration macros of SceneKit. */
#ifndef SCENEKIT_AVAILABILITY_H
#define SCENEKIT_AVAILABILITY_H

#include <TargetConditionals.h>
#include <Availability.h>
#include <os/availability.h>

#ifdef __cplusplus
/* In C++ the extern "C" keeps SceneKit names unmangled so they link with C and Objective-C code;
   default visibility exports each symbol. */
#define SCN_EXTERN extern "C" __attribute__((visibility("default")))
#else
/* Outside C++ only extern is needed, with the same default visibility. */
#define SCN_EXTERN extern __attribute__((visibility("default")))
#endif

#endif /* SCENEKIT_AVAILABILITY_H */
