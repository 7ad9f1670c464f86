/* CHHapticEvent.h: one event of a pattern: a haptic tap or buzz, or a sound (generated or from a registered audio
 * resource), its parameters, its start within the pattern and its duration. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CHHapticParameter.h>

/* Inside this region the event's type, parameter array and initializer arguments are all nonnull,
   so passing nil for an empty parameter list is wrong; pass an empty array instead. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *CHHapticEventType NS_TYPED_ENUM API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* CHHapticEventType is an NSString typedef marked NS_TYPED_ENUM, so Swift imports these four
   constants as static members of a single type. In C they are compared as string objects, not as
   integers. */
CH_EXPORT CHHapticEventType CHHapticEventTypeHapticTransient API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticEventType CHHapticEventTypeHapticContinuous API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
CH_EXPORT CHHapticEventType CHHapticEventTypeAudioContinuous API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* Events that play a registered resource are built with the CHHapticAudioResourceID initializers
   below rather than being given a type directly. */
CH_EXPORT CHHapticEventType CHHapticEventTypeAudioCustom API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* An audio resource registered with an engine. */
typedef NSUInteger CHHapticAudioResourceID API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* Because init is NS_UNAVAILABLE, every event gets its type or resource, its parameters and its
   start time at construction. Calls on older systems than those listed need an availability check. */
API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticEvent : NSObject
@property (readonly) CHHapticEventType type;
/* The array itself is fixed at construction, but each element's value stays writable, because
   CHHapticEventParameter.value is readwrite. */
@property (readonly) NSArray<CHHapticEventParameter *> *eventParameters;
/* The time is an NSTimeInterval in seconds. It stays writable, so an event can be moved within a
   pattern after it is created. */
@property (readwrite) NSTimeInterval relativeTime;
/* Initializers without a duration argument leave this value to the framework. Set it afterwards if
   the event needs a specific length. */
@property (readwrite) NSTimeInterval duration;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithEventType:(CHHapticEventType)type
                       parameters:(NSArray<CHHapticEventParameter *> *)eventParams
                     relativeTime:(NSTimeInterval)time;
- (instancetype)initWithEventType:(CHHapticEventType)type
                       parameters:(NSArray<CHHapticEventParameter *> *)eventParams
                     relativeTime:(NSTimeInterval)time
                         duration:(NSTimeInterval)duration;
- (instancetype)initWithAudioResourceID:(CHHapticAudioResourceID)resID
                             parameters:(NSArray<CHHapticEventParameter *> *)eventParams
                           relativeTime:(NSTimeInterval)time;
- (instancetype)initWithAudioResourceID:(CHHapticAudioResourceID)resID
                             parameters:(NSArray<CHHapticEventParameter *> *)eventParams
                           relativeTime:(NSTimeInterval)time
                               duration:(NSTimeInterval)duration;
/* The four initializers pair up: with or without a duration, and built from a type or from an
   audio resource. */
@end

NS_ASSUME_NONNULL_END
