/* GCMouseInput.h: a mouse's movement as deltas, its scroll wheel, and its left, right, middle and auxiliary buttons. */
#import <GameController/GCDeviceCursor.h>
#import <GameController/GCPhysicalInputProfile.h>

NS_ASSUME_NONNULL_BEGIN

@class GCMouseInput;

typedef void (^GCMouseMoved)(GCMouseInput *mouse, float deltaX, float deltaY);

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCMouseInput : GCPhysicalInputProfile
@property (nonatomic, copy, nullable) GCMouseMoved mouseMovedHandler;
@property (nonatomic, readonly) GCDeviceCursor *scroll;
@property (nonatomic, readonly) GCControllerButtonInput *leftButton;
@property (nonatomic, readonly, nullable) GCControllerButtonInput *rightButton;
@property (nonatomic, readonly, nullable) GCControllerButtonInput *middleButton;
@property (nonatomic, readonly, nullable) NSArray<GCControllerButtonInput *> *auxiliaryButtons;
@end

NS_ASSUME_NONNULL_END
