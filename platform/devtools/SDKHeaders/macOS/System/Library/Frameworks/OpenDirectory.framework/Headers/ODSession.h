/* ODSession.h: a session with Open Directory, local or through a proxy, and the names of its nodes. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSString *const ODSessionProxyAddress;
FOUNDATION_EXPORT NSString *const ODSessionProxyPort;
FOUNDATION_EXPORT NSString *const ODSessionProxyUsername;
FOUNDATION_EXPORT NSString *const ODSessionProxyPassword;

@interface ODSession : NSObject

@property (class, readonly, strong) ODSession *defaultSession;

+ (nullable instancetype)sessionWithOptions:(nullable NSDictionary *)inOptions error:(NSError **)outError;
- (nullable instancetype)initWithOptions:(nullable NSDictionary *)inOptions error:(NSError **)outError;
- (nullable NSArray<NSString *> *)nodeNamesAndReturnError:(NSError **)outError;
- (nullable NSArray<NSString *> *)configurationTemplateNames;
- (nullable NSArray<NSString *> *)mappingTemplateNames;

@end

NS_ASSUME_NONNULL_END
