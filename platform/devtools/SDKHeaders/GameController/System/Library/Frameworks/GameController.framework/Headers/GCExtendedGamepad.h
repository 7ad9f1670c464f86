/* GCExtendedGamepad.h: the extended gamepad profile: a directional pad, two thumbsticks (clickable on most
 * controllers), four face buttons, shoulder buttons and analogue triggers, and the menu, options and home buttons. */
#import <GameController/GCPhysicalInputProfile.h>

NS_ASSUME_NONNULL_BEGIN

@class GCController, GCExtendedGamepad;

/* One handler receives the profile and whichever element changed. It can serve every input by
   comparing that element with the properties below. */
typedef void (^GCExtendedGamepadValueChangedHandler)(GCExtendedGamepad *gamepad, GCControllerElement *element);

/* Using this class on a release older than these needs an @available check. Members marked with
   later releases (Menu, Options, Home and the thumbstick buttons) need checks of their own. */
API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0))
@interface GCExtendedGamepad : GCPhysicalInputProfile
@property (nonatomic, readonly, weak) GCController *controller;
/* The handler is a block, so it is copied rather than retained. It is nullable, so nil may be
   assigned. */
@property (nonatomic, copy, nullable) GCExtendedGamepadValueChangedHandler valueChangedHandler;
@property (nonatomic, readonly, strong) GCControllerDirectionPad *dpad;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonA;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonB;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonX;
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonY;
/* Menu falls under the assumed-nonnull region, while Options and Home are marked nullable. Test
   those two for nil before reading them, because a controller need not have them. */
@property (nonatomic, readonly, strong) GCControllerButtonInput *buttonMenu
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@property (nonatomic, readonly, strong, nullable) GCControllerButtonInput *buttonOptions
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@property (nonatomic, readonly, strong, nullable) GCControllerButtonInput *buttonHome
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Each thumbstick is exposed as a direction pad, so it reports x and y axes rather than a single
   value. */
@property (nonatomic, readonly, strong) GCControllerDirectionPad *leftThumbstick;
@property (nonatomic, readonly, strong) GCControllerDirectionPad *rightThumbstick;
@property (nonatomic, readonly, strong) GCControllerButtonInput *leftShoulder;
@property (nonatomic, readonly, strong) GCControllerButtonInput *rightShoulder;
/* The triggers are button inputs, but they are analogue, so read their value instead of only
   whether they are pressed. */
@property (nonatomic, readonly, strong) GCControllerButtonInput *leftTrigger;
@property (nonatomic, readonly, strong) GCControllerButtonInput *rightTrigger;
/* The thumbstick clicks are nullable, since not every controller can press its sticks. Check them
   for nil as well as checking availability. */
@property (nonatomic, readonly, strong, nullable) GCControllerButtonInput *leftThumbstickButton
    API_AVAILABLE(macos(10.14.1), ios(12.1), tvos(12.1));
@property (nonatomic, readonly, strong, nullable) GCControllerButtonInput *rightThumbstickButton
    API_AVAILABLE(macos(10.14.1), ios(12.1), tvos(12.1));
- (void)setStateFromExtendedGamepad:(GCExtendedGamepad *)extendedGamepad
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@end

NS_ASSUME_NONNULL_END
