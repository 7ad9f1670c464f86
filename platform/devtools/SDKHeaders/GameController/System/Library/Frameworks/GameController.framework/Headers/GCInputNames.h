/* GCInputNames.h: the names that find an input in a physical input profile (`profile.buttons[GCInputButtonA]`): the
 * common gamepad's, and those only some controllers have (the Xbox Elite's paddles, the DualShock's touchpad). */
#import <Foundation/Foundation.h>
#import <GameController/GCExtern.h>

/* Each GC_INPUT_NAME line expands to an exported NSString constant with macOS, iOS and tvOS
   availability, and tvOS reuses the iOS number. For example, GCInputButtonShare becomes available
   at macos(12.0), ios(15.0) and tvos(15.0), while the others start at 11.0 and 14.0. The macro is
   undefined after the list so that it does not leak into files that include this header. The
   constants are the keys of a profile's elements, buttons and dpads dictionaries. */
NS_ASSUME_NONNULL_BEGIN

#define GC_INPUT_NAME(name, macosVersion, iosVersion)                                                                 \
    GAMECONTROLLER_EXTERN NSString *const name                                                                        \
        API_AVAILABLE(macos(macosVersion), ios(iosVersion), tvos(iosVersion));

GC_INPUT_NAME(GCInputButtonA, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonB, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonX, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonY, 11.0, 14.0)
GC_INPUT_NAME(GCInputDirectionPad, 11.0, 14.0)
GC_INPUT_NAME(GCInputLeftThumbstick, 11.0, 14.0)
GC_INPUT_NAME(GCInputRightThumbstick, 11.0, 14.0)
GC_INPUT_NAME(GCInputLeftShoulder, 11.0, 14.0)
GC_INPUT_NAME(GCInputRightShoulder, 11.0, 14.0)
GC_INPUT_NAME(GCInputLeftTrigger, 11.0, 14.0)
GC_INPUT_NAME(GCInputRightTrigger, 11.0, 14.0)
GC_INPUT_NAME(GCInputLeftThumbstickButton, 11.0, 14.0)
GC_INPUT_NAME(GCInputRightThumbstickButton, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonHome, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonMenu, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonOptions, 11.0, 14.0)
GC_INPUT_NAME(GCInputButtonShare, 12.0, 15.0)
GC_INPUT_NAME(GCInputXboxPaddleOne, 11.0, 14.0)
GC_INPUT_NAME(GCInputXboxPaddleTwo, 11.0, 14.0)
GC_INPUT_NAME(GCInputXboxPaddleThree, 11.0, 14.0)
GC_INPUT_NAME(GCInputXboxPaddleFour, 11.0, 14.0)
GC_INPUT_NAME(GCInputDualShockTouchpadOne, 11.0, 14.0)
GC_INPUT_NAME(GCInputDualShockTouchpadTwo, 11.0, 14.0)
GC_INPUT_NAME(GCInputDualShockTouchpadButton, 11.0, 14.0)

#undef GC_INPUT_NAME

NS_ASSUME_NONNULL_END
