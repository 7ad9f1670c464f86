/* CKRecordZoneID.h: a zone of records named by its name and its owner. */
#import <CloudKit/CKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKRecordZoneID : NSObject <NSSecureCoding, NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithZoneName:(NSString *)zoneName ownerName:(NSString *)ownerName NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSString *zoneName;
@property (readonly, copy) NSString *ownerName;
@end

NS_ASSUME_NONNULL_END
