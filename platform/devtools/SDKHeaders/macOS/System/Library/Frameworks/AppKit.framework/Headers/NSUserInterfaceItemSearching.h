/* NSUserInterfaceItemSearching.h: the search handlers of the Help menu's search field. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSApplication.h>

/* Only foundRange is nullable in this region, so the searchString helper accepts NULL when the
   caller needs just the YES or NO answer. */
NS_ASSUME_NONNULL_BEGIN

@protocol NSUserInterfaceItemSearching <NSObject>
@required
- (void)searchForItemsWithSearchString:(NSString *)searchString
                           resultLimit:(NSInteger)resultLimit
                    matchedItemHandler:(void (^)(NSArray *items))handleMatchedItems;
- (NSArray<NSString *> *)localizedTitlesForItem:(id)item;
/* Handlers must implement the two methods above: the search reports matches, up to resultLimit,
   through the block, and localizedTitlesForItem: gives the text shown for each; the two below are
   optional, for acting on a chosen item or listing all topics. */
@optional
- (void)performActionForItem:(id)item;
- (void)showAllHelpTopicsForSearchString:(NSString *)searchString;
@end

@interface NSApplication (NSUserInterfaceItemSearching)
- (void)registerUserInterfaceItemSearchHandler:(id<NSUserInterfaceItemSearching>)handler API_AVAILABLE(macos(10.6));
- (void)unregisterUserInterfaceItemSearchHandler:(id<NSUserInterfaceItemSearching>)handler API_AVAILABLE(macos(10.6));
- (BOOL)searchString:(NSString *)searchString
    inUserInterfaceItemString:(NSString *)stringToSearch
                  searchRange:(NSRange)searchRange
                   foundRange:(nullable NSRange *)foundRange API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
