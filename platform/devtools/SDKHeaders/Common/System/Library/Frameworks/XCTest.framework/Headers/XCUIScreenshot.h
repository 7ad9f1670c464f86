/* XCUIScreenshot.h: screenshots of a screen or an element, as an image and as PNG data. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTAttachment.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#else
#import <UIKit/UIKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

@class XCUIScreenshot;

/* XCUIElement and XCUIScreen both adopt this protocol, so an element and a whole screen are
   captured with the same call. */
@protocol XCUIScreenshotProviding <NSObject>
- (XCUIScreenshot *)screenshot;
@end

@interface XCUIScreenshot : NSObject <NSSecureCoding>
#if TARGET_OS_OSX
@property (readonly, copy) NSImage *image;
#else
@property (readonly, copy) UIImage *image;
#endif
/* The PNG bytes of the image, ready to write to a file or to attach. */
@property (readonly, copy) NSData *PNGRepresentation;
@end

@interface XCTAttachment (XCUIScreenshot)
+ (XCTAttachment *)attachmentWithScreenshot:(XCUIScreenshot *)screenshot;
+ (XCTAttachment *)attachmentWithScreenshot:(XCUIScreenshot *)screenshot quality:(XCTImageQuality)quality;
/* Turns a screenshot into an attachment for the test's results; the quality variant takes an
   XCTImageQuality for the stored image. */
@end

NS_ASSUME_NONNULL_END
