/* FIFinderSyncController.h: the extension's link to Finder: the folders it observes, its badges and the items a menu
   or the toolbar acts on. */
#import <AppKit/AppKit.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10))
@interface FIFinderSyncController : NSExtensionContext

+ (FIFinderSyncController *)defaultController;

@property (copy, null_resettable) NSSet<NSURL *> *directoryURLs;

- (void)setBadgeImage:(NSImage *)image label:(nullable NSString *)label forBadgeIdentifier:(NSString *)badgeID;
- (void)setBadgeIdentifier:(NSString *)badgeID forURL:(NSURL *)url;

- (nullable NSURL *)targetedURL;
- (nullable NSArray<NSURL *> *)selectedItemURLs;

- (nullable NSDate *)lastUsedDateForItemWithURL:(NSURL *)itemURL API_AVAILABLE(macos(10.13));
- (void)setLastUsedDate:(NSDate *)lastUsedDate
          forItemWithURL:(NSURL *)itemURL
              completion:(void (^)(NSError *_Nullable error))completion API_AVAILABLE(macos(10.13));

@property (class, readonly, getter=isExtensionEnabled) BOOL extensionEnabled API_AVAILABLE(macos(10.14));
+ (void)showExtensionManagementInterface API_AVAILABLE(macos(10.14));

@end

NS_ASSUME_NONNULL_END
