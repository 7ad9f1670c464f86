/* SFVoiceAnalytics.h: measures of the voice in recognised speech (jitter, shimmer, pitch, voicing), frame by frame. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(13.0), macos(10.15))
@interface SFAcousticFeature : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, copy) NSArray<NSNumber *> *acousticFeatureValuePerFrame;
@property (nonatomic, readonly) NSTimeInterval frameDuration;
@end

API_AVAILABLE(ios(13.0), macos(10.15))
@interface SFVoiceAnalytics : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, copy) SFAcousticFeature *jitter;
@property (nonatomic, readonly, copy) SFAcousticFeature *shimmer;
@property (nonatomic, readonly, copy) SFAcousticFeature *pitch;
@property (nonatomic, readonly, copy) SFAcousticFeature *voicing;
@end

NS_ASSUME_NONNULL_END
