/* UIDevice.h: the current device: model, system version, idiom (phone, pad...) and orientation. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIDeviceOrientation) {
    /* Unknown is 0, followed by Portrait (1) up to FaceDown (6); the inline helpers below classify
       these values. */
    UIDeviceOrientationUnknown,
    UIDeviceOrientationPortrait,
    UIDeviceOrientationPortraitUpsideDown,
    UIDeviceOrientationLandscapeLeft,
    UIDeviceOrientationLandscapeRight,
    UIDeviceOrientationFaceUp,
    UIDeviceOrientationFaceDown
};

/* IsPortrait and IsLandscape both return NO for Unknown (0), FaceUp (5) and FaceDown (6), so a
   caller that checks only one of them must handle these cases separately. */
static inline BOOL UIDeviceOrientationIsPortrait(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientationPortrait || orientation == UIDeviceOrientationPortraitUpsideDown;
}
static inline BOOL UIDeviceOrientationIsLandscape(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientationLandscapeLeft || orientation == UIDeviceOrientationLandscapeRight;
}
static inline BOOL UIDeviceOrientationIsFlat(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientationFaceUp || orientation == UIDeviceOrientationFaceDown;
}
/* Returns YES only for values 1 to 4, the same result as IsPortrait or IsLandscape; Unknown and
   the two flat values give NO. */
static inline BOOL UIDeviceOrientationIsValidInterfaceOrientation(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientationPortrait || orientation == UIDeviceOrientationPortraitUpsideDown ||
           orientation == UIDeviceOrientationLandscapeLeft || orientation == UIDeviceOrientationLandscapeRight;
}

typedef NS_ENUM(NSInteger, UIUserInterfaceIdiom) {
    /* Unspecified is -1, so the implicit values give Phone 0, Pad 1, TV 2 and CarPlay 3. Mac is
       pinned at 5 and Vision at 6, so no member takes 4. */
    UIUserInterfaceIdiomUnspecified = -1,
    UIUserInterfaceIdiomPhone API_AVAILABLE(ios(3.2)),
    UIUserInterfaceIdiomPad API_AVAILABLE(ios(3.2)),
    UIUserInterfaceIdiomTV API_AVAILABLE(ios(9.0)),
    UIUserInterfaceIdiomCarPlay API_AVAILABLE(ios(9.0)),
    UIUserInterfaceIdiomMac API_AVAILABLE(ios(14.0)) = 5,
    UIUserInterfaceIdiomVision API_AVAILABLE(ios(17.0)) = 6,
};

typedef NS_ENUM(NSInteger, UIDeviceBatteryState) {
    /* Unknown is 0, then Unplugged 1, Charging 2 and Full 3. */
    UIDeviceBatteryStateUnknown,
    UIDeviceBatteryStateUnplugged,
    UIDeviceBatteryStateCharging,
    UIDeviceBatteryStateFull,
} API_AVAILABLE(ios(3.0));

/* Used through the shared currentDevice. orientation keeps updating only between
   beginGeneratingDeviceOrientationNotifications and endGeneratingDeviceOrientationNotifications,
   which are meant to be called in pairs; generatesDeviceOrientationNotifications reports whether
   generation is on. */
@interface UIDevice : NSObject
@property (class, nonatomic, readonly) UIDevice *currentDevice;
@property (nonatomic, readonly, strong) NSString *name;
@property (nonatomic, readonly, strong) NSString *model;
@property (nonatomic, readonly, strong) NSString *localizedModel;
@property (nonatomic, readonly, strong) NSString *systemName;
@property (nonatomic, readonly, strong) NSString *systemVersion;
@property (nonatomic, readonly) UIDeviceOrientation orientation;
/* Nullable, so callers must handle a missing identifier. */
@property (nullable, nonatomic, readonly, strong) NSUUID *identifierForVendor API_AVAILABLE(ios(6.0));
@property (nonatomic, readonly, getter=isGeneratingDeviceOrientationNotifications) BOOL generatesDeviceOrientationNotifications;
- (void)beginGeneratingDeviceOrientationNotifications;
- (void)endGeneratingDeviceOrientationNotifications;
/* batteryState, batteryLevel and the battery notifications carry real values only while this is
   YES. */
@property (nonatomic, getter=isBatteryMonitoringEnabled) BOOL batteryMonitoringEnabled API_AVAILABLE(ios(3.0));
@property (nonatomic, readonly) UIDeviceBatteryState batteryState API_AVAILABLE(ios(3.0));
@property (nonatomic, readonly) float batteryLevel API_AVAILABLE(ios(3.0));
@property (nonatomic, readonly) UIUserInterfaceIdiom userInterfaceIdiom API_AVAILABLE(ios(3.2));
@property (nonatomic, readonly, getter=isMultitaskingSupported) BOOL multitaskingSupported API_AVAILABLE(ios(4.0));
/* While enabled, proximityState reports whether something is close to the sensor. */
@property (nonatomic, getter=isProximityMonitoringEnabled) BOOL proximityMonitoringEnabled API_AVAILABLE(ios(3.0));
@property (nonatomic, readonly) BOOL proximityState API_AVAILABLE(ios(3.0));
- (void)playInputClick API_AVAILABLE(ios(4.2));
@end

/* The idiom of the current device. */
#define UI_USER_INTERFACE_IDIOM() ([[UIDevice currentDevice] userInterfaceIdiom])

UIKIT_EXTERN NSNotificationName const UIDeviceOrientationDidChangeNotification;
/* Like the orientation notification above, these are posted only while the matching monitoring or
   generating switch is on. */
UIKIT_EXTERN NSNotificationName const UIDeviceBatteryStateDidChangeNotification API_AVAILABLE(ios(3.0));
UIKIT_EXTERN NSNotificationName const UIDeviceBatteryLevelDidChangeNotification API_AVAILABLE(ios(3.0));
UIKIT_EXTERN NSNotificationName const UIDeviceProximityStateDidChangeNotification API_AVAILABLE(ios(3.0));

NS_ASSUME_NONNULL_END
