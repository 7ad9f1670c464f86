/* IKImageBrowserCell.h: the cells of an image browser view, their frames, state and layers. */
#import <AppKit/AppKit.h>

/* Only forward declarations are needed, since the cell takes and returns these types by pointer. */
@class IKImageBrowserView, CALayer;

NS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* NoImage is 0, so a zeroed state reads as no image; Invalid and Ready follow as 1 and 2. */
    IKImageStateNoImage = 0,
    IKImageStateInvalid,
    IKImageStateReady,
} IKImageBrowserCellState;

/* The layer kinds a cell's -layerForType: is asked for. */
APPKIT_EXTERN NSString *const IKImageBrowserCellBackgroundLayer API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSString *const IKImageBrowserCellForegroundLayer API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSString *const IKImageBrowserCellSelectionLayer API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSString *const IKImageBrowserCellPlaceHolderLayer API_AVAILABLE(macos(10.6));

/* -layerForType: takes one of the four layer names above and may return nil when the cell has no
   layer of that kind. */
API_AVAILABLE(macos(10.6))
@interface IKImageBrowserCell : NSObject
- (nullable IKImageBrowserView *)imageBrowserView;
- (nullable id)representedItem;
- (NSUInteger)indexOfRepresentedItem;
- (NSRect)frame;
- (NSRect)imageContainerFrame;
- (NSRect)imageFrame;
- (NSRect)selectionFrame;
- (NSRect)titleFrame;
- (NSRect)subtitleFrame;
- (NSImageAlignment)imageAlignment;
- (BOOL)isSelected;
- (IKImageBrowserCellState)cellState;
- (CGFloat)opacity;
- (nullable CALayer *)layerForType:(NSString *)type;
@end

NS_ASSUME_NONNULL_END
