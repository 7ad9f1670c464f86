/* CKFetchRecordZonesOperation.h: fetches zones by their identifiers, or all of a database's. */
#import <CloudKit/CKDatabaseOperation.h>

@class CKRecordZone, CKRecordZoneID;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKFetchRecordZonesOperation : CKDatabaseOperation
+ (instancetype)fetchAllRecordZonesOperation;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecordZoneIDs:(NSArray<CKRecordZoneID *> *)zoneIDs;
/* Zones created by the fetchAllRecordZonesOperation factory fetch every zone of the database, not
   a given list. */
@property (nullable, copy) NSArray<CKRecordZoneID *> *recordZoneIDs;
/* Results are keyed by zone ID. For IDs that failed, look in operationError and its
   CKPartialErrorsByItemIDKey map. */
@property (nullable, copy) void (^fetchRecordZonesCompletionBlock)(NSDictionary<CKRecordZoneID *, CKRecordZone *> *_Nullable recordZonesByZoneID,
                                                                   NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
