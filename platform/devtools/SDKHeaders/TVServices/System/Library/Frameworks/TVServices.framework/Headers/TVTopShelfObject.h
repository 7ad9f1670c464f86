/* TVTopShelfObject.h: what every object of the top shelf has, a title. */
#import <TVServices/TVServicesDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfObject : NSObject
@property (nonatomic, copy, nullable) NSString *title;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
