/* UIEvent.h and touches: the events that the application delivers to responders, their touches and presses. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UICommand.h>
#import <UIKit/UIKey.h>

/* These forward names let the declarations below use the classes as pointer types without their
   full definitions. */
@class UIWindow, UIView, UIResponder, UIGestureRecognizer, UITouch, UIKey;

/* Within this region, allTouches, the touchesFor and coalesced or predicted results, and a touch's
   window and view are marked nullable, while UIPressesEvent's allPresses and
   pressesForGestureRecognizer: return nonnull sets. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIEventType) {
    /* Touches 0, Motion 1, RemoteControl 2 and Presses 3 count up from zero, but Scroll, Hover and
       Transform are pinned to 10, 11 and 14. The values are therefore not contiguous, and 4 to 9,
       12 and 13 belong to no member here. */
    UIEventTypeTouches,
    UIEventTypeMotion,
    UIEventTypeRemoteControl,
    UIEventTypePresses API_AVAILABLE(ios(9.0)),
    UIEventTypeScroll API_AVAILABLE(ios(13.4)) = 10,
    UIEventTypeHover API_AVAILABLE(ios(13.4)) = 11,
    UIEventTypeTransform API_AVAILABLE(ios(13.4)) = 14,
};

typedef NS_ENUM(NSInteger, UIEventSubtype) {
    /* Only None 0 and MotionShake 1 sit low; the remote control subtypes run consecutively from
       Play 100 to EndSeekingForward 109. */
    UIEventSubtypeNone = 0,
    UIEventSubtypeMotionShake = 1,
    UIEventSubtypeRemoteControlPlay = 100,
    UIEventSubtypeRemoteControlPause = 101,
    UIEventSubtypeRemoteControlStop = 102,
    UIEventSubtypeRemoteControlTogglePlayPause = 103,
    UIEventSubtypeRemoteControlNextTrack = 104,
    UIEventSubtypeRemoteControlPreviousTrack = 105,
    UIEventSubtypeRemoteControlBeginSeekingBackward = 106,
    UIEventSubtypeRemoteControlEndSeekingBackward = 107,
    UIEventSubtypeRemoteControlBeginSeekingForward = 108,
    UIEventSubtypeRemoteControlEndSeekingForward = 109,
};

typedef NS_OPTIONS(NSInteger, UIEventButtonMask) {
    /* A bit mask: Primary is 1 and Secondary is 2, so with both buttons down the value is 1 | 2 =
       3, and a single button is tested with a bitwise and rather than equality. */
    UIEventButtonMaskPrimary = 1 << 0,
    UIEventButtonMaskSecondary = 1 << 1,
} API_AVAILABLE(ios(13.4));

/* The mask of a pointing device's button by its number, 1 the primary button. */
UIKIT_EXTERN UIEventButtonMask UIEventButtonMaskForButtonNumber(NSInteger buttonNumber) API_AVAILABLE(ios(13.4))
    API_UNAVAILABLE(tvos, watchos);

@interface UIEvent : NSObject
@property (nonatomic, readonly) UIEventType type API_AVAILABLE(ios(3.0));
@property (nonatomic, readonly) UIEventSubtype subtype API_AVAILABLE(ios(3.0));
@property (nonatomic, readonly) NSTimeInterval timestamp;
@property (nonatomic, readonly) UIKeyModifierFlags modifierFlags API_AVAILABLE(ios(13.4));
/* Holds the UIEventButtonMask bits above; for example, it is 2 when only the secondary button is
   down. */
@property (nonatomic, readonly) UIEventButtonMask buttonMask API_AVAILABLE(ios(13.4));
/* Nullable and an NSSet, so it may be nil, has no order and holds each touch at most once. The
   touchesFor methods below return nullable sets for one window, view or gesture recognizer. */
@property (nonatomic, readonly, nullable) NSSet<UITouch *> *allTouches;
- (nullable NSSet<UITouch *> *)touchesForWindow:(UIWindow *)window;
- (nullable NSSet<UITouch *> *)touchesForView:(UIView *)view;
- (nullable NSSet<UITouch *> *)touchesForGestureRecognizer:(UIGestureRecognizer *)gesture API_AVAILABLE(ios(3.2));
- (nullable NSArray<UITouch *> *)coalescedTouchesForTouch:(UITouch *)touch API_AVAILABLE(ios(9.0));
- (nullable NSArray<UITouch *> *)predictedTouchesForTouch:(UITouch *)touch API_AVAILABLE(ios(9.0));
@end

typedef NS_ENUM(NSInteger, UITouchPhase) {
    /* Began 0 through Cancelled 4; the three Region phases from iOS 13.4 take 5, 6 and 7. */
    UITouchPhaseBegan,
    UITouchPhaseMoved,
    UITouchPhaseStationary,
    UITouchPhaseEnded,
    UITouchPhaseCancelled,
    UITouchPhaseRegionEntered API_AVAILABLE(ios(13.4)),
    UITouchPhaseRegionMoved API_AVAILABLE(ios(13.4)),
    UITouchPhaseRegionExited API_AVAILABLE(ios(13.4)),
};

