/* GCDualSenseGamepad.h: a DualSense: the extended profile with its touchpad and adaptive triggers. */
#import <GameController/GCDualSenseAdaptiveTrigger.h>
#import <GameController/GCExtendedGamepad.h>

/* Every pointer left unannotated until NS_ASSUME_NONNULL_END counts as nonnull, so the explicit
   nonnull on these properties only restates the default. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5))
@interface GCDualSenseGamepad : GCExtendedGamepad
@property (nonatomic, readonly, nonnull) GCControllerButtonInput *touchpadButton;
/* The touchpad is reported as two direction pads, one for each touch, alongside touchpadButton for
   pressing the pad itself. */
@property (nonatomic, readonly, nonnull) GCControllerDirectionPad *touchpadPrimary;
@property (nonatomic, readonly, nonnull) GCControllerDirectionPad *touchpadSecondary;
/* Redeclares the extended profile's leftTrigger with the adaptive trigger type. Code holding a
   GCDualSenseGamepad can then reach the trigger's own members without a cast. */
@property (nonatomic, readonly, strong, nonnull) GCDualSenseAdaptiveTrigger *leftTrigger;
@property (nonatomic, readonly, strong, nonnull) GCDualSenseAdaptiveTrigger *rightTrigger;
@end

NS_ASSUME_NONNULL_END
