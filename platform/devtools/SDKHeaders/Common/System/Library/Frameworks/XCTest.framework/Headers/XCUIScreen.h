/* XCUIScreen.h: the screens of the device under a UI test, and their screenshots. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCUIScreenshot.h>

NS_ASSUME_NONNULL_BEGIN

@interface XCUIScreen : NSObject <XCUIScreenshotProviding>
@property (class, readonly) XCUIScreen *mainScreen;
@property (class, readonly) NSArray<XCUIScreen *> *screens;
@end

NS_ASSUME_NONNULL_END
