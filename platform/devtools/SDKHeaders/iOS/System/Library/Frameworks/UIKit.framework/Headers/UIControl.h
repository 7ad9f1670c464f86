/* UIControl.h: controls: target-action pairs for control events, and the enabled, selected and highlighted states. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UIMenu.h>

@class UIContextMenuInteraction;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, UIControlEvents) {
    /* Each event is one bit, so sets of events can be ORed, and the masks below group them.
       AllTouchEvents (0x0FFF) covers bits 0 to 11, so TouchDown (1) through TouchCancel (0x100)
       are inside it. ValueChanged (1 << 12 = 0x1000), PrimaryActionTriggered (0x2000) and
       MenuActionTriggered (0x4000) fall outside both groups. AllEditingEvents (0xF0000) holds
       exactly bits 16 to 19, which are the four editing events. */
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchDownRepeat = 1 << 1,
    UIControlEventTouchDragInside = 1 << 2,
    UIControlEventTouchDragOutside = 1 << 3,
    UIControlEventTouchDragEnter = 1 << 4,
    UIControlEventTouchDragExit = 1 << 5,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventTouchUpOutside = 1 << 7,
    UIControlEventTouchCancel = 1 << 8,
    UIControlEventValueChanged = 1 << 12,
    UIControlEventPrimaryActionTriggered API_AVAILABLE(ios(9.0)) = 1 << 13,
    UIControlEventMenuActionTriggered API_AVAILABLE(ios(14.0)) = 1 << 14,
    UIControlEventEditingDidBegin = 1 << 16,
    UIControlEventEditingChanged = 1 << 17,
    UIControlEventEditingDidEnd = 1 << 18,
    UIControlEventEditingDidEndOnExit = 1 << 19,
    UIControlEventAllTouchEvents = 0x00000FFF,
    UIControlEventAllEditingEvents = 0x000F0000,
    UIControlEventApplicationReserved = 0x0F000000,
    UIControlEventSystemReserved = 0xF0000000,
    UIControlEventAllEvents = 0xFFFFFFFF
};

typedef NS_ENUM(NSInteger, UIControlContentVerticalAlignment) {
    UIControlContentVerticalAlignmentCenter = 0,
    UIControlContentVerticalAlignmentTop = 1,
    UIControlContentVerticalAlignmentBottom = 2,
    UIControlContentVerticalAlignmentFill = 3,
};

/* Leading (4) and Trailing (5) follow the layout direction; effectiveContentHorizontalAlignment
   reports the alignment with these two resolved to Left or Right. */
typedef NS_ENUM(NSInteger, UIControlContentHorizontalAlignment) {
    UIControlContentHorizontalAlignmentCenter = 0,
    UIControlContentHorizontalAlignmentLeft = 1,
    UIControlContentHorizontalAlignmentRight = 2,
    UIControlContentHorizontalAlignmentFill = 3,
    UIControlContentHorizontalAlignmentLeading API_AVAILABLE(ios(11.0)) = 4,
    UIControlContentHorizontalAlignmentTrailing API_AVAILABLE(ios(11.0)) = 5,
};

/* Normal is 0 with no bit set, so a control in no special state reports Normal. Other states
   combine by OR: a highlighted and selected control reads 1 | 4 = 5. Application (0x00FF0000)
   spans bits 16 to 23, and Reserved spans bits 24 to 31. */
typedef NS_OPTIONS(NSUInteger, UIControlState) {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
    UIControlStateFocused API_AVAILABLE(ios(9.0)) = 1 << 3,
    UIControlStateApplication = 0x00FF0000,
    UIControlStateReserved = 0xFF000000
};

@interface UIControl : UIView

- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* enabled, selected and highlighted show up in state as bits, with enabled NO setting the Disabled
   bit. */
