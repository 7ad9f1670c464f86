/* GCDeviceCursor.h: a pointer's position or a scroll wheel read as a directional pad. */
#import <GameController/GCControllerDirectionPad.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCDeviceCursor : GCControllerDirectionPad
@end

NS_ASSUME_NONNULL_END
