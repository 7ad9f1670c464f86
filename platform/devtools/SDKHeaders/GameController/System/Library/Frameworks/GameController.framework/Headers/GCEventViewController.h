/* GCEventViewController.h: a view controller under which controller input reaches the game instead of the interface
 * (on tvOS, the Menu button would otherwise leave the app). */
#import <TargetConditionals.h>
#if TARGET_OS_IPHONE
#import <UIKit/UIKit.h>
#else
#import <AppKit/AppKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), tvos(9.0))
#if TARGET_OS_IPHONE
@interface GCEventViewController : UIViewController
#else
@interface GCEventViewController : NSViewController
#endif
@property (nonatomic, assign) BOOL controllerUserInteractionEnabled;
@end

NS_ASSUME_NONNULL_END
