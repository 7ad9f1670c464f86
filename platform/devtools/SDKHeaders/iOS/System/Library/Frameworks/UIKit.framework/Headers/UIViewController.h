/*
 * UIViewController.h: view controllers: loading their view (from code, a nib or a storyboard), the appearance
 * callbacks, presentation, containment, segues, rotation and the status bar.
 */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIResponder.h>
#import <UIKit/UIApplication.h>
#import <UIKit/UITraitCollection.h>
#import <UIKit/UIAppearance.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIView.h>
#import <UIKit/NSLayoutAnchor.h>

/* Every class named here appears below only as a pointer, so a forward declaration is enough and
   none of their headers needs to be imported. */
@class UIView, UINavigationItem, UIBarButtonItem, UITabBarItem, UIStoryboard, UIStoryboardSegue, UINavigationController,
    UITabBarController, UISplitViewController, UIPresentationController, UIPopoverPresentationController,
    UISheetPresentationController, UISearchDisplayController;
/* UIViewControllerTransitioningDelegate is defined in UIViewControllerTransitioning.h, and that
   header imports this one, so it can only be forward declared here. UIPreviewActionItem is defined
   further down this file but is used earlier, by previewActionItems. */
@protocol UIViewControllerTransitioningDelegate, UIViewControllerTransitionCoordinator, UIPreviewActionItem;


/* Until NS_ASSUME_NONNULL_END, every pointer not marked nullable or null_resettable is taken as
   nonnull. For example, presentViewController: must be passed a real controller, while its
   completion block may be nil. */
NS_ASSUME_NONNULL_BEGIN

/* What a view controller's children and the objects they are presented in tell each other of size changes. */
@protocol UIContentContainer <NSObject>
@property (nonatomic, readonly) CGSize preferredContentSize API_AVAILABLE(ios(8.0));
- (void)preferredContentSizeDidChangeForChildContentContainer:(id<UIContentContainer>)container
    API_AVAILABLE(ios(8.0));
- (void)systemLayoutFittingSizeDidChangeForChildContentContainer:(id<UIContentContainer>)container
    API_AVAILABLE(ios(8.0));
- (CGSize)sizeForChildContentContainer:(id<UIContentContainer>)container
               withParentContainerSize:(CGSize)parentSize API_AVAILABLE(ios(8.0));
- (void)viewWillTransitionToSize:(CGSize)size
       withTransitionCoordinator:(id<UIViewControllerTransitionCoordinator>)coordinator API_AVAILABLE(ios(8.0));
- (void)willTransitionToTraitCollection:(UITraitCollection *)newCollection
              withTransitionCoordinator:(id<UIViewControllerTransitionCoordinator>)coordinator
    API_AVAILABLE(ios(8.0));
@end

/* The top and bottom layout guides of a view controller's view, from before the safe area. */
@protocol UILayoutSupport <NSObject>
@property (nonatomic, readonly) CGFloat length;
/* These anchors let Auto Layout constraints attach to the guide's edges and height. The guide's
   extent matches length, which is measured from the view's top or bottom edge. */
@property (readonly, strong) NSLayoutYAxisAnchor *topAnchor API_AVAILABLE(ios(9.0));
@property (readonly, strong) NSLayoutYAxisAnchor *bottomAnchor API_AVAILABLE(ios(9.0));
@property (readonly, strong) NSLayoutDimension *heightAnchor API_AVAILABLE(ios(9.0));
@end

typedef NS_ENUM(NSInteger, UIModalTransitionStyle) {
    /* CoverVertical is 0 and is the value a controller starts with. The later styles count up from
       it: FlipHorizontal 1, CrossDissolve 2, PartialCurl 3. */
    UIModalTransitionStyleCoverVertical = 0,
    UIModalTransitionStyleFlipHorizontal,
    UIModalTransitionStyleCrossDissolve,
    UIModalTransitionStylePartialCurl,
};

