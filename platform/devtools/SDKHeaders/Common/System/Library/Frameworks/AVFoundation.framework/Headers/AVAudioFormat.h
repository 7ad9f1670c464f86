/* AVAudioFormat.h: an audio format: a stream description with its channel layout, the common PCM formats, and the
 * standard format (deinterleaved 32-bit floating point). */
#import <AVFoundation/AVAudioTypes.h>
#import <AVFoundation/AVAudioChannelLayout.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, AVAudioCommonFormat) {
    /* Zero marks formats that are not one of the four PCM sample types below, for example a
       compressed file format, so a switch on commonFormat needs this case. */
    AVAudioOtherFormat = 0,
    AVAudioPCMFormatFloat32 = 1,
    AVAudioPCMFormatFloat64 = 2,
    AVAudioPCMFormatInt16 = 3,
    AVAudioPCMFormatInt32 = 4
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0));

/* The initializers taking a channel count, a stream description or settings return nullable and
   can fail, while the two taking a channel layout are declared nonnull; archiving goes through
   NSSecureCoding. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface AVAudioFormat : NSObject <NSSecureCoding>
- (nullable instancetype)initWithStreamDescription:(const AudioStreamBasicDescription *)asbd;
- (nullable instancetype)initWithStreamDescription:(const AudioStreamBasicDescription *)asbd
                                     channelLayout:(AVAudioChannelLayout *_Nullable)layout;
- (nullable instancetype)initStandardFormatWithSampleRate:(double)sampleRate channels:(AVAudioChannelCount)channels;
- (instancetype)initStandardFormatWithSampleRate:(double)sampleRate channelLayout:(AVAudioChannelLayout *)layout;
- (nullable instancetype)initWithCommonFormat:(AVAudioCommonFormat)format
                                   sampleRate:(double)sampleRate
                                     channels:(AVAudioChannelCount)channels
                                  interleaved:(BOOL)interleaved;
- (instancetype)initWithCommonFormat:(AVAudioCommonFormat)format
                          sampleRate:(double)sampleRate
                         interleaved:(BOOL)interleaved
                       channelLayout:(AVAudioChannelLayout *)layout;
- (nullable instancetype)initWithSettings:(NSDictionary<NSString *, id> *)settings;
- (BOOL)isEqual:(id)object;
@property (nonatomic, readonly, getter=isStandard) BOOL standard;
@property (nonatomic, readonly) AVAudioCommonFormat commonFormat;
@property (nonatomic, readonly) AVAudioChannelCount channelCount;
@property (nonatomic, readonly) double sampleRate;
@property (nonatomic, readonly, getter=isInterleaved) BOOL interleaved;
/* The pointer is owned by the format object, not the caller; copy the struct out if it must
   outlive the format. */
@property (nonatomic, readonly) const AudioStreamBasicDescription *streamDescription;
@property (nonatomic, readonly, nullable) AVAudioChannelLayout *channelLayout;
/* The one settable property, and it is retained rather than copied, so a mutable data object
   shared with the caller can still change it; it holds codec data that some compressed formats
   need. */
@property (nonatomic, retain, nullable) NSData *magicCookie API_AVAILABLE(macos(10.12), ios(10.0), watchos(3.0), tvos(10.0));
/* The same kind of dictionary that initWithSettings: takes, so a format can be rebuilt from it. */
@property (nonatomic, readonly) NSDictionary<NSString *, id> *settings;
@end

NS_ASSUME_NONNULL_END
