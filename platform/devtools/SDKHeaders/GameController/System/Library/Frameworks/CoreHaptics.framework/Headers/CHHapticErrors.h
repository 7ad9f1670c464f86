/* CHHapticErrors.h: the error domain and codes of Core Haptics, and how the framework exports its constants. */
#import <Foundation/Foundation.h>

#ifndef CH_EXPORT
#ifdef __cplusplus
/* In C++ the extern "C" linkage keeps the constant's symbol unmangled, so it links against the
   name the framework exports. Default visibility keeps the symbol exported even when a build hides
   symbols by default. The surrounding #ifndef lets an earlier header's definition of CH_EXPORT
   take precedence. */
#define CH_EXPORT extern "C" __attribute__((visibility("default")))
#else
/* C does not mangle names, so plain extern with default visibility yields the same exported symbol
   as the C++ branch. */
#define CH_EXPORT extern __attribute__((visibility("default")))
#endif
#endif

/* Up to the matching END, every unannotated pointer is treated as nonnull, so CHHapticErrorDomain
   is never nil to Swift or the static analyser. */
NS_ASSUME_NONNULL_BEGIN

CH_EXPORT NSString *const CHHapticErrorDomain API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* The codes are negative NSIntegers, and the numbering has gaps: -4807 and -4817 to -4819, for
   example, have no name. A switch over an error's code therefore needs a default case. */
typedef NS_ENUM(NSInteger, CHHapticErrorCode) {
    /* These values are meant to be compared with an NSError's code only after its domain has been
       checked against CHHapticErrorDomain. */
    CHHapticErrorCodeEngineNotRunning = -4805,
    CHHapticErrorCodeOperationNotPermitted = -4806,
    CHHapticErrorCodeEngineStartTimeout = -4808,
    CHHapticErrorCodeNotSupported = -4809,
    CHHapticErrorCodeServerInitFailed = -4810,
    CHHapticErrorCodeServerInterrupted = -4811,
    CHHapticErrorCodeInvalidPatternPlayer = -4812,
    CHHapticErrorCodeInvalidPatternData = -4813,
    CHHapticErrorCodeInvalidPatternDictionary = -4814,
    CHHapticErrorCodeInvalidAudioSession = -4815,
    CHHapticErrorCodeInvalidEngineParameter = -4816,
    CHHapticErrorCodeInvalidParameterType = -4820,
    CHHapticErrorCodeInvalidEventType = -4821,
    CHHapticErrorCodeInvalidEventTime = -4822,
    CHHapticErrorCodeInvalidEventDuration = -4823,
    CHHapticErrorCodeInvalidAudioResource = -4824,
    CHHapticErrorCodeResourceNotAvailable = -4825,
    CHHapticErrorCodeBadEventEntry = -4830,
    CHHapticErrorCodeBadParameterEntry = -4831,
    CHHapticErrorCodeInvalidTime = -4840,
    CHHapticErrorCodeFileNotFound = -4851,
    CHHapticErrorCodeInsufficientPower = -4897,
    CHHapticErrorCodeUnknownError = -4898,
    CHHapticErrorCodeMemoryError = -4899
} API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* This closes the nonnull region opened above. Each BEGIN must be matched by an END in the same
   header. */
NS_ASSUME_NONNULL_END
