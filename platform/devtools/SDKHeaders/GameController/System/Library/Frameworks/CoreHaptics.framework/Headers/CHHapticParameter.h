/* CHHapticParameter.h: the parameters of haptic and audio events (intensity, sharpness, envelope, volume, pitch...),
 * those that change a playing pattern, and the curves of control points that change them over time. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CHHapticErrors.h>

/* Inside this region, every ID constant and every parameter or control-point array in the
   initializers is nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *CHHapticEventParameterID NS_TYPED_ENUM API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* These IDs name values fixed when an event is created. The dynamic IDs declared further down
   change a pattern while it plays. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDHapticIntensity
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* This ID, with HapticIntensity, carries its value as a float through
   CHHapticEventParameter.value, like every other event parameter. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDHapticSharpness
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* Attack, decay and release times shape the event's envelope over time rather than its strength. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDAttackTime API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDDecayTime API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* The release time completes the attack, decay and release group. Each of the three has a dynamic
   control counterpart for haptics and another for audio. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDReleaseTime
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* This is the only event ID with no dynamic control counterpart below, so it cannot be changed
   once the pattern is playing. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDSustained API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* The audio IDs that follow (volume, pitch, pan and brightness) each have a matching ...Control ID
   below. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDAudioVolume
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDAudioPitch API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDAudioPan API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* AudioBrightness is the last of the ten event parameter IDs. */
CH_EXPORT CHHapticEventParameterID CHHapticEventParameterIDAudioBrightness
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* Dynamic IDs get their own typed string, so the compiler and Swift reject an event ID where a
   dynamic one is expected, and the reverse. */
typedef NSString *CHHapticDynamicParameterID NS_TYPED_ENUM API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* There are five haptic controls: intensity, sharpness, attack, decay and release. */
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDHapticIntensityControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDHapticSharpnessControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDHapticAttackTimeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDHapticDecayTimeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDHapticReleaseTimeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* There are seven audio controls. The attack, decay and release controls have no audio-named event
   ID of their own. */
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioVolumeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioPanControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioBrightnessControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioPitchControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioAttackTimeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioDecayTimeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticDynamicParameterID CHHapticDynamicParameterIDAudioReleaseTimeControl
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* Each instance pairs one ID with one value and is placed in a CHHapticEvent's parameter array. */
API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticEventParameter : NSObject
@property (readonly) CHHapticEventParameterID parameterID;
/* The value is writable after construction, so one parameter object can be adjusted before it is
   placed in an event. */
@property (readwrite) float value;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithParameterID:(CHHapticEventParameterID)parameterID value:(float)value;
@end

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticDynamicParameter : NSObject
@property (readonly) CHHapticDynamicParameterID parameterID;
/* This value is applied to the parameter named by parameterID. */
@property (readwrite) float value;
/* The time at which the change takes effect. It is used by CHHapticPattern's events-and-parameters
   initializer and by a player's sendParameters:atTime:error:. */
@property (readwrite) NSTimeInterval relativeTime;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithParameterID:(CHHapticDynamicParameterID)parameterID
                              value:(float)value
                       relativeTime:(NSTimeInterval)time;
@end

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticParameterCurveControlPoint : NSObject
@property (readwrite) NSTimeInterval relativeTime;
/* Each control point is a time and a value. A curve is built from an array of them. */
@property (readwrite) float value;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithRelativeTime:(NSTimeInterval)time value:(float)value;
@end

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticParameterCurve : NSObject
@property (readonly) CHHapticDynamicParameterID parameterID;
/* The curve's own start time. Each control point carries a separate relativeTime as well. */
@property (readwrite) NSTimeInterval relativeTime;
/* The array is fixed at construction, but each point's time and value remain writable. */
@property (readonly) NSArray<CHHapticParameterCurveControlPoint *> *controlPoints;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithParameterID:(CHHapticDynamicParameterID)parameterID
                      controlPoints:(NSArray<CHHapticParameterCurveControlPoint *> *)controlPoints
                       relativeTime:(NSTimeInterval)relativeTime;
/* Curves are passed to CHHapticPattern's initWithEvents:parameterCurves:error: or to a player's
   scheduleParameterCurve:atTime:error:. */
@end

NS_ASSUME_NONNULL_END
