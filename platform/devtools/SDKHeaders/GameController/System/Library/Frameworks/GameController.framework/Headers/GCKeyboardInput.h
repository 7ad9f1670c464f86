/* GCKeyboardInput.h: a keyboard's keys as buttons, found by key code, with a handler for every key going down or up. */
#import <GameController/GCKeyCodes.h>
#import <GameController/GCPhysicalInputProfile.h>

NS_ASSUME_NONNULL_BEGIN

@class GCKeyboardInput;

typedef void (^GCKeyboardValueChangedHandler)(GCKeyboardInput *keyboard, GCControllerButtonInput *key,
                                              GCKeyCode keyCode, BOOL pressed)
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCKeyboardInput : GCPhysicalInputProfile
@property (nonatomic, copy, nullable) GCKeyboardValueChangedHandler keyChangedHandler;
@property (nonatomic, readonly, getter=isAnyKeyPressed) BOOL anyKeyPressed;
- (nullable GCControllerButtonInput *)buttonForKeyCode:(GCKeyCode)code;
@end

NS_ASSUME_NONNULL_END
