/* CKFetchRecordsOperation.h: fetches records by their identifiers, and the current user's record. */
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKRecord.h>

@class CKRecordID;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKFetchRecordsOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecordIDs:(NSArray<CKRecordID *> *)recordIDs;
+ (instancetype)fetchCurrentUserRecordOperation;
/* Lists the records to fetch by ID. fetchCurrentUserRecordOperation makes an operation that
   fetches the current user's record. */
@property (nullable, copy) NSArray<CKRecordID *> *recordIDs;
/* A nil value fetches every key, and a list limits each record to those keys. */
@property (nullable, copy) NSArray<CKRecordFieldKey> *desiredKeys;
/* Reports a fraction from 0.0 to 1.0 for each record as its download goes on. */
@property (nullable, copy) void (^perRecordProgressBlock)(CKRecordID *recordID, double progress);
/* Called once for each requested record. When fetching fails, record is nil and error says why. */
@property (nullable, copy) void (^perRecordCompletionBlock)(CKRecord *_Nullable record, CKRecordID *_Nullable recordID,
                                                            NSError *_Nullable error);
/* Holds only the records that were fetched. The IDs that failed are in the partial errors under
   CKPartialErrorsByItemIDKey. */
@property (nullable, copy) void (^fetchRecordsCompletionBlock)(NSDictionary<CKRecordID *, CKRecord *> *_Nullable recordsByRecordID,
                                                               NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
