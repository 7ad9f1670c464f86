/* UIBarButtonItem.h: buttons in navigation bars and toolbars: system items, titles, images and custom views. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIBarItem.h>
#import <UIKit/UIBarCommon.h>
#import <UIKit/UIControl.h>
#import <UIKit/UIGeometry.h>

/* Only pointers to these classes are used here, so forward declarations stand in for further
   imports. */
@class UIImage, UIView, UIColor, UIMenu, UIAction;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIBarButtonItemStyle) {
    /* Plain is 0, Bordered 1 and Done 2. Bordered is deprecated for iOS 2.0 to 8.0 but stays in
       place, so Done keeps the value 2. */
    UIBarButtonItemStylePlain,
    UIBarButtonItemStyleBordered API_DEPRECATED("Use UIBarButtonItemStylePlain when minimum deployment target is iOS7 or later",
                                                ios(2.0, 8.0)),
    UIBarButtonItemStyleDone,
};

/* Values run from Done 0 through FastForward 20, then Undo 21 and Redo 22 from iOS 3.0, the
   deprecated PageCurl 23, and Close 24 from iOS 13. Keeping the deprecated member in place is what
   lets Close keep its value. */
typedef NS_ENUM(NSInteger, UIBarButtonSystemItem) {
    UIBarButtonSystemItemDone,
    UIBarButtonSystemItemCancel,
    UIBarButtonSystemItemEdit,
    UIBarButtonSystemItemSave,
    UIBarButtonSystemItemAdd,
    UIBarButtonSystemItemFlexibleSpace,
    UIBarButtonSystemItemFixedSpace,
    UIBarButtonSystemItemCompose,
    UIBarButtonSystemItemReply,
    UIBarButtonSystemItemAction,
    UIBarButtonSystemItemOrganize,
    UIBarButtonSystemItemBookmarks,
    UIBarButtonSystemItemSearch,
    UIBarButtonSystemItemRefresh,
    UIBarButtonSystemItemStop,
    UIBarButtonSystemItemCamera,
    UIBarButtonSystemItemTrash,
    UIBarButtonSystemItemPlay,
    UIBarButtonSystemItemPause,
    UIBarButtonSystemItemRewind,
    UIBarButtonSystemItemFastForward,
    UIBarButtonSystemItemUndo API_AVAILABLE(ios(3.0)),
    UIBarButtonSystemItemRedo API_AVAILABLE(ios(3.0)),
    UIBarButtonSystemItemPageCurl API_DEPRECATED("", ios(4.0, 11.0)),
    UIBarButtonSystemItemClose API_AVAILABLE(ios(13.0)),
};

/* Only init and initWithCoder: are designated. Each other initializer, whether built on
   target-action, a UIAction, a menu or a custom view, must end by calling one of these two. */
@interface UIBarButtonItem : UIBarItem <NSCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithImage:(nullable UIImage *)image
                        style:(UIBarButtonItemStyle)style
                       target:(nullable id)target
                       action:(nullable SEL)action;
- (instancetype)initWithImage:(nullable UIImage *)image
          landscapeImagePhone:(nullable UIImage *)landscapeImagePhone
                        style:(UIBarButtonItemStyle)style
                       target:(nullable id)target
                       action:(nullable SEL)action API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos);
- (instancetype)initWithTitle:(nullable NSString *)title
                        style:(UIBarButtonItemStyle)style
                       target:(nullable id)target
                       action:(nullable SEL)action;
- (instancetype)initWithBarButtonSystemItem:(UIBarButtonSystemItem)systemItem
                                     target:(nullable id)target
                                     action:(nullable SEL)action;
- (instancetype)initWithCustomView:(UIView *)customView;
- (instancetype)initWithBarButtonSystemItem:(UIBarButtonSystemItem)systemItem
                              primaryAction:(nullable UIAction *)primaryAction API_AVAILABLE(ios(14.0));