/* The first eight styles count up from 0: FullScreen 0, PageSheet 1, FormSheet 2, CurrentContext
   3, Custom 4, OverFullScreen 5, OverCurrentContext 6, Popover 7. None and Automatic take explicit
   negative values (-1 and -2), outside that run. UIKit resolves Automatic to a concrete style when
   the controller is presented. */
typedef NS_ENUM(NSInteger, UIModalPresentationStyle) {
    UIModalPresentationFullScreen = 0,
    UIModalPresentationPageSheet,
    UIModalPresentationFormSheet,
    UIModalPresentationCurrentContext,
    UIModalPresentationCustom API_AVAILABLE(ios(7.0)),
    UIModalPresentationOverFullScreen API_AVAILABLE(ios(8.0)),
    UIModalPresentationOverCurrentContext API_AVAILABLE(ios(8.0)),
    UIModalPresentationPopover API_AVAILABLE(ios(8.0)),
    UIModalPresentationNone API_AVAILABLE(ios(7.0)) = -1,
    UIModalPresentationAutomatic API_AVAILABLE(ios(13.0)) = -2,
};

/* Inheriting from UIResponder places the controller in the responder chain between its view and
   that view's superview. NSCoding lets storyboards and nibs create it through initWithCoder:.
   UIContentContainer is how parents and presentation controllers pass size and trait changes down
   to it. */
@interface UIViewController : UIResponder <NSCoding, UIAppearanceContainer, UITraitEnvironment, UIContentContainer>

- (instancetype)initWithNibName:(nullable NSString *)nibNameOrNil
                         bundle:(nullable NSBundle *)nibBundleOrNil NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* The view is null_resettable, so reading it never returns nil. If no view is loaded yet, the
   getter calls loadView and then viewDidLoad. As a result, touching view in an initializer forces
   the view to load early. */
@property (null_resettable, nonatomic, strong) UIView *view;
- (void)loadView;
- (void)loadViewIfNeeded API_AVAILABLE(ios(9.0));
/* Use viewIfLoaded, or isViewLoaded below, to check the view without loading it. viewIfLoaded
   returns nil where the view property would instead trigger loadView. */
@property (nullable, nonatomic, readonly, strong) UIView *viewIfLoaded API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, getter=isViewLoaded) BOOL viewLoaded API_AVAILABLE(ios(3.0));
- (void)viewDidLoad;
- (void)viewWillUnload API_DEPRECATED("", ios(5.0, 6.0));
- (void)viewDidUnload API_DEPRECATED("", ios(3.0, 6.0));

/* These hold the values passed to initWithNibName:bundle:. When the name is nil, UIKit searches
   for a nib named after the class. */
@property (nullable, nonatomic, readonly, copy) NSString *nibName;
@property (nullable, nonatomic, readonly, strong) NSBundle *nibBundle;
/* storyboard is set only for controllers instantiated from a storyboard and is nil otherwise.
   Segues can only be performed by identifier through a storyboard. */
@property (nullable, nonatomic, readonly, strong) UIStoryboard *storyboard API_AVAILABLE(ios(5.0));

- (void)performSegueWithIdentifier:(NSString *)identifier sender:(nullable id)sender API_AVAILABLE(ios(5.0));
- (BOOL)shouldPerformSegueWithIdentifier:(NSString *)identifier sender:(nullable id)sender API_AVAILABLE(ios(6.0));
- (void)prepareForSegue:(UIStoryboardSegue *)segue sender:(nullable id)sender API_AVAILABLE(ios(5.0));
- (IBAction)unwindForSegue:(UIStoryboardSegue *)unwindSegue
    towardsViewController:(UIViewController *)subsequentVC API_AVAILABLE(ios(13.0));

