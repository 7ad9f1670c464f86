/* CADisplayLink.h: a timer synchronised with the refresh of the display. It retains its target. */
#import <QuartzCore/CABase.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSRunLoop.h>

NS_ASSUME_NONNULL_BEGIN

typedef struct CAFrameRateRange {
    /* Rates in frames per second: the link may run anywhere from minimum to maximum and asks for
       preferred, e.g. {30, 120, 60}. */
    float minimum;
    float maximum;
    float preferred;
} CAFrameRateRange API_AVAILABLE(macos(12.0), ios(15.0));

/* Any frame rate, and a range made of its bounds and preferred rate. */
CA_EXTERN const CAFrameRateRange CAFrameRateRangeDefault API_AVAILABLE(macos(12.0), ios(15.0));
CA_EXTERN CAFrameRateRange CAFrameRateRangeMake(float minimum, float maximum, float preferred)
    API_AVAILABLE(macos(12.0), ios(15.0));
CA_EXTERN bool CAFrameRateRangeIsEqualToRange(CAFrameRateRange range, CAFrameRateRange other)
    API_AVAILABLE(macos(12.0), ios(15.0));

/* Once added to a run loop mode it calls the selector on its target each frame; because it holds
   the target, invalidate, which removes it from every run loop, is what lets that target go. */
API_AVAILABLE(macos(14.0), ios(3.1))
@interface CADisplayLink : NSObject
+ (CADisplayLink *)displayLinkWithTarget:(id)target selector:(SEL)sel;
- (void)addToRunLoop:(NSRunLoop *)runloop forMode:(NSRunLoopMode)mode;
- (void)removeFromRunLoop:(NSRunLoop *)runloop forMode:(NSRunLoopMode)mode;
- (void)invalidate;
@property (readonly, nonatomic) CFTimeInterval timestamp;
/* The time between frames, about 0.0167 s at 60 Hz; work for the next frame has to finish before
   targetTimestamp. */
@property (readonly, nonatomic) CFTimeInterval duration;
@property (readonly, nonatomic) CFTimeInterval targetTimestamp API_AVAILABLE(ios(10.0));
@property (getter=isPaused, nonatomic) BOOL paused;
@property (nonatomic) NSInteger frameInterval API_DEPRECATED("preferredFramesPerSecond", ios(3.1, 10.0), tvos(9.0, 10.0));
/* Zero asks for the display's native maximum rate. */
@property (nonatomic) NSInteger preferredFramesPerSecond API_AVAILABLE(ios(10.0));
@property (nonatomic) CAFrameRateRange preferredFrameRateRange API_AVAILABLE(ios(15.0));
@end

NS_ASSUME_NONNULL_END
