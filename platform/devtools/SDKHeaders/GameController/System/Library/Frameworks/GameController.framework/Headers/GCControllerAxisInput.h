/* GCControllerAxisInput.h: an axis of a controller (a thumbstick's horizontal or vertical), from -1 to 1. */
#import <GameController/GCControllerElement.h>

NS_ASSUME_NONNULL_BEGIN

@class GCControllerAxisInput;

typedef void (^GCControllerAxisValueChangedHandler)(GCControllerAxisInput *axis, float value);

API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0))
@interface GCControllerAxisInput : GCControllerElement
@property (nonatomic, copy, nullable) GCControllerAxisValueChangedHandler valueChangedHandler;
@property (nonatomic, readonly) float value;
- (void)setValue:(float)value API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@end

NS_ASSUME_NONNULL_END
