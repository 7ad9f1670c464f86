/* AUComponent.h: audio units, whose declarations Audio Toolbox holds. */
#include <AudioToolbox/AUComponent.h>
