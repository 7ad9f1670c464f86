/* NSPopover.h: popovers: content shown next to a view, with an arrow, and their delegate. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSViewController.h>

NS_ASSUME_NONNULL_BEGIN

@class NSView, NSWindow, NSAppearance, NSToolbarItem;
@protocol NSPopoverDelegate;

typedef NS_ENUM(NSInteger, NSPopoverAppearance) {
    /* These values are 0 and 1. The enum is deprecated in favour of the NSAppearance-typed
       appearance property. */
    NSPopoverAppearanceMinimal = 0,
    NSPopoverAppearanceHUD = 1
} API_DEPRECATED("Use NSAppearance instead", macos(10.7, 10.10));

typedef NS_ENUM(NSInteger, NSPopoverBehavior) {
    /* The explicit values are 0, 1 and 2, and they are stored in the behavior property. The
       application-defined value is 0, so zeroed storage reads as that behavior. */
    NSPopoverBehaviorApplicationDefined = 0,
    NSPopoverBehaviorTransient = 1,
    NSPopoverBehaviorSemitransient = 2
} API_AVAILABLE(macos(10.7));

API_AVAILABLE(macos(10.7))
@interface NSPopover : NSResponder
@property BOOL hasFullSizeContent API_AVAILABLE(macos(14.0));
- (instancetype)init NS_DESIGNATED_INITIALIZER;
/* The delegate is weak and an Interface Builder outlet, so the popover never keeps its delegate
   alive. */
@property (nullable, weak) IBOutlet id<NSPopoverDelegate> delegate;
@property (nullable, strong) NSAppearance *appearance;
/* appearance may be nil, but effectiveAppearance is declared nonnull and read-only, so reading it
   always yields an appearance even when none was set. */
@property (readonly, strong) NSAppearance *effectiveAppearance API_AVAILABLE(macos(10.10));
@property NSPopoverBehavior behavior;
@property BOOL animates;
/* The content view controller is held strongly, so the popover keeps its content alive. It is
   nullable and also an outlet. */
@property (nullable, strong) IBOutlet NSViewController *contentViewController;
@property NSSize contentSize;
/* shown and detached are read-only; they change only through the show, close and detach paths, not
   by assignment. */
@property (readonly, getter=isShown) BOOL shown;
@property (readonly, getter=isDetached) BOOL detached API_AVAILABLE(macos(10.10));
/* The positioning rect has the same NSRect type as the argument to
   showRelativeToRect:ofView:preferredEdge:. */
@property NSRect positioningRect;
- (void)showRelativeToRect:(NSRect)positioningRect ofView:(NSView *)positioningView preferredEdge:(NSRectEdge)preferredEdge;
- (void)showRelativeToToolbarItem:(NSToolbarItem *)toolbarItem API_AVAILABLE(macos(14.0));
- (IBAction)performClose:(nullable id)sender;
- (void)close;
@end

APPKIT_EXTERN NSNotificationName const NSPopoverWillShowNotification API_AVAILABLE(macos(10.7));
/* Each of these four notification names pairs with the delegate method of the same stem, which
   receives the NSNotification itself. */
APPKIT_EXTERN NSNotificationName const NSPopoverDidShowNotification API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSNotificationName const NSPopoverWillCloseNotification API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSNotificationName const NSPopoverDidCloseNotification API_AVAILABLE(macos(10.7));

/* The BOOL hooks let the delegate decide on closing and detaching. detachableWindowForPopover: may
   return nil, and the four notification methods mirror the names declared above. */
@protocol NSPopoverDelegate <NSObject>
@optional
- (BOOL)popoverShouldClose:(NSPopover *)popover;
- (BOOL)popoverShouldDetach:(NSPopover *)popover API_AVAILABLE(macos(10.10));
- (nullable NSWindow *)detachableWindowForPopover:(NSPopover *)popover;
- (void)popoverWillShow:(NSNotification *)notification;
- (void)popoverDidShow:(NSNotification *)notification;
- (void)popoverWillClose:(NSNotification *)notification;
- (void)popoverDidClose:(NSNotification *)notification;
@end

@interface NSViewController (NSPopoverPresentation)
- (void)presentViewController:(NSViewController *)viewController
      asPopoverRelativeToRect:(NSRect)positioningRect
                       ofView:(NSView *)positioningView
                preferredEdge:(NSRectEdge)preferredEdge
                     behavior:(NSPopoverBehavior)behavior API_AVAILABLE(macos(10.10));
/* This category shows a view controller as a popover. It takes the same rect, view and edge
   arguments as showRelativeToRect:ofView:preferredEdge: plus a behavior value. */
@end

NS_ASSUME_NONNULL_END
