/* GCDeviceHaptics.h: the actuators of a controller, by where they sit (handles, triggers), each driven by a Core
 * Haptics engine. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CoreHaptics.h>
#import <GameController/GCExtern.h>

/* In this region every locality constant and the argument of createEngineWithLocality: are
   nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *GCHapticsLocality NS_TYPED_ENUM API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

/* Localities are typed strings. Only those found in supportedLocalities should be passed to
   createEngineWithLocality:. */
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityDefault API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityAll API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityHandles API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityLeftHandle API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityRightHandle
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* The trigger localities sit alongside the handle localities. A controller may support some
   localities and not others. */
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityTriggers API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityLeftTrigger
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN GCHapticsLocality const GCHapticsLocalityRightTrigger
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

/* The duration of a continuous haptic event that plays until it is stopped. */
GAMECONTROLLER_EXTERN const float GCHapticDurationInfinite API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

/* init is unavailable, so instances come only from a controller's nullable haptics property.
   createEngineWithLocality: may return nil, which callers must handle before they play a pattern. */
API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCDeviceHaptics : NSObject
@property (nonatomic, readonly, strong) NSSet<GCHapticsLocality> *supportedLocalities;
- (instancetype)init NS_UNAVAILABLE;
- (nullable CHHapticEngine *)createEngineWithLocality:(GCHapticsLocality)locality;
/* Each call to createEngineWithLocality: asks for an engine tied to the locality it is given. */
@end

NS_ASSUME_NONNULL_END