- (void)viewWillAppear:(BOOL)animated;
- (void)viewIsAppearing:(BOOL)animated API_AVAILABLE(ios(13.0));
- (void)viewDidAppear:(BOOL)animated;
- (void)viewWillDisappear:(BOOL)animated;
- (void)viewDidDisappear:(BOOL)animated;
- (void)viewWillLayoutSubviews API_AVAILABLE(ios(5.0));
- (void)viewDidLayoutSubviews API_AVAILABLE(ios(5.0));
- (void)viewSafeAreaInsetsDidChange API_AVAILABLE(ios(11.0)) NS_REQUIRES_SUPER;
- (void)updateViewConstraints API_AVAILABLE(ios(6.0)) NS_REQUIRES_SUPER;

/* The navigation item and the tab bar item pick up this title, so one assignment can label both
   bars. */
@property (nullable, nonatomic, copy) NSString *title;
- (void)didReceiveMemoryWarning;

/* The parent is weak because the parent holds its children through childViewControllers, and a
   strong back pointer would form a retain cycle. When adding a child, call
   addChildViewController:, which sends willMoveToParentViewController:, then add the child's view,
   then call didMoveToParentViewController:. Removal runs in reverse:
   willMoveToParentViewController: with nil, remove the view, then removeFromParentViewController. */
@property (nullable, nonatomic, weak, readonly) UIViewController *parentViewController;
/* presentViewController: links the presenter and the presented controller, and dismissal unlinks
   them. A controller presents at most one controller at a time, so a chain of modals forms a
   linked list through these two properties. */
@property (nullable, nonatomic, readonly) UIViewController *presentedViewController API_AVAILABLE(ios(5.0));
@property (nullable, nonatomic, readonly) UIViewController *presentingViewController API_AVAILABLE(ios(5.0));
/* For the CurrentContext and OverCurrentContext styles, UIKit walks up from the presenter to the
   first controller where this is YES and covers only that controller's view. If no controller
   along the way has it set, the root controller is used. */
@property (nonatomic) BOOL definesPresentationContext API_AVAILABLE(ios(5.0));
/* When YES, the context controller chosen above supplies its own modalTransitionStyle in place of
   the presented controller's. */
@property (nonatomic) BOOL providesPresentationContextTransitionStyle API_AVAILABLE(ios(5.0));
/* When YES, a sheet refuses an interactive swipe-down dismissal, although a call to
   dismissViewControllerAnimated: still works. */
@property (nonatomic, getter=isModalInPresentation) BOOL modalInPresentation API_AVAILABLE(ios(13.0));
/* These four flags are YES only while the appearance callbacks of a presentation, dismissal or
   containment move are running. For example, in viewWillDisappear: a pop off a navigation stack
   shows movingFromParentViewController YES, while being covered by a push shows it NO. */
@property (nonatomic, readonly, getter=isBeingPresented) BOOL beingPresented API_AVAILABLE(ios(5.0));
@property (nonatomic, readonly, getter=isBeingDismissed) BOOL beingDismissed API_AVAILABLE(ios(5.0));
@property (nonatomic, readonly, getter=isMovingToParentViewController) BOOL movingToParentViewController
    API_AVAILABLE(ios(5.0));
@property (nonatomic, readonly, getter=isMovingFromParentViewController) BOOL movingFromParentViewController
    API_AVAILABLE(ios(5.0));

#if defined(__BLOCKS__)
- (void)presentViewController:(UIViewController *)viewControllerToPresent
                     animated:(BOOL)flag
                   completion:(void (^__nullable)(void))completion API_AVAILABLE(ios(5.0));
- (void)dismissViewControllerAnimated:(BOOL)flag completion:(void (^__nullable)(void))completion API_AVAILABLE(ios(5.0));
#endif
- (void)presentModalViewController:(UIViewController *)modalViewController
                          animated:(BOOL)animated API_DEPRECATED("", ios(2.0, 6.0));
- (void)dismissModalViewControllerAnimated:(BOOL)animated API_DEPRECATED("", ios(2.0, 6.0));

@property (nonatomic) UIModalTransitionStyle modalTransitionStyle API_AVAILABLE(ios(3.0));
/* Set the style before calling presentViewController:, because it is read when the presentation
   controller is created. */
