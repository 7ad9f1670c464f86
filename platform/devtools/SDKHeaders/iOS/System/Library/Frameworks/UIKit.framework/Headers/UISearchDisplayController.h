/* UISearchDisplayController.h: the controller, replaced by UISearchController, that showed a search bar's results in a
 * table view over the content of another view controller, with its delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UISearchBar.h>
#import <UIKit/UITableView.h>

@class UISearchBar, UITableView, UIViewController, UINavigationItem;
@protocol UISearchDisplayDelegate;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("UISearchDisplayController has been replaced with UISearchController", ios(3.0, 8.0))
API_UNAVAILABLE(tvos)
@interface UISearchDisplayController : NSObject
- (instancetype)initWithSearchBar:(UISearchBar *)searchBar contentsController:(UIViewController *)viewController;
/* Declared assign rather than weak, so the pointer is not zeroed when the delegate is freed; the
   owner must set it to nil before the delegate goes away. */
@property (nullable, nonatomic, assign) id<UISearchDisplayDelegate> delegate;
/* Uses the isActive getter; setting it directly is the unanimated form of setActive:animated:. */
@property (nonatomic, getter=isActive) BOOL active;
- (void)setActive:(BOOL)visible animated:(BOOL)animated;
/* Together with searchContentsController, this is fixed by initWithSearchBar:contentsController:
   and cannot be reassigned. */
@property (nonatomic, readonly) UISearchBar *searchBar;
@property (nonatomic, readonly) UIViewController *searchContentsController;
/* The controller builds this table itself; its data source and delegate come from the two weak
   properties below. */
@property (nonatomic, readonly) UITableView *searchResultsTableView;
/* Often the same object as the contents table's data source, in which case each callback must
   check which table view it received. */
@property (nullable, nonatomic, weak) id<UITableViewDataSource> searchResultsDataSource;
@property (nullable, nonatomic, weak) id<UITableViewDelegate> searchResultsDelegate;
@property (nullable, nonatomic, copy) NSString *searchResultsTitle API_AVAILABLE(ios(5.0));
@property (nonatomic, assign) BOOL displaysSearchBarInNavigationBar API_AVAILABLE(ios(7.0));
/* Nullable; this is the item through which the bar is shown when displaysSearchBarInNavigationBar
   is YES. */
@property (nullable, nonatomic, readonly) UINavigationItem *navigationItem API_AVAILABLE(ios(7.0));
@end

API_DEPRECATED("UISearchDisplayController has been replaced with UISearchController", ios(3.0, 8.0))
API_UNAVAILABLE(tvos)
@protocol UISearchDisplayDelegate <NSObject>
@optional
- (void)searchDisplayControllerWillBeginSearch:(UISearchDisplayController *)controller;
- (void)searchDisplayControllerDidBeginSearch:(UISearchDisplayController *)controller;
- (void)searchDisplayControllerWillEndSearch:(UISearchDisplayController *)controller;
- (void)searchDisplayControllerDidEndSearch:(UISearchDisplayController *)controller;
- (void)searchDisplayController:(UISearchDisplayController *)controller
    didLoadSearchResultsTableView:(UITableView *)tableView;
- (void)searchDisplayController:(UISearchDisplayController *)controller
    willUnloadSearchResultsTableView:(UITableView *)tableView;
- (void)searchDisplayController:(UISearchDisplayController *)controller
    willShowSearchResultsTableView:(UITableView *)tableView;
- (void)searchDisplayController:(UISearchDisplayController *)controller
    didShowSearchResultsTableView:(UITableView *)tableView;
- (void)searchDisplayController:(UISearchDisplayController *)controller
    willHideSearchResultsTableView:(UITableView *)tableView;
- (void)searchDisplayController:(UISearchDisplayController *)controller
    didHideSearchResultsTableView:(UITableView *)tableView;
- (BOOL)searchDisplayController:(UISearchDisplayController *)controller
    shouldReloadTableForSearchString:(nullable NSString *)searchString;
- (BOOL)searchDisplayController:(UISearchDisplayController *)controller
    shouldReloadTableForSearchScope:(NSInteger)searchOption;
/* All delegate methods are optional. The two shouldReloadTable methods return YES to have the
   results table reloaded at once, or NO when the delegate will reload it itself later, such as
   after an asynchronous search. The search string may be nil. */
@end

NS_ASSUME_NONNULL_END
