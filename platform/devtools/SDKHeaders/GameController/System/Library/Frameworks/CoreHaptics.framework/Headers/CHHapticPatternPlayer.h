/* CHHapticPatternPlayer.h: the players an engine makes of a pattern: started, stopped and changed at a time on the
 * engine's clock (or at once), and, for the advanced player, paused, resumed, sought, looped and sped up. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CHHapticParameter.h>

NS_ASSUME_NONNULL_BEGIN

/* The time that means "now" to the calls that take a time. */
#define CHHapticTimeImmediate (NSTimeInterval)0.0f

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@protocol CHHapticPatternPlayer <NSObject>
- (BOOL)startAtTime:(NSTimeInterval)time error:(NSError **)outError;
- (BOOL)stopAtTime:(NSTimeInterval)time error:(NSError **)outError;
- (BOOL)sendParameters:(NSArray<CHHapticDynamicParameter *> *)parameters
                atTime:(NSTimeInterval)time
                 error:(NSError **)outError;
- (BOOL)scheduleParameterCurve:(CHHapticParameterCurve *)parameterCurve
                        atTime:(NSTimeInterval)time
                         error:(NSError **)outError;
- (BOOL)cancelAndReturnError:(NSError **)outError;
@property (readwrite) BOOL isMuted;
@end

typedef void (^CHHapticAdvancedPatternPlayerCompletionHandler)(NSError *_Nullable error);

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@protocol CHHapticAdvancedPatternPlayer <CHHapticPatternPlayer>
- (BOOL)pauseAtTime:(NSTimeInterval)time error:(NSError **)outError;
- (BOOL)resumeAtTime:(NSTimeInterval)time error:(NSError **)outError;
- (BOOL)seekToOffset:(NSTimeInterval)offsetTime error:(NSError **)outError;
@property (readwrite) BOOL loopEnabled;
@property (readwrite) NSTimeInterval loopEnd;
@property (readwrite) float playbackRate;
@property (readwrite, nullable) CHHapticAdvancedPatternPlayerCompletionHandler completionHandler;
@end

NS_ASSUME_NONNULL_END
