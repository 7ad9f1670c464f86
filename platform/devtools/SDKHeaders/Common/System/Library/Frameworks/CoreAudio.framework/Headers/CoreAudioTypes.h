/* CoreAudioTypes.h: the audio data types under their older framework. */
#include <CoreAudioTypes/CoreAudioTypes.h>
