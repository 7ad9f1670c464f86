/* CMAuthorization.h: whether the user let the app read motion and fitness data. */
#import <CoreMotion/CMAvailability.h>

typedef NS_ENUM(NSInteger, CMAuthorizationStatus) {
    CMAuthorizationStatusNotDetermined = 0,
    CMAuthorizationStatusRestricted,
    CMAuthorizationStatusDenied,
    CMAuthorizationStatusAuthorized
} API_AVAILABLE(ios(11.0), watchos(4.0), macos(10.15));
