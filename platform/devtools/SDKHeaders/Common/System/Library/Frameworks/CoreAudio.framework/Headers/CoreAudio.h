/* CoreAudio.h: the audio data types, and on macOS the audio hardware: devices, streams and their properties. */
#include <CoreAudio/CoreAudioTypes.h>
#if TARGET_OS_OSX
#include <CoreAudio/AudioHardware.h>
#include <CoreAudio/AudioServerPlugIn.h>
#include <CoreAudio/HostTime.h>
#endif
