/* SFSpeechRecognitionRequest.h: what to recognise: a recorded audio file, or live audio appended buffer by buffer. */
#import <AVFoundation/AVFoundation.h>
#import <CoreMedia/CoreMedia.h>
#import <Speech/SFSpeechRecognitionTaskHint.h>

@class AVAudioFormat;
@class AVAudioPCMBuffer;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFSpeechRecognitionRequest : NSObject
@property (nonatomic) SFSpeechRecognitionTaskHint taskHint;
/* Whether partial results are reported as the speech goes on; yes by default. */
@property (nonatomic) BOOL shouldReportPartialResults;
@property (nonatomic, copy) NSArray<NSString *> *contextualStrings;
@property (nonatomic, copy, nullable) NSString *interactionIdentifier
    API_DEPRECATED("Not used anymore", ios(10.0, 15.0), macos(10.15, 12.0));
@property (nonatomic) BOOL requiresOnDeviceRecognition API_AVAILABLE(ios(13.0), macos(10.15));
@property (nonatomic) BOOL addsPunctuation API_AVAILABLE(ios(16.0), macos(13.0));
@end

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFSpeechURLRecognitionRequest : SFSpeechRecognitionRequest
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithURL:(NSURL *)URL NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly, copy) NSURL *URL;
@end

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFSpeechAudioBufferRecognitionRequest : SFSpeechRecognitionRequest
/* The preferred format of the buffers to append. */
@property (nonatomic, readonly) AVAudioFormat *nativeAudioFormat;
- (void)appendAudioPCMBuffer:(AVAudioPCMBuffer *)audioPCMBuffer;
- (void)appendAudioSampleBuffer:(CMSampleBufferRef)sampleBuffer;
/* No more audio follows. */
- (void)endAudio;
@end

NS_ASSUME_NONNULL_END
