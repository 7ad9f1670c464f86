/* NCWidgetProviding.h: the protocol a Today widget's view controller adopts to update its content. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>

/* Object pointers here are nonnull unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NCUpdateResult) {
    /* The widget passes one of these three results to the completion handler it is given: new
       data, no data, or failed. */
    NCUpdateResultNewData,
    NCUpdateResultNoData,
    NCUpdateResultFailed
} API_DEPRECATED("Use WidgetKit instead. Today View extensions have been deprecated.", ios(8.0, 14.0));

/* The display mode is passed to widgetActiveDisplayModeDidChange:withMaximumSize: and returned by
   the context properties below. */
typedef NS_ENUM(NSInteger, NCWidgetDisplayMode) {
    /* Compact is 0 and expanded is 1. */
    NCWidgetDisplayModeCompact,
    NCWidgetDisplayModeExpanded,
} API_DEPRECATED("Use WidgetKit instead. Today View extensions have been deprecated.", ios(10.0, 14.0));

/* Every method is optional. The display-mode method is available from 10.0, and the margin-insets
   method is marked deprecated from 8.0 to 10.0. */
API_DEPRECATED("Use WidgetKit instead. Today View extensions have been deprecated.", ios(8.0, 14.0))
@protocol NCWidgetProviding <NSObject>
@optional
- (void)widgetPerformUpdateWithCompletionHandler:(void (^)(NCUpdateResult result))completionHandler;
- (void)widgetActiveDisplayModeDidChange:(NCWidgetDisplayMode)activeDisplayMode
                         withMaximumSize:(CGSize)maxSize API_AVAILABLE(ios(10.0));
- (UIEdgeInsets)widgetMarginInsetsForProposedMarginInsets:(UIEdgeInsets)defaultMarginInsets
    API_DEPRECATED("This method will not be called on widgets linked against iOS versions 10.0 and later.",
                   ios(8.0, 10.0));
@end

API_DEPRECATED("Use WidgetKit instead. Today View extensions have been deprecated.", ios(10.0, 14.0))
@interface NSExtensionContext (NCWidgetAdditions)
@property (nonatomic, assign) NCWidgetDisplayMode widgetLargestAvailableDisplayMode;
/* The active mode is read-only, while the largest available mode can be assigned.
   widgetMaximumSizeForDisplayMode: gives the maximum size for a chosen mode. */
@property (nonatomic, assign, readonly) NCWidgetDisplayMode widgetActiveDisplayMode;
- (CGSize)widgetMaximumSizeForDisplayMode:(NCWidgetDisplayMode)displayMode;
@end

NS_ASSUME_NONNULL_END
