/* NSExtensionContext.h: the context an app extension runs in: the items its host sent, and completing or cancelling
   the request. */
#import <Foundation/NSObject.h>

/* Forward declarations for the item, error and URL types used by the methods below. */
@class NSArray<ObjectType>, NSError, NSString, NSURL;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface NSExtensionContext : NSObject
@property (readonly, copy, NS_NONATOMIC_IOSONLY) NSArray *inputItems;
- (void)completeRequestReturningItems:(nullable NSArray *)items
                    completionHandler:(void (^_Nullable)(BOOL expired))completionHandler;
- (void)cancelRequestWithError:(NSError *)error;
- (void)openURL:(NSURL *)URL completionHandler:(void (^_Nullable)(BOOL success))completionHandler;
/* completeRequestReturningItems: hands items back, or nil for none, and calls its optional handler
   with a BOOL expired flag. cancelRequestWithError: ends the request with a nonnull error instead.
   openURL: reports its result through its own optional handler. */
@end

FOUNDATION_EXTERN NSString *const NSExtensionItemsAndErrorsKey API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0),
                                                                              tvos(9.0));
/* The four host lifecycle notification names are marked unavailable on macOS, so macOS code that
   refers to them fails to compile. */
FOUNDATION_EXTERN NSString *const NSExtensionHostWillEnterForegroundNotification API_AVAILABLE(ios(8.2))
    API_UNAVAILABLE(macos);
FOUNDATION_EXTERN NSString *const NSExtensionHostDidEnterBackgroundNotification API_AVAILABLE(ios(8.2))
    API_UNAVAILABLE(macos);
FOUNDATION_EXTERN NSString *const NSExtensionHostWillResignActiveNotification API_AVAILABLE(ios(8.2))
    API_UNAVAILABLE(macos);
FOUNDATION_EXTERN NSString *const NSExtensionHostDidBecomeActiveNotification API_AVAILABLE(ios(8.2))
    API_UNAVAILABLE(macos);

NS_ASSUME_NONNULL_END
