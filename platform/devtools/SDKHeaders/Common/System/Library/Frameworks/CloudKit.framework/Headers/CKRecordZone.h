/* CKRecordZone.h: a zone of a database that groups records, and what the server can do with it. */
#import <CloudKit/CKRecordZoneID.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, CKRecordZoneCapabilities) {
    /* Each capability is one bit (1, 2, 4), and a zone's value ORs them together. For example, 3
       means fetch-changes plus atomic but no sharing; test a flag with (capabilities & flag) != 0. */
    CKRecordZoneCapabilityFetchChanges = 1 << 0,
    CKRecordZoneCapabilityAtomic = 1 << 1,
    CKRecordZoneCapabilitySharing API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 1 << 2,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

CK_EXTERN NSString *const CKRecordZoneDefaultName API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKRecordZone : NSObject <NSSecureCoding, NSCopying>
+ (CKRecordZone *)defaultRecordZone;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithZoneName:(NSString *)zoneName;
- (instancetype)initWithZoneID:(CKRecordZoneID *)zoneID;
/* zoneID and capabilities are read-only. A zone is obtained from defaultRecordZone or built from a
   zone name or a CKRecordZoneID. */
@property (readonly, copy) CKRecordZoneID *zoneID;
@property (readonly, assign) CKRecordZoneCapabilities capabilities;
@end

NS_ASSUME_NONNULL_END