@property (nonatomic) UIModalPresentationStyle modalPresentationStyle API_AVAILABLE(ios(3.2));
/* For the Custom style, this object comes from the transitioningDelegate's
   presentationControllerForPresentedViewController method. It is nil when the controller is not
   being presented. */
@property (nullable, nonatomic, strong, readonly) UIPresentationController *presentationController
    API_AVAILABLE(ios(8.0));

/* This selects the edges along which the view extends under translucent bars. Opaque bars are
   included only when extendedLayoutIncludesOpaqueBars is YES. */
@property (nonatomic) UIRectEdge edgesForExtendedLayout API_AVAILABLE(ios(7.0));
@property (nonatomic) BOOL extendedLayoutIncludesOpaqueBars API_AVAILABLE(ios(7.0));
@property (nonatomic) BOOL automaticallyAdjustsScrollViewInsets
    API_DEPRECATED("Use UIScrollView's contentInsetAdjustmentBehavior instead", ios(7.0, 11.0));
/* This redeclares the protocol's readonly property as readwrite. Setting it makes UIKit call
   preferredContentSizeDidChangeForChildContentContainer: on the parent or presentation controller,
   which can then resize the popover, sheet or child view. */
@property (nonatomic) CGSize preferredContentSize API_AVAILABLE(ios(7.0));
/* These insets are added to the insets contributed by the system and the bars. For example, a
   status bar of 20 plus an additional top inset of 44 gives a safe area top of 64, and the change
   calls viewSafeAreaInsetsDidChange. */
@property (nonatomic) UIEdgeInsets additionalSafeAreaInsets API_AVAILABLE(ios(11.0));

/* Subclasses override these two getters. UIKit reads them on the controller it picks (the root
   controller, or a full-screen presented one) and re-reads them only after
   setNeedsStatusBarAppearanceUpdate is called. */
@property (nonatomic, readonly) UIStatusBarStyle preferredStatusBarStyle API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) BOOL prefersStatusBarHidden API_AVAILABLE(ios(7.0));
- (void)setNeedsStatusBarAppearanceUpdate API_AVAILABLE(ios(7.0));
- (void)setNeedsUpdateOfSupportedInterfaceOrientations API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos);

@property (nonatomic, readonly) BOOL shouldAutorotate API_DEPRECATED("", ios(6.0, 16.0));
/* UIKit intersects this mask with the orientations the app declares. If the intersection is empty,
   UIKit raises an exception. A new value is picked up only after
   setNeedsUpdateOfSupportedInterfaceOrientations is called. */
@property (nonatomic, readonly) UIInterfaceOrientationMask supportedInterfaceOrientations API_AVAILABLE(ios(6.0));
/* This is consulted for full-screen presentations and must be one of the orientations in
   supportedInterfaceOrientations. */
@property (nonatomic, readonly) UIInterfaceOrientation preferredInterfaceOrientationForPresentation
    API_AVAILABLE(ios(6.0));
- (BOOL)shouldAutorotateToInterfaceOrientation:(UIInterfaceOrientation)toInterfaceOrientation
    API_DEPRECATED("", ios(2.0, 6.0));

/* The plain setter calls setEditing:animated: with NO, so subclasses should override the
   two-argument method to catch both paths. */
@property (nonatomic, getter=isEditing) BOOL editing;
- (void)setEditing:(BOOL)editing animated:(BOOL)animated;
/* The button switches between Edit and Done and calls setEditing:animated: with YES, flipping the
   current editing value each time. */
@property (nonatomic, readonly) UIBarButtonItem *editButtonItem;

/* Unspecified inherits the style from the parent or window. Any other value forces light or dark
   appearance on this controller and on everything below it. */
@property (nonatomic) UIUserInterfaceStyle overrideUserInterfaceStyle API_AVAILABLE(ios(13.0));

/* This is a weak property, so whoever sets it must keep the delegate alive for the whole
   presentation and dismissal. If the delegate has been deallocated, UIKit falls back to the
   default animations. */
@property (nullable, nonatomic, weak) id<UIViewControllerTransitioningDelegate> transitioningDelegate
    API_AVAILABLE(ios(7.0));
