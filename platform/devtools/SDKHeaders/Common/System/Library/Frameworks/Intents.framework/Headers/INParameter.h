/* INParameter.h: one parameter of an intent class by its key path, as a custom Siri view names the parameters it
   shows. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), macos(11.0), watchos(4.0))
@interface INParameter : NSObject <NSSecureCoding, NSCopying>
+ (instancetype)parameterForClass:(Class)aClass keyPath:(NSString *)keyPath;
@property (readonly) Class parameterClass;
@property (readonly) NSString *parameterKeyPath;
- (BOOL)isEqualToParameter:(INParameter *)parameter;
- (void)setIndex:(NSUInteger)index forSubKeyPath:(NSString *)subKeyPath;
- (NSUInteger)indexForSubKeyPath:(NSString *)subKeyPath;
@end

NS_ASSUME_NONNULL_END
