/* CKModifyRecordsOperation.h: saves and deletes records in one request, under a save policy. */
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKRecord.h>

@class CKRecordID;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CKRecordSavePolicy) {
    /* With the default (0), a save fails with CKErrorServerRecordChanged (14) if the server's copy
       changed since it was fetched. ChangedKeys (1) writes only the keys this client changed, and
       AllKeys (2) overwrites every key. */
    CKRecordSaveIfServerRecordUnchanged = 0,
    CKRecordSaveChangedKeys = 1,
    CKRecordSaveAllKeys = 2,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKModifyRecordsOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecordsToSave:(nullable NSArray<CKRecord *> *)records
                    recordIDsToDelete:(nullable NSArray<CKRecordID *> *)recordIDs;
/* Records to save. Nil or empty means nothing is saved. */
@property (nullable, copy) NSArray<CKRecord *> *recordsToSave;
/* IDs of records to delete in the same request as the saves. */
@property (nullable, copy) NSArray<CKRecordID *> *recordIDsToDelete;
@property (assign) CKRecordSavePolicy savePolicy;
/* The server stores this data, and record-change fetches give it back, so a client can tell which
   of its writes have been applied. */
@property (nullable, copy) NSData *clientChangeTokenData;
/* When YES, in zones that support it, the saves and deletes succeed or fail as a single unit. */
@property (assign) BOOL atomic;
/* Reports upload progress from 0.0 to 1.0 for each record. */
@property (nullable, copy) void (^perRecordProgressBlock)(CKRecord *record, double progress);
/* Called once for each record saved, with that record's own error if it failed. */
@property (nullable, copy) void (^perRecordCompletionBlock)(CKRecord *record, NSError *_Nullable error);
/* Fires after all the per-record blocks. Items that failed are listed in operationError's partial
   errors. */
@property (nullable, copy) void (^modifyRecordsCompletionBlock)(NSArray<CKRecord *> *_Nullable savedRecords,
                                                                NSArray<CKRecordID *> *_Nullable deletedRecordIDs,
                                                                NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
