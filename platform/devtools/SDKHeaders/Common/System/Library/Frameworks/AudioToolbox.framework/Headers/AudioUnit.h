/* AudioUnit.h: audio components, the audio units they make, their properties, output units and music devices. */
#include <AudioToolbox/AudioComponent.h>
#include <AudioToolbox/AUComponent.h>
#include <AudioToolbox/AudioUnitProperties.h>
#include <AudioToolbox/AudioUnitParameters.h>
#include <AudioToolbox/AudioOutputUnit.h>
#include <AudioToolbox/MusicDevice.h>
