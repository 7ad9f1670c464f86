/* GCGamepad.h: the standard gamepad profile of the first controllers (a directional pad, four face buttons and two
 * shoulder buttons), replaced by the extended profile. */
#import <GameController/GCPhysicalInputProfile.h>

NS_ASSUME_NONNULL_BEGIN

@class GCController, GCGamepad;

typedef void (^GCGamepadValueChangedHandler)(GCGamepad *gamepad, GCControllerElement *element);

API_DEPRECATED("Use GCExtendedGamepad", macos(10.9, 10.15), ios(7.0, 13.0), tvos(7.0, 13.0))
@interface GCGamepad : GCPhysicalInputProfile
@property (nonatomic, readonly, weak) GCController *controller;
@property (nonatomic, copy, nullable) GCGamepadValueChangedHandler valueChangedHandler;
@property (nonatomic, readonly, strong) GCControllerDirectionPad *dpad;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonA;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonB;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonX;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonY;
@property (nonatomic, readonly, strong) GCControllerButtonInput *leftShoulder;
@property (nonatomic, readonly, strong) GCControllerButtonInput *rightShoulder;
@end

NS_ASSUME_NONNULL_END
