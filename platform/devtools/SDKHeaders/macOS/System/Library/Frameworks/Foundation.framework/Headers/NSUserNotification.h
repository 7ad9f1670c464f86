/* NSUserNotification.h: the notifications of Notification Center before User Notifications: delivering, scheduling
   and presenting them, and the centre's delegate. */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>

/* NSArray and NSDictionary are forward-declared with their type parameters so the generic forms
   below, such as NSArray<NSUserNotification *> and NSDictionary<NSString *, id>, compile without
   importing those headers. */
@class NSImage, NSAttributedString, NSDateComponents, NSTimeZone, NSArray<ObjectType>, NSDictionary<KeyType, ObjectType>, NSString;
@protocol NSUserNotificationCenterDelegate;

/* From here to NS_ASSUME_NONNULL_END, pointers not marked nullable are nonnull, so
   actionButtonTitle, otherButtonTitle and the centre's notification arguments must never be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSUserNotificationActivationType) {
    /* Raw values are fixed explicitly from 0 to 4, so a zeroed NSInteger reads as None, and
       Replied (3) and AdditionalActionClicked (4) keep their numbers whatever order the list is
       in. */
    NSUserNotificationActivationTypeNone = 0,
    NSUserNotificationActivationTypeContentsClicked = 1,
    NSUserNotificationActivationTypeActionButtonClicked = 2,
    NSUserNotificationActivationTypeReplied API_AVAILABLE(macos(10.9)) = 3,
    NSUserNotificationActivationTypeAdditionalActionClicked API_AVAILABLE(macos(10.10)) = 4,
} API_DEPRECATED("Use UserNotifications", macos(10.8, 11.0));

API_DEPRECATED("Use UserNotifications", macos(10.8, 11.0))
@interface NSUserNotificationAction : NSObject <NSCopying>
+ (instancetype)actionWithIdentifier:(nullable NSString *)identifier title:(nullable NSString *)title;
@property (nullable, readonly, copy) NSString *identifier;
@property (nullable, readonly, copy) NSString *title;
@end

API_DEPRECATED("Use UserNotifications", macos(10.8, 11.0))
@interface NSUserNotification : NSObject <NSCopying>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
@property (nullable, copy) NSString *title;
@property (nullable, copy) NSString *subtitle;
@property (nullable, copy) NSString *informativeText;
/* Unlike the other text properties this one is nonnull: its getter returns a string and nil must
   not be assigned; otherButtonTitle below follows the same rule. */
@property (copy) NSString *actionButtonTitle;
@property (nullable, copy) NSDictionary<NSString *, id> *userInfo;
@property (nullable, copy) NSDate *deliveryDate;
@property (nullable, copy) NSTimeZone *deliveryTimeZone;
@property (nullable, copy) NSDateComponents *deliveryRepeatInterval;
@property (nullable, readonly, copy) NSDate *actualDeliveryDate;
/* The getter is renamed, so code reads this as isPresented; remote below likewise reads as
   isRemote. */
@property (readonly, getter=isPresented) BOOL presented;
@property (readonly, getter=isRemote) BOOL remote;
@property (nullable, copy) NSString *soundName;
@property BOOL hasActionButton;
/* Readonly; compare it with the NSUserNotificationActivationType constants above, where 0 means
   None. */
@property (readonly) NSUserNotificationActivationType activationType;
@property (copy) NSString *otherButtonTitle;
@property (nullable, copy) NSString *identifier API_AVAILABLE(macos(10.9));
@property (nullable, copy) NSImage *contentImage API_AVAILABLE(macos(10.9));
@property BOOL hasReplyButton API_AVAILABLE(macos(10.9));
@property (nullable, copy) NSString *responsePlaceholder API_AVAILABLE(macos(10.9));
@property (nullable, readonly, copy) NSAttributedString *response API_AVAILABLE(macos(10.9));
/* Holds NSUserNotificationAction objects, the same type that additionalActivationAction below
   returns. */
@property (nullable, copy) NSArray<NSUserNotificationAction *> *additionalActions API_AVAILABLE(macos(10.10));
@property (nullable, readonly, copy) NSUserNotificationAction *additionalActivationAction API_AVAILABLE(macos(10.10));
@end

FOUNDATION_EXPORT NSString *const NSUserNotificationDefaultSoundName
    API_DEPRECATED("Use UserNotifications", macos(10.8, 11.0));

API_DEPRECATED("Use UserNotifications", macos(10.8, 11.0))
@interface NSUserNotificationCenter : NSObject
@property (class, readonly, strong) NSUserNotificationCenter *defaultUserNotificationCenter;
/* Declared assign rather than weak, so the centre neither retains the delegate nor clears the
   pointer when the delegate is freed; set it to nil before the delegate goes away. */
@property (nullable, assign) id<NSUserNotificationCenterDelegate> delegate;
/* Read-write as a whole array, alongside scheduleNotification: and removeScheduledNotification:,
   which work one notification at a time. */
@property (copy) NSArray<NSUserNotification *> *scheduledNotifications;
- (void)scheduleNotification:(NSUserNotification *)notification;
- (void)removeScheduledNotification:(NSUserNotification *)notification;
/* Readonly: there is no setter, and the methods below are the declared way to add or remove
   delivered notifications. */
@property (readonly, copy) NSArray<NSUserNotification *> *deliveredNotifications;
- (void)deliverNotification:(NSUserNotification *)notification;
- (void)removeDeliveredNotification:(NSUserNotification *)notification;
- (void)removeAllDeliveredNotifications;
@end

@protocol NSUserNotificationCenterDelegate <NSObject>
@optional
- (void)userNotificationCenter:(NSUserNotificationCenter *)center didDeliverNotification:(NSUserNotification *)notification;
- (void)userNotificationCenter:(NSUserNotificationCenter *)center didActivateNotification:(NSUserNotification *)notification;
- (BOOL)userNotificationCenter:(NSUserNotificationCenter *)center shouldPresentNotification:(NSUserNotification *)notification;
/* All three callbacks are optional; shouldPresentNotification is the only one that returns a
   value, a BOOL. */
@end

NS_ASSUME_NONNULL_END
