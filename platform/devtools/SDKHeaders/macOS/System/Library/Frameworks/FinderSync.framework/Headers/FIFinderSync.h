/* FIFinderSync.h: the principal class of a Finder Sync extension and the messages Finder sends it. */
#import <AppKit/AppKit.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, FIMenuKind) {
    /* Passed to menuForMenuKind: to say which menu Finder is about to show, so one method can
       build each menu. */
    FIMenuKindContextualMenuForItems = 0,
    FIMenuKindContextualMenuForContainer = 1,
    FIMenuKindContextualMenuForSidebar = 2,
    FIMenuKindToolbarItemMenu = 3,
} API_AVAILABLE(macos(10.10));

/* Every member is optional, so implement only those the extension uses. */
@protocol FIFinderSyncProtocol

@optional

- (nullable NSMenu *)menuForMenuKind:(FIMenuKind)menuKind;

- (void)beginObservingDirectoryAtURL:(NSURL *)url;
- (void)endObservingDirectoryAtURL:(NSURL *)url;
- (void)requestBadgeIdentifierForURL:(NSURL *)url;

/* Needed to give the extension a toolbar button, whose menu is asked for with the toolbar menu
   kind. */
@property (copy, readonly) NSString *toolbarItemName;
@property (copy, readonly) NSImage *toolbarItemImage;
@property (copy, readonly) NSString *toolbarItemToolTip;

@end

API_AVAILABLE(macos(10.10))
@interface FIFinderSync : NSObject <FIFinderSyncProtocol, NSExtensionRequestHandling>
@end

NS_ASSUME_NONNULL_END
