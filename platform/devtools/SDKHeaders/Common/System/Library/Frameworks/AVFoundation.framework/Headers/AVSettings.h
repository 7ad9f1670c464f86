/* AVSettings.h: the keys of the video and audio settings dictionaries of writers, readers and outputs. */
#import <Foundation/Foundation.h>

/* Every unannotated object pointer between here and NS_ASSUME_NONNULL_END counts as nonnull, so
   each constant below is a non-nil string. The END at the bottom must stay paired with this BEGIN. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *AVVideoCodecType NS_TYPED_ENUM;
/* These are the values for AVVideoCodecKey. The typed enum groups them as one string-backed type,
   not loose NSStrings. */
FOUNDATION_EXTERN AVVideoCodecType const AVVideoCodecTypeH264 API_AVAILABLE(macos(10.13), ios(11.0));
FOUNDATION_EXTERN AVVideoCodecType const AVVideoCodecTypeHEVC API_AVAILABLE(macos(10.13), ios(11.0));
FOUNDATION_EXTERN AVVideoCodecType const AVVideoCodecTypeJPEG API_AVAILABLE(macos(10.13), ios(11.0));
/* These are untyped predecessors of the codec types above, and each deprecation message names its
   replacement. */
FOUNDATION_EXTERN NSString *const AVVideoCodecH264 API_DEPRECATED("use AVVideoCodecTypeH264", macos(10.7, 10.13), ios(4.0, 11.0));
FOUNDATION_EXTERN NSString *const AVVideoCodecJPEG API_DEPRECATED("use AVVideoCodecTypeJPEG", macos(10.7, 10.13), ios(4.0, 11.0));
/* A video settings dictionary names its codec under this key. It gives its frame size under the
   width and height keys, each an NSNumber in pixels. */
FOUNDATION_EXTERN NSString *const AVVideoCodecKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoWidthKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoHeightKey API_AVAILABLE(macos(10.7), ios(4.0));
/* Decides how source frames fit the target width and height when their aspect ratios differ. Its
   value is one of the two scaling mode strings that follow. */
FOUNDATION_EXTERN NSString *const AVVideoScalingModeKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXTERN NSString *const AVVideoScalingModeResizeAspect API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXTERN NSString *const AVVideoScalingModeResizeAspectFill API_AVAILABLE(macos(10.7), ios(5.0));
/* Its value is a nested dictionary. The bit rate, key frame interval, profile level and quality
   keys below go inside it, not in the outer settings. */
FOUNDATION_EXTERN NSString *const AVVideoCompressionPropertiesKey API_AVAILABLE(macos(10.7), ios(4.0));
/* Average bit rate in bits per second; for example, 2000000 asks for about two megabits each
   second. */
FOUNDATION_EXTERN NSString *const AVVideoAverageBitRateKey API_AVAILABLE(macos(10.7), ios(4.0));
/* The most frames allowed between key frames; a value of 1 makes every frame a key frame. */
FOUNDATION_EXTERN NSString *const AVVideoMaxKeyFrameIntervalKey API_AVAILABLE(macos(10.7), ios(4.0));
/* Takes one of the profile level strings below. The AutoLevel variants leave the choice of level
   to the encoder. */
FOUNDATION_EXTERN NSString *const AVVideoProfileLevelKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoProfileLevelH264BaselineAutoLevel API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVVideoProfileLevelH264HighAutoLevel API_AVAILABLE(macos(10.9), ios(7.0));
/* Its value is a nested dictionary holding the horizontal and vertical spacing keys that follow. */
FOUNDATION_EXTERN NSString *const AVVideoPixelAspectRatioKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoPixelAspectRatioHorizontalSpacingKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoPixelAspectRatioVerticalSpacingKey API_AVAILABLE(macos(10.7), ios(4.0));
/* Its value is a nested dictionary holding the width, height and two offset keys that follow. */
FOUNDATION_EXTERN NSString *const AVVideoCleanApertureKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoCleanApertureWidthKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoCleanApertureHeightKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoCleanApertureHorizontalOffsetKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVVideoCleanApertureVerticalOffsetKey API_AVAILABLE(macos(10.7), ios(4.0));
/* Compression quality from 0.0 to 1.0, placed inside the compression properties dictionary. */
FOUNDATION_EXTERN NSString *const AVVideoQualityKey API_AVAILABLE(macos(10.7), ios(5.0));