typedef NS_ENUM(NSInteger, UITouchType) {
    /* Direct 0, Indirect 1, Pencil 2. Stylus is set equal to Pencil, so both are 2, and
       IndirectPointer counts on from that alias as 3. */
    UITouchTypeDirect,
    UITouchTypeIndirect,
    UITouchTypePencil API_AVAILABLE(ios(9.1)),
    UITouchTypeStylus API_DEPRECATED_WITH_REPLACEMENT("UITouchTypePencil", ios(9.1, 9.1)) = UITouchTypePencil,
    UITouchTypeIndirectPointer API_AVAILABLE(ios(13.4)),
} API_AVAILABLE(ios(9.0));

typedef NS_OPTIONS(NSInteger, UITouchProperties) {
    /* Each property is one bit: Force 1, Azimuth 2, Altitude 4, Location 8. A mask of 9 therefore
       names force and location together. */
    UITouchPropertyForce = (1UL << 0),
    UITouchPropertyAzimuth = (1UL << 1),
    UITouchPropertyAltitude = (1UL << 2),
    UITouchPropertyLocation = (1UL << 3),
} API_AVAILABLE(ios(9.1));

@interface UITouch : NSObject
@property (nonatomic, readonly) NSTimeInterval timestamp;
@property (nonatomic, readonly) UITouchPhase phase;
@property (nonatomic, readonly) NSUInteger tapCount;
@property (nonatomic, readonly) UITouchType type API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly) CGFloat majorRadius API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly) CGFloat majorRadiusTolerance API_AVAILABLE(ios(8.0));
/* Strong and nullable: the touch keeps its window and view alive while it refers to them, and
   either may be nil. */
@property (nullable, nonatomic, readonly, strong) UIWindow *window;
@property (nullable, nonatomic, readonly, strong) UIView *view;
@property (nullable, nonatomic, readonly, copy) NSArray<UIGestureRecognizer *> *gestureRecognizers API_AVAILABLE(ios(3.2));
- (CGPoint)locationInView:(nullable UIView *)view;
- (CGPoint)previousLocationInView:(nullable UIView *)view;
- (CGPoint)preciseLocationInView:(nullable UIView *)view API_AVAILABLE(ios(9.1));
- (CGPoint)precisePreviousLocationInView:(nullable UIView *)view API_AVAILABLE(ios(9.1));
@property (nonatomic, readonly) CGFloat force API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly) CGFloat maximumPossibleForce API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly) CGFloat altitudeAngle API_AVAILABLE(ios(9.1));
- (CGFloat)azimuthAngleInView:(nullable UIView *)view API_AVAILABLE(ios(9.1));
- (CGVector)azimuthUnitVectorInView:(nullable UIView *)view API_AVAILABLE(ios(9.1));
/* Holds UITouchProperties bits; a value of 5 is Force | Altitude. */
@property (nonatomic, readonly) UITouchProperties estimatedProperties API_AVAILABLE(ios(9.1));
@property (nonatomic, readonly) UITouchProperties estimatedPropertiesExpectingUpdates API_AVAILABLE(ios(9.1));
@property (nonatomic, readonly, nullable) NSNumber *estimationUpdateIndex API_AVAILABLE(ios(9.1));
@end

typedef NS_ENUM(NSInteger, UIPressPhase) {
    /* Began 0 through Cancelled 4 have the same numbers as the first five UITouchPhase values,
       with Changed where UITouchPhase has Moved. */
    UIPressPhaseBegan,
    UIPressPhaseChanged,
    UIPressPhaseStationary,
    UIPressPhaseEnded,
    UIPressPhaseCancelled,
} API_AVAILABLE(ios(9.0));

typedef NS_ENUM(NSInteger, UIPressType) {
    /* The arrows are 0 to 3, Select 4, Menu 5 and PlayPause 6, then PageUp and PageDown jump to 30
       and 31 and are marked tvOS 14.3. */
    UIPressTypeUpArrow,
    UIPressTypeDownArrow,
    UIPressTypeLeftArrow,
    UIPressTypeRightArrow,
    UIPressTypeSelect,
    UIPressTypeMenu,
    UIPressTypePlayPause,
    UIPressTypePageUp API_AVAILABLE(tvos(14.3)) = 30,
    UIPressTypePageDown API_AVAILABLE(tvos(14.3)) = 31,
} API_AVAILABLE(ios(9.0));

/* Unlike UITouch, a press names a responder rather than a view, and its window, responder and key
   may each be nil. */
API_AVAILABLE(ios(9.0))
@interface UIPress : NSObject
@property (nonatomic, readonly) NSTimeInterval timestamp;
@property (nonatomic, readonly) UIPressPhase phase;
@property (nonatomic, readonly) UIPressType type;
@property (nullable, nonatomic, readonly) UIWindow *window;
@property (nullable, nonatomic, readonly) UIResponder *responder;
@property (nullable, nonatomic, readonly, copy) NSArray<UIGestureRecognizer *> *gestureRecognizers;
@property (nonatomic, readonly) CGFloat force;
/* Nullable and added in iOS 13.4, so a nil check comes before reading it. */
@property (nonatomic, nullable, readonly) UIKey *key API_AVAILABLE(ios(13.4));
@end

API_AVAILABLE(ios(9.0))
@interface UIPressesEvent : UIEvent
@property (nonatomic, readonly) NSSet<UIPress *> *allPresses;
- (NSSet<UIPress *> *)pressesForGestureRecognizer:(UIGestureRecognizer *)gesture;
@end

NS_ASSUME_NONNULL_END
