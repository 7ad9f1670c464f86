/* AudioUnitProperties.h: audio units, whose declarations Audio Toolbox holds. */
#include <AudioToolbox/AudioUnitProperties.h>
