/* GCColor.h: the colour of a controller's light, as red, green and blue between 0 and 1. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCColor : NSObject <NSCopying, NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithRed:(float)red green:(float)green blue:(float)blue NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly) float red;
@property (nonatomic, readonly) float green;
@property (nonatomic, readonly) float blue;
@end

NS_ASSUME_NONNULL_END
