/* XCTMetric.h: what performance tests measure: clock time, CPU, memory, storage, signposts and application launch. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

/* Forward-declared only, because the metrics use XCUIApplication just as an initializer argument. */
@class XCUIApplication;

/* Within this region the application, subsystem, category and name parameters are nonnull. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@protocol XCTMetric <NSCopying, NSObject>
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTClockMetric : NSObject <XCTMetric>
- (instancetype)init;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTCPUMetric : NSObject <XCTMetric>
- (instancetype)init;
- (instancetype)initLimitingToCurrentThread:(BOOL)limitToCurrentThread;
- (instancetype)initWithApplication:(XCUIApplication *)application;
/* CPU, memory and storage metrics each add an initializer that takes an XCUIApplication besides
   plain init. The CPU metric can also be limited to the current thread. */
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTMemoryMetric : NSObject <XCTMetric>
- (instancetype)init;
- (instancetype)initWithApplication:(XCUIApplication *)application;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTStorageMetric : NSObject <XCTMetric>
- (instancetype)init;
- (instancetype)initWithApplication:(XCUIApplication *)application;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTApplicationLaunchMetric : NSObject <XCTMetric>
- (instancetype)init;
- (instancetype)initWithWaitUntilResponsive:(BOOL)waitUntilResponsive;
/* Plain init or initWithWaitUntilResponsive:, which takes a BOOL. */
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(7.0))
@interface XCTOSSignpostMetric : NSObject <XCTMetric>
@property (class, readonly, nonatomic) id<XCTMetric> applicationLaunchMetric;
/* These two need iOS 14 and name no other platform in their availability. */
@property (class, readonly, nonatomic) id<XCTMetric> scrollDecelerationMetric API_AVAILABLE(ios(14.0));
@property (class, readonly, nonatomic) id<XCTMetric> scrollDraggingMetric API_AVAILABLE(ios(14.0));
- (instancetype)initWithSubsystem:(NSString *)subsystem category:(NSString *)category name:(NSString *)name;
- (instancetype)init NS_UNAVAILABLE;
/* init is unavailable, so a signpost metric is either built from a subsystem, category and name or
   taken from a class property. Those properties are typed id<XCTMetric> rather than
   XCTOSSignpostMetric. */
@end

NS_ASSUME_NONNULL_END
