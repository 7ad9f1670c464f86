/* CKModifyRecordZonesOperation.h: saves and deletes zones in one request. */
#import <CloudKit/CKDatabaseOperation.h>

@class CKRecordZone, CKRecordZoneID;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKModifyRecordZonesOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecordZonesToSave:(nullable NSArray<CKRecordZone *> *)recordZonesToSave
                    recordZoneIDsToDelete:(nullable NSArray<CKRecordZoneID *> *)recordZoneIDsToDelete;
/* Zones to create or update. Nil or empty means nothing is saved. */
@property (nullable, copy) NSArray<CKRecordZone *> *recordZonesToSave;
/* IDs of zones to delete. Deleting a zone also deletes the records in it. */
@property (nullable, copy) NSArray<CKRecordZoneID *> *recordZoneIDsToDelete;
/* Reports the zones saved and the IDs deleted. Failures of single zones are in operationError's
   partial errors. */
@property (nullable, copy) void (^modifyRecordZonesCompletionBlock)(NSArray<CKRecordZone *> *_Nullable savedRecordZones,
                                                                    NSArray<CKRecordZoneID *> *_Nullable deletedRecordZoneIDs,
                                                                    NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
