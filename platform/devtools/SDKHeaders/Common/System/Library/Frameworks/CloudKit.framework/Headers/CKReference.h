/* CKReference.h: a record's reference to another record, and what deleting the other does to it. */
#import <CloudKit/CKRecord.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, CKReferenceAction) {
    /* None is 0 and DeleteSelf is 1, so a reference built with an action of 0 does nothing to its
       holder when the target record is deleted. */
    CKReferenceActionNone = 0,
    CKReferenceActionDeleteSelf = 1,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

/* Conforming to CKRecordValue lets a reference be stored as a record field value, and it is also
   the type of CKRecord's parent and share properties. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKReference : NSObject <NSSecureCoding, NSCopying, CKRecordValue>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithRecordID:(CKRecordID *)recordID action:(CKReferenceAction)action NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRecord:(CKRecord *)record action:(CKReferenceAction)action;
@property (readonly, assign) CKReferenceAction referenceAction;
/* Both values are read-only and set by the designated initializer; the record-taking initializer
   has to derive recordID from the record it is given. */
@property (readonly, copy) CKRecordID *recordID;
@end

NS_ASSUME_NONNULL_END
