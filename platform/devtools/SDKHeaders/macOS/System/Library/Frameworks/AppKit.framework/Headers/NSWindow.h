/* NSWindow.h: windows: content, frame, style, ordering, key and main status, sheets and the window delegate. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSGraphics.h>
#import <AppKit/NSEvent.h>
#import <AppKit/NSAnimation.h>
#import <AppKit/NSAppearance.h>
#import <AppKit/NSUserInterfaceValidation.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>
#import <AppKit/NSLayoutConstraint.h>

/* These forward declarations let the declarations below use the classes as pointer types without
   importing their headers. */
@class NSView, NSViewController, NSWindowController, NSColor, NSImage, NSScreen, NSEvent, NSToolbar, NSButton, NSMenu,
    NSPasteboard;
/* The protocol is only declared ahead here, so the delegate property can name it before its full
   definition at the end of the file. */
@protocol NSWindowDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSWindowStyleMask) {
    /* Borderless is 0, the absence of every bit, so masking with it always yields 0. Test for a
       borderless window with mask == 0. A titled, closable, resizable window is 1 + 2 + 8 = 11.
       The bits are not listed in numeric order: 4, 6, 7, 8 and 13 appear after 12, 14 and 15. */
    NSWindowStyleMaskBorderless = 0,
    NSWindowStyleMaskTitled = 1 << 0,
    NSWindowStyleMaskClosable = 1 << 1,
    NSWindowStyleMaskMiniaturizable = 1 << 2,
    NSWindowStyleMaskResizable = 1 << 3,
    NSWindowStyleMaskUnifiedTitleAndToolbar = 1 << 12,
    NSWindowStyleMaskFullScreen API_AVAILABLE(macos(10.7)) = 1 << 14,
    NSWindowStyleMaskFullSizeContentView API_AVAILABLE(macos(10.10)) = 1 << 15,
    NSWindowStyleMaskUtilityWindow = 1 << 4,
    NSWindowStyleMaskDocModalWindow = 1 << 6,
    NSWindowStyleMaskNonactivatingPanel = 1 << 7,
    NSWindowStyleMaskHUDWindow API_AVAILABLE(macos(10.6)) = 1 << 13,
    NSWindowStyleMaskTexturedBackground API_DEPRECATED("Textured window style should no longer be used", macos(10.0, 11.0)) = 1 << 8
};

typedef NS_ENUM(NSInteger, NSWindowTitleVisibility) {
    NSWindowTitleVisible = 0,
    NSWindowTitleHidden = 1,
} API_AVAILABLE(macos(10.10));

/* The type is extensible, so levels are plain integers that compare by size, and values other than
   the named constants are allowed. */
typedef NSInteger NSWindowLevel NS_TYPED_EXTENSIBLE_ENUM;
static const NSWindowLevel NSNormalWindowLevel = 0;
/* The submenu and torn-off menu levels below are also 3, so a level of 3 alone cannot tell these
   three apart. */
static const NSWindowLevel NSFloatingWindowLevel = 3;
/* At 8, it sits above the floating level 3 and below the deprecated dock level 20. */
static const NSWindowLevel NSModalPanelWindowLevel = 8;
static const NSWindowLevel NSSubmenuWindowLevel = 3;
static const NSWindowLevel NSTornOffMenuWindowLevel = 3;
/* The status level is 25, one above this, so status windows order over the main menu. */
static const NSWindowLevel NSMainMenuWindowLevel = 24;
static const NSWindowLevel NSStatusWindowLevel = 25;
/* At 101, it is far above the status level 25 and far below the screen saver level 1000, the
   highest named level here. */
static const NSWindowLevel NSPopUpMenuWindowLevel = 101;
static const NSWindowLevel NSScreenSaverWindowLevel = 1000;
/* At 20, it falls between the modal panel level 8 and the main menu level 24. */
static const NSWindowLevel NSDockWindowLevel API_DEPRECATED("", macos(10.0, 10.13)) = 20;

/* Each old name is defined from its replacement and has the same value, so masks built with old
   and new names can be mixed and compared directly. */
static const NSWindowStyleMask NSBorderlessWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskBorderless", macos(10.0, 10.12)) = NSWindowStyleMaskBorderless;
static const NSWindowStyleMask NSTitledWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskTitled", macos(10.0, 10.12)) = NSWindowStyleMaskTitled;
static const NSWindowStyleMask NSClosableWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskClosable", macos(10.0, 10.12)) = NSWindowStyleMaskClosable;
static const NSWindowStyleMask NSMiniaturizableWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskMiniaturizable", macos(10.0, 10.12)) = NSWindowStyleMaskMiniaturizable;
static const NSWindowStyleMask NSResizableWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskResizable", macos(10.0, 10.12)) = NSWindowStyleMaskResizable;
/* Written as 1 << 8 = 256, the same bits as NSWindowStyleMaskTexturedBackground, but it is not
   defined from that name. */
