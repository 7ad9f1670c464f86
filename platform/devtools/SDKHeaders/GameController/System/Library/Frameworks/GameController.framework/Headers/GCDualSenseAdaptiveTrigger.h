/* GCDualSenseAdaptiveTrigger.h: a DualSense trigger whose resistance the game sets: feedback from a position on, a
 * weapon's trigger that gives way, or a vibration. */
#import <GameController/GCControllerButtonInput.h>

/* Everything in this region is nonnull. The mode and status enums require newer systems than the
   button input this class extends. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, GCDualSenseAdaptiveTriggerMode) {
    /* The mode values are explicit, from 0 to 4. SlopeFeedback (4) requires still newer systems,
       so setting or testing for it needs an availability check. */
    GCDualSenseAdaptiveTriggerModeOff = 0,
    GCDualSenseAdaptiveTriggerModeFeedback = 1,
    GCDualSenseAdaptiveTriggerModeWeapon = 2,
    GCDualSenseAdaptiveTriggerModeVibration = 3,
    GCDualSenseAdaptiveTriggerModeSlopeFeedback API_AVAILABLE(macos(12.3), ios(15.4), tvos(15.4)) = 4
} API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));

/* Unknown is -1, and the remaining cases count up from 0: FeedbackNoLoad is 0, WeaponFired is 4
   and VibrationIsVibrating is 6. The statuses come in groups that match the Feedback, Weapon and
   Vibration modes. */
typedef NS_ENUM(NSInteger, GCDualSenseAdaptiveTriggerStatus) {
    /* Unknown lies outside the numbered groups, like the unset or unknown value in the other enums
       here. */
    GCDualSenseAdaptiveTriggerStatusUnknown = -1,
    GCDualSenseAdaptiveTriggerStatusFeedbackNoLoad,
    GCDualSenseAdaptiveTriggerStatusFeedbackLoadApplied,
    GCDualSenseAdaptiveTriggerStatusWeaponReady,
    GCDualSenseAdaptiveTriggerStatusWeaponFiring,
    GCDualSenseAdaptiveTriggerStatusWeaponFired,
    GCDualSenseAdaptiveTriggerStatusVibrationNotVibrating,
    GCDualSenseAdaptiveTriggerStatusVibrationIsVibrating
} API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));

/* Because this class extends GCControllerButtonInput, the trigger still reports its value, pressed
   state and handlers as a button does. */
API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5))
@interface GCDualSenseAdaptiveTrigger : GCControllerButtonInput
@property (nonatomic, readonly) GCDualSenseAdaptiveTriggerMode mode;
/* Mode and status are read-only. The mode changes only through the setMode... methods below. */
@property (nonatomic, readonly) GCDualSenseAdaptiveTriggerStatus status;
/* armPosition is a float, read-only like mode and status. */
@property (nonatomic, readonly) float armPosition;
- (void)setModeFeedbackWithStartPosition:(float)startPosition resistiveStrength:(float)resistiveStrength;
- (void)setModeWeaponWithStartPosition:(float)startPosition
                           endPosition:(float)endPosition
                     resistiveStrength:(float)resistiveStrength;
- (void)setModeVibrationWithStartPosition:(float)startPosition amplitude:(float)amplitude frequency:(float)frequency;
- (void)setModeOff;
/* setModeOff leaves the trigger in GCDualSenseAdaptiveTriggerModeOff, which has the value 0. */
@end

NS_ASSUME_NONNULL_END
