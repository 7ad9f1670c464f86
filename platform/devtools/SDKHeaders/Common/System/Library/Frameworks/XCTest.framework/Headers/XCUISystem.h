/* XCUISystem.h: the operating system of the device under a UI test: opening URLs as the system would. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(13.3), ios(16.4), tvos(16.4), watchos(9.4))
@interface XCUISystem : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (void)openURL:(NSURL *)url;
@end

NS_ASSUME_NONNULL_END
