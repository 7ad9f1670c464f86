/* XCUIElement.h: the elements of an application under a UI test: existence, attributes, descendants, typing and
 * gestures (touches on iOS, the mouse on macOS). */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCUIElementTypes.h>
#import <XCTest/XCUIElementAttributes.h>
#import <XCTest/XCUIElementTypeQueryProvider.h>
#import <XCTest/XCUIKeyboardKeys.h>
#import <XCTest/XCUIScreenshot.h>
#import <XCTest/XCUICoordinate.h>

/* XCUIElementQuery.h in turn names XCUIElement, so each header refers to the other with a forward
   declaration instead of an import. */
@class XCUIElementQuery;

NS_ASSUME_NONNULL_BEGIN

@interface XCUIElement : NSObject <XCUIElementAttributes, XCUIElementTypeQueryProvider, XCUIScreenshotProviding>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* Reading exists checks the application's interface at that moment. The two wait methods below
   repeat that check until it holds or the timeout passes, and return whether it held. */
@property (readonly) BOOL exists;
- (BOOL)waitForExistenceWithTimeout:(NSTimeInterval)timeout;
- (BOOL)waitForNonExistenceWithTimeout:(NSTimeInterval)timeout;
/* exists and hittable are separate checks. A test that is about to tap or click usually needs
   hittable, not only exists. */
@property (readonly, getter=isHittable) BOOL hittable;
- (XCUIElementQuery *)descendantsMatchingType:(XCUIElementType)type;
- (XCUIElementQuery *)childrenMatchingType:(XCUIElementType)type;
/* Unlike the element property of XCUIElementQuery, firstMatch takes the first element found and
   does not require the match to be unique, so the search can stop early. */
@property (readonly) XCUIElement *firstMatch;
- (XCUICoordinate *)coordinateWithNormalizedOffset:(CGVector)normalizedOffset;
/* Text that describes the element and how it was found, for use in logs and failure messages. */
@property (readonly, copy) NSString *debugDescription;
- (void)typeText:(NSString *)text;
#if TARGET_OS_OSX
+ (void)performWithKeyModifiers:(XCUIKeyModifierFlags)flags block:(void(NS_NOESCAPE ^)(void))block;
- (void)typeKey:(NSString *)key modifierFlags:(XCUIKeyModifierFlags)flags;
- (void)hover;
- (void)click;
- (void)doubleClick;
- (void)rightClick;
- (void)clickForDuration:(NSTimeInterval)duration thenDragToElement:(XCUIElement *)otherElement;
- (void)scrollByDeltaX:(CGFloat)deltaX deltaY:(CGFloat)deltaY;
#endif
#if TARGET_OS_IOS || TARGET_OS_VISION
/* Typing keys with modifiers on a hardware keyboard of an iPad. */
- (void)typeKey:(NSString *)key modifierFlags:(XCUIKeyModifierFlags)flags API_AVAILABLE(ios(17.0));
#endif
#if TARGET_OS_IOS || TARGET_OS_VISION || TARGET_OS_WATCH
- (void)tap;
- (void)doubleTap;
- (void)pressForDuration:(NSTimeInterval)duration;
- (void)pressForDuration:(NSTimeInterval)duration thenDragToElement:(XCUIElement *)otherElement;
- (void)pressForDuration:(NSTimeInterval)duration
       thenDragToElement:(XCUIElement *)otherElement
            withVelocity:(XCUIGestureVelocity)velocity
     thenHoldForDuration:(NSTimeInterval)holdDuration;
- (void)swipeUp;
- (void)swipeDown;
- (void)swipeLeft;
- (void)swipeRight;
- (void)swipeUpWithVelocity:(XCUIGestureVelocity)velocity;
- (void)swipeDownWithVelocity:(XCUIGestureVelocity)velocity;
- (void)swipeLeftWithVelocity:(XCUIGestureVelocity)velocity;
- (void)swipeRightWithVelocity:(XCUIGestureVelocity)velocity;
- (void)twoFingerTap;
- (void)tapWithNumberOfTaps:(NSUInteger)numberOfTaps numberOfTouches:(NSUInteger)numberOfTouches;
- (void)pinchWithScale:(CGFloat)scale velocity:(CGFloat)velocity;
- (void)rotate:(CGFloat)rotation withVelocity:(CGFloat)velocity;
#endif
#if TARGET_OS_IOS || TARGET_OS_VISION
- (void)adjustToPickerWheelValue:(NSString *)pickerWheelValue;
#endif
/* Sliders (UISlider, NSSlider, a watch's slider): the position of the indicator from 0 to 1, and moving it there. */
- (void)adjustToNormalizedSliderPosition:(CGFloat)normalizedSliderPosition;
/* Reads the indicator's position on the same 0 to 1 scale that adjustToNormalizedSliderPosition:
   takes; for example, 0.25 puts the indicator a quarter of the way along. */
@property (readonly) CGFloat normalizedSliderPosition;
@end

NS_ASSUME_NONNULL_END
