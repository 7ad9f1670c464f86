/* QuickLookUI.h: Quick Look's user interface on macOS: the shared preview panel with its data source and delegate,
 * the preview view, and the preview extensions' controllers, requests and replies. */
#import <QuickLookUI/QLPreviewPanel.h>
#import <QuickLookUI/QLPreviewView.h>
#import <QuickLookUI/QLPreviewingController.h>
#import <QuickLookUI/QLPreviewProvider.h>
#import <QuickLookUI/QLFilePreviewRequest.h>
#import <QuickLookUI/QLPreviewReply.h>
