/* CKContainer.h: an app's container of databases, the iCloud account's status, and the user's record. */
#import <CloudKit/CKDefines.h>
#import <CloudKit/CKDatabase.h>

@class CKOperation, CKRecordID;

NS_ASSUME_NONNULL_BEGIN

/* The owner of a zone the current user owns: CKCurrentUserDefaultName, formerly CKOwnerDefaultName. */
CK_EXTERN NSString *const CKCurrentUserDefaultName API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
/* Deprecated alias of CKCurrentUserDefaultName with the same role; new code should use the
   replacement. */
CK_EXTERN NSString *const CKOwnerDefaultName
    API_DEPRECATED_WITH_REPLACEMENT("CKCurrentUserDefaultName", macos(10.10, 10.12), ios(8.0, 10.0), tvos(9.0, 10.0),
                                    watchos(3.0, 3.0));

/* Returned through accountStatusWithCompletionHandler: together with an optional error. */
typedef NS_ENUM(NSInteger, CKAccountStatus) {
    /* The value 0 means the status could not be found, and the handler's error should say why.
       Keep a default case when switching, because value 4 exists only on newer systems. */
    CKAccountStatusCouldNotDetermine = 0,
    CKAccountStatusAvailable = 1,
    CKAccountStatusRestricted = 2,
    CKAccountStatusNoAccount = 3,
    CKAccountStatusTemporarilyUnavailable API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0), watchos(8.0)) = 4,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

/* When this notification arrives, cached account state is stale and
   accountStatusWithCompletionHandler: should be called again. */
CK_EXTERN NSString *const CKAccountChangedNotification API_AVAILABLE(macos(10.11), ios(9.0), watchos(3.0));

typedef NS_OPTIONS(NSUInteger, CKApplicationPermissions) {
    /* Bit flags, so several permissions combine with |. Only bit 0 is defined, so today the sole
       valid non-empty value is 1. */
    CKApplicationPermissionUserDiscoverability = 1 << 0,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

typedef NS_ENUM(NSInteger, CKApplicationPermissionStatus) {
    /* The value 0 means the user has not yet been asked. Only Granted (3) allows the permission,
       and CouldNotComplete (1) comes with an error. */
    CKApplicationPermissionStatusInitialState = 0,
    CKApplicationPermissionStatusCouldNotComplete = 1,
    CKApplicationPermissionStatusDenied = 2,
    CKApplicationPermissionStatusGranted = 3,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

/* One block type serves both statusForApplicationPermission: and requestApplicationPermission:, so
   one handler can process either result. */
typedef void (^CKApplicationPermissionBlock)(CKApplicationPermissionStatus applicationPermissionStatus,
                                             NSError *_Nullable error);

/* Instances come only from defaultContainer or containerWithIdentifier:, because init and new are
   unavailable. Each container owns the three databases below. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKContainer : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
+ (CKContainer *)defaultContainer;
+ (CKContainer *)containerWithIdentifier:(NSString *)containerIdentifier;
/* Nullable, so code that keys caches by identifier must handle nil. */
@property (nullable, readonly, copy) NSString *containerIdentifier;
- (void)addOperation:(CKOperation *)operation;
/* Holds the current user's own data in this container. */
@property (readonly, strong) CKDatabase *privateCloudDatabase;
/* Shared by all users of the app in this container. */
@property (readonly, strong) CKDatabase *publicCloudDatabase;
/* Holds records other users have shared with the current user. databaseWithDatabaseScope: gives
   the database for a scope value, so code can choose a database from a stored CKDatabaseScope. */
@property (readonly, strong) CKDatabase *sharedCloudDatabase API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
- (CKDatabase *)databaseWithDatabaseScope:(CKDatabaseScope)databaseScope
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
- (void)accountStatusWithCompletionHandler:(void (^)(CKAccountStatus accountStatus,
                                                     NSError *_Nullable error))completionHandler;
- (void)statusForApplicationPermission:(CKApplicationPermissions)applicationPermission
                     completionHandler:(CKApplicationPermissionBlock)completionHandler;
- (void)requestApplicationPermission:(CKApplicationPermissions)applicationPermission
                   completionHandler:(CKApplicationPermissionBlock)completionHandler;
- (void)fetchUserRecordIDWithCompletionHandler:(void (^)(CKRecordID *_Nullable recordID,
                                                         NSError *_Nullable error))completionHandler;
@end

NS_ASSUME_NONNULL_END
