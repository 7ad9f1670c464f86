/* NSAlert.h: alerts: message, informative text, buttons, style, run modally or as a sheet. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSApplication.h>
#import <AppKit/NSWindow.h>

/* Forward declarations let the interface name these classes without importing their headers. */
@class NSButton, NSError, NSImage, NSView, NSWindow;
@protocol NSAlertDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSAlertStyle) {
    /* Warning is 0, informational 1 and critical 2; the deprecated constants near the end reuse
       these values. */
    NSAlertStyleWarning = 0,
    NSAlertStyleInformational = 1,
    NSAlertStyleCritical = 2
};

/* Modal results by the order buttons were added with addButtonWithTitle:: the first added returns
   1000, the second 1001, the third 1002. */
static const NSModalResponse NSAlertFirstButtonReturn = 1000;
static const NSModalResponse NSAlertSecondButtonReturn = 1001;
static const NSModalResponse NSAlertThirdButtonReturn = 1002;

@interface NSAlert : NSObject
+ (NSAlert *)alertWithError:(NSError *)error;
@property (copy) NSString *messageText;
@property (copy) NSString *informativeText;
/* null_resettable: assigning nil is allowed, while the getter is typed never to return nil. */
@property (null_resettable, strong) NSImage *icon;
- (NSButton *)addButtonWithTitle:(NSString *)title;
@property (readonly, copy) NSArray<NSButton *> *buttons;
@property NSAlertStyle alertStyle;
@property BOOL showsHelp;
/* Weak: the alert does not retain its delegate, which reads as nil after the delegate is
   deallocated. */
@property (nullable, weak) id<NSAlertDelegate> delegate;
@property (nullable, strong) NSView *accessoryView;
@property BOOL showsSuppressionButton API_AVAILABLE(macos(10.5));
@property (nullable, readonly, strong) NSButton *suppressionButton API_AVAILABLE(macos(10.5));
- (NSModalResponse)runModal;
#if defined(__BLOCKS__)
- (void)beginSheetModalForWindow:(NSWindow *)sheetWindow
               completionHandler:(void (^_Nullable)(NSModalResponse returnCode))handler API_AVAILABLE(macos(10.9));
#endif
@property (readonly, strong) NSWindow *window;
- (void)layout;
@property (nullable, copy) NSString *helpAnchor;
@end

@protocol NSAlertDelegate <NSObject>
@optional
- (BOOL)alertShowHelp:(NSAlert *)alert;
@end

enum {
    /* Each old name equals its new constant, so code using either name compiles to the same value. */
    NSWarningAlertStyle API_DEPRECATED_WITH_REPLACEMENT("NSAlertStyleWarning", macos(10.3, 10.12)) = NSAlertStyleWarning,
    NSInformationalAlertStyle API_DEPRECATED_WITH_REPLACEMENT("NSAlertStyleInformational", macos(10.3, 10.12)) = NSAlertStyleInformational,
    NSCriticalAlertStyle API_DEPRECATED_WITH_REPLACEMENT("NSAlertStyleCritical", macos(10.3, 10.12)) = NSAlertStyleCritical
};

/* Pre-10.10 forms; the sheet method reports the result through a selector and a context pointer
   instead of a completion block. */
@interface NSAlert (NSAlertDeprecated)
- (void)beginSheetModalForWindow:(NSWindow *)window modalDelegate:(nullable id)delegate didEndSelector:(nullable SEL)didEndSelector contextInfo:(nullable void *)contextInfo API_DEPRECATED("Use -beginSheetModalForWindow:completionHandler: instead", macos(10.3, 10.10));
+ (NSAlert *)alertWithMessageText:(nullable NSString *)message defaultButton:(nullable NSString *)defaultButton alternateButton:(nullable NSString *)alternateButton otherButton:(nullable NSString *)otherButton informativeTextWithFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(5, 6) API_DEPRECATED("Use -init instead", macos(10.3, 10.10));
@end

NS_ASSUME_NONNULL_END