/* Audio settings name the format ID, the sample rate in hertz and the channel count; for example,
   44100 and 2 describe CD-style stereo. */
FOUNDATION_EXTERN NSString *const AVFormatIDKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVSampleRateKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVNumberOfChannelsKey API_AVAILABLE(macos(10.7), ios(3.0));
/* Its value is NSData wrapping an AudioChannelLayout, whose channel count should agree with
   AVNumberOfChannelsKey. */
FOUNDATION_EXTERN NSString *const AVChannelLayoutKey API_AVAILABLE(macos(10.7), ios(4.0));
/* The four linear PCM keys apply only when the format ID is linear PCM. */
FOUNDATION_EXTERN NSString *const AVLinearPCMBitDepthKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVLinearPCMIsBigEndianKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVLinearPCMIsFloatKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVLinearPCMIsNonInterleaved API_AVAILABLE(macos(10.7), ios(4.0));
/* Takes an AVAudioQuality value from the enum at the end of this header. */
FOUNDATION_EXTERN NSString *const AVEncoderAudioQualityKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVEncoderBitRateKey API_AVAILABLE(macos(10.7), ios(3.0));
/* Bit rate per channel rather than in total; for example, 64000 per channel over 2 channels comes
   to 128000. */
FOUNDATION_EXTERN NSString *const AVEncoderBitRatePerChannelKey API_AVAILABLE(macos(10.7), ios(4.0));
/* Takes one of the four strategy strings declared after this block. */
FOUNDATION_EXTERN NSString *const AVEncoderBitRateStrategyKey API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVEncoderBitDepthHintKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVEncoderAudioQualityForVBRKey API_AVAILABLE(macos(10.9), ios(7.0));
/* Takes one of the three algorithm strings declared after the strategies. */
FOUNDATION_EXTERN NSString *const AVSampleRateConverterAlgorithmKey API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVSampleRateConverterAudioQualityKey API_AVAILABLE(macos(10.7), ios(3.0));
FOUNDATION_EXTERN NSString *const AVAudioFileTypeKey API_AVAILABLE(macos(11.0), ios(14.0), watchos(7.0), tvos(14.0));

/* Values for AVEncoderBitRateStrategyKey, running from a fixed rate to a freely varying one. */
FOUNDATION_EXTERN NSString *const AVAudioBitRateStrategy_Constant API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVAudioBitRateStrategy_LongTermAverage API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVAudioBitRateStrategy_VariableConstrained API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVAudioBitRateStrategy_Variable API_AVAILABLE(macos(10.9), ios(7.0));

/* Values for AVSampleRateConverterAlgorithmKey. */
FOUNDATION_EXTERN NSString *const AVSampleRateConverterAlgorithm_Normal API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVSampleRateConverterAlgorithm_Mastering API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXTERN NSString *const AVSampleRateConverterAlgorithm_MinimumPhase API_AVAILABLE(macos(10.12), ios(10.0));

/* The named steps are spaced 32 apart, from 0 up to 0x60 (96). Max is 0x7F (127), the top of a
   7-bit range. */
typedef NS_ENUM(NSInteger, AVAudioQuality) {
    AVAudioQualityMin = 0,
    AVAudioQualityLow = 0x20,
    AVAudioQualityMedium = 0x40,
    AVAudioQualityHigh = 0x60,
    AVAudioQualityMax = 0x7F
};

NS_ASSUME_NONNULL_END