static const NSWindowStyleMask NSTexturedBackgroundWindowMask API_DEPRECATED("", macos(10.0, 10.12)) = 1 << 8;
static const NSWindowStyleMask NSUnifiedTitleAndToolbarWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskUnifiedTitleAndToolbar", macos(10.0, 10.12)) = NSWindowStyleMaskUnifiedTitleAndToolbar;
/* 1 << 14 is 16384, the bit that NSWindowStyleMaskFullScreen sets. */
static const NSWindowStyleMask NSFullScreenWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskFullScreen", macos(10.7, 10.12)) = NSWindowStyleMaskFullScreen;
static const NSWindowStyleMask NSFullSizeContentViewWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskFullSizeContentView", macos(10.10, 10.12)) = NSWindowStyleMaskFullSizeContentView;
static const NSWindowStyleMask NSUtilityWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskUtilityWindow", macos(10.0, 10.12)) = NSWindowStyleMaskUtilityWindow;
static const NSWindowStyleMask NSDocModalWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskDocModalWindow", macos(10.0, 10.12)) = NSWindowStyleMaskDocModalWindow;
static const NSWindowStyleMask NSNonactivatingPanelMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskNonactivatingPanel", macos(10.0, 10.12)) = NSWindowStyleMaskNonactivatingPanel;
static const NSWindowStyleMask NSHUDWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskHUDWindow", macos(10.6, 10.12)) = NSWindowStyleMaskHUDWindow;

/* Explicit values 0, 1 and 2; None is the zero value. */
typedef NS_ENUM(NSUInteger, NSWindowSharingType) {
    NSWindowSharingNone = 0,
    NSWindowSharingReadOnly = 1,
    NSWindowSharingReadWrite = 2
};

typedef NS_ENUM(NSUInteger, NSWindowBackingLocation) {
    NSWindowBackingLocationDefault = 0,
    NSWindowBackingLocationVideoMemory = 1,
    NSWindowBackingLocationMainMemory = 2
};

/* The first five cases take 0 to 4 implicitly, and DocumentVersions is set to 6, so 5 is unused. A
   table indexed by this value needs seven slots or a range check. */
typedef NS_ENUM(NSUInteger, NSWindowButton) {
    NSWindowCloseButton,
    NSWindowMiniaturizeButton,
    NSWindowZoomButton,
    NSWindowToolbarButton,
    NSWindowDocumentIconButton,
    NSWindowDocumentVersionsButton API_AVAILABLE(macos(10.7)) = 6,
};

/* The implicit values run from 0 to 4, so Automatic is the zero value. */
typedef NS_ENUM(NSInteger, NSWindowToolbarStyle) {
    NSWindowToolbarStyleAutomatic,
    NSWindowToolbarStyleExpanded,
    NSWindowToolbarStylePreference,
    NSWindowToolbarStyleUnified,
    NSWindowToolbarStyleUnifiedCompact
} API_AVAILABLE(macos(11.0));

/* Its only named member is bit 1, value 2. The type is an option set, so test with &
   NSWindowOcclusionStateVisible rather than ==. */
typedef NS_OPTIONS(NSUInteger, NSWindowOcclusionState) {
    NSWindowOcclusionStateVisible = 1UL << 1,
} API_AVAILABLE(macos(10.9));

/* The two bits are 1 and 16, so asking for both passes 17. */
typedef NS_ENUM(NSInteger, NSWindowNumberListOptions) {
    NSWindowNumberListAllApplications = 1 << 0,
    NSWindowNumberListAllSpaces = 1 << 4
} API_AVAILABLE(macos(10.6));

typedef NS_ENUM(NSInteger, NSSelectionDirection) {
    NSDirectSelection = 0,
    NSSelectingNext,
    NSSelectingPrevious
};

typedef NS_ENUM(NSInteger, NSWindowUserTabbingPreference) {
    NSWindowUserTabbingPreferenceManual,
    NSWindowUserTabbingPreferenceAlways,
    NSWindowUserTabbingPreferenceInFullScreen,
} API_AVAILABLE(macos(10.12));

/* The implicit values run from 0 to 3, so Automatic is the zero value. */
typedef NS_ENUM(NSInteger, NSTitlebarSeparatorStyle) {
    NSTitlebarSeparatorStyleAutomatic,
    NSTitlebarSeparatorStyleNone,
    NSTitlebarSeparatorStyleLine,
    NSTitlebarSeparatorStyleShadow
} API_AVAILABLE(macos(11.0));


/* The result of a modal session or sheet. */
typedef NSInteger NSModalResponse NS_TYPED_EXTENSIBLE_ENUM;
/* Stop, Abort and Continue are the negative values -1000, -1001 and -1002, so they cannot collide
   with OK (1) or Cancel (0). */
static const NSModalResponse NSModalResponseStop API_AVAILABLE(macos(10.9)) = (-1000);
static const NSModalResponse NSModalResponseAbort API_AVAILABLE(macos(10.9)) = (-1001);
static const NSModalResponse NSModalResponseContinue API_AVAILABLE(macos(10.9)) = (-1002);
static const NSModalResponse NSModalResponseOK API_AVAILABLE(macos(10.9)) = 1;
/* Cancel is 0, so a response left zero-filled reads as Cancel. */
static const NSModalResponse NSModalResponseCancel API_AVAILABLE(macos(10.9)) = 0;

/* A string type that can be extended; the same name links setFrameAutosaveName:,
   setFrameUsingName: and saveFrameUsingName:. */
typedef NSString *NSWindowFrameAutosaveName NS_TYPED_EXTENSIBLE_ENUM;
/* A window's frame and its screen's frame as a string, to store and restore (-stringWithSavedFrame). */
typedef NSString *NSWindowPersistableFrameDescriptor;

/* These repeat some earlier forward declarations, such as NSButton, NSEvent and NSImage; the
   language allows a class to be forward-declared more than once. */