- (instancetype)initWithPrimaryAction:(nullable UIAction *)primaryAction API_AVAILABLE(ios(14.0));
- (instancetype)initWithBarButtonSystemItem:(UIBarButtonSystemItem)systemItem
                                       menu:(nullable UIMenu *)menu API_AVAILABLE(ios(14.0));
- (instancetype)initWithTitle:(nullable NSString *)title menu:(nullable UIMenu *)menu API_AVAILABLE(ios(14.0));
- (instancetype)initWithImage:(nullable UIImage *)image menu:(nullable UIMenu *)menu API_AVAILABLE(ios(14.0));
- (instancetype)initWithTitle:(nullable NSString *)title
                        image:(nullable UIImage *)image
                primaryAction:(nullable UIAction *)primaryAction
                         menu:(nullable UIMenu *)menu API_AVAILABLE(ios(14.0));
+ (instancetype)flexibleSpaceItem API_AVAILABLE(ios(14.0));
+ (instancetype)fixedSpaceItemOfWidth:(CGFloat)width API_AVAILABLE(ios(14.0));
@property (nonatomic) UIBarButtonItemStyle style;
@property (nonatomic) CGFloat width;
/* __kindof lets the getter's result be assigned to a variable of any UIView subclass type without
   a cast. initWithCustomView: requires a nonnull view even though this property is nullable. */
@property (nullable, nonatomic, strong) __kindof UIView *customView;
/* A set of strings, so a title given twice counts as one entry. */
@property (nullable, nonatomic, copy) NSSet<NSString *> *possibleTitles;
/* The selector pairs with target below. Both are nullable, matching the nullable target and action
   parameters of the initializers above. */
@property (nullable, nonatomic) SEL action;
/* primaryAction and menu are declared copy and date from iOS 14, the same release as the
   initializers that accept them. */
@property (nullable, nonatomic, copy) UIAction *primaryAction API_AVAILABLE(ios(14.0));
@property (nullable, nonatomic, copy) UIMenu *menu API_AVAILABLE(ios(14.0));
/* Weak, so the item does not keep its target alive, and the reference reads nil once the target is
   deallocated. */
@property (nullable, nonatomic, weak) id target;
@property (nullable, nonatomic, strong) UIColor *tintColor API_AVAILABLE(ios(5.0));
/* The getter is renamed isHidden, while the setter keeps the name setHidden:. */
@property (nonatomic, getter=isHidden) BOOL hidden API_AVAILABLE(ios(16.0));
/* Whether the item stands apart from the glass background that bar items share with their neighbours. */
@property (nonatomic) BOOL hidesSharedBackground API_AVAILABLE(ios(26.0));
- (void)setBackgroundImage:(nullable UIImage *)backgroundImage
                  forState:(UIControlState)state
                barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)backgroundImageForState:(UIControlState)state
                                   barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setBackgroundVerticalPositionAdjustment:(CGFloat)adjustment
                                  forBarMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setTitlePositionAdjustment:(UIOffset)adjustment
                     forBarMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (UIOffset)titlePositionAdjustmentForBarMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setBackButtonBackgroundImage:(nullable UIImage *)backgroundImage
                            forState:(UIControlState)state
                          barMetrics:(UIBarMetrics)barMetrics
    API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos) UI_APPEARANCE_SELECTOR;
- (void)setBackButtonTitlePositionAdjustment:(UIOffset)adjustment
                               forBarMetrics:(UIBarMetrics)barMetrics
    API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos) UI_APPEARANCE_SELECTOR;
- (UIOffset)backButtonTitlePositionAdjustmentForBarMetrics:(UIBarMetrics)barMetrics
    API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos) UI_APPEARANCE_SELECTOR;
/* The methods above marked UI_APPEARANCE_SELECTOR can be set through the class's appearance proxy.
   Each value they store is keyed by control state, bar metrics, or both. */
@end

NS_ASSUME_NONNULL_END
