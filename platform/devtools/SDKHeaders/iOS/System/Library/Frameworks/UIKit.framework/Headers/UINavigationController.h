/* UINavigationController.h: navigation controllers: a stack of view controllers with a navigation bar. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIViewController.h>
#import <UIKit/UINavigationBar.h>
#import <UIKit/UIToolbar.h>
#import <UIKit/UIGestureRecognizer.h>

@class UIView, UINavigationBar, UINavigationItem, UIToolbar, UIGestureRecognizer, UIPanGestureRecognizer,
    UITapGestureRecognizer;
@protocol UIViewControllerAnimatedTransitioning, UIViewControllerInteractiveTransitioning;
@protocol UINavigationControllerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UINavigationControllerOperation) {
    /* This is passed to the delegate's animationControllerForOperation method so that it can
       choose a different transition for a push than for a pop. */
    UINavigationControllerOperationNone,
    UINavigationControllerOperationPush,
    UINavigationControllerOperationPop,
};

/* Use this duration for animations that should match the animated hiding and showing of the
   navigation bar and toolbar. */
UIKIT_EXTERN const CGFloat UINavigationControllerHideShowBarDuration;

/* The controller keeps a stack of view controllers: the first of viewControllers is the root and
   the last is the top. Push appends to the stack and the pop methods remove from its end. Each
   change updates navigationBar to show the navigationItem of every controller in the stack. */
@interface UINavigationController : UIViewController

- (instancetype)initWithNavigationBarClass:(nullable Class)navigationBarClass
                              toolbarClass:(nullable Class)toolbarClass API_AVAILABLE(ios(5.0)) NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithRootViewController:(UIViewController *)rootViewController NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithNibName:(nullable NSString *)nibNameOrNil
                         bundle:(nullable NSBundle *)nibBundleOrNil NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;

- (void)pushViewController:(UIViewController *)viewController animated:(BOOL)animated;
- (nullable UIViewController *)popViewControllerAnimated:(BOOL)animated;
- (nullable NSArray<__kindof UIViewController *> *)popToViewController:(UIViewController *)viewController
                                                              animated:(BOOL)animated;
- (nullable NSArray<__kindof UIViewController *> *)popToRootViewControllerAnimated:(BOOL)animated;

/* topViewController is the last of viewControllers. visibleViewController is the same unless the
   top has presented a modal controller, in which case it is that presented controller. */
@property (nullable, nonatomic, readonly, strong) UIViewController *topViewController;
@property (nullable, nonatomic, readonly, strong) UIViewController *visibleViewController;
/* Setting this replaces the whole stack without animation, and the last element becomes the top.
   Setting [A, B, C] while A is on top leaves C on top, with B's item as the back item. */
@property (nonatomic, copy) NSArray<__kindof UIViewController *> *viewControllers;
- (void)setViewControllers:(NSArray<UIViewController *> *)viewControllers animated:(BOOL)animated API_AVAILABLE(ios(3.0));

@property (nonatomic, getter=isNavigationBarHidden) BOOL navigationBarHidden;
- (void)setNavigationBarHidden:(BOOL)hidden animated:(BOOL)animated;
/* The controller creates and manages this bar, so change its look through each view controller's
   navigationItem and the appearance properties rather than by setting the bar's frame or delegate. */
@property (nonatomic, readonly) UINavigationBar *navigationBar;
@property (nonatomic, getter=isToolbarHidden) BOOL toolbarHidden API_AVAILABLE(ios(3.0));
- (void)setToolbarHidden:(BOOL)hidden animated:(BOOL)animated API_AVAILABLE(ios(3.0));
/* The delegate is weak. Its willShow and didShow methods bracket each change of the top view
   controller. An animation controller it returns for an operation replaces the default push or pop
   transition, and only then is it asked for an interaction controller. */
@property (nullable, nonatomic, weak) id<UINavigationControllerDelegate> delegate;
/* The toolbar is hidden by default, and its items come from the top view controller's
   toolbarItems. */
