/*
 * NSApplication.h: the application object (NSApp), its delegate protocol (launch, activation, termination,
 * opening files) and NSApplicationMain, which loads the main nib and runs the event loop.
 */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSWindow.h>
#import <AppKit/NSPrintInfo.h>
#import <AppKit/NSPasteboard.h>
#import <AppKit/NSAppearance.h>
#import <AppKit/NSUserInterfaceLayout.h>

/* Forward declarations let the interface and the delegate protocol name these types without
   importing their headers. */
@class NSWindow, NSMenu, NSImage, NSEvent, NSDockTile;
@protocol NSApplicationDelegate, NSUserActivityRestoring;
@class NSDocument, NSUserActivity;

/* Unannotated pointers up to the closing macro are nonnull, e.g. the window passed to
   runModalForWindow:. */
NS_ASSUME_NONNULL_BEGIN

typedef double NSAppKitVersion NS_TYPED_EXTENSIBLE_ENUM;
/* The AppKit version actually running, defined by the framework; compare it with the constants
   below, e.g. NSAppKitVersionNumber >= NSAppKitVersionNumber10_15 holds on that release and later. */
APPKIT_EXTERN const NSAppKitVersion NSAppKitVersionNumber;
/* Typed double so minor releases fit as fractions, e.g. 663.6 for 10.2.3 lies between 663 and 743. */
static const NSAppKitVersion NSAppKitVersionNumber10_0 = 577;
static const NSAppKitVersion NSAppKitVersionNumber10_1 = 620;
static const NSAppKitVersion NSAppKitVersionNumber10_2 = 663;
static const NSAppKitVersion NSAppKitVersionNumber10_2_3 = 663.6;
static const NSAppKitVersion NSAppKitVersionNumber10_3 = 743;
static const NSAppKitVersion NSAppKitVersionNumber10_3_2 = 743.14;
static const NSAppKitVersion NSAppKitVersionNumber10_3_3 = 743.2;
static const NSAppKitVersion NSAppKitVersionNumber10_3_5 = 743.24;
static const NSAppKitVersion NSAppKitVersionNumber10_3_7 = 743.33;
static const NSAppKitVersion NSAppKitVersionNumber10_3_9 = 743.36;
static const NSAppKitVersion NSAppKitVersionNumber10_4 = 824;
static const NSAppKitVersion NSAppKitVersionNumber10_4_1 = 824.1;
static const NSAppKitVersion NSAppKitVersionNumber10_4_3 = 824.23;
static const NSAppKitVersion NSAppKitVersionNumber10_4_4 = 824.33;
static const NSAppKitVersion NSAppKitVersionNumber10_4_7 = 824.41;
static const NSAppKitVersion NSAppKitVersionNumber10_5 = 949;
static const NSAppKitVersion NSAppKitVersionNumber10_5_2 = 949.27;
static const NSAppKitVersion NSAppKitVersionNumber10_5_3 = 949.33;
static const NSAppKitVersion NSAppKitVersionNumber10_6 = 1038;
static const NSAppKitVersion NSAppKitVersionNumber10_7 = 1138;
static const NSAppKitVersion NSAppKitVersionNumber10_7_2 = 1138.23;
static const NSAppKitVersion NSAppKitVersionNumber10_7_3 = 1138.32;
static const NSAppKitVersion NSAppKitVersionNumber10_7_4 = 1138.47;
static const NSAppKitVersion NSAppKitVersionNumber10_8 = 1187;
static const NSAppKitVersion NSAppKitVersionNumber10_9 = 1265;
static const NSAppKitVersion NSAppKitVersionNumber10_10 = 1343;
static const NSAppKitVersion NSAppKitVersionNumber10_10_2 = 1344;
static const NSAppKitVersion NSAppKitVersionNumber10_10_3 = 1347;
static const NSAppKitVersion NSAppKitVersionNumber10_10_4 = 1348;
/* Equal to the 10.10.4 value, so a comparison cannot tell these two releases apart; the same holds
   for 10.11.2 and 10.11.3 below. */
static const NSAppKitVersion NSAppKitVersionNumber10_10_5 = 1348;
/* Above every 10.10 value shown and below 10.11's 1404, so NSAppKitVersionNumber <=
   NSAppKitVersionNumber10_10_Max holds for 10.10 and earlier. */
