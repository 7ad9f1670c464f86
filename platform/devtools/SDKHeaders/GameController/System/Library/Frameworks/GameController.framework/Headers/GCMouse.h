/* GCMouse.h: the mice attached, the one used last, and the notifications of their connection. */
#import <GameController/GCDevice.h>
#import <GameController/GCMouseInput.h>

NS_ASSUME_NONNULL_BEGIN

GAMECONTROLLER_EXTERN NSString *const GCMouseDidConnectNotification API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Connect and disconnect track whether a mouse is present at all. The two notifications that
   follow track which attached mouse is current. */
GAMECONTROLLER_EXTERN NSString *const GCMouseDidDisconnectNotification API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Becoming current and stopping being current come as a pair, so code that follows the current
   class property can listen to both and read the property again. */
GAMECONTROLLER_EXTERN NSString *const GCMouseDidBecomeCurrentNotification
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN NSString *const GCMouseDidStopBeingCurrentNotification
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCMouse : NSObject <GCDevice, NSSecureCoding>
@property (nonatomic, strong, readonly, nullable) GCMouseInput *mouseInput;
/* This class property is atomic and nullable. Check it for nil, because no mouse may be current. */
@property (class, atomic, strong, readonly, nullable) GCMouse *current;
+ (NSArray<GCMouse *> *)mice;
/* The mice method returns an array that is nonnull under the assumed-nonnull region, but the array
   may be empty. */
@end

NS_ASSUME_NONNULL_END
