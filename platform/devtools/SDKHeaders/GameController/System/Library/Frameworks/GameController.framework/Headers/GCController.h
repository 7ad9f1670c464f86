/* GCController.h: a game controller: its profiles (extended, micro, the first gamepad's, all physical inputs), motion,
 * light, battery and haptics, the player index its lights show, the controllers connected and the discovery of
 * wireless ones, and the notifications of their connection. */
#import <Foundation/Foundation.h>
#import <GameController/GCDevice.h>
#import <GameController/GCDeviceBattery.h>
#import <GameController/GCDeviceHaptics.h>
#import <GameController/GCDeviceLight.h>
#import <GameController/GCExtendedGamepad.h>
#import <GameController/GCExtern.h>
#import <GameController/GCGamepad.h>
#import <GameController/GCMicroGamepad.h>
#import <GameController/GCMotion.h>
#import <GameController/GCPhysicalInputProfile.h>

/* In this region each property is nonnull unless marked nullable, and all the optional profiles
   and components below are marked nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, GCControllerPlayerIndex) {
    /* Unset is -1, so the four players take the values 0 to 3: Index1 is 0, and the enum adds one
       for each following case, making GCControllerPlayerIndex3 equal to 2. */
    GCControllerPlayerIndexUnset = -1,
    GCControllerPlayerIndex1 = 0,
    GCControllerPlayerIndex2,
    GCControllerPlayerIndex3,
    GCControllerPlayerIndex4
};

/* These names are observed through NSNotificationCenter. Connection and disconnection have been
   available much longer than the other three names. */
GAMECONTROLLER_EXTERN NSString *const GCControllerDidConnectNotification API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0));
GAMECONTROLLER_EXTERN NSString *const GCControllerDidDisconnectNotification
    API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0));
/* This notification and the next one pair with the class property current, announcing when that
   value changes. */
GAMECONTROLLER_EXTERN NSString *const GCControllerDidBecomeCurrentNotification
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN NSString *const GCControllerDidStopBeingCurrentNotification
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* This name requires newer systems than the others, so observers must check availability before
   using it. */
GAMECONTROLLER_EXTERN NSString *const GCControllerUserCustomizationsDidChangeNotification
    API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0));

/* Conforming to GCDevice gives every controller a handlerQueue, vendorName, productCategory and
   physicalInputProfile. */
API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0))
@interface GCController : NSObject <GCDevice>
@property (nonatomic, copy, nullable) void (^controllerPausedHandler)(GCController *controller)
    API_DEPRECATED("Use the Menu button of the controller's profile", macos(10.9, 10.15), ios(7.0, 13.0),
                   tvos(9.0, 13.0));
/* An atomic class property: a read from any thread returns a whole value. It may be nil. */
@property (class, atomic, strong, readonly, nullable) GCController *current
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* A class property, so the setting applies to all controllers rather than to one. */
@property (class, nonatomic) BOOL shouldMonitorBackgroundEvents API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
@property (nonatomic, readonly, getter=isAttachedToDevice) BOOL attachedToDevice;
@property (nonatomic, readonly, getter=isSnapshot) BOOL snapshot API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
/* The value uses GCControllerPlayerIndex above, where Unset (-1) means no player number is set. */
@property (nonatomic) GCControllerPlayerIndex playerIndex;
@property (nonatomic, strong, readonly, nullable) GCDeviceBattery *battery
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* This property is deprecated in favour of extendedGamepad. Both are nullable, like microGamepad. */
@property (nonatomic, strong, readonly, nullable) GCGamepad *gamepad
    API_DEPRECATED("Use extendedGamepad", macos(10.9, 10.15), ios(7.0, 13.0), tvos(7.0, 13.0));
@property (nonatomic, strong, readonly, nullable) GCMicroGamepad *microGamepad
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(9.0));
/* Each profile is nullable because a controller may lack it, so check for nil before reading its
   elements. */
@property (nonatomic, strong, readonly, nullable) GCExtendedGamepad *extendedGamepad;
@property (nonatomic, strong, readonly, nullable) GCMotion *motion API_AVAILABLE(macos(10.10), ios(8.0), tvos(8.0));
@property (nonatomic, strong, readonly, nullable) GCDeviceLight *light
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* The haptics object, when present, creates Core Haptics engines through
   createEngineWithLocality:. */
@property (nonatomic, strong, readonly, nullable) GCDeviceHaptics *haptics
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
- (GCController *)capture API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
+ (NSArray<GCController *> *)controllers;
+ (void)startWirelessControllerDiscoveryWithCompletionHandler:(nullable void (^)(void))completionHandler;
+ (void)stopWirelessControllerDiscovery;
+ (GCController *)controllerWithMicroGamepad API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
+ (GCController *)controllerWithExtendedGamepad API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
/* capture returns a GCController. The two class factories return nonnull controllers with a micro
   or extended profile, and discovery's completion handler may be nil. */
@end

NS_ASSUME_NONNULL_END