static const NSAppKitVersion NSAppKitVersionNumber10_10_Max = 1349;
static const NSAppKitVersion NSAppKitVersionNumber10_11 = 1404;
static const NSAppKitVersion NSAppKitVersionNumber10_11_1 = 1404.13;
static const NSAppKitVersion NSAppKitVersionNumber10_11_2 = 1404.34;
static const NSAppKitVersion NSAppKitVersionNumber10_11_3 = 1404.34;
static const NSAppKitVersion NSAppKitVersionNumber10_12 = 1504;
static const NSAppKitVersion NSAppKitVersionNumber10_12_1 = 1504.6;
static const NSAppKitVersion NSAppKitVersionNumber10_12_2 = 1504.76;
static const NSAppKitVersion NSAppKitVersionNumber10_13 = 1561;
static const NSAppKitVersion NSAppKitVersionNumber10_13_1 = 1561.1;
static const NSAppKitVersion NSAppKitVersionNumber10_13_2 = 1561.2;
static const NSAppKitVersion NSAppKitVersionNumber10_13_4 = 1561.4;
static const NSAppKitVersion NSAppKitVersionNumber10_14 = 1671;
static const NSAppKitVersion NSAppKitVersionNumber10_14_1 = 1671.1;
static const NSAppKitVersion NSAppKitVersionNumber10_14_2 = 1671.2;
static const NSAppKitVersion NSAppKitVersionNumber10_14_3 = 1671.3;
static const NSAppKitVersion NSAppKitVersionNumber10_14_4 = 1671.4;
static const NSAppKitVersion NSAppKitVersionNumber10_14_5 = 1671.5;
static const NSAppKitVersion NSAppKitVersionNumber10_15 = 1894;
static const NSAppKitVersion NSAppKitVersionNumber10_15_1 = 1894.1;
static const NSAppKitVersion NSAppKitVersionNumber10_15_2 = 1894.2;
static const NSAppKitVersion NSAppKitVersionNumber10_15_3 = 1894.3;
static const NSAppKitVersion NSAppKitVersionNumber10_15_4 = 1894.4;
static const NSAppKitVersion NSAppKitVersionNumber10_15_5 = 1894.5;
static const NSAppKitVersion NSAppKitVersionNumber10_15_6 = 1894.6;
/* Jumps from 1894.6 to 2022; comparisons depend only on order, so the gap between releases does
   not matter. */
static const NSAppKitVersion NSAppKitVersionNumber11_0 = 2022;
static const NSAppKitVersion NSAppKitVersionNumber11_1 = 2022.2;
static const NSAppKitVersion NSAppKitVersionNumber11_2 = 2022.3;
static const NSAppKitVersion NSAppKitVersionNumber11_3 = 2022.4;
static const NSAppKitVersion NSAppKitVersionNumber11_4 = 2022.5;

/* Returned from applicationShouldTerminate:; with NSTerminateLater the application waits until
   replyToApplicationShouldTerminate: is called with the answer. */
typedef NS_ENUM(NSUInteger, NSApplicationTerminateReply) {
    NSTerminateCancel = 0,
    NSTerminateNow = 1,
    NSTerminateLater = 2
};

/* Implicit numbering gives regular 0, accessory 1 and prohibited 2; the policy is changed with
   setActivationPolicy:, which returns a BOOL. */
typedef NS_ENUM(NSInteger, NSApplicationActivationPolicy) {
    NSApplicationActivationPolicyRegular,
    NSApplicationActivationPolicyAccessory,
    NSApplicationActivationPolicyProhibited
} API_AVAILABLE(macos(10.6));

/* Option bits 1 and 2, combined with |, so both flags together are 3. */
typedef NS_OPTIONS(NSUInteger, NSApplicationActivationOptions) {
    NSApplicationActivateAllWindows = 1 << 0,
    NSApplicationActivateIgnoringOtherApps = 1 << 1
};

/* Critical is 0 and informational 10; requestUserAttention: returns an NSInteger that
   cancelUserAttentionRequest: takes back. */
typedef NS_ENUM(NSUInteger, NSRequestUserAttentionType) {
    NSCriticalRequest = 0,
    NSInformationalRequest = 10
};

/* Passed to replyToOpenOrPrint:; success is 0, cancel 1 and failure 2. */
typedef NS_ENUM(NSUInteger, NSApplicationDelegateReply) {
    NSApplicationDelegateReplySuccess = 0,
    NSApplicationDelegateReplyCancel = 1,
    NSApplicationDelegateReplyFailure = 2
};

