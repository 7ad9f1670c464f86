/* NSFileProviderError.h: the errors a file provider extension reports to the system, and that its app gets back. */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>
#import <FileProvider/NSFileProviderItem.h>

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSErrorDomain const NSFileProviderErrorDomain FILEPROVIDER_API_AVAILABILITY_V2;
/* In the user info of a filename collision: the item already there. */
FOUNDATION_EXPORT NSString *const NSFileProviderErrorCollidingItemKey FILEPROVIDER_API_AVAILABILITY_V2;
/* In the user info of a missing item: its identifier. */
FOUNDATION_EXPORT NSString *const NSFileProviderErrorNonExistentItemIdentifierKey FILEPROVIDER_API_AVAILABILITY_V2;

typedef NS_ERROR_ENUM(NSFileProviderErrorDomain, NSFileProviderErrorCode) {
    NSFileProviderErrorNotAuthenticated = -1000,
    NSFileProviderErrorFilenameCollision = -1001,
    NSFileProviderErrorSyncAnchorExpired = -1002,
    NSFileProviderErrorPageExpired = NSFileProviderErrorSyncAnchorExpired,
    NSFileProviderErrorInsufficientQuota = -1003,
    NSFileProviderErrorServerUnreachable = -1004,
    NSFileProviderErrorNoSuchItem = -1005,
    NSFileProviderErrorDeletionRejected = -1006,
    NSFileProviderErrorDirectoryNotEmpty = -1007,
} FILEPROVIDER_API_AVAILABILITY_V2;

FILEPROVIDER_API_AVAILABILITY_V2
@interface NSError (NSFileProviderError)
+ (instancetype)fileProviderErrorForCollisionWithItem:(NSFileProviderItem)existingItem;
+ (instancetype)fileProviderErrorForNonExistentItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier;
@end

NS_ASSUME_NONNULL_END
