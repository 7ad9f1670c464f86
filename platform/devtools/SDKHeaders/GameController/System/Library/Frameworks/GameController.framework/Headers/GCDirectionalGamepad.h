/* GCDirectionalGamepad.h: the profile of remotes whose directional pad is a real pad (the second Siri Remote). */
#import <GameController/GCMicroGamepad.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCDirectionalGamepad : GCMicroGamepad
@end

NS_ASSUME_NONNULL_END
