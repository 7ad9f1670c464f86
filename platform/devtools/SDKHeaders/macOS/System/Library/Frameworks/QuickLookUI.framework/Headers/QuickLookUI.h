/* QuickLookUI.h: Quick Look's user interface on macOS: the shared preview panel, its data source and delegate. */
#import <QuickLookUI/QLPreviewPanel.h>