@property (null_resettable, nonatomic, readonly) UIToolbar *toolbar API_AVAILABLE(ios(3.0));
@property (nullable, nonatomic, readonly) UIGestureRecognizer *interactivePopGestureRecognizer API_AVAILABLE(ios(7.0));
/* The gesture that pops the top view controller from a swipe anywhere in its content, not only from the edge. */
@property (nullable, nonatomic, readonly) UIGestureRecognizer *interactiveContentPopGestureRecognizer
    API_AVAILABLE(ios(26.0));
- (void)showViewController:(UIViewController *)vc sender:(nullable id)sender API_AVAILABLE(ios(8.0));
@property (nonatomic, readwrite, assign) BOOL hidesBarsWhenKeyboardAppears API_AVAILABLE(ios(8.0));
/* When this is YES, an upward swipe hides the bars and a downward swipe shows them again. The
   gesture recognizer below drives this, so other gestures can be made to wait for it. */
@property (nonatomic, readwrite, assign) BOOL hidesBarsOnSwipe API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly, strong) UIPanGestureRecognizer *barHideOnSwipeGestureRecognizer API_AVAILABLE(ios(8.0));
@property (nonatomic, readwrite, assign) BOOL hidesBarsWhenVerticallyCompact API_AVAILABLE(ios(8.0));
/* When this is YES, a tap toggles the bars. The tap gesture recognizer below is exposed so that
   other taps can be made to require its failure. */
@property (nonatomic, readwrite, assign) BOOL hidesBarsOnTap API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly, assign) UITapGestureRecognizer *barHideOnTapGestureRecognizer API_AVAILABLE(ios(8.0));
@end

@protocol UINavigationControllerDelegate <NSObject>
@optional
- (void)navigationController:(UINavigationController *)navigationController
      willShowViewController:(UIViewController *)viewController
                    animated:(BOOL)animated;
- (void)navigationController:(UINavigationController *)navigationController
       didShowViewController:(UIViewController *)viewController
                    animated:(BOOL)animated;
- (UIInterfaceOrientationMask)navigationControllerSupportedInterfaceOrientations:
    (UINavigationController *)navigationController API_AVAILABLE(ios(7.0));
- (UIInterfaceOrientation)navigationControllerPreferredInterfaceOrientationForPresentation:
    (UINavigationController *)navigationController API_AVAILABLE(ios(7.0));
- (nullable id<UIViewControllerInteractiveTransitioning>)
                          navigationController:(UINavigationController *)navigationController
    interactionControllerForAnimationController:(id<UIViewControllerAnimatedTransitioning>)animationController
    API_AVAILABLE(ios(7.0));
- (nullable id<UIViewControllerAnimatedTransitioning>)navigationController:
                                                  (UINavigationController *)navigationController
                                           animationControllerForOperation:(UINavigationControllerOperation)operation
                                                        fromViewController:(UIViewController *)fromVC
                                                          toViewController:(UIViewController *)toVC
    API_AVAILABLE(ios(7.0));
@end

@interface UIViewController (UINavigationControllerItem)
@property (nonatomic, readonly, strong) UINavigationItem *navigationItem;
/* This is read when the controller is pushed: YES hides the bottom bar for as long as the
   controller is in the stack. */
@property (nonatomic) BOOL hidesBottomBarWhenPushed;
/* This is the nearest ancestor navigation controller, or nil if the view controller is not inside
   one. */
@property (nullable, nonatomic, readonly, strong) UINavigationController *navigationController;
@end

@interface UIViewController (UINavigationControllerContextualToolbarItems)
@property (nullable, nonatomic, strong) NSArray<__kindof UIBarButtonItem *> *toolbarItems API_AVAILABLE(ios(3.0));
- (void)setToolbarItems:(nullable NSArray<UIBarButtonItem *> *)toolbarItems animated:(BOOL)animated
    API_AVAILABLE(ios(3.0));
@end

NS_ASSUME_NONNULL_END
