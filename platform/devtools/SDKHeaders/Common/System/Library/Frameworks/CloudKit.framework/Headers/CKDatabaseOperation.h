/* CKDatabaseOperation.h: an operation against one database of a container. */
#import <CloudKit/CKOperation.h>

@class CKDatabase;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKDatabaseOperation : CKOperation
@property (nullable, strong) CKDatabase *database;
@end

NS_ASSUME_NONNULL_END
