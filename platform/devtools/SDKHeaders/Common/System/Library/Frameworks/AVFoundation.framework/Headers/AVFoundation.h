/* AVFoundation.h: audio and video: assets, playback, capture, writing and reading media, audio players and, on iOS,
   the audio session. */
/* The audio classes of AVFoundation build on Audio Toolbox's units and components, so the framework brings it along. */
#import <AudioToolbox/AudioToolbox.h>
#import <AVFoundation/AVMediaFormat.h>
#import <AVFoundation/AVSettings.h>
#import <AVFoundation/AVAsset.h>
#import <AVFoundation/AVMetadataFormat.h>
#import <AVFoundation/AVMetadataItem.h>
#import <AVFoundation/AVPlayerItemTrack.h>
#import <AVFoundation/AVPlayer.h>
#import <AVFoundation/AVSampleBufferDisplayLayer.h>
#import <AVFoundation/AVCapture.h>
#import <AVFoundation/AVAssetWriterReader.h>
#import <AVFoundation/AVAudioPlayer.h>
#import <AVFoundation/AVAudioTypes.h>
#import <AVFoundation/AVAudioChannelLayout.h>
#import <AVFoundation/AVAudioFormat.h>
#import <AVFoundation/AVAudioNode.h>
#import <AVFoundation/AVAudioUnit.h>
#if TARGET_OS_IPHONE
#import <AVFoundation/AVAudioSession.h>
#endif
