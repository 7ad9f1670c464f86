/* CKFetchRecordZoneChangesOperation.h: the records of several zones changed or deleted since each zone's change
 * token. */
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKRecord.h>

@class CKRecordID, CKRecordZoneID, CKServerChangeToken;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.14), ios(12.0), tvos(12.0), watchos(5.0))
@interface CKFetchRecordZoneChangesConfiguration : NSObject <NSSecureCoding, NSCopying>
@property (nullable, copy) CKServerChangeToken *previousServerChangeToken;
/* The limit applies to this zone's fetch, so different zones can use different batch sizes. */
@property (assign) NSUInteger resultsLimit;
/* A nil value fetches every key of each changed record in the zone. */
@property (nullable, copy) NSArray<CKRecordFieldKey> *desiredKeys;
@end

API_DEPRECATED_WITH_REPLACEMENT("CKFetchRecordZoneChangesConfiguration", macos(10.12, 10.14), ios(10.0, 12.0),
                                 tvos(10.0, 12.0), watchos(3.0, 5.0))
@interface CKFetchRecordZoneChangesOptions : NSObject <NSSecureCoding, NSCopying>
@property (nullable, copy) CKServerChangeToken *previousServerChangeToken;
/* Deprecated twin of the configuration class with the same three fields. Move code to the
   configuration class and configurationsByRecordZoneID. */
@property (assign) NSUInteger resultsLimit;
@property (nullable, copy) NSArray<CKRecordFieldKey> *desiredKeys;
@end

API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0))
@interface CKFetchRecordZoneChangesOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecordZoneIDs:(NSArray<CKRecordZoneID *> *)recordZoneIDs
                configurationsByRecordZoneID:(nullable NSDictionary<CKRecordZoneID *, CKFetchRecordZoneChangesConfiguration *> *)configurationsByRecordZoneID
    API_AVAILABLE(macos(10.14), ios(12.0), tvos(12.0), watchos(5.0));
- (instancetype)initWithRecordZoneIDs:(NSArray<CKRecordZoneID *> *)recordZoneIDs
                optionsByRecordZoneID:(nullable NSDictionary<CKRecordZoneID *, CKFetchRecordZoneChangesOptions *> *)optionsByRecordZoneID
    API_DEPRECATED_WITH_REPLACEMENT("initWithRecordZoneIDs:configurationsByRecordZoneID:", macos(10.12, 10.14),
                                    ios(10.0, 12.0), tvos(10.0, 12.0), watchos(3.0, 5.0));
/* Lists the zones to fetch. Each zone reads its token, limit and keys from the configuration
   dictionary under its ID. */
@property (nullable, copy) NSArray<CKRecordZoneID *> *recordZoneIDs;
/* Deprecated form of configurationsByRecordZoneID. Set only one of the two dictionaries, so the
   settings for a zone are not ambiguous. */
@property (nullable, copy) NSDictionary<CKRecordZoneID *, CKFetchRecordZoneChangesOptions *> *optionsByRecordZoneID
    API_DEPRECATED_WITH_REPLACEMENT("configurationsByRecordZoneID", macos(10.12, 10.14), ios(10.0, 12.0),
                                    tvos(10.0, 12.0), watchos(3.0, 5.0));
@property (nullable, copy) NSDictionary<CKRecordZoneID *, CKFetchRecordZoneChangesConfiguration *> *configurationsByRecordZoneID
    API_AVAILABLE(macos(10.14), ios(12.0), tvos(12.0), watchos(5.0));
/* When YES, each zone keeps fetching until it has no more changes, instead of stopping after one
   batch. */
@property (assign) BOOL fetchAllChanges;
@property (nullable, copy) void (^recordChangedBlock)(CKRecord *record);
/* Unlike CKFetchRecordChangesOperation, a deletion also reports the record type, so the client can
   pick the local store to delete from without a lookup. */
@property (nullable, copy) void (^recordWithIDWasDeletedBlock)(CKRecordID *recordID, CKRecordType recordType);
/* Fires in the middle of a zone's fetch. Saving the token here lets a later run resume from it
   instead of fetching the zone again from its stored token. */
@property (nullable, copy) void (^recordZoneChangeTokensUpdatedBlock)(CKRecordZoneID *recordZoneID,
                                                                      CKServerChangeToken *_Nullable serverChangeToken,
                                                                      NSData *_Nullable clientChangeTokenData);
/* Called once per zone with that zone's final token and error. If moreComing is YES, the zone
   needs another fetch that starts from this token. */
@property (nullable, copy) void (^recordZoneFetchCompletionBlock)(CKRecordZoneID *recordZoneID,
                                                                  CKServerChangeToken *_Nullable serverChangeToken,
                                                                  NSData *_Nullable clientChangeTokenData,
                                                                  BOOL moreComing, NSError *_Nullable recordZoneError);
/* Reports errors of the operation as a whole. Errors of single zones come through
   recordZoneFetchCompletionBlock, so they must be handled there as well. */
@property (nullable, copy) void (^fetchRecordZoneChangesCompletionBlock)(NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
