/* CSPerson.h: a person an item names, with the handles (addresses, numbers) that reach them. */
#import <CoreSpotlight/CoreSpotlightDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSPerson : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithDisplayName:(nullable NSString *)displayName
                            handles:(NSArray<NSString *> *)handles
                   handleIdentifier:(NSString *)handleIdentifier;
@property (readonly, nullable) NSString *displayName;
@property (readonly) NSArray<NSString *> *handles;
@property (readonly) NSString *handleIdentifier;
@property (copy, nullable) NSString *contactIdentifier;
@end

NS_ASSUME_NONNULL_END
