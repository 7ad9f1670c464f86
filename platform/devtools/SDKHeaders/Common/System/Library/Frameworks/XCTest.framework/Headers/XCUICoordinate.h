/* XCUICoordinate.h: points on the screen relative to an element, and the gestures UI tests perform at them. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <XCTest/XCTestDefines.h>

/* XCUIElement.h imports this header, so a forward declaration is used here instead of an import;
   importing back would create a cycle between the two headers. */
@class XCUIElement;

NS_ASSUME_NONNULL_BEGIN

typedef CGFloat XCUIGestureVelocity NS_TYPED_EXTENSIBLE_ENUM;
/* The type is a CGFloat marked extensible, so the velocity parameters accept other values as well
   as these three exported constants. */
XCT_EXPORT const XCUIGestureVelocity XCUIGestureVelocityDefault;
XCT_EXPORT const XCUIGestureVelocity XCUIGestureVelocitySlow;
XCT_EXPORT const XCUIGestureVelocity XCUIGestureVelocityFast;

/* init and new are unavailable, so a coordinate comes from an element's
   coordinateWithNormalizedOffset: and is then moved in points with coordinateWithOffset:. For an
   element framed at (100, 200) and sized 50 by 40, the normalized offset (0.5, 0.5) gives the
   point (125, 220), and an offset of (10, 0) then gives (135, 220). */
@interface XCUICoordinate : NSObject <NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (readonly) XCUIElement *element;
@property (readonly) CGPoint screenPoint;
- (XCUICoordinate *)coordinateWithOffset:(CGVector)offsetVector;
#if TARGET_OS_IOS || TARGET_OS_VISION || TARGET_OS_WATCH
- (void)tap;
- (void)doubleTap;
- (void)pressForDuration:(NSTimeInterval)duration;
- (void)pressForDuration:(NSTimeInterval)duration thenDragToCoordinate:(XCUICoordinate *)otherCoordinate;
- (void)pressForDuration:(NSTimeInterval)duration
    thenDragToCoordinate:(XCUICoordinate *)otherCoordinate
            withVelocity:(XCUIGestureVelocity)velocity
     thenHoldForDuration:(NSTimeInterval)holdDuration;
#endif
#if TARGET_OS_OSX
- (void)hover;
- (void)click;
- (void)doubleClick;
- (void)rightClick;
- (void)clickForDuration:(NSTimeInterval)duration thenDragToCoordinate:(XCUICoordinate *)otherCoordinate;
- (void)scrollByDeltaX:(CGFloat)deltaX deltaY:(CGFloat)deltaY;
#endif
@end

NS_ASSUME_NONNULL_END
