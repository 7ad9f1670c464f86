/* NSOpenPanel.h: the open panel: choosing files and folders to open. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSSavePanel.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSOpenPanel : NSSavePanel
+ (NSOpenPanel *)openPanel;
/* Read-only; replaces the deprecated filenames, giving URLs instead of path strings. */
@property (readonly, copy) NSArray<NSURL *> *URLs;
@property BOOL resolvesAliases;
/* canChooseDirectories and canChooseFiles are separate flags, so a panel can allow files, folders
   or both; allowsMultipleSelection controls whether URLs can hold more than one entry. */
@property BOOL canChooseDirectories;
@property BOOL allowsMultipleSelection;
@property BOOL canChooseFiles;
/* The two ubiquitous-item flags exist only from 10.10. */
@property BOOL canResolveUbiquitousConflicts API_AVAILABLE(macos(10.10));
@property BOOL canDownloadUbiquitousContents API_AVAILABLE(macos(10.10));
/* The getter is renamed, so reading it is isAccessoryViewDisclosed while setting it is
   setAccessoryViewDisclosed:. */
@property (getter=isAccessoryViewDisclosed) BOOL accessoryViewDisclosed API_AVAILABLE(macos(10.11));
- (NSArray *)filenames API_DEPRECATED("Use -URLs instead", macos(10.0, 10.6));
- (NSInteger)runModalForTypes:(nullable NSArray *)fileTypes API_DEPRECATED("Use -runModal instead", macos(10.0, 10.6));
- (NSInteger)runModalForDirectory:(nullable NSString *)path file:(nullable NSString *)name types:(nullable NSArray *)fileTypes API_DEPRECATED("Use -runModal instead", macos(10.0, 10.6));
- (void)beginSheetForDirectory:(nullable NSString *)path file:(nullable NSString *)name types:(nullable NSArray *)fileTypes modalForWindow:(nullable NSWindow *)docWindow modalDelegate:(nullable id)delegate didEndSelector:(nullable SEL)didEndSelector contextInfo:(nullable void *)contextInfo API_DEPRECATED("Use -beginSheetModalForWindow:completionHandler: instead", macos(10.0, 10.6));
- (void)beginForDirectory:(nullable NSString *)path file:(nullable NSString *)name types:(nullable NSArray *)fileTypes modelessDelegate:(nullable id)delegate didEndSelector:(nullable SEL)didEndSelector contextInfo:(nullable void *)contextInfo API_DEPRECATED("Use -beginWithCompletionHandler: instead", macos(10.0, 10.6));
@end

NS_ASSUME_NONNULL_END
