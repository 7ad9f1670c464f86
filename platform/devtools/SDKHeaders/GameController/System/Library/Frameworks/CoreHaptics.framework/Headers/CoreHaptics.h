/* CoreHaptics.h: haptic and audio patterns (transient and continuous events, their parameters and the curves that
 * change them while playing), the engine that plays them, its players and errors. */
#import <CoreHaptics/CHHapticErrors.h>
#import <CoreHaptics/CHHapticParameter.h>
#import <CoreHaptics/CHHapticEvent.h>
#import <CoreHaptics/CHHapticPattern.h>
#import <CoreHaptics/CHHapticPatternPlayer.h>
#import <CoreHaptics/CHHapticDeviceCapability.h>
#import <CoreHaptics/CHHapticEngine.h>