/* When picking which controller decides the status bar, UIKit skips presented controllers that do
   not cover the full screen, unless this is YES. */
@property (nonatomic) BOOL modalPresentationCapturesStatusBarAppearance API_AVAILABLE(ios(7.0));
/* This animation applies when setNeedsStatusBarAppearanceUpdate is called inside an animation
   block. */
@property (nonatomic, readonly) UIStatusBarAnimation preferredStatusBarUpdateAnimation API_AVAILABLE(ios(7.0));
/* A container returns one of its children here to hand that child the decision. UIKit follows the
   returned controllers until one returns nil, then reads the preference from that controller. The
   other childViewControllerFor properties below work the same way. */
@property (nonatomic, readonly, nullable) UIViewController *childViewControllerForStatusBarStyle
    API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) UIViewController *childViewControllerForStatusBarHidden
    API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) UIViewController *childViewControllerForHomeIndicatorAutoHidden
    API_AVAILABLE(ios(11.0));
/* Each prefers or preferred property in this group is re-read only after its matching
   setNeedsUpdateOf method is called, so changing the value without that call has no effect. */
@property (nonatomic, readonly) BOOL prefersHomeIndicatorAutoHidden API_AVAILABLE(ios(11.0));
- (void)setNeedsUpdateOfHomeIndicatorAutoHidden API_AVAILABLE(ios(11.0));
@property (nonatomic, readonly, nullable) UIViewController *childViewControllerForScreenEdgesDeferringSystemGestures
    API_AVAILABLE(ios(11.0));
/* Edges listed here get the controller's own gestures first, and the system gesture on those edges
   requires a second swipe. */
@property (nonatomic, readonly) UIRectEdge preferredScreenEdgesDeferringSystemGestures API_AVAILABLE(ios(11.0));
- (void)setNeedsUpdateOfScreenEdgesDeferringSystemGestures API_AVAILABLE(ios(11.0));
@property (nonatomic, readonly, nullable) UIViewController *childViewControllerForPointerLock API_AVAILABLE(ios(14.0));
@property (nonatomic, readonly) BOOL prefersPointerLocked API_AVAILABLE(ios(14.0));
- (void)setNeedsUpdateOfPrefersPointerLocked API_AVAILABLE(ios(14.0));
/* The length of this guide is the height covered by the status bar and any top bar. The bottom
   guide measures the same from the bottom edge, such as a tab bar. */
@property (nonatomic, readonly, strong) id<UILayoutSupport> topLayoutGuide
    API_DEPRECATED("Use view.safeAreaLayoutGuide.topAnchor instead", ios(7.0, 11.0));
@property (nonatomic, readonly, strong) id<UILayoutSupport> bottomLayoutGuide
    API_DEPRECATED("Use view.safeAreaLayoutGuide.bottomAnchor instead", ios(7.0, 11.0));
/* When YES, the view's layout margins cannot drop below systemMinimumLayoutMargins. For example,
   setting a leading margin of 4 when the minimum is 16 results in 16. */
@property (nonatomic) BOOL viewRespectsSystemMinimumLayoutMargins API_AVAILABLE(ios(11.0));
/* The insets are directional, so leading and trailing swap sides in right-to-left layouts. */
@property (nonatomic, readonly) NSDirectionalEdgeInsets systemMinimumLayoutMargins API_AVAILABLE(ios(11.0));
@property (nonatomic) CGSize contentSizeForViewInPopover
    API_DEPRECATED("Use preferredContentSize instead", ios(3.2, 7.0));
@property (nonatomic, assign) BOOL wantsFullScreenLayout API_DEPRECATED("", ios(3.0, 7.0));
@property (nonatomic, readonly) UIInterfaceOrientation interfaceOrientation API_DEPRECATED("", ios(2.0, 8.0));
- (void)willRotateToInterfaceOrientation:(UIInterfaceOrientation)toInterfaceOrientation
                                duration:(NSTimeInterval)duration API_DEPRECATED("", ios(2.0, 8.0));
