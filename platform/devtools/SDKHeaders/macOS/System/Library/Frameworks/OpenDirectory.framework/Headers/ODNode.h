/* ODNode.h: a node of Open Directory: its subnodes, details, supported types, credentials and records. */
#import <Foundation/Foundation.h>
#import <CFOpenDirectory/CFOpenDirectoryConstants.h>

/* In this region, unmarked pointers are nonnull. Every initializer and factory method accepts a
   nil session. */
NS_ASSUME_NONNULL_BEGIN

@class ODSession, ODRecord;

/* A node is opened either by ODNodeType or by name. The class and instance forms take the same
   arguments and return nil on failure, reporting through outError. */
@interface ODNode : NSObject

+ (nullable instancetype)nodeWithSession:(nullable ODSession *)inSession
                                    type:(ODNodeType)inType
                                   error:(NSError **)outError;
+ (nullable instancetype)nodeWithSession:(nullable ODSession *)inSession
                                    name:(NSString *)inName
                                   error:(NSError **)outError;
- (nullable instancetype)initWithSession:(nullable ODSession *)inSession
                                    type:(ODNodeType)inType
                                   error:(NSError **)outError;
- (nullable instancetype)initWithSession:(nullable ODSession *)inSession
                                    name:(NSString *)inName
                                   error:(NSError **)outError;

/* nodeName is a read-only copy. The methods below report failure as nil or NO together with
   outError, and recordWithRecordType takes its attributes as a plain id. */
@property (readonly, copy) NSString *nodeName;

- (nullable NSArray *)subnodeNamesAndReturnError:(NSError **)outError;
- (nullable NSArray *)unreachableSubnodeNamesAndReturnError:(NSError **)outError;
- (nullable NSDictionary *)nodeDetailsForKeys:(nullable NSArray *)inKeys error:(NSError **)outError;
- (nullable NSArray *)supportedRecordTypesAndReturnError:(NSError **)outError;
- (nullable NSArray *)supportedAttributesForRecordType:(ODRecordType)inRecordType error:(NSError **)outError;
- (BOOL)setCredentialsWithRecordType:(nullable ODRecordType)inRecordType
                          recordName:(NSString *)inRecordName
                            password:(NSString *)inPassword
                               error:(NSError **)outError;
- (nullable ODRecord *)createRecordWithRecordType:(ODRecordType)inRecordType
                                             name:(NSString *)inRecordName
                                       attributes:(nullable NSDictionary *)inAttributes
                                            error:(NSError **)outError;
- (nullable ODRecord *)recordWithRecordType:(ODRecordType)inRecordType
                                       name:(NSString *)inRecordName
                                 attributes:(nullable id)inAttributes
                                      error:(NSError **)outError;

@end

NS_ASSUME_NONNULL_END
