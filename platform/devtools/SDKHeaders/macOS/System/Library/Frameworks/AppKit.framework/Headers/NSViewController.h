/* NSViewController.h: view controllers: loading a view from a nib or storyboard, lifecycle and presentation. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSStoryboardSegue.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>
#import <AppKit/NSKeyValueBinding.h>

@class NSView, NSStoryboard, NSWindow;

/* Until the matching END marker, every pointer without a nullability annotation is nonnull, so the
   view property and the method parameters below promise non-nil values. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSNibName NS_TYPED_EXTENSIBLE_ENUM;

/* Up, Down, Left and Right each take one bit, and Crossfade is bit 0, so options combine with |.
   SlideForward 0x140 is SlideLeft 0x40 plus the 0x100 bit, and SlideBackward 0x180 is SlideRight
   0x80 plus the same bit. AllowUserInteraction 0x1000 overlaps none of them, so
   Crossfade|AllowUserInteraction gives 0x1001. */
typedef NS_OPTIONS(NSUInteger, NSViewControllerTransitionOptions) {
    NSViewControllerTransitionNone = 0x0,
    NSViewControllerTransitionCrossfade = 0x1,
    NSViewControllerTransitionSlideUp = 0x10,
    NSViewControllerTransitionSlideDown = 0x20,
    NSViewControllerTransitionSlideLeft = 0x40,
    NSViewControllerTransitionSlideRight = 0x80,
    NSViewControllerTransitionSlideForward = 0x140,
    NSViewControllerTransitionSlideBackward = 0x180,
    NSViewControllerTransitionAllowUserInteraction = 0x1000,
} API_AVAILABLE(macos(10.10));

/* The two designated initializers mean a subclass that adds its own designated initializer has to
   call one of them on super. */
API_AVAILABLE(macos(10.5))
@interface NSViewController : NSResponder <NSEditor, NSSeguePerforming, NSUserInterfaceItemIdentification>

- (instancetype)initWithNibName:(nullable NSNibName)nibNameOrNil
                         bundle:(nullable NSBundle *)nibBundleOrNil NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* Read-only and copied, so it cannot be reassigned through this interface, and callers receive a
   string they cannot change through this reference. */
@property (nullable, readonly, copy) NSNibName nibName;
@property (nullable, readonly, strong) NSBundle *nibBundle;
/* Typed id and held strongly, so any object can be attached, and it stays alive for as long as the
   controller keeps it. */
@property (nullable, strong) id representedObject;
@property (nullable, copy) NSString *title;
/* Sits in the nonnull region with no nullable mark, so both the getter and the setter are declared
   with a non-nil view. */
@property (strong) NSView *view;
- (void)loadView;
/* Reached through isViewLoaded, it lets callers test for a view as a plain BOOL rather than
   reading the view property. */
@property (readonly, getter=isViewLoaded) BOOL viewLoaded API_AVAILABLE(macos(10.10));
- (void)viewDidLoad API_AVAILABLE(macos(10.10));
- (void)viewWillAppear API_AVAILABLE(macos(10.10));
- (void)viewDidAppear API_AVAILABLE(macos(10.10));
- (void)viewWillDisappear API_AVAILABLE(macos(10.10));
- (void)viewDidDisappear API_AVAILABLE(macos(10.10));
- (void)viewWillLayout API_AVAILABLE(macos(10.10));
- (void)viewDidLayout API_AVAILABLE(macos(10.10));
- (void)updateViewConstraints API_AVAILABLE(macos(10.10));
/* None of these properties says nonatomic, so the language makes each of them atomic, this
   struct-valued one included. */
@property NSSize preferredContentSize API_AVAILABLE(macos(10.10));

@end

/* Presentation, containment and storyboards are categories of the class, as AppKit declares them: a subclass that
 * redeclares one of their properties (a writable parentViewController) gets it synthesized with its own instance
 * variable. */
@interface NSViewController (NSViewControllerPresentation)
- (void)dismissViewController:(NSViewController *)viewController API_AVAILABLE(macos(10.10));
- (IBAction)dismissController:(nullable id)sender API_AVAILABLE(macos(10.10));
/* Marked nullable, so callers must handle nil here and not only an empty array. */
@property (nullable, readonly) NSArray<__kindof NSViewController *> *presentedViewControllers API_AVAILABLE(macos(10.10));
/* Held as unsafe_unretained, it keeps no reference and is not cleared when the presenting
   controller is freed, so it is valid only while that controller lives. */
@property (nullable, readonly, unsafe_unretained) NSViewController *presentingViewController API_AVAILABLE(macos(10.10));
@end

@interface NSViewController (NSViewControllerPresentationAndTransitionStyles)
- (void)presentViewControllerAsSheet:(NSViewController *)viewController API_AVAILABLE(macos(10.10));
- (void)presentViewControllerAsModalWindow:(NSViewController *)viewController API_AVAILABLE(macos(10.10));
- (void)transitionFromViewController:(NSViewController *)fromViewController
                    toViewController:(NSViewController *)toViewController
                             options:(NSViewControllerTransitionOptions)options
                   completionHandler:(void (^_Nullable)(void))completion API_AVAILABLE(macos(10.10));
@end

@interface NSViewController (NSViewControllerContainer)
@property (nullable, readonly) NSViewController *parentViewController API_AVAILABLE(macos(10.10));
/* Assigning copies the array, so later changes to a mutable array that was passed in do not alter
   the children; single changes go through the add, insert and remove methods below. */
@property (copy) NSArray<__kindof NSViewController *> *childViewControllers API_AVAILABLE(macos(10.10));
- (void)addChildViewController:(NSViewController *)childViewController API_AVAILABLE(macos(10.10));
- (void)removeFromParentViewController API_AVAILABLE(macos(10.10));
- (void)insertChildViewController:(NSViewController *)childViewController
                          atIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
- (void)removeChildViewControllerAtIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
@end

@interface NSViewController (NSViewControllerStoryboardingMethods)
@property (nullable, readonly, strong) NSStoryboard *storyboard API_AVAILABLE(macos(10.10));
@end

NS_ASSUME_NONNULL_END