@property (nonatomic, getter=isEnabled) BOOL enabled;
@property (nonatomic, getter=isSelected) BOOL selected;
@property (nonatomic, getter=isHighlighted) BOOL highlighted;
@property (nonatomic) UIControlContentVerticalAlignment contentVerticalAlignment;
@property (nonatomic) UIControlContentHorizontalAlignment contentHorizontalAlignment;
@property (nonatomic, readonly) UIControlState state;
/* tracking is YES from a beginTrackingWithTouch call that returns YES until endTracking or
   cancelTracking runs, and a continueTrackingWithTouch call that returns NO ends it early.
   touchInside tells whether the tracked touch is within the control's bounds. */
@property (nonatomic, readonly, getter=isTracking) BOOL tracking;
@property (nonatomic, readonly, getter=isTouchInside) BOOL touchInside;

- (BOOL)beginTrackingWithTouch:(UITouch *)touch withEvent:(nullable UIEvent *)event;
- (BOOL)continueTrackingWithTouch:(UITouch *)touch withEvent:(nullable UIEvent *)event;
- (void)endTrackingWithTouch:(nullable UITouch *)touch withEvent:(nullable UIEvent *)event;
- (void)cancelTrackingWithEvent:(nullable UIEvent *)event;

/* The control does not retain the target. */
- (void)addTarget:(nullable id)target action:(SEL)action forControlEvents:(UIControlEvents)controlEvents;
- (void)removeTarget:(nullable id)target action:(nullable SEL)action forControlEvents:(UIControlEvents)controlEvents;
@property (nonatomic, readonly) NSSet *allTargets;
/* The union of every event that has at least one target-action pair or action attached; it is 0
   when none are. */
@property (nonatomic, readonly) UIControlEvents allControlEvents;
- (nullable NSArray<NSString *> *)actionsForTarget:(nullable id)target forControlEvent:(UIControlEvents)controlEvent;
- (void)sendAction:(SEL)action to:(nullable id)target forEvent:(nullable UIEvent *)event;
- (void)sendActionsForControlEvents:(UIControlEvents)controlEvents;

- (instancetype)initWithFrame:(CGRect)frame primaryAction:(nullable UIAction *)primaryAction API_AVAILABLE(ios(14.0));
- (void)addAction:(UIAction *)action forControlEvents:(UIControlEvents)controlEvents API_AVAILABLE(ios(14.0));
- (void)removeAction:(UIAction *)action forControlEvents:(UIControlEvents)controlEvents API_AVAILABLE(ios(14.0));
- (void)removeActionForIdentifier:(UIActionIdentifier)actionIdentifier
                 forControlEvents:(UIControlEvents)controlEvents API_AVAILABLE(ios(14.0));
- (void)sendAction:(UIAction *)action API_AVAILABLE(ios(14.0));
- (void)enumerateEventHandlers:(void(NS_NOESCAPE ^)(UIAction *_Nullable actionHandler, id _Nullable target,
                                                    SEL _Nullable action, UIControlEvents controlEvents,
                                                    BOOL *stop))iterator API_AVAILABLE(ios(14.0));
@property (nonatomic, readonly) UIControlContentHorizontalAlignment effectiveContentHorizontalAlignment
    API_AVAILABLE(ios(11.0));
@property (nonatomic, readonly, strong, nullable) UIContextMenuInteraction *contextMenuInteraction
    API_AVAILABLE(ios(14.0));
/* contextMenuInteraction exists only while this is YES; showsMenuAsPrimaryAction then opens the
   menu on a plain tap instead of a long press. */
@property (nonatomic, getter=isContextMenuInteractionEnabled) BOOL contextMenuInteractionEnabled
    API_AVAILABLE(ios(14.0));
@property (nonatomic) BOOL showsMenuAsPrimaryAction API_AVAILABLE(ios(14.0));
@property (nonatomic, copy, nullable) NSString *toolTip API_AVAILABLE(ios(15.0));

@end

NS_ASSUME_NONNULL_END
