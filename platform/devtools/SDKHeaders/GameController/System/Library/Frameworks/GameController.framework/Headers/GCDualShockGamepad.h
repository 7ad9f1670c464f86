/* GCDualShockGamepad.h: a DualShock 4: the extended profile with its touchpad's click and two touches. */
#import <GameController/GCExtendedGamepad.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCDualShockGamepad : GCExtendedGamepad
@property (nonatomic, readonly, nonnull) GCControllerButtonInput *touchpadButton;
@property (nonatomic, readonly, nonnull) GCControllerDirectionPad *touchpadPrimary;
@property (nonatomic, readonly, nonnull) GCControllerDirectionPad *touchpadSecondary;
@end

NS_ASSUME_NONNULL_END
