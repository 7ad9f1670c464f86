/* GCControllerButtonInput.h: a button of a controller, pressure-sensitive or not (its value from 0 to 1), pressed past
 * a threshold, and touched on controllers that sense touch. */
#import <GameController/GCControllerElement.h>

/* All three handler properties below are nullable and copied, so a block stored in them is copied
   when it is assigned. */
NS_ASSUME_NONNULL_BEGIN

@class GCControllerButtonInput;

/* One block type serves both valueChangedHandler and pressedChangedHandler, so each receives the
   value from 0 to 1 and the pressed state. */
typedef void (^GCControllerButtonValueChangedHandler)(GCControllerButtonInput *button, float value, BOOL pressed);
/* This handler's block type adds a touched flag to the value and pressed arguments. */
typedef void (^GCControllerButtonTouchedChangedHandler)(GCControllerButtonInput *button, float value, BOOL pressed,
                                                        BOOL touched);

/* GCDualSenseAdaptiveTrigger subclasses this class, so these handlers and states also apply to a
   DualSense trigger. */
API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0))
@interface GCControllerButtonInput : GCControllerElement
@property (nonatomic, copy, nullable) GCControllerButtonValueChangedHandler valueChangedHandler;
/* Shares its block type with valueChangedHandler, so one block can be assigned to both properties. */
@property (nonatomic, copy, nullable) GCControllerButtonValueChangedHandler pressedChangedHandler
    API_AVAILABLE(macos(10.10), ios(8.0), tvos(8.0));
@property (nonatomic, copy, nullable) GCControllerButtonTouchedChangedHandler touchedChangedHandler
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Read-only to clients. setValue: below is the only writer declared here, and it requires newer
   systems than the property itself. */
@property (nonatomic, readonly) float value;
@property (nonatomic, readonly, getter=isPressed) BOOL pressed;
/* Exposed through the isTouched getter, which pairs with touchedChangedHandler. */
@property (nonatomic, readonly, getter=isTouched) BOOL touched API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
- (void)setValue:(float)value API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@end

NS_ASSUME_NONNULL_END
