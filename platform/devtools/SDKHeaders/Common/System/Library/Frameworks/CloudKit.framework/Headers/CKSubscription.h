/* CKSubscription.h: standing requests for push notifications of changes: to the records a query matches, to a zone,
 * or to a whole database. */
#import <CloudKit/CKRecord.h>
#import <CloudKit/CKNotification.h>

@class CKRecordZoneID;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CKSubscriptionID;

/* The values start at 1, so 0 is not a member of this enum; a zeroed variable matches none of the
   three cases in a switch. */
typedef NS_ENUM(NSInteger, CKSubscriptionType) {
    CKSubscriptionTypeQuery = 1,
    CKSubscriptionTypeRecordZone = 2,
    CKSubscriptionTypeDatabase API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(6.0)) = 3,
} API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0));

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0))
@interface CKSubscription : NSObject <NSSecureCoding, NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* The ID is read-only and non-null, so the initializers that take no subscriptionID must have the
   framework supply one. */
@property (readonly, copy) CKSubscriptionID subscriptionID;
@property (readonly, assign) CKSubscriptionType subscriptionType;
/* notificationInfo is the only property of the base class that stays writable after creation, and
   it may be nil. */
@property (nullable, copy) CKNotificationInfo *notificationInfo;
@end

typedef NS_OPTIONS(NSUInteger, CKQuerySubscriptionOptions) {
    /* Each option is one bit (1, 2, 4, 8). For example, creation | deletion is 5, which covers new
       and deleted records but not updates; FiresOnce adds 8 to any combination. */
    CKQuerySubscriptionOptionsFiresOnRecordCreation = 1 << 0,
    CKQuerySubscriptionOptionsFiresOnRecordUpdate = 1 << 1,
    CKQuerySubscriptionOptionsFiresOnRecordDeletion = 1 << 2,
    CKQuerySubscriptionOptionsFiresOnce = 1 << 3,
} API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(6.0));

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(6.0))
@interface CKQuerySubscription : CKSubscription <NSSecureCoding, NSCopying>
- (instancetype)initWithRecordType:(CKRecordType)recordType
                         predicate:(NSPredicate *)predicate
                           options:(CKQuerySubscriptionOptions)querySubscriptionOptions;
- (instancetype)initWithRecordType:(CKRecordType)recordType
                         predicate:(NSPredicate *)predicate
                    subscriptionID:(CKSubscriptionID)subscriptionID
                           options:(CKQuerySubscriptionOptions)querySubscriptionOptions NS_DESIGNATED_INITIALIZER;
/* recordType, predicate and options are read-only and fixed by the initializer, while zoneID can
   be set afterward and may be nil. */
@property (readonly, copy) CKRecordType recordType;
@property (readonly, copy) NSPredicate *predicate;
@property (nullable, copy) CKRecordZoneID *zoneID;
@property (readonly, assign) CKQuerySubscriptionOptions querySubscriptionOptions;
@end

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(6.0))
@interface CKRecordZoneSubscription : CKSubscription <NSSecureCoding, NSCopying>
- (instancetype)initWithZoneID:(CKRecordZoneID *)zoneID;
- (instancetype)initWithZoneID:(CKRecordZoneID *)zoneID
                subscriptionID:(CKSubscriptionID)subscriptionID NS_DESIGNATED_INITIALIZER;
/* The zone is required and fixed at creation. recordType is optional and can be changed later. */
@property (readonly, copy) CKRecordZoneID *zoneID;
@property (nullable, copy) CKRecordType recordType;
@end

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(6.0))
@interface CKDatabaseSubscription : CKSubscription <NSSecureCoding, NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithSubscriptionID:(CKSubscriptionID)subscriptionID NS_DESIGNATED_INITIALIZER;
/* Apart from the subscription ID given to the sole initializer, recordType is the only setting
   here, and it may be nil. */
@property (nullable, copy) CKRecordType recordType;
@end

NS_ASSUME_NONNULL_END
