/* AudioToolbox.h: audio units and their graphs, audio queues, audio files and their parsing as a stream, converters
   and the format services, system sounds and the music player; on iOS and tvOS the audio session's C interface of
   earlier releases too. */
#ifndef AudioToolbox_AudioToolbox_h
#define AudioToolbox_AudioToolbox_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>
#include <AudioToolbox/AudioUnit.h>
#include <AudioToolbox/AUAudioUnit.h>
#include <AudioToolbox/AUGraph.h>
#include <AudioToolbox/AudioQueue.h>
#include <AudioToolbox/AudioFile.h>
#include <AudioToolbox/AudioFileStream.h>
#include <AudioToolbox/AudioConverter.h>
#include <AudioToolbox/AudioFormat.h>
#include <AudioToolbox/ExtendedAudioFile.h>
#include <AudioToolbox/AudioServices.h>
#include <AudioToolbox/MusicPlayer.h>
#if TARGET_OS_IPHONE && !TARGET_OS_WATCH
#include <AudioToolbox/AudioSession.h>
#endif

#endif /* AudioToolbox_AudioToolbox_h */
