/* NSWindowRestoration.h: restoring windows and their state when an application relaunches. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSApplication.h>
#import <AppKit/NSDocument.h>
#import <AppKit/NSDocumentController.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>
#import <AppKit/NSWindow.h>

/* Unmarked pointers up to the matching END are nonnull; the window and error arguments of each
   completion handler are marked nullable, so either may arrive as nil. */
NS_ASSUME_NONNULL_BEGIN

@protocol NSWindowRestoration <NSObject>
+ (void)restoreWindowWithIdentifier:(NSUserInterfaceItemIdentifier)identifier
                              state:(NSCoder *)state
                  completionHandler:(void (^)(NSWindow *_Nullable window, NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.7));
/* A restoring class reports its result only through the completion handler, never through a return
   value. */
@end

@interface NSDocumentController (NSWindowRestoration) <NSWindowRestoration>
@end

@interface NSApplication (NSWindowRestoration)
- (BOOL)restoreWindowWithIdentifier:(NSUserInterfaceItemIdentifier)identifier
                              state:(NSCoder *)state
                  completionHandler:(void (^_Nullable)(NSWindow *_Nullable, NSError *_Nullable))completionHandler
    API_AVAILABLE(macos(10.7));
/* Unlike the protocol method, this one returns a BOOL and accepts a nil completion handler. */
@end

@interface NSWindow (NSUserInterfaceRestoration)
@property (getter=isRestorable) BOOL restorable API_AVAILABLE(macos(10.7));
/* Assign is enough for a Class value, and the protocol qualifier limits it to classes that
   implement the restoration class method declared above. */
@property (nullable, assign) Class<NSWindowRestoration> restorationClass API_AVAILABLE(macos(10.7));
- (void)disableSnapshotRestoration API_AVAILABLE(macos(10.7));
- (void)enableSnapshotRestoration API_AVAILABLE(macos(10.7));
@end

@interface NSApplication (NSRestorableStateExtension)
- (void)extendStateRestoration API_AVAILABLE(macos(10.7));
- (void)completeStateRestoration API_AVAILABLE(macos(10.7));
/* Declared as a pair: one call extends the restoration phase and the other completes it. */
@end

@interface NSDocument (NSRestorableState)
- (void)restoreDocumentWindowWithIdentifier:(NSUserInterfaceItemIdentifier)identifier
                                      state:(NSCoder *)state
                          completionHandler:(void (^)(NSWindow *_Nullable, NSError *_Nullable))completionHandler
    API_AVAILABLE(macos(10.7));
@end

NS_ASSUME_NONNULL_END