/* Values are not in declaration order: cancelled 0, success 1, reply-later 2, failure 3, so code
   must not infer a value from its position. */
typedef NS_ENUM(NSUInteger, NSApplicationPrintReply) {
    NSPrintingCancelled = 0,
    NSPrintingSuccess = 1,
    NSPrintingFailure = 3,
    NSPrintingReplyLater = 2
};

/* A bit set: test (occlusionState & NSApplicationOcclusionStateVisible), the bit with value 2,
   rather than comparing for equality, so other bits cannot break the test. */
typedef NS_OPTIONS(NSUInteger, NSApplicationOcclusionState) {
    NSApplicationOcclusionStateVisible = 1UL << 1
} API_AVAILABLE(macos(10.9));

/* Passed to enumerateWindowsWithOptions:usingBlock:; its single option is the bit 1. */
typedef NS_OPTIONS(NSInteger, NSWindowListOptions) {
    NSWindowListOrderedFrontToBack = (1 << 0)
} API_AVAILABLE(macos(10.12));

/* None is 0 and each other type a separate bit, so badge and alert together are 1 | 4 = 5. */
typedef NS_OPTIONS(NSUInteger, NSRemoteNotificationType) {
    NSRemoteNotificationTypeNone = 0,
    NSRemoteNotificationTypeBadge = 1 << 0,
    NSRemoteNotificationTypeSound = 1 << 1,
    NSRemoteNotificationTypeAlert = 1 << 2
} API_AVAILABLE(macos(10.7));

/* An opaque pointer: beginModalSessionForWindow: returns one, runModalSession: takes it on each
   pass, and endModalSession: finishes it, in that order. */
typedef struct _NSModalSession *NSModalSession;

/* Bits combined with |, with the default 0 setting none, e.g. AutoHideDock | AutoHideMenuBar is 1
   | 4 = 5. */
typedef NS_OPTIONS(NSUInteger, NSApplicationPresentationOptions) {
    NSApplicationPresentationDefault = 0,
    NSApplicationPresentationAutoHideDock = (1 << 0),
    NSApplicationPresentationHideDock = (1 << 1),
    NSApplicationPresentationAutoHideMenuBar = (1 << 2),
    NSApplicationPresentationHideMenuBar = (1 << 3),
    NSApplicationPresentationDisableAppleMenu = (1 << 4),
    NSApplicationPresentationDisableProcessSwitching = (1 << 5),
    NSApplicationPresentationDisableForceQuit = (1 << 6),
    NSApplicationPresentationDisableSessionTermination = (1 << 7),
    NSApplicationPresentationDisableHideApplication = (1 << 8),
    NSApplicationPresentationDisableMenuBarTransparency = (1 << 9),
    NSApplicationPresentationFullScreen API_AVAILABLE(macos(10.7)) = (1 << 10),
    NSApplicationPresentationAutoHideToolbar API_AVAILABLE(macos(10.7)) = (1 << 11),
    NSApplicationPresentationDisableCursorLocationAssistance API_AVAILABLE(macos(10.11.2)) = (1 << 12)
} API_AVAILABLE(macos(10.6));

/* A subclass of NSResponder, so the application object itself is a responder and can receive
   action messages. */
@interface NSApplication : NSResponder

@property (class, readonly, strong) __kindof NSApplication *sharedApplication;
/* Weak: the application does not retain its delegate, so the delegate must be kept alive elsewhere
   or this reads as nil. */
@property (nullable, weak) id<NSApplicationDelegate> delegate;

- (void)hide:(nullable id)sender;
- (void)unhide:(nullable id)sender;
- (void)unhideWithoutActivation;
@property (readonly, getter=isActive) BOOL active;
@property (readonly, getter=isHidden) BOOL hidden;
@property (readonly, getter=isRunning) BOOL running;
- (void)activateIgnoringOtherApps:(BOOL)flag API_DEPRECATED("", macos(10.0, 14.0));
- (void)activate API_AVAILABLE(macos(14.0));
- (void)deactivate;
- (NSApplicationActivationPolicy)activationPolicy API_AVAILABLE(macos(10.6));
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy API_AVAILABLE(macos(10.6));

