/* CKFetchDatabaseChangesOperation.h: the zones of a database changed or deleted since a change token. */
#import <CloudKit/CKDatabaseOperation.h>

@class CKRecordZoneID, CKServerChangeToken;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
@interface CKFetchDatabaseChangesOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithPreviousServerChangeToken:(nullable CKServerChangeToken *)previousServerChangeToken;
/* A nil token fetches from the beginning. Pass the token from the last completion to get only the
   changes made since then. */
@property (nullable, copy) CKServerChangeToken *previousServerChangeToken;
/* Caps how many zone changes come back in one round trip. */
@property (assign) NSUInteger resultsLimit;
/* When YES, the operation keeps fetching until no more changes remain, instead of stopping after
   one batch. */
@property (assign) BOOL fetchAllChanges;
@property (nullable, copy) void (^recordZoneWithIDChangedBlock)(CKRecordZoneID *zoneID);
@property (nullable, copy) void (^recordZoneWithIDWasDeletedBlock)(CKRecordZoneID *zoneID);
/* Can fire in the middle of the operation. Saving each token here means a failure later in the run
   does not force a refetch of batches already handled. */
@property (nullable, copy) void (^changeTokenUpdatedBlock)(CKServerChangeToken *serverChangeToken);
/* If moreComing is YES and fetchAllChanges was NO, run a new operation that starts from the
   returned token. */
@property (nullable, copy) void (^fetchDatabaseChangesCompletionBlock)(CKServerChangeToken *_Nullable serverChangeToken,
                                                                       BOOL moreComing,
                                                                       NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