@class NSButton, NSText, NSEvent, NSGraphicsContext;
@class NSTitlebarAccessoryViewController, NSUndoManager, NSDockTile, NSColorSpace, NSWindowTab, NSWindowTabGroup, NSImage,
    NSButtonCell;

/* A plain string typedef, not marked as an extensible enum like the autosave name type. */
typedef NSString *NSWindowTabbingIdentifier;

/* Default is 0, so it is the absence of flags. The defined bits are 0 to 9, 11, 12 and 16 to 18,
   leaving 10 and 13 to 15 unused. For example, CanJoinAllSpaces|FullScreenAuxiliary is 1 + 256 =
   257. */
typedef NS_OPTIONS(NSUInteger, NSWindowCollectionBehavior) {
    NSWindowCollectionBehaviorDefault = 0,
    NSWindowCollectionBehaviorCanJoinAllSpaces = 1 << 0,
    NSWindowCollectionBehaviorMoveToActiveSpace = 1 << 1,
    NSWindowCollectionBehaviorManaged API_AVAILABLE(macos(10.6)) = 1 << 2,
    NSWindowCollectionBehaviorTransient API_AVAILABLE(macos(10.6)) = 1 << 3,
    NSWindowCollectionBehaviorStationary API_AVAILABLE(macos(10.6)) = 1 << 4,
    NSWindowCollectionBehaviorParticipatesInCycle API_AVAILABLE(macos(10.6)) = 1 << 5,
    NSWindowCollectionBehaviorIgnoresCycle API_AVAILABLE(macos(10.6)) = 1 << 6,
    NSWindowCollectionBehaviorFullScreenPrimary API_AVAILABLE(macos(10.7)) = 1 << 7,
    NSWindowCollectionBehaviorFullScreenAuxiliary API_AVAILABLE(macos(10.7)) = 1 << 8,
    NSWindowCollectionBehaviorFullScreenNone API_AVAILABLE(macos(10.7)) = 1 << 9,
    NSWindowCollectionBehaviorFullScreenAllowsTiling API_AVAILABLE(macos(10.11)) = 1 << 11,
    NSWindowCollectionBehaviorFullScreenDisallowsTiling API_AVAILABLE(macos(10.11)) = 1 << 12,
    NSWindowCollectionBehaviorPrimary API_AVAILABLE(macos(13.0)) = 1 << 16,
    NSWindowCollectionBehaviorAuxiliary API_AVAILABLE(macos(13.0)) = 1 << 17,
    NSWindowCollectionBehaviorCanJoinAllApplications API_AVAILABLE(macos(13.0)) = 1 << 18,
};

/* Default is 0 and the other cases run from 2 to 5, so 1 has no name. */
typedef NS_ENUM(NSInteger, NSWindowAnimationBehavior) {
    NSWindowAnimationBehaviorDefault = 0,
    NSWindowAnimationBehaviorNone = 2,
    NSWindowAnimationBehaviorDocumentWindow = 3,
    NSWindowAnimationBehaviorUtilityWindow = 4,
    NSWindowAnimationBehaviorAlertPanel = 5
} API_AVAILABLE(macos(10.7));

typedef NS_ENUM(NSInteger, NSWindowTabbingMode) {
    NSWindowTabbingModeAutomatic,
    NSWindowTabbingModePreferred,
    NSWindowTabbingModeDisallowed
} API_AVAILABLE(macos(10.12));

/* Creation goes through the two content-rect initializers or the class factory, because
   initWithCoder: is marked unavailable and cannot be called. */
@interface NSWindow : NSResponder <NSAnimatablePropertyContainer, NSAppearanceCustomization, NSUserInterfaceValidations, NSUserInterfaceItemIdentification>

+ (instancetype)windowWithContentViewController:(NSViewController *)contentViewController API_AVAILABLE(macos(10.10));
- (instancetype)initWithContentRect:(NSRect)contentRect
                          styleMask:(NSWindowStyleMask)style
                            backing:(NSBackingStoreType)backingStoreType
                              defer:(BOOL)flag NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContentRect:(NSRect)contentRect
                          styleMask:(NSWindowStyleMask)style
                            backing:(NSBackingStoreType)backingStoreType
                              defer:(BOOL)flag
                             screen:(nullable NSScreen *)screen;
- (instancetype)initWithCoder:(NSCoder *)coder NS_UNAVAILABLE;

/* Nonnull and copied, so a title must always be given, and a mutable string passed to the setter
   is not shared. */
@property (copy) NSString *title;
@property (nullable, copy) NSString *subtitle API_AVAILABLE(macos(11.0));
@property NSWindowTitleVisibility titleVisibility API_AVAILABLE(macos(10.10));
@property BOOL titlebarAppearsTransparent API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSURL *representedURL API_AVAILABLE(macos(10.5));
/* Typed __kindof NSView, so the result can be assigned to a pointer to an NSView subclass without
   a cast. */
@property (nullable, strong) __kindof NSView *contentView;
@property (nullable, strong) NSViewController *contentViewController API_AVAILABLE(macos(10.10));
/* Weak, so the window does not keep its delegate alive, and the property reads nil once the
   delegate is freed. */
@property (nullable, weak) id<NSWindowDelegate> delegate;
/* Weak, so the window does not keep its controller alive either. */
@property (nullable, weak) __kindof NSWindowController *windowController;
@property NSWindowStyleMask styleMask;
/* Read-only, so the frame changes only through setFrame:display:, setFrame:display:animate:,
   setFrameOrigin:, setFrameTopLeftPoint: and the other frame setters. */
