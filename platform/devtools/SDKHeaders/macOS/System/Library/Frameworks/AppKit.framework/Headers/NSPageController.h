/* NSPageController.h: a controller that pages through a list of objects with swipe gestures and transitions. */
#import <AppKit/NSViewController.h>
#import <AppKit/NSAnimation.h>

/* Forward-declared ahead of the class, and outside the nonnull region, so the delegate property
   can name the protocol that is defined at the end. */
@protocol NSPageControllerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSPageControllerObjectIdentifier NS_SWIFT_BRIDGED_TYPEDEF;

/* No values are given, so StackHistory is 0, StackBook 1 and HorizontalStrip 2. */
typedef NS_ENUM(NSInteger, NSPageControllerTransitionStyle) {
    NSPageControllerTransitionStyleStackHistory,
    NSPageControllerTransitionStyleStackBook,
    NSPageControllerTransitionStyleHorizontalStrip
} API_AVAILABLE(macos(10.8));

/* The delegate turns each object of arrangedObjects into an identifier, supplies a view controller
   for that identifier, and prepareViewController:withObject: hands it the object to show, so
   objects with one identifier can share a view controller. */
API_AVAILABLE(macos(10.8))
@interface NSPageController : NSViewController <NSAnimatablePropertyContainer>
@property (nullable, weak) IBOutlet id<NSPageControllerDelegate> delegate;
@property (readonly, strong) NSViewController *selectedViewController;
@property NSPageControllerTransitionStyle transitionStyle;
@property (copy) NSArray *arrangedObjects;
/* Its value is a position in arrangedObjects, so it must stay below that array's count. */
@property NSInteger selectedIndex;
- (void)navigateForwardToObject:(id)object;
- (void)completeTransition;
- (IBAction)navigateBack:(nullable id)sender;
- (IBAction)navigateForward:(nullable id)sender;
- (IBAction)takeSelectedIndexFrom:(id)sender;
@end

@protocol NSPageControllerDelegate <NSObject>
@optional
- (NSPageControllerObjectIdentifier)pageController:(NSPageController *)pageController identifierForObject:(id)object;
- (NSViewController *)pageController:(NSPageController *)pageController
         viewControllerForIdentifier:(NSPageControllerObjectIdentifier)identifier;
- (NSRect)pageController:(NSPageController *)pageController frameForObject:(nullable id)object;
- (void)pageController:(NSPageController *)pageController prepareViewController:(NSViewController *)viewController
            withObject:(nullable id)object;
- (void)pageController:(NSPageController *)pageController didTransitionToObject:(id)object;
- (void)pageControllerWillStartLiveTransition:(NSPageController *)pageController;
- (void)pageControllerDidEndLiveTransition:(NSPageController *)pageController;
@end

NS_ASSUME_NONNULL_END