- (void)run;
- (void)stop:(nullable id)sender;
- (void)terminate:(nullable id)sender;
- (void)replyToApplicationShouldTerminate:(BOOL)shouldTerminate;
- (void)finishLaunching;
- (NSModalResponse)runModalForWindow:(NSWindow *)window;
- (void)stopModal;
- (void)stopModalWithCode:(NSModalResponse)returnCode;
- (void)abortModal;
/* Nullable, read-only and available from 10.10; it is nil when no window is modal. */
@property (nullable, readonly, strong) NSWindow *modalWindow API_AVAILABLE(macos(10.10));

/* Weak and nullable: the application does not own its key or main window, and either one reads as
   nil when there is none. */
@property (nullable, readonly, weak) NSWindow *keyWindow;
@property (nullable, readonly, weak) NSWindow *mainWindow;
/* A copied array, so windows opened or closed later do not change a list already read. */
@property (readonly, copy) NSArray<NSWindow *> *windows;
- (nullable NSWindow *)windowWithWindowNumber:(NSInteger)windowNum;
@property (nullable, strong) NSMenu *mainMenu;
@property (nullable, strong) NSMenu *windowsMenu;
@property (nullable, strong) NSMenu *servicesMenu;
/* Strong like the other menus, but available only from 10.6. */
@property (nullable, strong) NSMenu *helpMenu API_AVAILABLE(macos(10.6));
@property (nullable, strong) NSImage *applicationIconImage;
/* Read-only and nonnull, unlike the nullable menus and icon above. */
@property (readonly, strong) NSDockTile *dockTile API_AVAILABLE(macos(10.5));
@property (nullable, readonly, strong) NSEvent *currentEvent;

- (BOOL)sendAction:(SEL)action to:(nullable id)target from:(nullable id)sender;
- (nullable id)targetForAction:(SEL)action;
- (nullable id)targetForAction:(SEL)action to:(nullable id)target from:(nullable id)sender;
- (BOOL)tryToPerform:(SEL)action with:(nullable id)object;
- (void)sendEvent:(NSEvent *)event;
- (NSInteger)requestUserAttention:(NSRequestUserAttentionType)requestType;
- (void)cancelUserAttentionRequest:(NSInteger)request;
- (void)orderFrontStandardAboutPanel:(nullable id)sender;
- (void)orderFrontStandardAboutPanelWithOptions:(NSDictionary<NSString *, id> *)optionsDictionary;
- (void)arrangeInFront:(nullable id)sender;
- (void)addWindowsItem:(NSWindow *)win title:(NSString *)string filename:(BOOL)isFilename;
- (void)changeWindowsItem:(NSWindow *)win title:(NSString *)string filename:(BOOL)isFilename;
- (void)removeWindowsItem:(NSWindow *)win;
- (void)updateWindowsItem:(NSWindow *)win;
- (void)registerForRemoteNotifications API_AVAILABLE(macos(10.14));

/* A bit set, tested against the masks of NSApplicationOcclusionState rather than compared whole. */
@property (readonly) NSApplicationOcclusionState occlusionState API_AVAILABLE(macos(10.9));
- (void)enumerateWindowsWithOptions:(NSWindowListOptions)options
                         usingBlock:(void (^NS_NOESCAPE)(NSWindow *window, BOOL *stop))block
    API_AVAILABLE(macos(10.12));
@property (readonly) NSUserInterfaceLayoutDirection userInterfaceLayoutDirection API_AVAILABLE(macos(10.6));
/* Custom getter, so reading it is isAutomaticCustomizeTouchBarMenuItemEnabled; available from
   10.12.2. */
@property (getter=isAutomaticCustomizeTouchBarMenuItemEnabled) BOOL automaticCustomizeTouchBarMenuItemEnabled
    API_AVAILABLE(macos(10.12.2));
- (void)toggleTouchBarCustomizationPalette:(nullable id)sender API_AVAILABLE(macos(10.12.2));
- (void)registerForRemoteNotificationTypes:(NSRemoteNotificationType)types
    API_DEPRECATED("Use -registerForRemoteNotifications instead", macos(10.7, 10.14));
- (void)unregisterForRemoteNotifications API_AVAILABLE(macos(10.7));
/* Read-only, paired with registerForRemoteNotifications and unregisterForRemoteNotifications
   above. */
@property (readonly, getter=isRegisteredForRemoteNotifications) BOOL registeredForRemoteNotifications
    API_AVAILABLE(macos(10.14));
/* Holds bits of NSRemoteNotificationType, as passed to the deprecated
   registerForRemoteNotificationTypes:. */
