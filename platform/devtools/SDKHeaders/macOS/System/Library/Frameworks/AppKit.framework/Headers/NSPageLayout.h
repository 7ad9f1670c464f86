/* NSPageLayout.h: the page setup panel, with accessory view controllers of its own. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* Forward declarations suffice because these classes appear only as pointers here. */
@class NSPrintInfo, NSViewController, NSWindow;

NS_ASSUME_NONNULL_BEGIN

@interface NSPageLayout : NSObject
+ (NSPageLayout *)pageLayout;
- (void)addAccessoryController:(NSViewController *)accessoryController API_AVAILABLE(macos(10.5));
- (void)removeAccessoryController:(NSViewController *)accessoryController API_AVAILABLE(macos(10.5));
/* Read-only; the list changes through addAccessoryController: and removeAccessoryController:. */
@property (readonly, copy) NSArray<NSViewController *> *accessoryControllers API_AVAILABLE(macos(10.5));
- (void)beginSheetWithPrintInfo:(NSPrintInfo *)printInfo modalForWindow:(NSWindow *)docWindow delegate:(nullable id)delegate didEndSelector:(nullable SEL)didEndSelector contextInfo:(nullable void *)contextInfo;
- (NSInteger)runModalWithPrintInfo:(NSPrintInfo *)printInfo;
- (NSInteger)runModal;
/* May be nil; runModalWithPrintInfo: and
   beginSheetWithPrintInfo:modalForWindow:delegate:didEndSelector:contextInfo: take a print info
   explicitly, while runModal takes none. */
@property (nullable, readonly, strong) NSPrintInfo *printInfo;
@end

NS_ASSUME_NONNULL_END