- (void)didRotateFromInterfaceOrientation:(UIInterfaceOrientation)fromInterfaceOrientation
    API_DEPRECATED("", ios(2.0, 8.0));
- (void)willAnimateRotationToInterfaceOrientation:(UIInterfaceOrientation)toInterfaceOrientation
                                         duration:(NSTimeInterval)duration API_DEPRECATED("", ios(3.0, 8.0));
+ (void)attemptRotationToDeviceOrientation API_DEPRECATED("", ios(5.0, 16.0));
- (BOOL)automaticallyForwardAppearanceAndRotationMethodsToChildViewControllers API_DEPRECATED("", ios(5.0, 6.0));
/* This is YES by default. A container that returns NO must drive its children's appearance
   callbacks itself, with beginAppearanceTransition:animated: and endAppearanceTransition, calling
   them in matched pairs. */
@property (nonatomic, readonly) BOOL shouldAutomaticallyForwardAppearanceMethods API_AVAILABLE(ios(6.0));
- (void)showViewController:(UIViewController *)vc sender:(nullable id)sender API_AVAILABLE(ios(8.0));
- (void)showDetailViewController:(UIViewController *)vc sender:(nullable id)sender API_AVAILABLE(ios(8.0));
- (nullable UIViewController *)targetViewControllerForAction:(SEL)action sender:(nullable id)sender
    API_AVAILABLE(ios(8.0));
- (void)setOverrideTraitCollection:(nullable UITraitCollection *)collection
            forChildViewController:(UIViewController *)childViewController API_AVAILABLE(ios(8.0));
- (nullable UITraitCollection *)overrideTraitCollectionForChildViewController:(UIViewController *)childViewController
    API_AVAILABLE(ios(8.0));
/* This is the nearest ancestor that is a split view controller, or nil when there is none. */
@property (nullable, nonatomic, readonly, strong) UISplitViewController *splitViewController API_AVAILABLE(ios(8.0));
@property (nullable, nonatomic, readonly, strong) UISearchDisplayController *searchDisplayController
    API_DEPRECATED("", ios(3.0, 8.0)) API_UNAVAILABLE(tvos);
/* This is non-nil only when modalPresentationStyle is Popover. Set its source view or bar item
   before presenting. */
@property (nullable, nonatomic, readonly) UIPopoverPresentationController *popoverPresentationController
    API_AVAILABLE(ios(8.0));
/* This is non-nil when the resolved style is a page or form sheet. */
@property (nullable, nonatomic, readonly) UISheetPresentationController *sheetPresentationController
    API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos);
- (void)addKeyCommand:(UIKeyCommand *)keyCommand API_AVAILABLE(ios(9.0));
- (void)removeKeyCommand:(UIKeyCommand *)keyCommand API_AVAILABLE(ios(9.0));

/* These are the actions shown when a peek preview is swiped up. The default is an empty array. */
@property (nonatomic, readonly) NSArray<id<UIPreviewActionItem>> *previewActionItems
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
@end

@interface UIViewController (UIContainerViewControllerProtectedMethods)
@property (nonatomic, readonly) NSArray<__kindof UIViewController *> *childViewControllers API_AVAILABLE(ios(5.0));
- (void)addChildViewController:(UIViewController *)childController API_AVAILABLE(ios(5.0));
- (void)removeFromParentViewController API_AVAILABLE(ios(5.0));
- (void)willMoveToParentViewController:(nullable UIViewController *)parent API_AVAILABLE(ios(5.0));
- (void)didMoveToParentViewController:(nullable UIViewController *)parent API_AVAILABLE(ios(5.0));
#if defined(__BLOCKS__)
- (void)transitionFromViewController:(UIViewController *)fromViewController
                    toViewController:(UIViewController *)toViewController
                            duration:(NSTimeInterval)duration
                             options:(UIViewAnimationOptions)options
                          animations:(void (^__nullable)(void))animations
                          completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(5.0));
