/* UIGestureRecognizer.h: gesture recognisers (tap, pan, pinch, rotation, long press, swipe, screen edge, hover) with
 * target-action pairs; UIGestureRecognizerSubclass.h adds what a subclass overrides. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIEvent.h>

/* These forward names let this header use the classes and the delegate protocol as pointer types;
   the delegate protocol is defined after the class that refers to it. */
@class UIView, UIEvent, UITouch, UIPress;
@protocol UIGestureRecognizerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSInteger, UIScrollTypeMask) {
    /* Discrete 1 and Continuous 2 are separate bits, and All is their union, 1 | 2 = 3. */
    UIScrollTypeMaskDiscrete = 1 << 0,
    UIScrollTypeMaskContinuous = 1 << 1,
    UIScrollTypeMaskAll = UIScrollTypeMaskDiscrete | UIScrollTypeMaskContinuous,
} API_AVAILABLE(ios(13.4));

typedef NS_ENUM(NSInteger, UIGestureRecognizerState) {
    /* Possible 0, Began 1, Changed 2, Ended 3, Cancelled 4, Failed 5. Recognized is an alias for
       Ended, so both are 3, and a C switch cannot list them as separate cases. */
    UIGestureRecognizerStatePossible,
    UIGestureRecognizerStateBegan,
    UIGestureRecognizerStateChanged,
    UIGestureRecognizerStateEnded,
    UIGestureRecognizerStateCancelled,
    UIGestureRecognizerStateFailed,
    UIGestureRecognizerStateRecognized = UIGestureRecognizerStateEnded
};

typedef NS_OPTIONS(NSUInteger, UISwipeGestureRecognizerDirection) {
    /* One bit per direction: Right 1, Left 2, Up 4, Down 8. The type is based on NSUInteger, and
       Right | Up gives 5. */
    UISwipeGestureRecognizerDirectionRight = 1 << 0,
    UISwipeGestureRecognizerDirectionLeft = 1 << 1,
    UISwipeGestureRecognizerDirectionUp = 1 << 2,
    UISwipeGestureRecognizerDirectionDown = 1 << 3
};

/* initWithTarget:action: and initWithCoder: are the designated initializers. Target and action may
   be nil at creation, addTarget:action: takes a nonnull pair to add later, and
   removeTarget:action: accepts nil for either argument. */
API_AVAILABLE(ios(3.2))
@interface UIGestureRecognizer : NSObject
- (instancetype)initWithTarget:(nullable id)target action:(nullable SEL)action NS_DESIGNATED_INITIALIZER;
- (instancetype)init;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (void)addTarget:(id)target action:(SEL)action;
- (void)removeTarget:(nullable id)target action:(nullable SEL)action;
/* Readonly in this interface, so outside code can read the state but not set it; its value is one
   of the UIGestureRecognizerState members above. */
@property (nonatomic, readonly) UIGestureRecognizerState state;
/* Weak: the recognizer does not retain its delegate, and the reference becomes nil when the
   delegate is deallocated. */
@property (nullable, nonatomic, weak) id<UIGestureRecognizerDelegate> delegate;
/* The getter is named isEnabled, so reads use isEnabled while the setter stays setEnabled:. */
@property (nonatomic, getter=isEnabled) BOOL enabled;
/* Readonly and nullable, so this may report nil. */
@property (nullable, nonatomic, readonly) UIView *view;
@property (nonatomic) BOOL cancelsTouchesInView;
@property (nonatomic) BOOL delaysTouchesBegan;
@property (nonatomic) BOOL delaysTouchesEnded;
- (void)requireGestureRecognizerToFail:(UIGestureRecognizer *)otherGestureRecognizer;
- (CGPoint)locationInView:(nullable UIView *)view;
/* locationOfTouch:inView: takes an NSUInteger index into these touches, so with 2 touches the
   indices are 0 and 1. */
@property (nonatomic, readonly) NSUInteger numberOfTouches;
- (CGPoint)locationOfTouch:(NSUInteger)touchIndex inView:(nullable UIView *)view;
@property (nonatomic) BOOL requiresExclusiveTouchType API_AVAILABLE(ios(9.2));
/* Elements are NSNumber boxes of raw type values, for example @(UITouchTypePencil), which is @2;
   because the property is copy, the recognizer stores its own array. */
@property (nonatomic, copy) NSArray<NSNumber *> *allowedTouchTypes API_AVAILABLE(ios(9.0));
@property (nonatomic, copy) NSArray<NSNumber *> *allowedPressTypes API_AVAILABLE(ios(9.0));
/* Copy, so a mutable string passed in is copied, and later edits to that string do not reach the
   recognizer. */
@property (nullable, nonatomic, copy) NSString *name API_AVAILABLE(ios(11.0));
@property (nonatomic, readonly) UIKeyModifierFlags modifierFlags API_AVAILABLE(ios(13.4));
/* UIEventButtonMask bits, the same type that UIEvent reports. */
@property (nonatomic, readonly) UIEventButtonMask buttonMask API_AVAILABLE(ios(13.4));
@end

