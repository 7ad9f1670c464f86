/* AVFoundation.h: audio and video: assets, playback, capture (of movies, photos and metadata), writing and reading
 * media, exporting assets, the audio engine with its nodes, buffers, files and effects, audio players and recorders, speech synthesis
 * and, on iOS, the audio session. */
/* The audio classes of AVFoundation build on Audio Toolbox's units and components, so the framework brings it along. */
#import <AudioToolbox/AudioToolbox.h>
#import <AVFoundation/AVMediaFormat.h>
#import <AVFoundation/AVSettings.h>
#import <AVFoundation/AVAsset.h>
#import <AVFoundation/AVAssetExportSession.h>
#import <AVFoundation/AVMetadataFormat.h>
#import <AVFoundation/AVMetadataItem.h>
#import <AVFoundation/AVPlayerItemTrack.h>
#import <AVFoundation/AVPlayer.h>
#import <AVFoundation/AVDisplayCriteria.h>
#import <AVFoundation/AVSampleBufferDisplayLayer.h>
#import <AVFoundation/AVMetadataObject.h>
#import <AVFoundation/AVCapture.h>
#import <AVFoundation/AVCaptureDevice.h>
#import <AVFoundation/AVCaptureInput.h>
#import <AVFoundation/AVCaptureOutput.h>
#import <AVFoundation/AVCaptureSession.h>
#import <AVFoundation/AVCaptureVideoDataOutput.h>
#import <AVFoundation/AVCaptureAudioDataOutput.h>
#import <AVFoundation/AVCaptureStillImageOutput.h>
#import <AVFoundation/AVCaptureVideoPreviewLayer.h>
#import <AVFoundation/AVCaptureFileOutput.h>
#import <AVFoundation/AVCapturePhotoOutput.h>
#import <AVFoundation/AVCaptureMetadataOutput.h>
#import <AVFoundation/AVAssetWriterReader.h>
#import <AVFoundation/AVAssetDownloadTask.h>
#import <AVFoundation/AVAudioPlayer.h>
#import <AVFoundation/AVAudioRecorder.h>
#import <AVFoundation/AVAudioApplication.h>
#import <AVFoundation/AVAudioTypes.h>
#import <AVFoundation/AVAudioChannelLayout.h>
#import <AVFoundation/AVAudioFormat.h>
#import <AVFoundation/AVAudioBuffer.h>
#import <AVFoundation/AVAudioTime.h>
#import <AVFoundation/AVAudioFile.h>
#import <AVFoundation/AVAudioConnectionPoint.h>
#import <AVFoundation/AVAudioNode.h>
#import <AVFoundation/AVAudioMixing.h>
#import <AVFoundation/AVAudioIONode.h>
#import <AVFoundation/AVAudioMixerNode.h>
#import <AVFoundation/AVAudioPlayerNode.h>
#import <AVFoundation/AVAudioSourceNode.h>
#import <AVFoundation/AVAudioSinkNode.h>
#import <AVFoundation/AVAudioUnit.h>
#import <AVFoundation/AVAudioUnitEffect.h>
#import <AVFoundation/AVAudioUnitEQ.h>
#import <AVFoundation/AVAudioUnitReverb.h>
#import <AVFoundation/AVAudioUnitDelay.h>
#import <AVFoundation/AVAudioUnitTimeEffect.h>
#import <AVFoundation/AVAudioEngine.h>
#import <AVFoundation/AVSpeechSynthesis.h>
#if TARGET_OS_IPHONE
#import <AVFoundation/AVAudioSession.h>
#endif
