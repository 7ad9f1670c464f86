/* XCUIApplication.h: the application a UI test launches, activates and terminates, and its state. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTestCase.h>
#import <XCTest/XCUIElement.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, XCUIApplicationState) {
    XCUIApplicationStateUnknown = 0,
    XCUIApplicationStateNotRunning = 1,
#if !TARGET_OS_OSX
    XCUIApplicationStateRunningBackgroundSuspended = 2,
#endif
    XCUIApplicationStateRunningBackground = 3,
    XCUIApplicationStateRunningForeground = 4
};

@interface XCUIApplication : XCUIElement
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithBundleIdentifier:(NSString *)bundleIdentifier NS_DESIGNATED_INITIALIZER;
#if TARGET_OS_OSX
- (nullable instancetype)initWithURL:(NSURL *)url NS_DESIGNATED_INITIALIZER;
#endif
- (void)launch;
- (void)activate;
- (void)terminate;
@property (nonatomic, copy) NSArray<NSString *> *launchArguments;
@property (nonatomic, copy) NSDictionary<NSString *, NSString *> *launchEnvironment;
@property (readonly) XCUIApplicationState state;
- (BOOL)waitForState:(XCUIApplicationState)state timeout:(NSTimeInterval)timeout;
- (void)openURL:(NSURL *)url API_AVAILABLE(macos(14.0), ios(16.4), tvos(16.4));
@end

@interface XCTestCase (XCUIInterruptionMonitoring)
- (id<NSObject>)addUIInterruptionMonitorWithDescription:(NSString *)handlerDescription
                                                handler:(BOOL (^)(XCUIElement *interruptingElement))handler;
- (void)removeUIInterruptionMonitor:(id<NSObject>)monitor;
@end

NS_ASSUME_NONNULL_END