@property (readonly) NSRect frame;
- (void)setFrame:(NSRect)frameRect display:(BOOL)flag;
- (void)setFrame:(NSRect)frameRect display:(BOOL)displayFlag animate:(BOOL)animateFlag;
- (void)setFrameOrigin:(NSPoint)point;
- (void)setContentSize:(NSSize)size;
/* The min and max limits come in two pairs: these two measure the whole frame, and the content
   pair below measures only the content area. */
@property NSSize minSize;
@property NSSize maxSize;
@property NSSize contentMinSize;
@property NSSize contentMaxSize;
- (BOOL)setFrameAutosaveName:(NSWindowFrameAutosaveName)name;
/* Read-only; it is changed through setFrameAutosaveName:, which returns a BOOL to report whether
   the name was accepted. */
@property (readonly, copy) NSWindowFrameAutosaveName frameAutosaveName;
- (void)center;
/* Nullable and copied, so nil can be set, and a later change to the passed color object does not
   reach the window. */
@property (nullable, copy) NSColor *backgroundColor;
@property CGFloat alphaValue;
@property (getter=isOpaque) BOOL opaque;
@property BOOL hasShadow;
@property (getter=isReleasedWhenClosed) BOOL releasedWhenClosed;
@property (getter=isOneShot) BOOL oneShot;
@property (getter=isMovableByWindowBackground) BOOL movableByWindowBackground;
/* Holds an NSWindowLevel, so any integer is accepted, not only the named constants above. */
@property NSWindowLevel level;
/* Nullable, so code that reads the screen's frame or scale must check for nil first. */
@property (nullable, readonly, strong) NSScreen *screen;
@property (readonly) CGFloat backingScaleFactor API_AVAILABLE(macos(10.7));
@property (nullable, strong) NSToolbar *toolbar;

- (void)makeKeyAndOrderFront:(nullable id)sender;
- (void)orderFront:(nullable id)sender;
- (void)orderBack:(nullable id)sender;
- (void)orderOut:(nullable id)sender;
- (void)orderFrontRegardless;
- (void)makeKeyWindow;
- (void)makeMainWindow;
- (void)becomeKeyWindow;
- (void)resignKeyWindow;
/* These state properties are read-only; the state changes through the action methods above, such
   as makeKeyWindow, miniaturize: and zoom:. */
@property (readonly, getter=isKeyWindow) BOOL keyWindow;
@property (readonly, getter=isMainWindow) BOOL mainWindow;
@property (readonly, getter=isVisible) BOOL visible;
@property (readonly, getter=isMiniaturized) BOOL miniaturized;
@property (readonly, getter=isZoomed) BOOL zoomed;
- (void)close;
- (void)performClose:(nullable id)sender;
- (void)miniaturize:(nullable id)sender;
- (void)deminiaturize:(nullable id)sender;
- (void)zoom:(nullable id)sender;
- (void)toggleFullScreen:(nullable id)sender API_AVAILABLE(macos(10.7));

- (BOOL)makeFirstResponder:(nullable NSResponder *)responder;
/* Weak and read-only. It is changed through makeFirstResponder:, whose BOOL result says whether
   the change took place. */
@property (nullable, readonly, weak) NSResponder *firstResponder;
/* Weak, so the window does not keep this view alive. */
@property (nullable, weak) NSView *initialFirstResponder;
- (void)sendEvent:(NSEvent *)event;
- (NSPoint)convertPointToScreen:(NSPoint)point API_AVAILABLE(macos(10.12));
- (NSPoint)convertPointFromScreen:(NSPoint)point API_AVAILABLE(macos(10.12));
- (NSRect)convertRectToScreen:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)convertRectFromScreen:(NSRect)rect API_AVAILABLE(macos(10.7));

#if defined(__BLOCKS__)
- (void)beginSheet:(NSWindow *)sheetWindow
    completionHandler:(void (^_Nullable)(NSModalResponse returnCode))handler API_AVAILABLE(macos(10.9));
#endif
- (void)endSheet:(NSWindow *)sheetWindow API_AVAILABLE(macos(10.9));
- (void)endSheet:(NSWindow *)sheetWindow returnCode:(NSModalResponse)returnCode API_AVAILABLE(macos(10.9));
/* Nullable, so callers get nil when no sheet is attached; the sheets property below returns the
   full list. */
@property (nullable, readonly, strong) NSWindow *attachedSheet;
@property (readonly, getter=isSheet) BOOL sheet;
/* Nullable, so it is nil for a window that is not a sheet; isSheet gives the same fact as a BOOL. */
@property (nullable, readonly, strong) NSWindow *sheetParent API_AVAILABLE(macos(10.9));

- (nullable NSButton *)standardWindowButton:(NSWindowButton)b;

- (void)becomeMainWindow;
- (void)resignMainWindow;
@property BOOL preventsApplicationTerminationWhenModal API_AVAILABLE(macos(10.6));
@property BOOL hidesOnDeactivate;
@property BOOL canHide;
@property BOOL ignoresMouseEvents;
@property BOOL acceptsMouseMovedEvents;
@property BOOL showsResizeIndicator;
@property (getter=isDocumentEdited) BOOL documentEdited;
@property NSWindowCollectionBehavior collectionBehavior API_AVAILABLE(macos(10.5));
@property NSWindowAnimationBehavior animationBehavior API_AVAILABLE(macos(10.7));
/* A read-only integer; it is the value the class methods windowNumbersWithOptions: and
   windowNumberAtPoint:belowWindowWithWindowNumber: work with. */
