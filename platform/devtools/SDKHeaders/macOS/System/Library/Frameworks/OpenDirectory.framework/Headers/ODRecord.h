/* ODRecord.h: a record of Open Directory: its values, passwords, group members and changes. */
#import <Foundation/Foundation.h>
#import <CFOpenDirectory/CFOpenDirectoryConstants.h>

/* In this region, unmarked pointers are nonnull. Each BOOL method returns NO on failure and
   reports the cause through outError. */
NS_ASSUME_NONNULL_BEGIN

@interface ODRecord : NSObject

@property (readonly, copy) NSString *recordType;
/* Both names are read-only copies. setValue accepts one value, a list or nil, and changePassword
   accepts a nil old or new password. */
@property (readonly, copy) NSString *recordName;

- (BOOL)setNodeCredentials:(NSString *)inUsername password:(NSString *)inPassword error:(NSError **)outError;
- (nullable NSDictionary *)recordDetailsForAttributes:(nullable NSArray *)inAttributes error:(NSError **)outError;
- (nullable NSArray *)valuesForAttribute:(ODAttributeType)inAttribute error:(NSError **)outError;
- (BOOL)setValue:(nullable id)inValueOrValues forAttribute:(ODAttributeType)inAttribute error:(NSError **)outError;
- (BOOL)removeValuesForAttribute:(ODAttributeType)inAttribute error:(NSError **)outError;
- (BOOL)addValue:(id)inValue toAttribute:(ODAttributeType)inAttribute error:(NSError **)outError;
- (BOOL)removeValue:(id)inValue fromAttribute:(ODAttributeType)inAttribute error:(NSError **)outError;
- (BOOL)deleteRecordAndReturnError:(NSError **)outError;
- (BOOL)synchronizeAndReturnError:(NSError **)outError;
- (BOOL)verifyPassword:(NSString *)inPassword error:(NSError **)outError;
- (BOOL)changePassword:(nullable NSString *)oldPassword
            toPassword:(nullable NSString *)newPassword
                 error:(NSError **)outError;
- (BOOL)isMemberRecord:(ODRecord *)inRecord error:(NSError **)outError;
- (BOOL)addMemberRecord:(ODRecord *)inRecord error:(NSError **)outError;
- (BOOL)removeMemberRecord:(ODRecord *)inRecord error:(NSError **)outError;

@end

NS_ASSUME_NONNULL_END
