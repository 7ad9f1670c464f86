/* UIAccessibility.h: the user's accessibility settings as the app can read them, the accessibility attributes of
 * every object, and accessibility elements for parts of a view. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIAccessibilityConstants.h>
#import <UIKit/UIView.h>
#import <UIKit/UIBarItem.h>
#import <UIKit/UIImage.h>
#import <UIKit/UIAccessibilityCustomAction.h>
#import <UIKit/UIAccessibilityAdditions.h>

/* UIBezierPath is forward-declared so that accessibilityPath can be typed as a pointer to it
   without importing its header. */
@class UIBezierPath;

/* Between this marker and the matching end marker, every pointer not marked nullable is nonnull.
   For example, the view given to the frame conversion function below must not be nil. */
NS_ASSUME_NONNULL_BEGIN

UIKIT_EXTERN BOOL UIAccessibilityIsVoiceOverRunning(void) API_AVAILABLE(ios(4.0));
/* Each of these functions reads the user's setting at the moment of the call. Code that adapts to
   a setting should query it again whenever the setting may have changed, rather than keeping a
   value read at launch. */
UIKIT_EXTERN BOOL UIAccessibilityIsReduceMotionEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsBoldTextEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsClosedCaptioningEnabled(void) API_AVAILABLE(ios(5.0));
UIKIT_EXTERN BOOL UIAccessibilityIsGuidedAccessEnabled(void) API_AVAILABLE(ios(6.0));
UIKIT_EXTERN BOOL UIAccessibilityIsInvertColorsEnabled(void) API_AVAILABLE(ios(6.0));
UIKIT_EXTERN BOOL UIAccessibilityIsMonoAudioEnabled(void) API_AVAILABLE(ios(5.0));
UIKIT_EXTERN BOOL UIAccessibilityIsGrayscaleEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsReduceTransparencyEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityDarkerSystemColorsEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsSwitchControlRunning(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsSpeakSelectionEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsSpeakScreenEnabled(void) API_AVAILABLE(ios(8.0));
UIKIT_EXTERN BOOL UIAccessibilityIsShakeToUndoEnabled(void) API_AVAILABLE(ios(9.0));
UIKIT_EXTERN BOOL UIAccessibilityIsVideoAutoplayEnabled(void) API_AVAILABLE(ios(13.0));
/* Returns the element that the given assistive technology has focused, or nil when none is
   focused. The result is typed id, so check its class before sending it element-specific messages. */
UIKIT_EXTERN id _Nullable UIAccessibilityFocusedElement(NSString *_Nullable assistiveTechnologyIdentifier)
    API_AVAILABLE(ios(9.0));

/* Right is fixed at 1 and the others follow implicitly, up to Previous at 6. A zero-filled value
   of this type therefore names no direction. */
typedef NS_ENUM(NSInteger, UIAccessibilityScrollDirection) {
    UIAccessibilityScrollDirectionRight = 1,
    UIAccessibilityScrollDirectionLeft,
    UIAccessibilityScrollDirectionUp,
    UIAccessibilityScrollDirectionDown,
    UIAccessibilityScrollDirectionNext API_AVAILABLE(ios(5.0)),
    UIAccessibilityScrollDirectionPrevious API_AVAILABLE(ios(5.0)),
};

typedef NS_ENUM(NSInteger, UIAccessibilityNavigationStyle) {
    UIAccessibilityNavigationStyleAutomatic = 0,
    UIAccessibilityNavigationStyleSeparate = 1,
    UIAccessibilityNavigationStyleCombined = 2,
} API_AVAILABLE(ios(8.0));

/* Converts a rect from the view's own coordinates to screen coordinates, which is the space
   accessibilityFrame is expressed in. A frame converted once goes stale when the view moves, so
   convert again when the frame is needed. */
UIKIT_EXTERN CGRect UIAccessibilityConvertFrameToScreenCoordinates(CGRect rect, UIView *view) API_AVAILABLE(ios(7.0));

/* The accessibility attributes that every object can give. */
@interface NSObject (UIAccessibility)
@property (nonatomic) BOOL isAccessibilityElement;
@property (nullable, nonatomic, copy) NSString *accessibilityLabel;
@property (nullable, nonatomic, copy) NSString *accessibilityHint;
@property (nullable, nonatomic, copy) NSString *accessibilityValue;
/* Traits form a bit mask: combine several with bitwise OR and test for one with bitwise AND. */
@property (nonatomic) UIAccessibilityTraits accessibilityTraits;
/* Expressed in screen coordinates, not in any view's coordinates. For example, an element at (10,
   20) inside a view whose screen origin is (100, 200) has a frame origin of (110, 220). */
@property (nonatomic) CGRect accessibilityFrame;
/* When set, this path gives the shape to highlight instead of the accessibilityFrame rectangle.
   Like the frame, it is in screen coordinates. */
@property (nullable, nonatomic, copy) UIBezierPath *accessibilityPath API_AVAILABLE(ios(7.0));
/* The point that activation acts on, also in screen coordinates. */
@property (nonatomic) CGPoint accessibilityActivationPoint API_AVAILABLE(ios(5.0));
@property (nullable, nonatomic, strong) NSString *accessibilityLanguage;
/* YES hides the elements contained in the receiver from assistive technologies. */
@property (nonatomic) BOOL accessibilityElementsHidden API_AVAILABLE(ios(5.0));
/* When YES, assistive technologies ignore the receiver's sibling elements, so only the modal
   view's contents can be reached. */
@property (nonatomic) BOOL accessibilityViewIsModal API_AVAILABLE(ios(5.0));
@property (nonatomic) BOOL shouldGroupAccessibilityChildren API_AVAILABLE(ios(6.0));
/* Attributed forms of the label, hint and value above. Their attributes can carry speech details,
   such as the language in which a range is spoken. */
@property (nullable, nonatomic, copy) NSAttributedString *accessibilityAttributedLabel API_AVAILABLE(ios(11.0));
@property (nullable, nonatomic, copy) NSAttributedString *accessibilityAttributedHint API_AVAILABLE(ios(11.0));
@property (nullable, nonatomic, copy) NSAttributedString *accessibilityAttributedValue API_AVAILABLE(ios(11.0));
/* Automatic leaves it to the system to decide whether child elements are visited separately or
   combined with the receiver. Separate and Combined make that choice explicit. */
@property (nonatomic) UIAccessibilityNavigationStyle accessibilityNavigationStyle API_AVAILABLE(ios(8.0));
@property (nonatomic) BOOL accessibilityRespondsToUserInteraction API_AVAILABLE(ios(13.0));
@end

/* The actions assistive technologies perform on an element. */
@interface NSObject (UIAccessibilityAction)
- (BOOL)accessibilityActivate API_AVAILABLE(ios(7.0));
- (void)accessibilityIncrement API_AVAILABLE(ios(4.0));
- (void)accessibilityDecrement API_AVAILABLE(ios(4.0));
- (BOOL)accessibilityScroll:(UIAccessibilityScrollDirection)direction API_AVAILABLE(ios(4.2));
- (BOOL)accessibilityPerformEscape API_AVAILABLE(ios(5.0));
- (BOOL)accessibilityPerformMagicTap API_AVAILABLE(ios(6.0));
/* Assistive technologies offer these actions in array order. Each action carries a name plus
   either a target and selector or a handler. */
@property (nullable, nonatomic, strong) NSArray<UIAccessibilityCustomAction *> *accessibilityCustomActions
    API_AVAILABLE(ios(8.0));
@end

@interface NSObject (UIAccessibilityFocus)
- (void)accessibilityElementDidBecomeFocused API_AVAILABLE(ios(4.0));
- (void)accessibilityElementDidLoseFocus API_AVAILABLE(ios(4.0));
- (BOOL)accessibilityElementIsFocused API_AVAILABLE(ios(4.0));
@end

/* The identifier that UI tests find an element by, which VoiceOver does not speak. */
@protocol UIAccessibilityIdentification <NSObject>
@required
@property (nullable, nonatomic, copy) NSString *accessibilityIdentifier API_AVAILABLE(ios(5.0));
@end

@interface UIView (UIAccessibility) <UIAccessibilityIdentification>
@end

/* A view whose content (a photo, a video) keeps its colours when the user inverts the screen's colours. */
@interface UIView (UIAccessibilityInvertColors)
@property (nonatomic) BOOL accessibilityIgnoresInvertColors API_AVAILABLE(ios(11.0), tvos(11.0));
@end

@interface UIBarItem (UIAccessibility) <UIAccessibilityIdentification>
@end

@interface UIImage (UIAccessibility) <UIAccessibilityIdentification>
@end

@interface NSObject (UIAccessibilityContainer)
- (NSInteger)accessibilityElementCount;
- (nullable id)accessibilityElementAtIndex:(NSInteger)index;
- (NSInteger)indexOfAccessibilityElement:(id)element;
/* An alternative to overriding the three methods above. The array's order is the order in which
   elements are visited, and its indexes run from 0 to the count minus 1, matching theirs. */
@property (nullable, nonatomic, strong) NSArray *accessibilityElements API_AVAILABLE(ios(8.0));
@end

@interface UIAccessibilityElement : NSObject <UIAccessibilityIdentification>
- (instancetype)initWithAccessibilityContainer:(id)container;
/* Weak, so an element never keeps its container alive. The container usually holds its elements
   strongly, for example through accessibilityElements, and a strong back-reference would form a
   cycle. Once the container is freed, this reads nil. */
@property (nullable, nonatomic, weak) id accessibilityContainer;
@property (nonatomic, assign) BOOL isAccessibilityElement;
@property (nullable, nonatomic, strong) NSString *accessibilityLabel;
@property (nullable, nonatomic, strong) NSString *accessibilityHint;
@property (nullable, nonatomic, strong) NSString *accessibilityValue;
/* Given in screen coordinates, so it must be set again whenever the container moves on screen. */
@property (nonatomic, assign) CGRect accessibilityFrame;
@property (nonatomic, assign) UIAccessibilityTraits accessibilityTraits;
/* Given in the container's coordinates; the screen frame is worked out from the container's
   current position, so it stays correct as the container moves. In the example above, setting (10,
   20) here yields a screen origin of (110, 220). */
@property (nonatomic, assign) CGRect accessibilityFrameInContainerSpace API_AVAILABLE(ios(10.0));
@end

NS_ASSUME_NONNULL_END
