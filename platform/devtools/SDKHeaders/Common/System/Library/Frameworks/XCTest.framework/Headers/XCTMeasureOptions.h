/* XCTMeasureOptions.h: how a performance test measures: how many iterations, and whether it starts and stops
 * measuring itself. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, XCTMeasurementInvocationOptions) {
    XCTMeasurementInvocationNone = 0,
    XCTMeasurementInvocationManuallyStart = 1 << 0,
    XCTMeasurementInvocationManuallyStop = 1 << 1,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0));

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTMeasureOptions : NSObject <NSCopying>
@property (class, readonly, strong) XCTMeasureOptions *defaultOptions;
@property XCTMeasurementInvocationOptions invocationOptions;
@property NSUInteger iterationCount;
@end

NS_ASSUME_NONNULL_END
