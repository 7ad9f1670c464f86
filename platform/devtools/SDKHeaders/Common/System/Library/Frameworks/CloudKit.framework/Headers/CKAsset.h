/* CKAsset.h: a file stored with a record. */
#import <CloudKit/CKRecord.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKAsset : NSObject <CKRecordValue>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithFileURL:(NSURL *)fileURL;
/* The property is nullable even though the initializer takes a non-null URL, so code that reads an
   asset must handle nil. */
@property (nullable, readonly, copy) NSURL *fileURL;
@end

NS_ASSUME_NONNULL_END
