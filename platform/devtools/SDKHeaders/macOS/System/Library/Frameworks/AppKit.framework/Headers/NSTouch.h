/* NSTouch.h: touches on a trackpad or the Touch Bar: their phase, position and identity across events. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

@class NSView;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSTouchPhase) {
    /* Each phase is one bit, so phases combine into masks: Touching = Began|Moved|Stationary =
       1|2|4 = 7, every phase with the finger still down, while Any sets all bits and also matches
       Ended (8) and Cancelled (16). */
    NSTouchPhaseBegan = 1U << 0,
    NSTouchPhaseMoved = 1U << 1,
    NSTouchPhaseStationary = 1U << 2,
    NSTouchPhaseEnded = 1U << 3,
    NSTouchPhaseCancelled = 1U << 4,
    NSTouchPhaseTouching = NSTouchPhaseBegan | NSTouchPhaseMoved | NSTouchPhaseStationary,
    NSTouchPhaseAny = NSUIntegerMax
} API_AVAILABLE(macos(10.6));

typedef NS_ENUM(NSInteger, NSTouchType) {
    NSTouchTypeDirect,
    NSTouchTypeIndirect
} API_AVAILABLE(macos(10.12.2));

/* Each bit is 1 shifted by the matching NSTouchType: Direct (0) gives 1, Indirect (1) gives 2, so
   both together are 3. */
typedef NS_OPTIONS(NSUInteger, NSTouchTypeMask) {
    NSTouchTypeMaskDirect = (1 << NSTouchTypeDirect),
    NSTouchTypeMaskIndirect = (1 << NSTouchTypeIndirect)
} API_AVAILABLE(macos(10.12.2));

/* Turns a touch type into its mask bit: NSTouchTypeIndirect (1) becomes 1 << 1 = 2; the argument
   is parenthesized so expressions expand correctly. */
#define NSTouchTypeMaskFromType(type) ((1 << (type)))

API_AVAILABLE(macos(10.6))
@interface NSTouch : NSObject <NSCopying>
@property (readonly, strong) id<NSObject, NSCopying> identity;
/* The identity above stays the same for one finger across events and, being NSCopying, can key a
   dictionary that follows that finger. */
@property (readonly) NSTouchPhase phase;
@property (readonly) NSPoint normalizedPosition;
@property (readonly, getter=isResting) BOOL resting;
@property (nullable, readonly, strong) id device;
@property (readonly) NSSize deviceSize;
@end

@interface NSTouch (NSTouchBar)
@property (readonly) NSTouchType type API_AVAILABLE(macos(10.12.2));
- (NSPoint)locationInView:(nullable NSView *)view API_AVAILABLE(macos(10.12.2));
- (NSPoint)previousLocationInView:(nullable NSView *)view API_AVAILABLE(macos(10.12.2));
@end

NS_ASSUME_NONNULL_END
