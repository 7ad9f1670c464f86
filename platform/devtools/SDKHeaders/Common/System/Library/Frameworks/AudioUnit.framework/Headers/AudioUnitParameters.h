/* AudioUnitParameters.h: the parameters of audio units, whose declarations Audio Toolbox holds. */
#include <AudioToolbox/AudioUnitParameters.h>
