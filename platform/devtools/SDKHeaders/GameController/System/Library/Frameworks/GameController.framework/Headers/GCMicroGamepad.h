/* GCMicroGamepad.h: the micro gamepad profile of the Siri Remote: its touch surface as a directional pad, two buttons
 * and the menu button, with the pad's values absolute or relative and following the remote's rotation or not. */
#import <GameController/GCPhysicalInputProfile.h>

NS_ASSUME_NONNULL_BEGIN

@class GCController, GCMicroGamepad;

typedef void (^GCMicroGamepadValueChangedHandler)(GCMicroGamepad *gamepad, GCControllerElement *element);

API_AVAILABLE(macos(10.12), ios(10.0), tvos(9.0))
@interface GCMicroGamepad : GCPhysicalInputProfile
@property (nonatomic, readonly, weak) GCController *controller;
@property (nonatomic, copy, nullable) GCMicroGamepadValueChangedHandler valueChangedHandler;
@property (nonatomic, readonly, strong) GCControllerDirectionPad *dpad;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonA;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonX;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonMenu
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@property (nonatomic) BOOL reportsAbsoluteDpadValues;
@property (nonatomic) BOOL allowsRotation;
- (void)setStateFromMicroGamepad:(GCMicroGamepad *)microGamepad API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@end

NS_ASSUME_NONNULL_END
