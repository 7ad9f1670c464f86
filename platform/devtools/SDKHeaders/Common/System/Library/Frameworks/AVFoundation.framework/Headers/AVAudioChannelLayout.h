/* AVAudioChannelLayout.h: a layout of audio channels, by tag or as Core Audio's structure. */
#import <AVFoundation/AVAudioTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface AVAudioChannelLayout : NSObject <NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initWithLayoutTag:(AudioChannelLayoutTag)layoutTag;
- (instancetype)initWithLayout:(const AudioChannelLayout *)layout NS_DESIGNATED_INITIALIZER;
- (BOOL)isEqual:(id)object;
+ (nullable instancetype)layoutWithLayoutTag:(AudioChannelLayoutTag)layoutTag;
+ (instancetype)layoutWithLayout:(const AudioChannelLayout *)layout;
/* layoutTag and layout describe the same layout. initWithLayoutTag: returns nil for a tag it
   cannot turn into a layout, while the designated initWithLayout: is nonnull. */
@property (nonatomic, readonly) AudioChannelLayoutTag layoutTag;
@property (nonatomic, readonly) const AudioChannelLayout *layout;
/* The number of channels in the layout; compare it with a format's channel count before pairing
   the two. */
@property (nonatomic, readonly) AVAudioChannelCount channelCount;
@end

NS_ASSUME_NONNULL_END
