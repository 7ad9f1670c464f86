/* CKFetchRecordChangesOperation.h: the records of one zone changed or deleted since a change token, replaced by the
 * fetch of changes of several zones. */
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKRecord.h>

@class CKRecordID, CKRecordZoneID, CKServerChangeToken;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED_WITH_REPLACEMENT("CKFetchRecordZoneChangesOperation", macos(10.10, 10.12), ios(8.0, 10.0),
                                tvos(9.0, 10.0), watchos(3.0, 3.0))
@interface CKFetchRecordChangesOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecordZoneID:(CKRecordZoneID *)recordZoneID
           previousServerChangeToken:(nullable CKServerChangeToken *)previousServerChangeToken;
/* Names the single zone whose records are fetched. */
@property (nullable, copy) CKRecordZoneID *recordZoneID;
/* A nil token fetches every record in the zone. */
@property (nullable, copy) CKServerChangeToken *previousServerChangeToken;
@property (assign) NSUInteger resultsLimit;
/* A nil value fetches every key, and a list limits each record to those keys. */
@property (nullable, copy) NSArray<CKRecordFieldKey> *desiredKeys;
@property (nullable, copy) void (^recordChangedBlock)(CKRecord *record);
@property (nullable, copy) void (^recordWithIDWasDeletedBlock)(CKRecordID *recordID);
/* Read-only. Once the operation finishes, YES means another operation is needed from the new
   token. */
@property (readonly) BOOL moreComing;
/* clientChangeTokenData returns the data last saved through CKModifyRecordsOperation's
   clientChangeTokenData, so a client can tell which of its own writes the server has seen. */
@property (nullable, copy) void (^fetchRecordChangesCompletionBlock)(CKServerChangeToken *_Nullable serverChangeToken,
                                                                     NSData *_Nullable clientChangeTokenData,
                                                                     NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
