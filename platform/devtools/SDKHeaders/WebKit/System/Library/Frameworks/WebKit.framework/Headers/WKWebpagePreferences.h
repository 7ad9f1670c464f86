/* WKWebpagePreferences.h: the preferences of one page a web view loads: the content mode it asks sites for (mobile or
 * desktop) and whether the page's own scripts run. */
#import <WebKit/WKFoundation.h>
#import <WebKit/WKNavigation.h>

NS_ASSUME_NONNULL_BEGIN

WK_CLASS_AVAILABLE(macos(10.15), ios(13.0))
@interface WKWebpagePreferences : NSObject
@property (nonatomic) WKContentMode preferredContentMode API_AVAILABLE(ios(13.0));
@property (nonatomic) BOOL allowsContentJavaScript API_AVAILABLE(macos(11.0), ios(14.0));
@end

NS_ASSUME_NONNULL_END
