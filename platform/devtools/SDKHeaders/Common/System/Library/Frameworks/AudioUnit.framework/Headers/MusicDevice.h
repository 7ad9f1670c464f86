/* MusicDevice.h: audio units, whose declarations Audio Toolbox holds. */
#include <AudioToolbox/MusicDevice.h>