#endif
- (void)beginAppearanceTransition:(BOOL)isAppearing animated:(BOOL)animated API_AVAILABLE(ios(5.0));
- (void)endAppearanceTransition API_AVAILABLE(ios(5.0));
@end

UIKIT_EXTERN NSExceptionName const UIViewControllerHierarchyInconsistencyException API_AVAILABLE(ios(5.0));

/* Peek and pop: previews of a view controller that 3D Touch shows over a source view, and their actions. */
@protocol UIViewControllerPreviewingDelegate;

/* registerForPreviewingWithDelegate:sourceView: returns this context, and the caller keeps it to
   pass later to unregisterForPreviewingWithContext:. */
API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0))
@protocol UIViewControllerPreviewing <NSObject>
@property (nonatomic, readonly) UIGestureRecognizer *previewingGestureRecognizerForFailureRelationship
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
@property (nonatomic, readonly) id<UIViewControllerPreviewingDelegate> delegate
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
@property (nonatomic, readonly) UIView *sourceView
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
/* Only sourceRect is writable. The delegate sets it in
   previewingContext:viewControllerForLocation: to the area, in sourceView's coordinates, that
   stays sharp while the rest of the screen blurs. */
@property (nonatomic) CGRect sourceRect API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
@end

API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0))
@protocol UIViewControllerPreviewingDelegate <NSObject>
- (nullable UIViewController *)previewingContext:(id<UIViewControllerPreviewing>)previewingContext
                       viewControllerForLocation:(CGPoint)location
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
- (void)previewingContext:(id<UIViewControllerPreviewing>)previewingContext
     commitViewController:(UIViewController *)viewControllerToCommit
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
@end

@interface UIViewController (UIViewControllerPreviewingRegistration)
- (id<UIViewControllerPreviewing>)registerForPreviewingWithDelegate:(id<UIViewControllerPreviewingDelegate>)delegate
                                                          sourceView:(UIView *)sourceView
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
- (void)unregisterForPreviewingWithContext:(id<UIViewControllerPreviewing>)previewing
    API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));
@end

API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0))
@protocol UIPreviewActionItem <NSObject>
@property (nonatomic, copy, readonly) NSString *title;
@end

typedef NS_ENUM(NSInteger, UIPreviewActionStyle) {
    /* The numbering is Default 0, Selected 1 and Destructive 2. Selected marks the action with a
       checkmark and Destructive draws it in red. */
    UIPreviewActionStyleDefault = 0,
    UIPreviewActionStyleSelected,
    UIPreviewActionStyleDestructive,
} API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0));

/* The handler is called when the action is chosen, with the action and the controller that was
   being previewed. A group is used in the same array to nest actions one level deep. */
API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0))
@interface UIPreviewAction : NSObject <NSCopying, UIPreviewActionItem>
@property (nonatomic, copy, readonly) void (^handler)(id<UIPreviewActionItem> action,
                                                      UIViewController *previewViewController);
+ (instancetype)actionWithTitle:(NSString *)title
                          style:(UIPreviewActionStyle)style
                        handler:(void (^)(UIPreviewAction *action, UIViewController *previewViewController))handler;
@end

API_DEPRECATED_WITH_REPLACEMENT("UIContextMenuInteraction", ios(9.0, 13.0))
@interface UIPreviewActionGroup : NSObject <NSCopying, UIPreviewActionItem>
+ (instancetype)actionGroupWithTitle:(NSString *)title
                               style:(UIPreviewActionStyle)style
                             actions:(NSArray<UIPreviewAction *> *)actions;
@end

API_AVAILABLE(ios(17.0), tvos(17.0))
@interface UIViewController (UITraitChangeObservable) <UITraitChangeObservable>
@end

@interface UIViewController (NSExtensionAdditions) <NSExtensionRequestHandling>
@property (nullable, nonatomic, readonly, strong) NSExtensionContext *extensionContext API_AVAILABLE(ios(8.0));
@end

NS_ASSUME_NONNULL_END
