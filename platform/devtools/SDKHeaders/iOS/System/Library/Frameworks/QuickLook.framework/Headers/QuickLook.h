/* QuickLook.h: previews of documents inside an iOS app: the items a preview shows and the controller that shows
 * them; and the preview extensions' controllers, requests and replies. */
#import <QuickLook/QLPreviewItem.h>
#import <QuickLook/QLPreviewController.h>
#import <QuickLook/QLPreviewingController.h>
#import <QuickLook/QLPreviewProvider.h>
#import <QuickLook/QLFilePreviewRequest.h>
#import <QuickLook/QLPreviewReply.h>
