/* CKDatabase.h: a public, private or shared database of a container, with the convenience calls that fetch, save and
 * delete its records, zones and subscriptions one at a time. */
#import <CloudKit/CKDefines.h>
#import <CloudKit/CKSubscription.h>

/* Forward declarations keep this header from importing those classes, so files that use them must
   import their own headers. */
@class CKDatabaseOperation, CKRecord, CKRecordID, CKRecordZone, CKRecordZoneID, CKQuery;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CKDatabaseScope) {
    /* Values start at 1, so 0 is not a valid scope. With implicit numbering, Private is 2 and
       Shared is 3. */
    CKDatabaseScopePublic = 1,
    CKDatabaseScopePrivate,
    CKDatabaseScopeShared,
} API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));

/* Each convenience method acts on a single item and reports through its completion handler, which
   gets a result or an error. For batches, progress or custom settings, configure a
   CKDatabaseOperation and pass it to addOperation:. Passing a nil zoneID to performQuery: searches
   the default zone. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKDatabase : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (void)addOperation:(CKDatabaseOperation *)operation;
/* Tells which scope this database has, so code given a CKDatabase can tell the public, private and
   shared cases apart. */
@property (readonly, assign) CKDatabaseScope databaseScope API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));

- (void)fetchRecordWithID:(CKRecordID *)recordID
        completionHandler:(void (^)(CKRecord *_Nullable record, NSError *_Nullable error))completionHandler;
- (void)saveRecord:(CKRecord *)record
    completionHandler:(void (^)(CKRecord *_Nullable record, NSError *_Nullable error))completionHandler;
- (void)deleteRecordWithID:(CKRecordID *)recordID
         completionHandler:(void (^)(CKRecordID *_Nullable recordID, NSError *_Nullable error))completionHandler;
- (void)performQuery:(CKQuery *)query
         inZoneWithID:(nullable CKRecordZoneID *)zoneID
    completionHandler:(void (^)(NSArray<CKRecord *> *_Nullable results, NSError *_Nullable error))completionHandler;

- (void)fetchAllRecordZonesWithCompletionHandler:(void (^)(NSArray<CKRecordZone *> *_Nullable zones,
                                                           NSError *_Nullable error))completionHandler;
- (void)fetchRecordZoneWithID:(CKRecordZoneID *)zoneID
            completionHandler:(void (^)(CKRecordZone *_Nullable zone, NSError *_Nullable error))completionHandler;
- (void)saveRecordZone:(CKRecordZone *)zone
     completionHandler:(void (^)(CKRecordZone *_Nullable zone, NSError *_Nullable error))completionHandler;
- (void)deleteRecordZoneWithID:(CKRecordZoneID *)zoneID
             completionHandler:(void (^)(CKRecordZoneID *_Nullable zoneID, NSError *_Nullable error))completionHandler;

- (void)fetchSubscriptionWithID:(CKSubscriptionID)subscriptionID
              completionHandler:(void (^)(CKSubscription *_Nullable subscription,
                                          NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0));
- (void)fetchAllSubscriptionsWithCompletionHandler:(void (^)(NSArray<CKSubscription *> *_Nullable subscriptions,
                                                             NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0));
- (void)saveSubscription:(CKSubscription *)subscription
       completionHandler:(void (^)(CKSubscription *_Nullable subscription, NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0));
- (void)deleteSubscriptionWithID:(CKSubscriptionID)subscriptionID
               completionHandler:(void (^)(CKSubscriptionID _Nullable subscriptionID,
                                           NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0));
@end

NS_ASSUME_NONNULL_END
