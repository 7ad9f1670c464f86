/* NSProgressIndicator.h: bars and spinning wheels that show the progress of a task. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSCell.h>

/* Pointer types up to the matching end macro count as nonnull unless marked otherwise, which is
   why observedProgress spells out nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSProgressIndicatorStyle) {
    NSProgressIndicatorStyleBar = 0,
    NSProgressIndicatorStyleSpinning = 1
};

/* Deprecated alias holding the same value as NSProgressIndicatorStyleBar, so old and new names
   compare equal; being static const in a header, each file that imports it gets its own copy. */
static const NSProgressIndicatorStyle NSProgressIndicatorBarStyle API_DEPRECATED_WITH_REPLACEMENT(
    "NSProgressIndicatorStyleBar", macos(10.2, 10.14)) = NSProgressIndicatorStyleBar;
static const NSProgressIndicatorStyle NSProgressIndicatorSpinningStyle API_DEPRECATED_WITH_REPLACEMENT(
    "NSProgressIndicatorStyleSpinning", macos(10.2, 10.14)) = NSProgressIndicatorStyleSpinning;

@interface NSProgressIndicator : NSView
@property (getter=isIndeterminate) BOOL indeterminate;
@property (getter=isBezeled) BOOL bezeled;
@property NSControlSize controlSize;
@property NSControlTint controlTint API_DEPRECATED("has no effect", macos(10.0, 10.15));
/* Read against minValue and maxValue: with min 0, max 200 and value 50, a bar is a quarter full;
   incrementBy: adds its delta to this value. */
@property double doubleValue;
- (void)incrementBy:(double)delta;
@property double minValue;
@property double maxValue;
@property (nullable, strong) NSProgress *observedProgress API_AVAILABLE(macos(10.14));
@property BOOL usesThreadedAnimation;
- (void)startAnimation:(nullable id)sender;
- (void)stopAnimation:(nullable id)sender;
@property NSProgressIndicatorStyle style;
- (void)sizeToFit;
@property (getter=isDisplayedWhenStopped) BOOL displayedWhenStopped;
@end

NS_ASSUME_NONNULL_END
