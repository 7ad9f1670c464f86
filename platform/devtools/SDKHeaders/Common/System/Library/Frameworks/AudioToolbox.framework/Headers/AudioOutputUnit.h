/* AudioOutputUnit.h: starting and stopping output units. */
#ifndef AudioUnit_AudioOutputUnit_h
#define AudioUnit_AudioOutputUnit_h

#include <AudioToolbox/AUComponent.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Start makes the output unit begin driving its device and pulling audio through its render chain;
   Stop halts that. Each returns an OSStatus. */
extern OSStatus AudioOutputUnitStart(AudioUnit ci) API_AVAILABLE(macos(10.0), ios(2.0));
extern OSStatus AudioOutputUnitStop(AudioUnit ci) API_AVAILABLE(macos(10.0), ios(2.0));

#if defined(__cplusplus)
}
#endif

#endif /* AudioUnit_AudioOutputUnit_h */
