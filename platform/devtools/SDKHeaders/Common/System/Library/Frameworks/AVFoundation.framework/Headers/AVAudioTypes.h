/* AVAudioTypes.h: the counts and positions of AVFoundation's audio classes. */
#import <Foundation/Foundation.h>
#import <CoreAudioTypes/CoreAudioTypes.h>

typedef double AVAudioFramePosition;
typedef uint32_t AVAudioFrameCount;
typedef uint32_t AVAudioPacketCount;
typedef uint32_t AVAudioChannelCount;
typedef NSUInteger AVAudioNodeBus;
