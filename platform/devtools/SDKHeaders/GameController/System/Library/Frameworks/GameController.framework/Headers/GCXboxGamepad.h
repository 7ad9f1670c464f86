/* GCXboxGamepad.h: an Xbox controller: the extended profile with the Elite's four paddles and the Share button. */
#import <GameController/GCExtendedGamepad.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCXboxGamepad : GCExtendedGamepad
@property (nonatomic, readonly, nullable) GCControllerButtonInput *paddleButton1;
@property (nonatomic, readonly, nullable) GCControllerButtonInput *paddleButton2;
@property (nonatomic, readonly, nullable) GCControllerButtonInput *paddleButton3;
@property (nonatomic, readonly, nullable) GCControllerButtonInput *paddleButton4;
@property (nonatomic, readonly, nullable) GCControllerButtonInput *buttonShare
    API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0));
@end

NS_ASSUME_NONNULL_END
