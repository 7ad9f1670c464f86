/* GCControllerTouchpad.h: a controller's touchpad (the DualShock's and DualSense's): its surface, the button it
 * clicks as, and handlers for a touch going down, moving and going up. */
#import <GameController/GCControllerButtonInput.h>
#import <GameController/GCControllerDirectionPad.h>

NS_ASSUME_NONNULL_BEGIN

@class GCControllerTouchpad;

typedef NS_ENUM(NSInteger, GCTouchState) {
    GCTouchStateUp,
    GCTouchStateDown,
    GCTouchStateMoving
} API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

typedef void (^GCControllerTouchpadHandler)(GCControllerTouchpad *touchpad, float xValue, float yValue,
                                            float buttonValue, BOOL buttonPressed);

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCControllerTouchpad : GCControllerElement
@property (nonatomic, readonly) GCControllerButtonInput *button;
@property (nonatomic, copy, nullable) GCControllerTouchpadHandler touchDown;
@property (nonatomic, copy, nullable) GCControllerTouchpadHandler touchMoved;
@property (nonatomic, copy, nullable) GCControllerTouchpadHandler touchUp;
@property (nonatomic, readonly) GCControllerDirectionPad *touchSurface;
@property (nonatomic, readonly) GCTouchState touchState;
@property (nonatomic) BOOL reportsAbsoluteTouchSurfaceValues;
- (void)setValueForXAxis:(float)xAxis yAxis:(float)yAxis touchDown:(BOOL)touchDown buttonValue:(float)buttonValue;
@end

NS_ASSUME_NONNULL_END
