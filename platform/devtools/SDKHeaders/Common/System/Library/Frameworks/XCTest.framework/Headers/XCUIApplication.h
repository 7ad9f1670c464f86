/* XCUIApplication.h: the application a UI test launches, activates and terminates, and its state. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTestCase.h>
#import <XCTest/XCUIElement.h>

/* Every object pointer declared from here to NS_ASSUME_NONNULL_END is treated as nonnull unless it
   is marked nullable; in this file only initWithURL: carries that mark, so it alone may return
   nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, XCUIApplicationState) {
    /* The value 2 exists only when not building for macOS, so any switch that names
       XCUIApplicationStateRunningBackgroundSuspended must sit inside the same #if;
       waitForState:timeout: returns a BOOL saying whether the state was reached in time. */
    XCUIApplicationStateUnknown = 0,
    XCUIApplicationStateNotRunning = 1,
#if !TARGET_OS_OSX
    XCUIApplicationStateRunningBackgroundSuspended = 2,
#endif
    XCUIApplicationStateRunningBackground = 3,
    XCUIApplicationStateRunningForeground = 4
};

typedef NS_ENUM(NSInteger, XCUIProtectedResource) {
    /* The values are not contiguous, so code must not walk the cases by adding one. The whole
       type, like resetAuthorizationStatusForResource:, is limited to the OS versions in the
       availability marker after the closing brace. */
    XCUIProtectedResourceContacts = 1,
    XCUIProtectedResourceCalendar = 2,
    XCUIProtectedResourceReminders = 3,
    XCUIProtectedResourcePhotos = 4,
    XCUIProtectedResourceMicrophone = 5,
    XCUIProtectedResourceCamera = 6,
    XCUIProtectedResourceMediaLibrary = 7,
    XCUIProtectedResourceHomeKit = 8,
    XCUIProtectedResourceBluetooth = 0x40000000,
    XCUIProtectedResourceKeyboardNetwork = 0x40000001,
    XCUIProtectedResourceLocation = 0x40000002,
    XCUIProtectedResourceHealth = -0x40000000,
} API_AVAILABLE(macos(10.15.4), ios(13.4), tvos(13.4));

@interface XCUIApplication : XCUIElement
+ (instancetype)new;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithBundleIdentifier:(NSString *)bundleIdentifier NS_DESIGNATED_INITIALIZER;
#if TARGET_OS_OSX
- (nullable instancetype)initWithURL:(NSURL *)url NS_DESIGNATED_INITIALIZER;
#endif
- (void)launch;
- (void)activate;
- (void)terminate;
/* Both are copy properties, so later changes to a mutable array or dictionary the caller passed in
   do not reach the application object; set them before calling launch. */
@property (nonatomic, copy) NSArray<NSString *> *launchArguments;
@property (nonatomic, copy) NSDictionary<NSString *, NSString *> *launchEnvironment;
@property (readonly) XCUIApplicationState state;
- (BOOL)waitForState:(XCUIApplicationState)state timeout:(NSTimeInterval)timeout;
- (void)openURL:(NSURL *)url API_AVAILABLE(macos(14.0), ios(16.4), tvos(16.4));
- (void)resetAuthorizationStatusForResource:(XCUIProtectedResource)resource
    API_AVAILABLE(macos(10.15.4), ios(13.4), tvos(13.4));
@end

@interface XCTestCase (XCUIInterruptionMonitoring)
- (id<NSObject>)addUIInterruptionMonitorWithDescription:(NSString *)handlerDescription
                                                handler:(BOOL (^)(XCUIElement *interruptingElement))handler;
- (void)removeUIInterruptionMonitor:(id<NSObject>)monitor;
@end

NS_ASSUME_NONNULL_END