@property (readonly) NSInteger windowNumber;
/* Deprecated; its own message directs drawing into NSView instances instead. */
@property (nullable, readonly, strong) NSGraphicsContext *graphicsContext
    API_DEPRECATED("Add instances of NSView to display content in a window.", macos(10.0, 10.14));
@property (readonly, getter=isOnActiveSpace) BOOL onActiveSpace API_AVAILABLE(macos(10.6));
@property (nullable, copy) NSString *miniwindowTitle;
@property (nullable, strong) NSImage *miniwindowImage;
/* Weak, so a child window does not keep its parent alive. */
@property (nullable, weak) NSWindow *parentWindow;
/* Read-only and copied, so callers get an array they cannot change, and changes go through
   addChildWindow:ordered: and removeChildWindow:. */
@property (nullable, readonly, copy) NSArray<NSWindow *> *childWindows;
- (void)addChildWindow:(NSWindow *)childWin ordered:(NSWindowOrderingMode)place;
- (void)removeChildWindow:(NSWindow *)childWin;
- (void)orderWindow:(NSWindowOrderingMode)place relativeTo:(NSInteger)otherWin;
- (void)setFrameTopLeftPoint:(NSPoint)point;
- (NSPoint)cascadeTopLeftFromPoint:(NSPoint)topLeftPoint;
- (BOOL)setFrameUsingName:(NSWindowFrameAutosaveName)name;
- (BOOL)setFrameUsingName:(NSWindowFrameAutosaveName)name force:(BOOL)force;
- (void)saveFrameUsingName:(NSWindowFrameAutosaveName)name;
- (NSRect)frameRectForContentRect:(NSRect)contentRect;
- (NSRect)contentRectForFrameRect:(NSRect)frameRect;
+ (NSRect)frameRectForContentRect:(NSRect)cRect styleMask:(NSWindowStyleMask)style;
+ (NSRect)contentRectForFrameRect:(NSRect)fRect styleMask:(NSWindowStyleMask)style;
- (nullable NSText *)fieldEditor:(BOOL)createFlag forObject:(nullable id)object;
- (void)endEditingFor:(nullable id)object;
- (void)disableScreenUpdatesUntilFlush API_DEPRECATED("", macos(10.4, 10.14));
- (void)invalidateShadow;
- (void)display;
- (void)displayIfNeeded;
- (void)update;
- (void)setTitleWithRepresentedFilename:(NSString *)filename;
- (void)invalidateCursorRectsForView:(NSView *)view;
- (nullable NSEvent *)nextEventMatchingMask:(NSEventMask)mask;
- (nullable NSEvent *)nextEventMatchingMask:(NSEventMask)mask untilDate:(nullable NSDate *)expiration inMode:(NSRunLoopMode)mode dequeue:(BOOL)deqFlag;
- (void)postEvent:(NSEvent *)event atStart:(BOOL)flag;
- (void)selectNextKeyView:(nullable id)sender;
- (void)selectPreviousKeyView:(nullable id)sender;
- (void)recalculateKeyViewLoop;
/* When set, the window maintains the key view loop itself; recalculateKeyViewLoop above rebuilds
   the loop on demand. */
@property BOOL autorecalculatesKeyViewLoop;
- (void)performMiniaturize:(nullable id)sender;
- (void)performZoom:(nullable id)sender;
/* These three are read-only, so a window subclass changes them by overriding the getter. */
@property (readonly) BOOL canBecomeKeyWindow;
@property (readonly) BOOL canBecomeMainWindow;
@property (readonly) BOOL worksWhenModal;
- (void)toggleToolbarShown:(nullable id)sender;
- (void)runToolbarCustomizationPalette:(nullable id)sender;
@property NSWindowTabbingMode tabbingMode API_AVAILABLE(macos(10.12));
/* A class property, so it applies to the whole class through NSWindow, not to one window. */
@property (class) BOOL allowsAutomaticWindowTabbing API_AVAILABLE(macos(10.12));
- (void)setContentBorderThickness:(CGFloat)thickness forEdge:(NSRectEdge)edge API_AVAILABLE(macos(10.5));
- (CGFloat)contentBorderThicknessForEdge:(NSRectEdge)edge API_AVAILABLE(macos(10.5));
- (void)setAutorecalculatesContentBorderThickness:(BOOL)flag forEdge:(NSRectEdge)edge API_AVAILABLE(macos(10.5));
- (BOOL)autorecalculatesContentBorderThicknessForEdge:(NSRectEdge)edge API_AVAILABLE(macos(10.5));
+ (nullable NSArray<NSNumber *> *)windowNumbersWithOptions:(NSWindowNumberListOptions)options API_AVAILABLE(macos(10.6));
+ (NSInteger)windowNumberAtPoint:(NSPoint)point belowWindowWithWindowNumber:(NSInteger)windowNumber API_AVAILABLE(macos(10.6));
+ (nullable NSButton *)standardWindowButton:(NSWindowButton)b forStyleMask:(NSWindowStyleMask)styleMask;
+ (CGFloat)minFrameWidthWithTitle:(NSString *)title styleMask:(NSWindowStyleMask)style;
/* A read-only class property, so it is read from the class, not from a window. */
@property (class, readonly) NSWindowUserTabbingPreference userTabbingPreference API_AVAILABLE(macos(10.12));
@property NSWindowToolbarStyle toolbarStyle API_AVAILABLE(macos(11.0));
@property NSTitlebarSeparatorStyle titlebarSeparatorStyle API_AVAILABLE(macos(11.0));
@property (readonly) NSWindowOcclusionState occlusionState API_AVAILABLE(macos(10.9));
@property (copy) NSString *representedFilename;
@property (readonly, strong) NSDockTile *dockTile API_AVAILABLE(macos(10.5));
@property (nullable, readonly, strong) NSUndoManager *undoManager;
/* Assigning copies the array; single changes go through the add, insert and remove methods that
   follow, which take an index. */
