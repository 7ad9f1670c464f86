/* SFSafariViewController.h: Safari inside an app: the view controller that shows a web page with Safari's interface,
 * its dismiss button styles, bar colours and delegate. */
#import <SafariServices/SFFoundation.h>
#import <SafariServices/SFSafariViewControllerConfiguration.h>

/* Pointers here are nonnull unless marked, so among the properties only the delegate and both tint
   colors may be nil. */
NS_ASSUME_NONNULL_BEGIN

@protocol SFSafariViewControllerDelegate;

/* Done is 0, Close 1 and Cancel 2 by implicit numbering; one is picked through dismissButtonStyle. */
typedef NS_ENUM(NSInteger, SFSafariViewControllerDismissButtonStyle) {
    SFSafariViewControllerDismissButtonStyleDone,
    SFSafariViewControllerDismissButtonStyleClose,
    SFSafariViewControllerDismissButtonStyleCancel,
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos, watchos, tvos);

/* initWithURL:configuration: is the designated initializer, so the others route through it, and
   initWithURL:entersReaderIfAvailable: is deprecated in its favour; the nib initializer is
   unavailable, and prewarmConnectionsToURLs: is a class method, so it can run before any
   controller exists. */
API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface SFSafariViewController : UIViewController
- (instancetype)initWithURL:(NSURL *)URL configuration:(SFSafariViewControllerConfiguration *)configuration
    NS_DESIGNATED_INITIALIZER API_AVAILABLE(ios(11.0));
- (instancetype)initWithURL:(NSURL *)URL entersReaderIfAvailable:(BOOL)entersReaderIfAvailable
    API_DEPRECATED_WITH_REPLACEMENT("-initWithURL:configuration:", ios(9.0, 11.0));
- (instancetype)initWithURL:(NSURL *)URL;
- (instancetype)initWithNibName:(nullable NSString *)nibNameOrNil bundle:(nullable NSBundle *)nibBundleOrNil NS_UNAVAILABLE;
/* weak, so the controller does not retain its delegate. */
@property (nonatomic, weak, nullable) id<SFSafariViewControllerDelegate> delegate;
/* readonly: fixed when the controller is initialized. */
@property (nonatomic, readonly, copy) SFSafariViewControllerConfiguration *configuration API_AVAILABLE(ios(11.0));
/* nil here or in preferredControlTintColor leaves the default color in place. */
@property (nonatomic, nullable) UIColor *preferredBarTintColor API_AVAILABLE(ios(10.0));
@property (nonatomic, nullable) UIColor *preferredControlTintColor API_AVAILABLE(ios(10.0));
@property (nonatomic) SFSafariViewControllerDismissButtonStyle dismissButtonStyle API_AVAILABLE(ios(11.0));
+ (void)prewarmConnectionsToURLs:(NSArray<NSURL *> *)URLs API_AVAILABLE(ios(15.0));
@end

API_UNAVAILABLE(macos, watchos, tvos)
@protocol SFSafariViewControllerDelegate <NSObject>
@optional
- (NSArray<UIActivity *> *)safariViewController:(SFSafariViewController *)controller
                            activityItemsForURL:(NSURL *)URL
                                          title:(nullable NSString *)title;
- (NSArray<UIActivityType> *)safariViewController:(SFSafariViewController *)controller
                          excludedActivityTypesForURL:(NSURL *)URL
                                                title:(nullable NSString *)title API_AVAILABLE(ios(11.0));
- (void)safariViewControllerDidFinish:(SFSafariViewController *)controller;
- (void)safariViewController:(SFSafariViewController *)controller didCompleteInitialLoad:(BOOL)didLoadSuccessfully;
- (void)safariViewController:(SFSafariViewController *)controller initialLoadDidRedirectToURL:(NSURL *)URL
    API_AVAILABLE(ios(11.0));
- (void)safariViewControllerWillOpenInBrowser:(SFSafariViewController *)controller API_AVAILABLE(ios(14.0));
@end

NS_ASSUME_NONNULL_END
