/* CSLocalizedString.h: a string given in several languages, shown in the user's. */
#import <CoreSpotlight/CoreSpotlightDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSLocalizedString : NSString
- (instancetype)initWithLocalizedStrings:(NSDictionary *)localizedStrings;
- (NSString *)localizedString;
@end

NS_ASSUME_NONNULL_END
