/* AVDisplayCriteria.h: the display mode (refresh rate, dynamic range) that content asks the display to switch to. */
#import <Foundation/Foundation.h>
#import <CoreMedia/CMFormatDescription.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(11.2))
@interface AVDisplayCriteria : NSObject <NSCopying>
- (instancetype)initWithRefreshRate:(float)refreshRate
                  formatDescription:(CMFormatDescriptionRef)formatDescription API_AVAILABLE(tvos(17.0));
@end

NS_ASSUME_NONNULL_END
