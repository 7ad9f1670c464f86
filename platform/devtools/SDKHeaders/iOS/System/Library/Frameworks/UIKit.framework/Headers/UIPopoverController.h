/* UIPopoverController.h: the popovers of the iPad before presentation controllers: content, size, arrows and their
 * delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIViewController.h>
#import <UIKit/UIPopoverPresentationController.h>

@class UIView, UIBarButtonItem, UIColor;
/* The delegate's reposition method receives the rect and view by pointer, so it can change where
   the arrow points after the anchor moves, for example on rotation. */
@protocol UIPopoverControllerDelegate;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("UIPopoverController is deprecated. Popovers are now implemented as UIViewController presentations.",
               ios(3.2, 9.0))
@interface UIPopoverController : NSObject <UIAppearanceContainer>
- (instancetype)initWithContentViewController:(UIViewController *)viewController;
/* The delegate is weak. popoverControllerShouldDismissPopover can refuse a dismissal caused by a
   tap outside the popover, and didDismiss is called only for such dismissals, not after
   dismissPopoverAnimated:. */
@property (nullable, nonatomic, weak) id<UIPopoverControllerDelegate> delegate;
/* This controller is shown inside the popover. The animated setter can swap it while the popover
   is visible. */
@property (nonatomic, strong) UIViewController *contentViewController;
- (void)setContentViewController:(UIViewController *)viewController animated:(BOOL)animated;
@property (nonatomic) CGSize popoverContentSize;
- (void)setPopoverContentSize:(CGSize)size animated:(BOOL)animated;
@property (nonatomic, readonly, getter=isPopoverVisible) BOOL popoverVisible;
/* This is the direction the arrow actually points once the popover is presented, chosen from the
   directions that were permitted. */
@property (nonatomic, readonly) UIPopoverArrowDirection popoverArrowDirection;
/* Taps on these views reach them while the popover is showing instead of dismissing it. */
@property (nullable, nonatomic, copy) NSArray<__kindof UIView *> *passthroughViews;
- (void)presentPopoverFromRect:(CGRect)rect
                        inView:(UIView *)view
      permittedArrowDirections:(UIPopoverArrowDirection)arrowDirections
                      animated:(BOOL)animated;
- (void)presentPopoverFromBarButtonItem:(UIBarButtonItem *)item
               permittedArrowDirections:(UIPopoverArrowDirection)arrowDirections
                               animated:(BOOL)animated;
- (void)dismissPopoverAnimated:(BOOL)animated;
@property (nullable, nonatomic, copy) UIColor *backgroundColor API_AVAILABLE(ios(7.0));
@property (nonatomic, readwrite) UIEdgeInsets popoverLayoutMargins API_AVAILABLE(ios(5.0));
/* This must be a subclass of UIPopoverBackgroundView. The popover asks that class for the arrow's
   size and the content insets when laying out its frame. */
@property (nullable, nonatomic, readwrite, strong) Class popoverBackgroundViewClass API_AVAILABLE(ios(5.0));
@end

API_UNAVAILABLE(tvos)
@protocol UIPopoverControllerDelegate <NSObject>
@optional
- (BOOL)popoverControllerShouldDismissPopover:(UIPopoverController *)popoverController
    API_DEPRECATED("", ios(3.2, 9.0));
- (void)popoverControllerDidDismissPopover:(UIPopoverController *)popoverController API_DEPRECATED("", ios(3.2, 9.0));
- (void)popoverController:(UIPopoverController *)popoverController
    willRepositionPopoverToRect:(inout CGRect *)rect
                         inView:(inout UIView *_Nonnull *_Nonnull)view API_DEPRECATED("", ios(7.0, 9.0));
@end

NS_ASSUME_NONNULL_END