@property (copy) NSArray<__kindof NSTitlebarAccessoryViewController *> *titlebarAccessoryViewControllers API_AVAILABLE(macos(10.10));
- (void)addTitlebarAccessoryViewController:(NSTitlebarAccessoryViewController *)childViewController API_AVAILABLE(macos(10.10));
- (void)insertTitlebarAccessoryViewController:(NSTitlebarAccessoryViewController *)childViewController atIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
- (void)removeTitlebarAccessoryViewControllerAtIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
@property NSRect contentLayoutRect API_AVAILABLE(macos(10.10));
/* Typed id and weak, so the window does not keep the guide alive through this property. */
@property (nullable, readonly, weak) id contentLayoutGuide API_AVAILABLE(macos(10.10));
/* Like the min and max sizes, the ratio and increment properties come in pairs: plain ones apply
   to the frame and the content ones apply to the content area. */
@property NSSize contentAspectRatio;
@property NSSize aspectRatio;
@property NSSize resizeIncrements;
@property NSSize contentResizeIncrements;
@property NSSize minFullScreenContentSize API_AVAILABLE(macos(10.11));
@property NSSize maxFullScreenContentSize API_AVAILABLE(macos(10.11));
@property NSInteger orderedIndex;
@property (getter=isExcludedFromWindowsMenu) BOOL excludedFromWindowsMenu;
@property BOOL displaysWhenScreenProfileChanges;
@property BOOL canBecomeVisibleWithoutLogin API_AVAILABLE(macos(10.5));
@property (readonly, getter=isModalPanel) BOOL modalPanel;
@property (readonly, getter=isFloatingPanel) BOOL floatingPanel;
/* Read-only and copied, so it returns an array the caller cannot change; sheets are added with
   beginSheet:completionHandler: or beginCriticalSheet:completionHandler:. */
@property (readonly, copy) NSArray<__kindof NSWindow *> *sheets API_AVAILABLE(macos(10.9));
- (void)beginCriticalSheet:(NSWindow *)sheetWindow completionHandler:(void (^_Nullable)(NSModalResponse returnCode))handler API_AVAILABLE(macos(10.9));
/* Nullable, so callers must handle nil before reading the screen's properties. */
@property (nullable, readonly, strong) NSScreen *deepestScreen;
- (NSRect)constrainFrameRect:(NSRect)frameRect toScreen:(nullable NSScreen *)screen;
@property (readonly) NSPoint mouseLocationOutsideOfEventStream;
- (NSTimeInterval)animationResizeTime:(NSRect)newFrame;
- (void)setFrameFromString:(NSWindowPersistableFrameDescriptor)string;
/* The string read here has the NSWindowPersistableFrameDescriptor type, the same type
   setFrameFromString: takes, so the two can be used as a pair. */
@property (readonly, copy) NSWindowPersistableFrameDescriptor stringWithSavedFrame;
+ (void)removeFrameUsingName:(NSWindowFrameAutosaveName)name;
- (void)setIsVisible:(BOOL)flag API_DEPRECATED("", macos(10.0, 10.14));
- (void)setIsMiniaturized:(BOOL)flag API_DEPRECATED("", macos(10.0, 10.14));
- (void)setIsZoomed:(BOOL)flag API_DEPRECATED("", macos(10.0, 10.14));
- (void)disableCursorRects;
- (void)enableCursorRects;
- (void)discardCursorRects;
- (void)resetCursorRects;
/* This read-only flag mirrors the effect of disableCursorRects and enableCursorRects. */
@property (readonly) BOOL areCursorRectsEnabled;
- (void)disableFlushWindow API_DEPRECATED("", macos(10.0, 10.14));
- (void)enableFlushWindow API_DEPRECATED("", macos(10.0, 10.14));
- (void)flushWindow API_DEPRECATED("", macos(10.0, 10.14));
- (void)flushWindowIfNeeded API_DEPRECATED("", macos(10.0, 10.14));
/* Declared without nonatomic, so like the other properties here it is atomic by language default. */
@property BOOL viewsNeedDisplay;
@property BOOL autodisplay API_DEPRECATED("", macos(10.0, 10.14));
@property BOOL preservesContentDuringLiveResize;
@property (readonly) BOOL inLiveResize;
@property BOOL allowsToolTipsWhenApplicationIsInactive;
/* Deprecated, like the other calls that list 10.14 as their end. */
@property NSWindowBackingLocation preferredBackingLocation API_DEPRECATED("", macos(10.5, 10.14));
@property NSWindowSharingType sharingType;
@property (getter=isMovable) BOOL movable API_AVAILABLE(macos(10.6));
@property BOOL allowsConcurrentViewDrawing API_AVAILABLE(macos(10.6));
@property BOOL showsToolbarButton;
- (void)useOptimizedDrawing:(BOOL)flag API_DEPRECATED("This method does not do anything and should not be called.", macos(10.0, 10.14));
/* Nullable, so setting nil is allowed by the declaration. */
@property (nullable, strong) NSColorSpace *colorSpace;
@property (nullable, copy) NSString *tabbingIdentifier API_AVAILABLE(macos(10.12));
/* Read-only and copied; windows join the tab group through addTabbedWindow:ordered: and the merge
   and move actions after it. */
