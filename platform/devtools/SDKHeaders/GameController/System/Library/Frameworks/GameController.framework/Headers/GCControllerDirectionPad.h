/* GCControllerDirectionPad.h: a directional pad or thumbstick: two axes, and the four directions read as buttons. */
#import <GameController/GCControllerAxisInput.h>
#import <GameController/GCControllerButtonInput.h>

/* Every property in this class is nonnull except the change handler. */
NS_ASSUME_NONNULL_BEGIN

@class GCControllerDirectionPad;

/* The handler receives both axis values in a single call, rather than one call for each axis. */
typedef void (^GCControllerDirectionPadValueChangedHandler)(GCControllerDirectionPad *dpad, float xValue, float yValue);

API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0))
@interface GCControllerDirectionPad : GCControllerElement
@property (nonatomic, copy, nullable) GCControllerDirectionPadValueChangedHandler valueChangedHandler;
/* The two axes are GCControllerAxisInput objects, each ranging from -1 to 1. */
@property (nonatomic, readonly) GCControllerAxisInput *xAxis;
@property (nonatomic, readonly) GCControllerAxisInput *yAxis;
/* The four directions are button inputs, so their own value and pressed handlers also work. */
@property (nonatomic, readonly) GCControllerButtonInput *up;
@property (nonatomic, readonly) GCControllerButtonInput *down;
@property (nonatomic, readonly) GCControllerButtonInput *left;
@property (nonatomic, readonly) GCControllerButtonInput *right;
- (void)setValueForXAxis:(float)xAxis yAxis:(float)yAxis API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
/* setValueForXAxis:yAxis: sets both axes in one call. */
@end

NS_ASSUME_NONNULL_END
