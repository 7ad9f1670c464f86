/* CHHapticPattern.h: a pattern of events and parameters, made in code, from a dictionary or from an AHAP file, and
 * the keys of its dictionary form. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CHHapticEvent.h>
#import <CoreHaptics/CHHapticParameter.h>

/* By the nonnull-region convention, the NSError ** parameters below are treated as nullable
   pointers to nullable errors, so passing NULL for outError is allowed. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *CHHapticPatternKey NS_TYPED_ENUM API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* These string keys name the entries of the dictionary form that initWithDictionary:error: reads
   and exportDictionaryAndReturnError: writes. */
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyVersion API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyPattern API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyEvent API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyEventType API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyTime API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyEventDuration API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyEventWaveformPath API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyEventParameters API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* Dynamic parameters and curves have separate keys, just as the code-built initializers take
   either a parameters array or a curves array. */
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyParameter API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyParameterID API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyParameterValue API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyParameterCurve API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticPatternKey CHHapticPatternKeyParameterCurveControlPoints
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* Every initializer is nullable: on failure it returns nil and fills outError if outError is not
   NULL. The URL initializer requires newer systems than the others, so its calls need their own
   availability check. */
API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticPattern : NSObject
@property (readonly) NSTimeInterval duration;
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initWithEvents:(NSArray<CHHapticEvent *> *)events
                             parameters:(NSArray<CHHapticDynamicParameter *> *)parameters
                                  error:(NSError **)outError;
- (nullable instancetype)initWithEvents:(NSArray<CHHapticEvent *> *)events
                        parameterCurves:(NSArray<CHHapticParameterCurve *> *)parameterCurves
                                  error:(NSError **)outError;
- (nullable instancetype)initWithDictionary:(NSDictionary<CHHapticPatternKey, id> *)patternDict
                                      error:(NSError **)outError;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)ahapURL
                                         error:(NSError **)outError API_AVAILABLE(ios(16.0), macos(13.0), tvos(16.0));
- (nullable NSDictionary<CHHapticPatternKey, id> *)exportDictionaryAndReturnError:(NSError **)outError;
/* The duration is read-only and comes from the events and parameters given at construction. */
@end

NS_ASSUME_NONNULL_END