@property (readonly) NSRemoteNotificationType enabledRemoteNotificationTypes API_AVAILABLE(macos(10.7));
/* A copied array of documents, read-only like orderedWindows below. */
@property (readonly, copy) NSArray<NSDocument *> *orderedDocuments;
- (void)reportException:(NSException *)exception;
- (void)setApplicationIconImage:(nullable NSImage *)image;
- (void)replyToOpenOrPrint:(NSApplicationDelegateReply)reply;
/* Whether the system relaunches the application when the user logs in again (a login that restores windows). */
- (void)disableRelaunchOnLogin API_AVAILABLE(macos(10.7));
- (void)enableRelaunchOnLogin API_AVAILABLE(macos(10.7));
- (void)beginSheet:(NSWindow *)sheet modalForWindow:(NSWindow *)docWindow modalDelegate:(nullable id)modalDelegate didEndSelector:(nullable SEL)didEndSelector contextInfo:(nullable void *)contextInfo API_DEPRECATED("Use -[NSWindow beginSheet:completionHandler:] instead", macos(10.0, 10.10));
- (void)endSheet:(NSWindow *)sheet;
- (void)endSheet:(NSWindow *)sheet returnCode:(NSInteger)returnCode;
- (nullable NSEvent *)nextEventMatchingMask:(NSEventMask)mask untilDate:(nullable NSDate *)expiration inMode:(NSRunLoopMode)mode dequeue:(BOOL)deqFlag;
- (void)discardEventsMatchingMask:(NSEventMask)mask beforeEvent:(nullable NSEvent *)lastEvent;
- (void)postEvent:(NSEvent *)event atStart:(BOOL)flag;
- (NSInteger)runModalSession:(NSModalSession)session;
- (NSModalSession)beginModalSessionForWindow:(NSWindow *)window;
- (void)endModalSession:(NSModalSession)session;
- (void)hideOtherApplications:(nullable id)sender;
- (void)unhideAllApplications:(nullable id)sender;
- (void)setWindowsNeedUpdate:(BOOL)needUpdate;
- (void)updateWindows;
- (void)registerServicesMenuSendTypes:(NSArray<NSPasteboardType> *)sendTypes returnTypes:(NSArray<NSPasteboardType> *)returnTypes;
/* Strong, so the application retains the object that provides its services. */
@property (nullable, strong) id servicesProvider;
- (void)orderFrontCharacterPalette:(nullable id)sender;
/* Read-only, unlike presentationOptions below, which is set with bits from
   NSApplicationPresentationOptions. */
@property (readonly) NSApplicationPresentationOptions currentSystemPresentationOptions;
@property NSApplicationPresentationOptions presentationOptions;
@property (readonly, getter=isFullKeyboardAccessEnabled) BOOL fullKeyboardAccessEnabled API_AVAILABLE(macos(10.6));
/* Copied, so later changes to window order do not alter a list already read. */
@property (readonly, copy) NSArray<NSWindow *> *orderedWindows;
- (void)miniaturizeAll:(nullable id)sender;
- (void)preventWindowOrdering;
- (nullable NSWindow *)makeWindowsPerform:(SEL)selector inOrder:(BOOL)flag;
@end

/* The shared application object. */
APPKIT_EXTERN __kindof NSApplication *_Null_unspecified NSApp;

/* Every method is under @optional, so a delegate implements only the ones it needs. */
@protocol NSApplicationDelegate <NSObject>
@optional
- (NSApplicationTerminateReply)applicationShouldTerminate:(NSApplication *)sender;
- (void)application:(NSApplication *)application openURLs:(NSArray<NSURL *> *)urls API_AVAILABLE(macos(10.13));
- (BOOL)application:(NSApplication *)sender openFile:(NSString *)filename;
- (void)application:(NSApplication *)sender openFiles:(NSArray<NSString *> *)filenames;
- (BOOL)applicationShouldOpenUntitledFile:(NSApplication *)sender;
- (BOOL)applicationOpenUntitledFile:(NSApplication *)sender;
- (BOOL)applicationShouldHandleReopen:(NSApplication *)sender hasVisibleWindows:(BOOL)flag;
- (nullable NSMenu *)applicationDockMenu:(NSApplication *)sender;
- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(NSApplication *)sender;
- (BOOL)applicationSupportsSecureRestorableState:(NSApplication *)app API_AVAILABLE(macos(12.0));
- (void)application:(NSApplication *)application
    didRegisterForRemoteNotificationsWithDeviceToken:(NSData *)deviceToken API_AVAILABLE(macos(10.7));
