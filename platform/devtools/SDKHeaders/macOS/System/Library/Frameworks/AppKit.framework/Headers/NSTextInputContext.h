/* NSTextInputContext.h: the link between a text view and the system's input methods and keyboard input sources. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSTextInputClient.h>

/* Forward declaration only, enough for the NSEvent pointer taken by handleEvent: without importing
   the event header. */
@class NSEvent;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSTextInputSourceIdentifier NS_SWIFT_BRIDGED_TYPEDEF;

/* Each context is bound to one client when it is created, because plain init is unavailable and
   the client property is read-only. */
API_AVAILABLE(macos(10.6))
@interface NSTextInputContext : NSObject
@property (class, readonly, nullable, strong) NSTextInputContext *currentInputContext;
- (instancetype)initWithClient:(id<NSTextInputClient>)client NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@property (readonly, strong) id<NSTextInputClient> client;
@property BOOL acceptsGlyphInfo;
/* Copied on assignment, so changing a mutable array after passing it in does not change the
   context. */
@property (nullable, copy) NSArray<NSString *> *allowedInputSourceLocales;
- (void)activate;
- (void)deactivate;
- (BOOL)handleEvent:(NSEvent *)event;
- (void)discardMarkedText;
- (void)invalidateCharacterCoordinates;
- (void)textInputClientWillStartScrollingOrZooming API_AVAILABLE(macos(14.0));
- (void)textInputClientDidEndScrollingOrZooming API_AVAILABLE(macos(14.0));
- (void)textInputClientDidUpdateSelection API_AVAILABLE(macos(14.0));
- (void)textInputClientDidScroll API_AVAILABLE(macos(14.0));
@property (nullable, readonly) NSArray<NSTextInputSourceIdentifier> *keyboardInputSources;
/* Holds the same identifier kind that keyboardInputSources lists and localizedNameForInputSource:
   accepts. */
@property (nullable, copy) NSTextInputSourceIdentifier selectedKeyboardInputSource;
+ (nullable NSString *)localizedNameForInputSource:(NSTextInputSourceIdentifier)inputSourceIdentifier;
@end

APPKIT_EXTERN NSNotificationName NSTextInputContextKeyboardSelectionDidChangeNotification API_AVAILABLE(macos(10.6));

NS_ASSUME_NONNULL_END
