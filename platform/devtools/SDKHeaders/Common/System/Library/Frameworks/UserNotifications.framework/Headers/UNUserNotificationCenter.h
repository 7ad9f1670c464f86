/*
 * UNUserNotificationCenter.h: an application's notification center: asking for authorization, registering
 * categories, scheduling, listing and removing notifications, and the delegate that handles their presentation and
 * the user's responses.
 */
#import <Foundation/Foundation.h>
#import <UserNotifications/UNNotificationSettings.h>

@class UNNotification, UNNotificationCategory, UNNotificationRequest, UNNotificationResponse;
/* Forward-declared because the center's delegate property names the protocol before it is declared
   below. */
@protocol UNUserNotificationCenterDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, UNAuthorizationOptions) {
    /* Single bits combined with |: Badge 1, Sound 2, Alert 4, CarPlay 8, CriticalAlert 16,
       ProvidesAppNotificationSettings 32, Provisional 64; e.g. Badge|Sound|Alert is 7, passed to
       requestAuthorizationWithOptions:completionHandler:. */
    UNAuthorizationOptionBadge = (1 << 0),
    UNAuthorizationOptionSound = (1 << 1),
    UNAuthorizationOptionAlert = (1 << 2),
    UNAuthorizationOptionCarPlay = (1 << 3),
    UNAuthorizationOptionCriticalAlert API_AVAILABLE(macos(10.14), ios(12.0)) = (1 << 4),
    UNAuthorizationOptionProvidesAppNotificationSettings API_AVAILABLE(macos(10.14), ios(12.0)) = (1 << 5),
    UNAuthorizationOptionProvisional API_AVAILABLE(macos(10.14), ios(12.0)) = (1 << 6),
} API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0));

/* A separate bit set from UNAuthorizationOptions; Badge and Sound share the values 1 and 2 with
   it, but the two are distinct types. */
typedef NS_OPTIONS(NSUInteger, UNNotificationPresentationOptions) {
    /* Alert (4) is deprecated from macOS 11 and iOS 14, and its message points to List (8) and
       Banner (16); e.g. Banner|List|Sound is 26. */
    UNNotificationPresentationOptionBadge = (1 << 0),
    UNNotificationPresentationOptionSound = (1 << 1),
    UNNotificationPresentationOptionAlert API_DEPRECATED("use UNNotificationPresentationOptionList and Banner",
                                                          macos(10.14, 11.0), ios(10.0, 14.0)) = (1 << 2),
    UNNotificationPresentationOptionList API_AVAILABLE(macos(11.0), ios(14.0)) = (1 << 3),
    UNNotificationPresentationOptionBanner API_AVAILABLE(macos(11.0), ios(14.0)) = (1 << 4),
} API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0));

/* Defined static const in the header, so each file that imports it gets its own value 0 rather
   than a linked symbol; as a presentation option set it has no bit set. */
static const UNNotificationPresentationOptions UNNotificationPresentationOptionNone
    API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0)) = 0;

/* Obtained through currentNotificationCenter, since init is unavailable; the delegate is weak, so
   the caller holds a strong reference to it elsewhere, and the get... methods deliver results
   through completion handlers, with nil allowed only for those of addNotificationRequest: and
   setBadgeCount:. */
API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0))
@interface UNUserNotificationCenter : NSObject
@property (NS_NONATOMIC_IOSONLY, nullable, weak) id<UNUserNotificationCenterDelegate> delegate;
/* NS_NONATOMIC_IOSONLY makes these properties nonatomic on iOS and atomic on other systems. */
@property (NS_NONATOMIC_IOSONLY, readonly) BOOL supportsContentExtensions;
+ (UNUserNotificationCenter *)currentNotificationCenter;
- (instancetype)init NS_UNAVAILABLE;
- (void)requestAuthorizationWithOptions:(UNAuthorizationOptions)options
                      completionHandler:(void (^)(BOOL granted, NSError *_Nullable error))completionHandler;
- (void)setNotificationCategories:(NSSet<UNNotificationCategory *> *)categories API_UNAVAILABLE(tvos);
- (void)getNotificationCategoriesWithCompletionHandler:
    (void (^)(NSSet<UNNotificationCategory *> *categories))completionHandler API_UNAVAILABLE(tvos);
- (void)getNotificationSettingsWithCompletionHandler:(void (^)(UNNotificationSettings *settings))completionHandler;
- (void)addNotificationRequest:(UNNotificationRequest *)request
         withCompletionHandler:(nullable void (^)(NSError *_Nullable error))completionHandler;
- (void)getPendingNotificationRequestsWithCompletionHandler:
    (void (^)(NSArray<UNNotificationRequest *> *requests))completionHandler;
- (void)removePendingNotificationRequestsWithIdentifiers:(NSArray<NSString *> *)identifiers;
- (void)removeAllPendingNotificationRequests;
- (void)getDeliveredNotificationsWithCompletionHandler:
    (void (^)(NSArray<UNNotification *> *notifications))completionHandler API_UNAVAILABLE(tvos);
- (void)removeDeliveredNotificationsWithIdentifiers:(NSArray<NSString *> *)identifiers API_UNAVAILABLE(tvos);
- (void)removeAllDeliveredNotifications API_UNAVAILABLE(tvos);
- (void)setBadgeCount:(NSInteger)newBadgeCount
    withCompletionHandler:(nullable void (^)(NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(13.0), ios(16.0), watchos(9.0), tvos(16.0));
@end

API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0))
@protocol UNUserNotificationCenterDelegate <NSObject>
@optional
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
       willPresentNotification:(UNNotification *)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions options))completionHandler;
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))completionHandler API_UNAVAILABLE(tvos);
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    openSettingsForNotification:(nullable UNNotification *)notification API_AVAILABLE(macos(10.14), ios(12.0))
                                    API_UNAVAILABLE(watchos, tvos);
/* Every method of this protocol is optional; willPresentNotification and
   didReceiveNotificationResponse hand the delegate a completion handler, which it calls with its
   UNNotificationPresentationOptions or with nothing once it has handled the response. */
@end

NS_ASSUME_NONNULL_END
