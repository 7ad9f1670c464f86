/* CKQueryOperation.h: runs a query in batches, resumed through a cursor. */
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKRecord.h>

@class CKQuery, CKRecordZoneID;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKQueryCursor : NSObject <NSCopying, NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

CK_EXTERN const NSUInteger CKQueryOperationMaximumResults API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKQueryOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithQuery:(CKQuery *)query;
- (instancetype)initWithCursor:(CKQueryCursor *)cursor;
/* Set either a query or a cursor. The cursor continues an earlier query, and the query starts a
   new one. */
@property (nullable, copy) CKQuery *query;
/* Comes from an earlier queryCompletionBlock, so the next batch starts where that one stopped. */
@property (nullable, copy) CKQueryCursor *cursor;
/* A nil value searches the default zone. */
@property (nullable, copy) CKRecordZoneID *zoneID;
/* Caps how many records come back in one batch. CKQueryOperationMaximumResults lets the server
   choose the size. */
@property (assign) NSUInteger resultsLimit;
/* A nil value fetches every key, and a list limits each record to those keys. */
@property (nullable, copy) NSArray<CKRecordFieldKey> *desiredKeys;
/* Called once for each matching record, in the order the query's sort descriptors give. */
@property (nullable, copy) void (^recordFetchedBlock)(CKRecord *record);
/* A non-nil cursor means more results remain. Run a new operation made with initWithCursor: to get
   the next batch. */
@property (nullable, copy) void (^queryCompletionBlock)(CKQueryCursor *_Nullable cursor, NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
