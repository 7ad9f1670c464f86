/* UNNotificationServiceExtension.h: the principal class of a notification service extension, which changes a remote
   notification's content (decrypts it, attaches media) before it is shown, within the time the system gives it. */
#import <Foundation/Foundation.h>

@class UNNotificationRequest, UNNotificationContent;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.14), ios(10.0), watchos(6.0)) API_UNAVAILABLE(tvos)
@interface UNNotificationServiceExtension : NSObject
- (void)didReceiveNotificationRequest:(UNNotificationRequest *)request
                   withContentHandler:(void (^)(UNNotificationContent *contentToDeliver))contentHandler;
- (void)serviceExtensionTimeWillExpire;
@end

NS_ASSUME_NONNULL_END