@protocol UIGestureRecognizerDelegate <NSObject>
@optional
- (BOOL)gestureRecognizerShouldBegin:(UIGestureRecognizer *)gestureRecognizer;
- (BOOL)gestureRecognizer:(UIGestureRecognizer *)gestureRecognizer
    shouldRecognizeSimultaneouslyWithGestureRecognizer:(UIGestureRecognizer *)otherGestureRecognizer;
- (BOOL)gestureRecognizer:(UIGestureRecognizer *)gestureRecognizer
    shouldRequireFailureOfGestureRecognizer:(UIGestureRecognizer *)otherGestureRecognizer API_AVAILABLE(ios(7.0));
- (BOOL)gestureRecognizer:(UIGestureRecognizer *)gestureRecognizer
    shouldBeRequiredToFailByGestureRecognizer:(UIGestureRecognizer *)otherGestureRecognizer API_AVAILABLE(ios(7.0));
- (BOOL)gestureRecognizer:(UIGestureRecognizer *)gestureRecognizer shouldReceiveTouch:(UITouch *)touch;
- (BOOL)gestureRecognizer:(UIGestureRecognizer *)gestureRecognizer
        shouldReceivePress:(UIPress *)press API_AVAILABLE(ios(9.0));
- (BOOL)gestureRecognizer:(UIGestureRecognizer *)gestureRecognizer
        shouldReceiveEvent:(UIEvent *)event API_AVAILABLE(ios(13.4));
@end

API_AVAILABLE(ios(3.2))
@interface UITapGestureRecognizer : UIGestureRecognizer
@property (nonatomic) NSUInteger numberOfTapsRequired;
@property (nonatomic) NSUInteger numberOfTouchesRequired;
@end

API_AVAILABLE(ios(3.2))
@interface UIPanGestureRecognizer : UIGestureRecognizer
@property (nonatomic) NSUInteger minimumNumberOfTouches;
@property (nonatomic) NSUInteger maximumNumberOfTouches;
- (CGPoint)translationInView:(nullable UIView *)view;
- (void)setTranslation:(CGPoint)translation inView:(nullable UIView *)view;
- (CGPoint)velocityInView:(nullable UIView *)view;
/* Takes UIScrollTypeMask bits, for example UIScrollTypeMaskAll (3) for both kinds. */
@property (nonatomic) UIScrollTypeMask allowedScrollTypesMask API_AVAILABLE(ios(13.4));
@end

API_AVAILABLE(ios(7.0))
@interface UIScreenEdgePanGestureRecognizer : UIPanGestureRecognizer
@property (readwrite, nonatomic, assign) UIRectEdge edges;
@end

API_AVAILABLE(ios(3.2))
@interface UIRotationGestureRecognizer : UIGestureRecognizer
@property (nonatomic) CGFloat rotation;
/* Rotation is writable while velocity is readonly, so code may assign rotation a value such as 0
   but can only read velocity. */
@property (nonatomic, readonly) CGFloat velocity;
@end

API_AVAILABLE(ios(13.0))
@interface UIHoverGestureRecognizer : UIGestureRecognizer
/* The height of a hovering Apple Pencil above the screen, from 0 to 1. */
@property (nonatomic, readonly) CGFloat zOffset API_AVAILABLE(ios(16.1));
/* altitudeAngle and rollAngle arrive in iOS 16.4 and 17.5, later than the class itself (13.0), so
   code running on older systems needs an availability check before using them. */
@property (nonatomic, readonly) CGFloat altitudeAngle API_AVAILABLE(ios(16.4));
@property (nonatomic, readonly) CGFloat rollAngle API_AVAILABLE(ios(17.5));
- (CGFloat)azimuthAngleInView:(nullable UIView *)view API_AVAILABLE(ios(16.4));
- (CGVector)azimuthUnitVectorInView:(nullable UIView *)view API_AVAILABLE(ios(16.4));
@end

API_AVAILABLE(ios(3.2))
@interface UIPinchGestureRecognizer : UIGestureRecognizer
@property (nonatomic) CGFloat scale;
/* The same split as rotation: scale is writable and velocity is readonly. */
@property (nonatomic, readonly) CGFloat velocity;
@end

API_AVAILABLE(ios(3.2))
@interface UILongPressGestureRecognizer : UIGestureRecognizer
@property (nonatomic) NSUInteger numberOfTapsRequired;
@property (nonatomic) NSUInteger numberOfTouchesRequired;
/* An NSTimeInterval, so measured in seconds; allowableMovement below is a CGFloat. */
@property (nonatomic) NSTimeInterval minimumPressDuration;
@property (nonatomic) CGFloat allowableMovement;
@end

API_AVAILABLE(ios(3.2))
@interface UISwipeGestureRecognizer : UIGestureRecognizer
@property (nonatomic) NSUInteger numberOfTouchesRequired;
/* A mask, so Left | Right = 3 sets both horizontal directions on one recognizer. */
@property (nonatomic) UISwipeGestureRecognizerDirection direction;
@end

NS_ASSUME_NONNULL_END
