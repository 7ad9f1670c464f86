/* NSScroller.h: scrollers: the scroll bars of a scroll view. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSScrollerStyle) {
    /* Legacy scrollers take space beside the content; Overlay, value 1 by implicit numbering,
       floats over the content. */
    NSScrollerStyleLegacy = 0,
    NSScrollerStyleOverlay
} API_AVAILABLE(macos(10.7));

typedef NS_ENUM(NSInteger, NSScrollerKnobStyle) {
    NSScrollerKnobStyleDefault = 0,
    NSScrollerKnobStyleDark = 1,
    NSScrollerKnobStyleLight = 2
} API_AVAILABLE(macos(10.7));

/* Values are fixed explicitly. testPart: and hitPart report one of them, and rectForPart: gives
   the area each covers; 4 and 5 stay in place even though scrollers no longer draw arrows. */
typedef NS_ENUM(NSUInteger, NSScrollerPart) {
    NSScrollerNoPart = 0,
    NSScrollerDecrementPage = 1,
    NSScrollerKnob = 2,
    NSScrollerIncrementPage = 3,
    NSScrollerDecrementLine API_DEPRECATED("Scrollers no longer have arrows", macos(10.0, 10.7)) = 4,
    NSScrollerIncrementLine API_DEPRECATED("Scrollers no longer have arrows", macos(10.0, 10.7)) = 5,
    NSScrollerKnobSlot = 6
};

typedef NS_ENUM(NSUInteger, NSUsableScrollerParts) {
    NSNoScrollerParts = 0,
    NSOnlyScrollerArrows API_DEPRECATED("Scrollers no longer have arrows", macos(10.0, 10.7)) = 1,
    NSAllScrollerParts = 2
};

/* MaxEnd and DefaultSetting share the value 0, so they compare equal and cannot both appear as
   cases in one switch. */
typedef NS_ENUM(NSUInteger, NSScrollArrowPosition) {
    NSScrollerArrowsMaxEnd API_DEPRECATED("Scrollers no longer have arrows", macos(10.0, 10.7)) = 0,
    NSScrollerArrowsMinEnd API_DEPRECATED("Scrollers no longer have arrows", macos(10.0, 10.7)) = 1,
    NSScrollerArrowsDefaultSetting = 0,
    NSScrollerArrowsNone = 2
};

typedef NS_ENUM(NSUInteger, NSScrollerArrow) {
    NSScrollerIncrementArrow = 0,
    NSScrollerDecrementArrow = 1
};

@interface NSScroller : NSControl
@property (class, readonly, getter=isCompatibleWithOverlayScrollers) BOOL compatibleWithOverlayScrollers
    API_AVAILABLE(macos(10.7));
- (NSRect)rectForPart:(NSScrollerPart)partCode;
- (void)checkSpaceForParts;
/* Set by checkSpaceForParts, which checks whether the scroller's size leaves room for its parts. */
@property (readonly) NSUsableScrollerParts usableParts;
- (void)drawKnob;
- (void)drawKnobSlotInRect:(NSRect)slotRect highlight:(BOOL)flag;
- (NSScrollerPart)testPart:(NSPoint)point;
- (void)trackKnob:(NSEvent *)event;
/* The part under the mouse when tracking began, meaningful while the scroller is sending its
   action. */
@property (readonly) NSScrollerPart hitPart;
+ (CGFloat)scrollerWidth API_DEPRECATED("Use +scrollerWidthForControlSize:scrollerStyle: instead", macos(10.0, 10.7));
+ (CGFloat)scrollerWidthForControlSize:(NSControlSize)controlSize
    API_DEPRECATED("Use +scrollerWidthForControlSize:scrollerStyle: instead", macos(10.0, 10.7));
- (void)drawParts API_DEPRECATED("Not invoked on any macOS version", macos(10.0, 10.7));
- (void)highlight:(BOOL)flag API_DEPRECATED("Has had no effect since macOS 10.7", macos(10.0, 10.7));
- (void)trackScrollButtons:(NSEvent *)event API_DEPRECATED("Not invoked since macOS 10.7", macos(10.0, 10.7));
- (void)drawArrow:(NSScrollerArrow)whichArrow highlight:(BOOL)flag
    API_DEPRECATED("Scrollers no longer have arrows", macos(10.0, 10.7));
@property NSScrollArrowPosition arrowsPosition API_DEPRECATED("Has had no effect since macOS 10.7", macos(10.0, 10.14));
- (void)setFloatValue:(float)value knobProportion:(CGFloat)proportion
    API_DEPRECATED("Use the doubleValue and knobProportion properties instead", macos(10.0, 10.5));
/* Follows the system setting; NSPreferredScrollerStyleDidChangeNotification is posted when it
   changes, so views can update their scrollerStyle. */
@property (class, readonly) NSScrollerStyle preferredScrollerStyle API_AVAILABLE(macos(10.7));
+ (CGFloat)scrollerWidthForControlSize:(NSControlSize)controlSize scrollerStyle:(NSScrollerStyle)scrollerStyle API_AVAILABLE(macos(10.7));
@property NSScrollerStyle scrollerStyle API_AVAILABLE(macos(10.7));
@property NSScrollerKnobStyle knobStyle API_AVAILABLE(macos(10.7));
/* Fraction of the slot the knob fills, from 0 to 1: 300 points visible of a 1200-point document
   gives 0.25. The knob's position comes from doubleValue, also from 0 to 1. */
@property CGFloat knobProportion;
@end

APPKIT_EXTERN NSNotificationName const NSPreferredScrollerStyleDidChangeNotification API_AVAILABLE(macos(10.7));

NS_ASSUME_NONNULL_END
