/* XCTContext.h: the context a test runs in: runs a block as a named activity of the test's results. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTActivity.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface XCTContext : NSObject
- (instancetype)init NS_UNAVAILABLE;
#if defined(__BLOCKS__)
+ (void)runActivityNamed:(NSString *)name block:(void(NS_NOESCAPE ^)(id<XCTActivity> activity))block;
#endif
@end

NS_ASSUME_NONNULL_END
