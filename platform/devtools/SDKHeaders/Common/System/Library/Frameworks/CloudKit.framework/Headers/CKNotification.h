/* CKNotification.h: the push notifications a subscription sends: what they show and carry, and the notification a
 * client reads from a remote notification's payload. */
#import <CloudKit/CKRecord.h>

@class CKRecordZoneID;

NS_ASSUME_NONNULL_BEGIN

/* How the notifications of a subscription are shown and what they carry. */
API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0))
@interface CKNotificationInfo : NSObject <NSSecureCoding, NSCopying>
@property (nullable, copy) NSString *title API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0), watchos(6.0));
/* Shown under the title. Like the title, it exists only on the systems named in its availability. */
@property (nullable, copy) NSString *subtitle API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0), watchos(6.0));
/* Fixed alert text. Use alertLocalizationKey and its arguments instead to get text translated on
   the device. */
@property (nullable, copy) NSString *alertBody;
@property (nullable, copy) NSString *alertLocalizationKey;
/* Each entry names a record field, and that field's value fills the matching placeholder in the
   localized string. */
@property (nullable, copy) NSArray<CKRecordFieldKey> *alertLocalizationArgs;
@property (nullable, copy) NSString *alertActionLocalizationKey;
@property (nullable, copy) NSString *alertLaunchImage;
@property (nullable, copy) NSString *soundName;
/* Names the record fields copied into the notification, which a client reads as
   CKQueryNotification's recordFields. */
@property (nullable, copy) NSArray<CKRecordFieldKey> *desiredKeys;
/* When YES, the notification changes the app's badge. */
@property (assign) BOOL shouldBadge;
/* When YES, the push is marked content-available, which lets the app be woken in the background
   with no alert shown. */
@property (assign) BOOL shouldSendContentAvailable;
@property (assign) BOOL shouldSendMutableContent API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0), watchos(6.0));
@property (nullable, copy) NSString *category API_AVAILABLE(macos(10.11), ios(9.0), tvos(9.0), watchos(6.0));
/* Names a record field whose value is used as the collapse ID, so notifications with the same
   value replace one another on the device. */
@property (nullable, copy) CKRecordFieldKey collapseIDKey API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0), watchos(6.0));
@end

typedef NS_ENUM(NSInteger, CKNotificationType) {
    /* Values start at 1. Query (1) and RecordZone (2) match the subclasses below, and Database (4)
       exists only on newer systems. */
    CKNotificationTypeQuery = 1,
    CKNotificationTypeRecordZone = 2,
    CKNotificationTypeReadNotification = 3,
    CKNotificationTypeDatabase API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 4,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

/* The factory is the only way to build one, since init and new are unavailable. It returns nil
   when the dictionary is not a CloudKit payload, so check for nil before reading notificationType. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKNotification : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
+ (nullable instancetype)notificationFromRemoteNotificationDictionary:(NSDictionary *)notificationDictionary;
/* Tells which subclass the factory returned, so code can check this before casting. */
@property (readonly, assign) CKNotificationType notificationType;
@property (nullable, readonly, copy) NSString *containerIdentifier;
/* YES means some fields were dropped to fit the push payload. Fetch the full record by ID instead
   of relying on recordFields. */
@property (readonly, assign) BOOL isPruned;
/* Identifies the subscription that sent this notification, so one handler can route pushes from
   several subscriptions. */
@property (nullable, readonly, copy) NSString *subscriptionID API_AVAILABLE(macos(10.11), ios(9.0), watchos(3.0));
@end

typedef NS_ENUM(NSInteger, CKQueryNotificationReason) {
    /* Values start at 1, so Updated is 2 and Deleted is 3. */
    CKQueryNotificationReasonRecordCreated = 1,
    CKQueryNotificationReasonRecordUpdated,
    CKQueryNotificationReasonRecordDeleted,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKQueryNotification : CKNotification
@property (readonly, assign) CKQueryNotificationReason queryNotificationReason;
/* Holds only the keys named in the subscription's desiredKeys, and it may be cut short when
   isPruned is YES. */
@property (nullable, readonly, copy) NSDictionary<NSString *, id> *recordFields;
/* Identifies the record that changed, which allows a fetch of its current state. */
@property (nullable, readonly, copy) CKRecordID *recordID;
@end

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKRecordZoneNotification : CKNotification
@property (nullable, readonly, copy) CKRecordZoneID *recordZoneID;
@end

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
@interface CKDatabaseNotification : CKNotification
@end

NS_ASSUME_NONNULL_END
