/* ASIdentifierManager.h: the device's advertising identifier (all zeros unless the user allowed tracking) and the
   older setting that limited ad tracking. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(6.0), macos(10.14), tvos(6.0)) API_UNAVAILABLE(watchos)
@interface ASIdentifierManager : NSObject
+ (ASIdentifierManager *)sharedManager;
@property (nonatomic, readonly) NSUUID *advertisingIdentifier;
@property (nonatomic, readonly, getter=isAdvertisingTrackingEnabled) BOOL advertisingTrackingEnabled
    API_DEPRECATED("Use the App Tracking Transparency framework's authorization status", ios(6.0, 14.0),
                   macos(10.14, 11.0), tvos(6.0, 14.0));
@end

NS_ASSUME_NONNULL_END
