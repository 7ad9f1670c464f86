/* CKRecordID.h: a record named by its name within a zone. */
#import <CloudKit/CKDefines.h>

@class CKRecordZoneID;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKRecordID : NSObject <NSSecureCoding, NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithRecordName:(NSString *)recordName;
- (instancetype)initWithRecordName:(NSString *)recordName zoneID:(CKRecordZoneID *)zoneID NS_DESIGNATED_INITIALIZER;
/* Only the designated initializer takes a zone. recordName and zoneID are read-only and non-null,
   so the name-only initializer must fill zoneID itself. */
@property (readonly, copy) NSString *recordName;
@property (readonly, copy) CKRecordZoneID *zoneID;
@end

NS_ASSUME_NONNULL_END
