/* XCUIDevice.h: the device under a UI test: its orientation, hardware buttons, appearance, Siri and location. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCUISystem.h>
#if TARGET_OS_IOS
#import <UIKit/UIKit.h>
#import <XCTest/XCUISiriService.h>
#import <XCTest/XCUILocation.h>
#endif

NS_ASSUME_NONNULL_BEGIN

#if TARGET_OS_IOS || TARGET_OS_WATCH || TARGET_OS_TV
typedef NS_ENUM(NSInteger, XCUIDeviceButton) {
    /* Only Home is available on tvOS; the other buttons are marked unavailable there. On iOS and
       watchOS, hasHardwareButton: tells whether the device has a given button before pressButton:
       is called with it. */
    XCUIDeviceButtonHome = 1,
    XCUIDeviceButtonVolumeUp API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(tvos) = 2,
    XCUIDeviceButtonVolumeDown API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(tvos) = 3,
    XCUIDeviceButtonAction API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos) = 4,
    XCUIDeviceButtonCamera API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos) = 5,
};
#endif

typedef NS_ENUM(NSInteger, XCUIDeviceAppearance) {
    XCUIDeviceAppearanceUnspecified = 0,
    XCUIDeviceAppearanceLight = 1,
    XCUIDeviceAppearanceDark = 2,
} API_AVAILABLE(macos(14.0), ios(17.0), tvos(17.0));

/* A test reaches the single shared instance through sharedDevice, since init and new are
   unavailable. */
@interface XCUIDevice : NSObject
@property (class, readonly) XCUIDevice *sharedDevice;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (readonly) XCUISystem *system API_AVAILABLE(macos(13.3), ios(16.4), tvos(16.4), watchos(9.4));
/* Settable. The enum's zero value is Unspecified, so a zeroed XCUIDeviceAppearance variable reads
   as that case. */
@property (nonatomic) XCUIDeviceAppearance appearance API_AVAILABLE(macos(14.0), ios(17.0), tvos(17.0));
#if TARGET_OS_IOS || TARGET_OS_WATCH || TARGET_OS_TV
- (void)pressButton:(XCUIDeviceButton)button;
#endif
#if TARGET_OS_IOS || TARGET_OS_WATCH
- (BOOL)hasHardwareButton:(XCUIDeviceButton)button API_AVAILABLE(ios(16.0), watchos(9.0));
#endif
#if TARGET_OS_IOS
@property (nonatomic) UIDeviceOrientation orientation;
@property (readonly) XCUISiriService *siriService API_AVAILABLE(ios(10.3));
/* This is the only pointer in this file marked nullable, so nil is both an accepted value when
   setting it and a possible result when reading it. */
@property (nonatomic, strong, nullable) XCUILocation *location API_AVAILABLE(ios(16.4));
#endif
@end

NS_ASSUME_NONNULL_END
