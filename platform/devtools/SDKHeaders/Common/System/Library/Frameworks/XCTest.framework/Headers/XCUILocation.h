/* XCUILocation.h: the simulated location of the device under a UI test. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <CoreLocation/CoreLocation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(16.4), watchos(9.4)) API_UNAVAILABLE(macos, tvos)
@interface XCUILocation : NSObject
- (instancetype)initWithLocation:(CLLocation *)location NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (readonly, copy) CLLocation *location;
@end

NS_ASSUME_NONNULL_END
