/* NSDrawer.h: drawers: panels that slide out of an edge of their parent window (deprecated since macOS 10.13, in
 * favour of split views). */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSNibDeclarations.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSWindow.h>

@class NSView;
/* Forward-declared so the delegate property can name the protocol before it is defined further
   down. */
@protocol NSDrawerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSDrawerState) {
    /* States run 0 to 3 as plain values, not bits; the state property is a bare NSInteger, so
       compare it with == against these names. */
    NSDrawerClosedState = 0,
    NSDrawerOpeningState = 1,
    NSDrawerOpenState = 2,
    NSDrawerClosingState = 3
};

/* Deprecated from 10.13: with a deployment target of 10.13 or later each use of NSDrawer gives a
   warning, and the NSWindow category and the notification names carry the same attribute. */
API_DEPRECATED("Drawers are deprecated; consider using NSSplitViewController", macos(10.0, 10.13))
@interface NSDrawer : NSResponder

- (instancetype)initWithContentSize:(NSSize)contentSize preferredEdge:(NSRectEdge)edge;

/* assign on an object pointer neither retains the window nor resets itself to nil when that window
   is deallocated, so the window must outlive its use here. */
@property (nullable, assign) NSWindow *parentWindow;
@property (nullable, strong) NSView *contentView;
@property NSRectEdge preferredEdge;
/* weak: the drawer does not keep its delegate alive, and the property reads nil once the delegate
   is deallocated. */
@property (nullable, weak) id<NSDrawerDelegate> delegate;

- (void)open;
- (void)openOnEdge:(NSRectEdge)edge;
- (void)close;
- (IBAction)open:(nullable id)sender;
- (IBAction)close:(nullable id)sender;
- (IBAction)toggle:(nullable id)sender;

@property (readonly) NSInteger state;
/* edge is read-only and a separate property from the settable preferredEdge, and openOnEdge: takes
   an edge of its own. */
@property (readonly) NSRectEdge edge;
@property NSSize contentSize;
@property NSSize minContentSize;
@property NSSize maxContentSize;
@property CGFloat leadingOffset;
@property CGFloat trailingOffset;

@end

@interface NSWindow (NSDrawers)
@property (nullable, readonly, copy) NSArray<NSDrawer *> *drawers API_DEPRECATED("Drawers are deprecated", macos(10.0, 10.13));
@end

@protocol NSDrawerDelegate <NSObject>
@optional
- (BOOL)drawerShouldOpen:(NSDrawer *)sender;
- (BOOL)drawerShouldClose:(NSDrawer *)sender;
- (NSSize)drawerWillResizeContents:(NSDrawer *)sender toSize:(NSSize)contentSize;
- (void)drawerWillOpen:(NSNotification *)notification;
- (void)drawerDidOpen:(NSNotification *)notification;
- (void)drawerWillClose:(NSNotification *)notification;
- (void)drawerDidClose:(NSNotification *)notification;
/* Every method is @optional, so code calling the delegate must check respondsToSelector: first;
   the should methods return BOOL, the resize method returns the NSSize to use, and the will/did
   methods take the notification. */
@end

APPKIT_EXTERN NSNotificationName NSDrawerWillOpenNotification API_DEPRECATED("Drawers are deprecated", macos(10.0, 10.13));
APPKIT_EXTERN NSNotificationName NSDrawerDidOpenNotification API_DEPRECATED("Drawers are deprecated", macos(10.0, 10.13));
APPKIT_EXTERN NSNotificationName NSDrawerWillCloseNotification API_DEPRECATED("Drawers are deprecated", macos(10.0, 10.13));
APPKIT_EXTERN NSNotificationName NSDrawerDidCloseNotification API_DEPRECATED("Drawers are deprecated", macos(10.0, 10.13));

NS_ASSUME_NONNULL_END
