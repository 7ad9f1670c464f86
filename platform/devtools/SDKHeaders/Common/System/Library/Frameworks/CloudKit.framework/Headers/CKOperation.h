/* CKOperation.h: the operations CloudKit runs against a container: their identifiers, timeouts and whether they
 * outlive the app. */
#import <CloudKit/CKDefines.h>

@class CKContainer;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CKOperationID;

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKOperation : NSOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
/* When nil, the operation uses the container of the database or container it is added to. */
@property (nullable, strong) CKContainer *container;
@property (readonly, copy) CKOperationID operationID API_AVAILABLE(macos(10.12), ios(9.3), tvos(9.2), watchos(3.0));
@property (assign) BOOL allowsCellularAccess;
/* When YES, the operation can go on while the app is not running. Its operationID lets a later
   launch find it again and attach new blocks. */
@property (assign, getter=isLongLived) BOOL longLived API_AVAILABLE(macos(10.12), ios(9.3), tvos(9.2), watchos(3.0));
/* Called once the system has saved the long-lived operation, and not before that point can it be
   found again after a relaunch. */
@property (nullable, copy) void (^longLivedOperationWasPersistedBlock)(void)
    API_AVAILABLE(macos(10.12), ios(9.3), tvos(9.2), watchos(3.0));
/* The longest time, in seconds, that a single request may wait for data. */
@property (assign) NSTimeInterval timeoutIntervalForRequest
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
/* The longest time, in seconds, that the whole operation may take, including retries. */
@property (assign) NSTimeInterval timeoutIntervalForResource
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
@end

NS_ASSUME_NONNULL_END
