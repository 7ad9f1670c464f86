/* CKRecord.h: a record of a database: its type, identifier, server fields and its values by key. */
#import <CloudKit/CKDefines.h>

@class CKRecordID, CKRecordZoneID, CKReference;

/* Between this macro and NS_ASSUME_NONNULL_END, every object pointer counts as non-null unless it
   is marked nullable. So recordType and recordID are declared to hold a value, while the server
   fields, parent and share may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *CKRecordType;
/* Both aliases are plain NSString pointers, so the compiler accepts any string as a record type or
   field key and checks nothing about its content. */
typedef NSString *CKRecordFieldKey;

CK_EXTERN CKRecordType const CKRecordTypeUserRecord API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));
/* Each key here names a system field that has a matching CKRecord property: record ID, creator,
   creation date, last modifier, modification date, parent and share. */
CK_EXTERN CKRecordFieldKey const CKRecordRecordIDKey API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
CK_EXTERN CKRecordFieldKey const CKRecordCreatorUserRecordIDKey
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
CK_EXTERN CKRecordFieldKey const CKRecordCreationDateKey API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
CK_EXTERN CKRecordFieldKey const CKRecordLastModifiedUserRecordIDKey
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
CK_EXTERN CKRecordFieldKey const CKRecordModificationDateKey
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
CK_EXTERN CKRecordFieldKey const CKRecordParentKey API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
CK_EXTERN CKRecordFieldKey const CKRecordShareKey API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));

/* What a record holds as a value: strings, numbers, data, dates, arrays of these, references and assets. */
@protocol CKRecordValue <NSObject>
@end

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKRecord : NSObject <NSSecureCoding, NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithRecordType:(CKRecordType)recordType;
- (instancetype)initWithRecordType:(CKRecordType)recordType recordID:(CKRecordID *)recordID;
- (instancetype)initWithRecordType:(CKRecordType)recordType zoneID:(CKRecordZoneID *)zoneID;
/* recordType and recordID are read-only, so they are fixed once an initializer has run. The
   type-only initializer takes no ID, yet recordID is non-null, so the framework supplies one. */
@property (readonly, copy) CKRecordType recordType;
@property (readonly, copy) CKRecordID *recordID;
/* These server fields are read-only and nullable, so a record built locally can report nil for any
   of them. */
@property (nullable, readonly, copy) NSString *recordChangeTag;
@property (nullable, readonly, copy) CKRecordID *creatorUserRecordID;
@property (nullable, readonly, copy) NSDate *creationDate;
@property (nullable, readonly, copy) CKRecordID *lastModifiedUserRecordID;
@property (nullable, readonly, copy) NSDate *modificationDate;
- (nullable __kindof id<CKRecordValue>)objectForKey:(CKRecordFieldKey)key;
- (void)setObject:(nullable __kindof id<CKRecordValue>)object forKey:(CKRecordFieldKey)key;
- (NSArray<CKRecordFieldKey> *)allKeys;
- (NSArray<NSString *> *)allTokens;
- (nullable __kindof id<CKRecordValue>)objectForKeyedSubscript:(CKRecordFieldKey)key;
- (void)setObject:(nullable __kindof id<CKRecordValue>)object forKeyedSubscript:(CKRecordFieldKey)key;
- (NSArray<CKRecordFieldKey> *)changedKeys;
- (void)encodeSystemFieldsWithCoder:(NSCoder *)coder;
/* share can only be read. parent can be set directly or through the two helpers below, which take
   a record or a record ID and accept nil. */
@property (nullable, readonly, copy) CKReference *share API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
@property (nullable, copy) CKReference *parent API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
- (void)setParentReferenceFromRecord:(nullable CKRecord *)parentRecord
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
- (void)setParentReferenceFromRecordID:(nullable CKRecordID *)parentRecordID
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
/* The categories after the class make NSString, NSNumber, NSArray, NSDate and NSData conform to
   CKRecordValue. That lets such values type-check in setObject:forKey: and in subscripting;
   CKReference conforms in its own header. */
@end

@interface NSString (CKRecordValue) <CKRecordValue>
@end
@interface NSNumber (CKRecordValue) <CKRecordValue>
@end
@interface NSArray (CKRecordValue) <CKRecordValue>
@end
@interface NSDate (CKRecordValue) <CKRecordValue>
@end
@interface NSData (CKRecordValue) <CKRecordValue>
@end

NS_ASSUME_NONNULL_END
