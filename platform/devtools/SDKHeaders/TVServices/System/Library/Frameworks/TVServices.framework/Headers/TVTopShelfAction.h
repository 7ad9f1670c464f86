/* TVTopShelfAction.h: what selecting or playing an item of the top shelf opens, a URL of the app. */
#import <TVServices/TVServicesDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfAction : NSObject
@property (nonatomic, readonly, copy) NSURL *URL;
- (instancetype)initWithURL:(NSURL *)URL NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
