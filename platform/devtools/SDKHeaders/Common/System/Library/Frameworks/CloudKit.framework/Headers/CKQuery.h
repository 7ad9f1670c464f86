/* CKQuery.h: the records of one type that match a predicate, in an order. */
#import <CloudKit/CKRecord.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKQuery : NSObject <NSSecureCoding, NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithRecordType:(CKRecordType)recordType predicate:(NSPredicate *)predicate NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) CKRecordType recordType;
@property (readonly, copy) NSPredicate *predicate;
@property (nullable, copy) NSArray<NSSortDescriptor *> *sortDescriptors;
@end

NS_ASSUME_NONNULL_END
