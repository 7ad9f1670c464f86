/* AudioComponent.h: audio units, whose declarations Audio Toolbox holds. */
#include <AudioToolbox/AudioComponent.h>