- (void)application:(NSApplication *)application
    didFailToRegisterForRemoteNotificationsWithError:(NSError *)error API_AVAILABLE(macos(10.7));
- (void)applicationWillFinishLaunching:(NSNotification *)notification;
- (void)applicationDidFinishLaunching:(NSNotification *)notification;
- (void)applicationWillHide:(NSNotification *)notification;
- (void)applicationDidHide:(NSNotification *)notification;
- (void)applicationWillUnhide:(NSNotification *)notification;
- (void)applicationDidUnhide:(NSNotification *)notification;
- (void)applicationWillBecomeActive:(NSNotification *)notification;
- (void)applicationDidBecomeActive:(NSNotification *)notification;
- (void)applicationWillResignActive:(NSNotification *)notification;
- (void)applicationDidResignActive:(NSNotification *)notification;
- (void)applicationWillUpdate:(NSNotification *)notification;
- (void)applicationDidUpdate:(NSNotification *)notification;
- (void)applicationWillTerminate:(NSNotification *)notification;
- (void)applicationDidChangeScreenParameters:(NSNotification *)notification;
- (void)applicationDidChangeOcclusionState:(NSNotification *)notification API_AVAILABLE(macos(10.9));
- (BOOL)application:(NSApplication *)sender openTempFile:(NSString *)filename;
- (BOOL)application:(id)sender openFileWithoutUI:(NSString *)filename;
- (BOOL)application:(NSApplication *)sender printFile:(NSString *)filename;
- (NSApplicationPrintReply)application:(NSApplication *)application
                            printFiles:(NSArray<NSString *> *)fileNames
                          withSettings:(NSDictionary<NSPrintInfoAttributeKey, id> *)printSettings
                       showPrintPanels:(BOOL)showPrintPanels;
- (NSError *)application:(NSApplication *)application willPresentError:(NSError *)error;
- (BOOL)application:(NSApplication *)application willContinueUserActivityWithType:(NSString *)userActivityType
    API_AVAILABLE(macos(10.10));
- (BOOL)application:(NSApplication *)application
    continueUserActivity:(NSUserActivity *)userActivity
      restorationHandler:(void (^)(NSArray<id<NSUserActivityRestoring>> *restorableObjects))restorationHandler
    API_AVAILABLE(macos(10.10));
- (void)application:(NSApplication *)application
    didFailToContinueUserActivityWithType:(NSString *)userActivityType
                                    error:(NSError *)error API_AVAILABLE(macos(10.10));
- (void)application:(NSApplication *)application didUpdateUserActivity:(NSUserActivity *)userActivity
    API_AVAILABLE(macos(10.10));
- (void)application:(NSApplication *)application
    didReceiveRemoteNotification:(NSDictionary<NSString *, id> *)userInfo API_AVAILABLE(macos(10.7));
- (void)application:(NSApplication *)app willEncodeRestorableState:(NSCoder *)coder API_AVAILABLE(macos(10.7));
- (void)application:(NSApplication *)app didDecodeRestorableState:(NSCoder *)coder API_AVAILABLE(macos(10.7));
- (BOOL)application:(NSApplication *)sender delegateHandlesKey:(NSString *)key;
- (BOOL)applicationShouldAutomaticallyLocalizeKeyEquivalents:(NSApplication *)application API_AVAILABLE(macos(12.0));
- (void)applicationProtectedDataWillBecomeUnavailable:(NSNotification *)notification API_AVAILABLE(macos(12.0));
- (void)applicationProtectedDataDidBecomeAvailable:(NSNotification *)notification API_AVAILABLE(macos(12.0));
@end

/* The results of a modal loop before NSModalResponse. */
enum {
    /* Negative values, so they cannot collide with positive button results such as
       NSAlertFirstButtonReturn (1000). */
    NSRunStoppedResponse API_DEPRECATED_WITH_REPLACEMENT("NSModalResponseStop", macos(10.0, 10.10)) = -1000,
    NSRunAbortedResponse API_DEPRECATED_WITH_REPLACEMENT("NSModalResponseAbort", macos(10.0, 10.10)) = -1001,
    NSRunContinuesResponse API_DEPRECATED_WITH_REPLACEMENT("NSModalResponseContinue", macos(10.0, 10.10)) = -1002
};

