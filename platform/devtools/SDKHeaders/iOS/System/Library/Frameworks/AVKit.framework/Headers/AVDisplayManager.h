/* AVDisplayManager.h: a window's manager of the display mode on tvOS, which switches to the mode content prefers when
 * the user lets it. */
#import <Foundation/Foundation.h>
#import <AVFoundation/AVDisplayCriteria.h>
#import <AVKit/AVKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(11.2)) API_UNAVAILABLE(ios, macos, watchos)
@interface AVDisplayManager : NSObject
@property (nonatomic, copy, nullable) AVDisplayCriteria *preferredDisplayCriteria;
@property (nonatomic, readonly, getter=isDisplayCriteriaMatchingEnabled) BOOL displayCriteriaMatchingEnabled;
@property (nonatomic, readonly, getter=isDisplayModeSwitchInProgress) BOOL displayModeSwitchInProgress;
@end

NS_ASSUME_NONNULL_END
