/* UIActionSheet.h: the action sheets of iOS before alert controllers: a title and a list of buttons. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>

/* These classes appear only as parameter types of the show methods, so forward declarations are
   enough and their headers need not be imported. */
@class UIToolbar, UITabBar, UIBarButtonItem;
/* Forward-declared because the delegate property names this protocol before its definition at the
   end. */
@protocol UIActionSheetDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIActionSheetStyle) {
    /* Values are explicit and not in declaration order. BlackTranslucent is 2, BlackOpaque
       (declared after it) is 1, and Automatic is -1. Compare styles by name, never by numeric
       order. */
    UIActionSheetStyleAutomatic = -1,
    UIActionSheetStyleDefault = 0,
    UIActionSheetStyleBlackTranslucent = 2,
    UIActionSheetStyleBlackOpaque = 1
} API_UNAVAILABLE(tvos);

/* These attributes raise a deprecation warning for every use once the deployment target reaches
   the last listed version. They also make the class unavailable on tvOS. */
API_DEPRECATED("UIActionSheet is deprecated. Use UIAlertController with a preferredStyle of "
               "UIAlertControllerStyleActionSheet instead",
               ios(2.0, 8.3))
API_UNAVAILABLE(tvos)
@interface UIActionSheet : UIView
- (instancetype)initWithTitle:(nullable NSString *)title
                     delegate:(nullable id<UIActionSheetDelegate>)delegate
            cancelButtonTitle:(nullable NSString *)cancelButtonTitle
       destructiveButtonTitle:(nullable NSString *)destructiveButtonTitle
            otherButtonTitles:(nullable NSString *)otherButtonTitles, ... NS_REQUIRES_NIL_TERMINATION;
- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Weak: the sheet does not keep its delegate alive. Once the delegate is freed, this reads nil and
   its callbacks are no longer delivered. */
@property (nullable, nonatomic, weak) id<UIActionSheetDelegate> delegate;
@property (nonatomic, copy) NSString *title;
@property (nonatomic) UIActionSheetStyle actionSheetStyle;
- (NSInteger)addButtonWithTitle:(nullable NSString *)title;
- (nullable NSString *)buttonTitleAtIndex:(NSInteger)buttonIndex;
/* Buttons are numbered from 0 to numberOfButtons minus 1, and addButtonWithTitle: returns the
   index the new button received. */
@property (nonatomic, readonly) NSInteger numberOfButtons;
/* Compare the index passed to delegate callbacks with this property and with
   destructiveButtonIndex, not with a fixed number. Where these buttons fall depends on which
   titles were given to the initializer. */
@property (nonatomic) NSInteger cancelButtonIndex;
@property (nonatomic) NSInteger destructiveButtonIndex;
@property (nonatomic, readonly) NSInteger firstOtherButtonIndex;
/* Read through the isVisible getter. It is YES between showing the sheet and dismissing it. */
@property (nonatomic, readonly, getter=isVisible) BOOL visible;
- (void)showFromToolbar:(UIToolbar *)view;
- (void)showFromTabBar:(UITabBar *)view;
- (void)showFromBarButtonItem:(UIBarButtonItem *)item animated:(BOOL)animated API_AVAILABLE(ios(3.2));
- (void)showFromRect:(CGRect)rect inView:(UIView *)view animated:(BOOL)animated API_AVAILABLE(ios(3.2));
- (void)showInView:(UIView *)view;
- (void)dismissWithClickedButtonIndex:(NSInteger)buttonIndex animated:(BOOL)animated;
@end

API_DEPRECATED("UIActionSheet is deprecated. Use UIAlertController with a preferredStyle of "
               "UIAlertControllerStyleActionSheet instead",
               ios(2.0, 8.3))
API_UNAVAILABLE(tvos)
@protocol UIActionSheetDelegate <NSObject>
@optional
- (void)actionSheet:(UIActionSheet *)actionSheet clickedButtonAtIndex:(NSInteger)buttonIndex;
- (void)actionSheetCancel:(UIActionSheet *)actionSheet;
- (void)willPresentActionSheet:(UIActionSheet *)actionSheet;
- (void)didPresentActionSheet:(UIActionSheet *)actionSheet;
- (void)actionSheet:(UIActionSheet *)actionSheet willDismissWithButtonIndex:(NSInteger)buttonIndex;
- (void)actionSheet:(UIActionSheet *)actionSheet didDismissWithButtonIndex:(NSInteger)buttonIndex;
@end

NS_ASSUME_NONNULL_END
