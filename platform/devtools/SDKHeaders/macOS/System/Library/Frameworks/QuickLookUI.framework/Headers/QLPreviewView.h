/* QLPreviewView.h: a view that shows the Quick Look preview of one item inside a window of the application. */
#import <AppKit/AppKit.h>
#import <QuickLook/QuickLook.h>

NS_ASSUME_NONNULL_BEGIN

/* The look of a preview view: with the full controls of the panel, or compact, without them. */
typedef NS_ENUM(NSUInteger, QLPreviewViewStyle) {
    QLPreviewViewStyleNormal = 0,
    QLPreviewViewStyleCompact = 1,
} API_AVAILABLE(macos(10.7));

API_AVAILABLE(macos(10.7))
@interface QLPreviewView : NSView
- (nullable instancetype)initWithFrame:(NSRect)frame style:(QLPreviewViewStyle)style;
/* The item previewed; setting it starts its preview when autostarts is YES. */
@property (nullable, strong) id<QLPreviewItem> previewItem;
/* Reloads the preview of the current item, after its content changed. */
- (void)refreshPreviewItem;
/* The state of the preview (its scroll position, its page), to restore when the same item is shown again. */
@property (nullable, strong) id displayState;
/* Closes the preview, which ends its use of resources; the view can no longer show an item. */
- (void)close;
/* Whether the preview is closed when the view's window closes (YES by default). */
@property BOOL shouldCloseWithWindow;
/* Whether a preview that can be played (a movie, a sound) starts by itself. */
@property BOOL autostarts;
@end

NS_ASSUME_NONNULL_END
