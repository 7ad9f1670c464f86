/* QuickLook.h: previews of documents inside an iOS app: the items a preview shows and the controller that shows
 * them. */
#import <QuickLook/QLPreviewItem.h>
#import <QuickLook/QLPreviewController.h>
