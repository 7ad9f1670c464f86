/* UIWindow.h (AVKit): the display manager of a window on tvOS. */
#import <UIKit/UIKit.h>
#import <AVKit/AVDisplayManager.h>

NS_ASSUME_NONNULL_BEGIN

@interface UIWindow (AVAdditions)
@property (nonatomic, readonly) AVDisplayManager *avDisplayManager API_AVAILABLE(tvos(11.2))
    API_UNAVAILABLE(ios, macos, watchos);
@end

NS_ASSUME_NONNULL_END