@property (nullable, readonly, copy) NSArray<NSWindow *> *tabbedWindows API_AVAILABLE(macos(10.12));
- (void)addTabbedWindow:(NSWindow *)window ordered:(NSWindowOrderingMode)ordered API_AVAILABLE(macos(10.12));
- (void)mergeAllWindows:(nullable id)sender API_AVAILABLE(macos(10.12));
- (void)selectNextTab:(nullable id)sender API_AVAILABLE(macos(10.12));
- (void)selectPreviousTab:(nullable id)sender API_AVAILABLE(macos(10.12));
- (void)moveTabToNewWindow:(nullable id)sender API_AVAILABLE(macos(10.12));
- (void)toggleTabBar:(nullable id)sender API_AVAILABLE(macos(10.12));
/* Weak, so the window does not keep its tab group alive. */
@property (nullable, readonly, weak) NSWindowTabGroup *tabGroup API_AVAILABLE(macos(10.13));
- (void)toggleTabOverview:(nullable id)sender API_AVAILABLE(macos(10.13));
- (BOOL)tryToPerform:(SEL)action with:(nullable id)object;
- (nullable id)validRequestorForSendType:(nullable NSPasteboardType)sendType returnType:(nullable NSPasteboardType)returnType;
- (void)keyDown:(NSEvent *)event;
- (nullable NSEvent *)currentEvent;
- (void)trackEventsMatchingMask:(NSEventMask)mask timeout:(NSTimeInterval)timeout mode:(NSRunLoopMode)mode
                        handler:(void (NS_NOESCAPE ^)(NSEvent *_Nullable event, BOOL *stop))trackingHandler API_AVAILABLE(macos(10.10));
- (void)performWindowDragWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.11));
- (void)selectKeyViewFollowingView:(NSView *)view;
- (void)selectKeyViewPrecedingView:(NSView *)view;
@property (readonly) NSSelectionDirection keyViewSelectionDirection;
/* Held strongly; disableKeyEquivalentForDefaultButtonCell and
   enableKeyEquivalentForDefaultButtonCell below turn its key equivalent off and on. */
