/* NSWindowController.h: window controllers: loading a window from a nib and managing it. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSWindow.h>
#import <AppKit/NSStoryboardSegue.h>

/* Forward declarations are enough here because the header only uses pointers to these two classes,
   in the contentViewController and storyboard properties. */
@class NSViewController, NSStoryboard;

/* Until NS_ASSUME_NONNULL_END, any pointer not marked nullable is nonnull, so initWithWindow:
   accepts nil while initWithWindowNibName: requires a name. */
NS_ASSUME_NONNULL_BEGIN

@interface NSWindowController : NSResponder <NSCoding, NSSeguePerforming>
- (instancetype)initWithWindow:(nullable NSWindow *)window NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithWindowNibName:(NSString *)windowNibName;
- (instancetype)initWithWindowNibName:(NSString *)windowNibName owner:(id)owner;
- (instancetype)initWithWindowNibPath:(NSString *)windowNibPath owner:(id)owner;
/* Readonly with copy: no public setter is declared, and the stored string is the controller's own
   copy rather than a caller's mutable string. */
@property (nullable, readonly, copy) NSString *windowNibName;
/* Weak, so the controller does not keep its owner alive and reads nil once the owner is
   deallocated. */
@property (nullable, readonly, weak) id owner;
@property (nullable, strong) NSWindow *window;
@property (readonly, getter=isWindowLoaded) BOOL windowLoaded;
@property (nullable, strong) NSViewController *contentViewController API_AVAILABLE(macos(10.10));
@property (nullable, readonly, strong) NSStoryboard *storyboard API_AVAILABLE(macos(10.10));
@property BOOL shouldCascadeWindows;
@property (copy) NSWindowFrameAutosaveName windowFrameAutosaveName;
@property BOOL shouldCloseDocument;
- (void)windowWillLoad;
- (void)windowDidLoad;
- (void)loadWindow;
- (IBAction)showWindow:(nullable id)sender;
- (void)close;
- (void)setDocumentEdited:(BOOL)dirtyFlag;
- (NSString *)windowTitleForDocumentDisplayName:(NSString *)displayName;
- (void)synchronizeWindowTitleWithDocumentName;
/* Assign holds the document without retaining it, unlike the strong window and
   contentViewController references above. */
@property (nullable, assign) id document;
@end

NS_ASSUME_NONNULL_END
