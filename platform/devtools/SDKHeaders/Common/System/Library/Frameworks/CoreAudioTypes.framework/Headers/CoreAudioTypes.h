/* CoreAudioTypes.h: the data types that every audio framework shares. */
#include <CoreAudioTypes/CoreAudioBaseTypes.h>
