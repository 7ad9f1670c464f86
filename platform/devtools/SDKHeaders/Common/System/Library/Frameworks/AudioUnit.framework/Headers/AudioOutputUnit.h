/* AudioOutputUnit.h: audio units, whose declarations Audio Toolbox holds. */
#include <AudioToolbox/AudioOutputUnit.h>