@property (nullable, strong) NSButtonCell *defaultButtonCell;
- (void)disableKeyEquivalentForDefaultButtonCell;
- (void)enableKeyEquivalentForDefaultButtonCell;
- (NSPoint)convertBaseToScreen:(NSPoint)point API_DEPRECATED("", macos(10.0, 10.7));
- (NSPoint)convertScreenToBase:(NSPoint)point API_DEPRECATED("", macos(10.0, 10.7));
- (NSPoint)convertPointToBacking:(NSPoint)point API_AVAILABLE(macos(10.14));
- (NSPoint)convertPointFromBacking:(NSPoint)point API_AVAILABLE(macos(10.14));
- (NSRect)convertRectToBacking:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)convertRectFromBacking:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)backingAlignedRect:(NSRect)rect options:(NSAlignmentOptions)options API_AVAILABLE(macos(10.7));
- (void)setDynamicDepthLimit:(BOOL)flag;
- (nullable NSData *)dataWithEPSInsideRect:(NSRect)rect;
- (NSData *)dataWithPDFInsideRect:(NSRect)rect;
- (void)print:(nullable id)sender;
- (void)updateConstraintsIfNeeded API_AVAILABLE(macos(10.7));
- (void)layoutIfNeeded API_AVAILABLE(macos(10.7));
- (void)visualizeConstraints:(nullable NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(macos(10.7));
- (void)setAnchorAttribute:(NSLayoutAttribute)attr forOrientation:(NSLayoutConstraintOrientation)orientation API_AVAILABLE(macos(10.7));
- (void)registerForDraggedTypes:(NSArray<NSPasteboardType> *)newTypes;
- (void)unregisterDraggedTypes;
- (void)dragImage:(NSImage *)image at:(NSPoint)baseLocation offset:(NSSize)initialOffset event:(NSEvent *)event pasteboard:(NSPasteboard *)pboard source:(id)sourceObj slideBack:(BOOL)slideFlag;
@property (readonly) BOOL hasDynamicDepthLimit;
/* Holds an NSWindowDepth; the read-only hasDynamicDepthLimit above reports the flag that
   setDynamicDepthLimit: sets. */
@property NSWindowDepth depthLimit;
/* Every method in the protocol that follows is optional, so a delegate can implement any subset of
   them. */
@end

@protocol NSWindowDelegate <NSObject>
@optional
- (BOOL)windowShouldClose:(NSWindow *)sender;
- (NSSize)windowWillResize:(NSWindow *)sender toSize:(NSSize)frameSize;
- (void)windowDidResize:(NSNotification *)notification;
- (void)windowDidMove:(NSNotification *)notification;
- (void)windowDidBecomeKey:(NSNotification *)notification;
- (void)windowDidResignKey:(NSNotification *)notification;
- (void)windowDidBecomeMain:(NSNotification *)notification;
- (void)windowDidResignMain:(NSNotification *)notification;
- (void)windowWillClose:(NSNotification *)notification;
- (void)windowDidMiniaturize:(NSNotification *)notification;
- (void)windowDidDeminiaturize:(NSNotification *)notification;
- (void)windowDidEnterFullScreen:(NSNotification *)notification API_AVAILABLE(macos(10.7));
- (void)windowDidExitFullScreen:(NSNotification *)notification API_AVAILABLE(macos(10.7));
- (void)window:(NSWindow *)window willEncodeRestorableState:(NSCoder *)state API_AVAILABLE(macos(10.7));
- (void)window:(NSWindow *)window didDecodeRestorableState:(NSCoder *)state API_AVAILABLE(macos(10.7));
- (nullable id)windowWillReturnFieldEditor:(NSWindow *)sender toObject:(nullable id)client;
- (NSRect)windowWillUseStandardFrame:(NSWindow *)window defaultFrame:(NSRect)newFrame;
- (BOOL)windowShouldZoom:(NSWindow *)window toFrame:(NSRect)newFrame;
- (nullable NSUndoManager *)windowWillReturnUndoManager:(NSWindow *)window;
- (NSRect)window:(NSWindow *)window willPositionSheet:(NSWindow *)sheet usingRect:(NSRect)rect;
- (BOOL)window:(NSWindow *)window shouldPopUpDocumentPathMenu:(NSMenu *)menu API_AVAILABLE(macos(10.5));
- (BOOL)window:(NSWindow *)window
    shouldDragDocumentWithEvent:(NSEvent *)event
                           from:(NSPoint)dragImageLocation
                 withPasteboard:(NSPasteboard *)pasteboard API_AVAILABLE(macos(10.5));
- (NSSize)window:(NSWindow *)window willUseFullScreenContentSize:(NSSize)proposedSize API_AVAILABLE(macos(10.7));
- (void)windowWillBeginSheet:(NSNotification *)notification;
- (void)windowDidEndSheet:(NSNotification *)notification;
- (void)windowWillMove:(NSNotification *)notification;
- (void)windowWillMiniaturize:(NSNotification *)notification;
- (void)windowDidUpdate:(NSNotification *)notification;
- (void)windowDidExpose:(NSNotification *)notification;
- (void)windowDidChangeScreen:(NSNotification *)notification;
- (void)windowDidChangeScreenProfile:(NSNotification *)notification;
- (void)windowDidChangeBackingProperties:(NSNotification *)notification API_AVAILABLE(macos(10.7));
- (void)windowDidChangeOcclusionState:(NSNotification *)notification API_AVAILABLE(macos(10.9));
- (void)windowWillStartLiveResize:(NSNotification *)notification API_AVAILABLE(macos(10.6));
- (void)windowDidEndLiveResize:(NSNotification *)notification API_AVAILABLE(macos(10.6));
- (void)windowWillEnterFullScreen:(NSNotification *)notification API_AVAILABLE(macos(10.7));
- (void)windowWillExitFullScreen:(NSNotification *)notification API_AVAILABLE(macos(10.7));
- (void)windowDidFailToEnterFullScreen:(NSWindow *)window API_AVAILABLE(macos(10.7));
- (void)windowDidFailToExitFullScreen:(NSWindow *)window API_AVAILABLE(macos(10.7));
/* Methods that take an NSNotification are passed a notification whose name matches one of the
   constants below, all of which except the effective-appearance one have such a delegate method. */
@end

APPKIT_EXTERN NSNotificationName NSWindowDidBecomeKeyNotification;
/* These are extern globals defined elsewhere, so the names are compared by pointer or by value
   like any NSString. */
APPKIT_EXTERN NSNotificationName NSWindowDidBecomeMainNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidResizeNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidResignKeyNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidResignMainNotification;
APPKIT_EXTERN NSNotificationName NSWindowWillCloseNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidExposeNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidMiniaturizeNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidMoveNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidUpdateNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidDeminiaturizeNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidChangeScreenNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidChangeScreenProfileNotification;
/* Marked const, so this pointer cannot be reassigned by code that sees the declaration, while the
   names without const carry no such restriction. */
APPKIT_EXTERN NSNotificationName const NSWindowDidChangeBackingPropertiesNotification API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSNotificationName NSWindowDidChangeOcclusionStateNotification API_AVAILABLE(macos(10.9));
APPKIT_EXTERN NSNotificationName NSWindowWillBeginSheetNotification;
APPKIT_EXTERN NSNotificationName NSWindowDidEndSheetNotification;
APPKIT_EXTERN NSNotificationName NSWindowWillMiniaturizeNotification;
APPKIT_EXTERN NSNotificationName NSWindowWillMoveNotification;
APPKIT_EXTERN NSNotificationName NSWindowWillStartLiveResizeNotification API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSNotificationName NSWindowDidEndLiveResizeNotification API_AVAILABLE(macos(10.6));
/* The four full-screen names are all const, like the backing-properties name. */
APPKIT_EXTERN NSNotificationName const NSWindowWillEnterFullScreenNotification API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSNotificationName const NSWindowDidEnterFullScreenNotification API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSNotificationName const NSWindowWillExitFullScreenNotification API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSNotificationName const NSWindowDidExitFullScreenNotification API_AVAILABLE(macos(10.7));
/* The only notification here with no matching method in the delegate protocol. */
APPKIT_EXTERN NSNotificationName NSWindowDidChangeEffectiveAppearanceNotification API_AVAILABLE(macos(10.14));



/* Ends the nonnull region that began after the forward declarations; pointers declared after this
   point have no default nullability. */
NS_ASSUME_NONNULL_END