/* The order in which windows are updated in the run loop. */
enum {
    NSUpdateWindowsRunLoopOrdering = 500000
};

/* The keys of the user info of a did-finish-launching notification. */
APPKIT_EXTERN NSString *const NSApplicationLaunchIsDefaultLaunchKey API_AVAILABLE(macos(10.7));
/* Further keys into the user info of the did-finish-launching notification; the
   remote-notification key is deprecated from 11.0. */
APPKIT_EXTERN NSString *const NSApplicationLaunchUserNotificationKey API_AVAILABLE(macos(10.8));
APPKIT_EXTERN NSString *const NSApplicationLaunchRemoteNotificationKey API_DEPRECATED("", macos(10.7, 11.0));

/* A category that only makes NSApplication adopt NSAppearanceCustomization, adding no members of
   its own. */
@interface NSApplication (NSAppearanceCustomization) <NSAppearanceCustomization>
@end

/* Loads the main nib or storyboard named in Info.plist and runs the application; it never returns. */
APPKIT_EXTERN int NSApplicationMain(int argc, const char *_Nonnull argv[_Nonnull]);
/* Starts AppKit inside a program that is not an application of its own (a Carbon program, a plug-in, a tool). */
APPKIT_EXTERN BOOL NSApplicationLoad(void);

/* Names of the notifications posted around launch, activation, hiding, updating and termination;
   the delegate methods of matching names take an NSNotification as their argument. */
APPKIT_EXTERN NSNotificationName NSApplicationDidBecomeActiveNotification;
APPKIT_EXTERN NSNotificationName NSApplicationDidHideNotification;
APPKIT_EXTERN NSNotificationName NSApplicationDidFinishLaunchingNotification;
APPKIT_EXTERN NSNotificationName NSApplicationDidResignActiveNotification;
APPKIT_EXTERN NSNotificationName NSApplicationDidUnhideNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillBecomeActiveNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillFinishLaunchingNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillTerminateNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillHideNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillResignActiveNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillUnhideNotification;
APPKIT_EXTERN NSNotificationName NSApplicationWillUpdateNotification;
APPKIT_EXTERN NSNotificationName NSApplicationDidUpdateNotification;
APPKIT_EXTERN NSNotificationName NSApplicationDidChangeScreenParametersNotification;
/* Available from 10.9, and the two protected-data names below from 12.0, unlike the names above. */
APPKIT_EXTERN NSNotificationName NSApplicationDidChangeOcclusionStateNotification API_AVAILABLE(macos(10.9));
APPKIT_EXTERN NSNotificationName NSApplicationProtectedDataWillBecomeUnavailableNotification API_AVAILABLE(macos(12.0));
APPKIT_EXTERN NSNotificationName NSApplicationProtectedDataDidBecomeAvailableNotification API_AVAILABLE(macos(12.0));

/* Run loop modes, passed e.g. as the inMode: argument of
   nextEventMatchingMask:untilDate:inMode:dequeue:. */
APPKIT_EXTERN NSRunLoopMode const NSModalPanelRunLoopMode;
APPKIT_EXTERN NSRunLoopMode const NSEventTrackingRunLoopMode;

/* Typed string keys for the dictionary passed to orderFrontStandardAboutPanelWithOptions:,
   available from 10.13. */
typedef NSString *NSAboutPanelOptionKey NS_TYPED_ENUM;
APPKIT_EXTERN NSAboutPanelOptionKey const NSAboutPanelOptionCredits API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSAboutPanelOptionKey const NSAboutPanelOptionApplicationName API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSAboutPanelOptionKey const NSAboutPanelOptionApplicationIcon API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSAboutPanelOptionKey const NSAboutPanelOptionVersion API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSAboutPanelOptionKey const NSAboutPanelOptionApplicationVersion API_AVAILABLE(macos(10.13));

/* Responders that the Services menu reads a selection from and writes one to. */
@protocol NSServicesMenuRequestor <NSObject>
@optional
- (BOOL)writeSelectionToPasteboard:(NSPasteboard *)pboard types:(NSArray<NSPasteboardType> *)types;
- (BOOL)readSelectionFromPasteboard:(NSPasteboard *)pboard;
/* Both methods are optional, so a responder may support writing the selection, reading it back, or
   both. */
@end

NS_ASSUME_NONNULL_END
