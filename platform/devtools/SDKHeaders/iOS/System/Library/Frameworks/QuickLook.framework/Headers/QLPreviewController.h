/* QLPreviewController.h: the view controller that previews documents, its data source and its delegate. */
#import <UIKit/UIKit.h>
#import <QuickLook/QLPreviewItem.h>

/* Pointers here are nonnull unless marked, so among the properties dataSource, delegate and
   currentPreviewItem may be nil. */
NS_ASSUME_NONNULL_BEGIN

@protocol QLPreviewControllerDataSource;
@protocol QLPreviewControllerDelegate;

/* Disabled is 0, so UpdateContents is 1 and CreateCopy 2; the delegate returns one per item from
   editingModeForPreviewItem:. */
typedef NS_ENUM(NSInteger, QLPreviewItemEditingMode) {
    QLPreviewItemEditingModeDisabled = 0,
    QLPreviewItemEditingModeUpdateContents,
    QLPreviewItemEditingModeCreateCopy,
} API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos, watchos);

/* The controller keeps no list of its own: it asks the data source for
   numberOfPreviewItemsInPreviewController: and then for each item by index, and reloadData makes
   it ask again after the items change; canPreviewItem: checks an item beforehand. */
API_AVAILABLE(ios(4.0)) API_UNAVAILABLE(tvos, watchos)
@interface QLPreviewController : UIViewController
+ (BOOL)canPreviewItem:(id<QLPreviewItem>)item;
/* weak, like delegate below, so the controller retains neither; the owner must keep both alive
   while it is shown. */
@property (nonatomic, weak, nullable) id<QLPreviewControllerDataSource> dataSource;
@property (nonatomic, weak, nullable) id<QLPreviewControllerDelegate> delegate;
- (void)reloadData;
- (void)refreshCurrentPreviewItem;
/* An index into the data source's items, valid from 0 to count-1; with 3 items, 2 shows the last
   one. */
@property NSInteger currentPreviewItemIndex;
/* The item at currentPreviewItemIndex, as supplied by the data source. */
@property (readonly, nullable) id<QLPreviewItem> currentPreviewItem;
@end

API_UNAVAILABLE(tvos, watchos)
@protocol QLPreviewControllerDataSource
@required
- (NSInteger)numberOfPreviewItemsInPreviewController:(QLPreviewController *)controller;
- (id<QLPreviewItem>)previewController:(QLPreviewController *)controller previewItemAtIndex:(NSInteger)index;
@end

API_UNAVAILABLE(tvos, watchos)
@protocol QLPreviewControllerDelegate <NSObject>
@optional
- (void)previewControllerWillDismiss:(QLPreviewController *)controller;
- (void)previewControllerDidDismiss:(QLPreviewController *)controller;
- (BOOL)previewController:(QLPreviewController *)controller
            shouldOpenURL:(NSURL *)url
           forPreviewItem:(id<QLPreviewItem>)item;
- (CGRect)previewController:(QLPreviewController *)controller
    frameForPreviewItem:(id<QLPreviewItem>)item
           inSourceView:(UIView *_Nullable *_Nonnull)view;
- (nullable UIImage *)previewController:(QLPreviewController *)controller
            transitionImageForPreviewItem:(id<QLPreviewItem>)item
                              contentRect:(CGRect *)contentRect;
- (nullable UIView *)previewController:(QLPreviewController *)controller
          transitionViewForPreviewItem:(id<QLPreviewItem>)item API_AVAILABLE(ios(10.0));
- (QLPreviewItemEditingMode)previewController:(QLPreviewController *)controller
                     editingModeForPreviewItem:(id<QLPreviewItem>)previewItem API_AVAILABLE(ios(13.0));
- (void)previewController:(QLPreviewController *)controller
    didUpdateContentsOfPreviewItem:(id<QLPreviewItem>)previewItem API_AVAILABLE(ios(13.0));
- (void)previewController:(QLPreviewController *)controller
    didSaveEditedCopyOfPreviewItem:(id<QLPreviewItem>)previewItem
                             atURL:(NSURL *)modifiedContentsURL API_AVAILABLE(ios(13.0));
@end

NS_ASSUME_NONNULL_END
