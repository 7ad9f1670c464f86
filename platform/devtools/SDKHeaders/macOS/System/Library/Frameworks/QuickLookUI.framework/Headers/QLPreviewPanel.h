/* QLPreviewPanel.h: the shared Quick Look panel, which previews the items its data source gives while a responder
   controls it, and the protocols of its data source and delegate. */
#import <Cocoa/Cocoa.h>
#import <QuickLook/QuickLook.h>

@protocol QLPreviewPanelDataSource, QLPreviewPanelDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.6))
@interface QLPreviewPanel : NSPanel
+ (QLPreviewPanel *)sharedPreviewPanel;
+ (BOOL)sharedPreviewPanelExists;
@property (readonly, nullable, strong) id currentController;
- (void)updateController;
@property (nullable, weak) id<QLPreviewPanelDataSource> dataSource;
- (void)reloadData;
- (void)refreshCurrentPreviewItem;
@property NSInteger currentPreviewItemIndex;
@property (readonly, nullable, strong) id<QLPreviewItem> currentPreviewItem;
@property (nullable, strong) id displayState;
/* Narrows NSWindow's delegate, as the SDK's header does (where, in a system header, clang does not warn of it). */
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wincompatible-property-type"
@property (nullable, weak) id<QLPreviewPanelDelegate> delegate;
#pragma clang diagnostic pop
- (BOOL)enterFullScreenMode:(nullable NSScreen *)screen withOptions:(nullable NSDictionary<NSViewFullScreenModeOptionKey, id> *)options;
- (void)exitFullScreenModeWithOptions:(nullable NSDictionary<NSViewFullScreenModeOptionKey, id> *)options;
@property (readonly, getter=isInFullScreenMode) BOOL inFullScreenMode;
@end

/* What a responder in the responder chain implements to take control of the panel. */
@interface NSObject (QLPreviewPanelController)
- (BOOL)acceptsPreviewPanelControl:(null_unspecified QLPreviewPanel *)panel;
- (void)beginPreviewPanelControl:(null_unspecified QLPreviewPanel *)panel;
- (void)endPreviewPanelControl:(null_unspecified QLPreviewPanel *)panel;
@end

@protocol QLPreviewPanelDataSource
@required
- (NSInteger)numberOfPreviewItemsInPreviewPanel:(QLPreviewPanel *)panel;
- (id<QLPreviewItem>)previewPanel:(QLPreviewPanel *)panel previewItemAtIndex:(NSInteger)index;
@end

@protocol QLPreviewPanelDelegate <NSWindowDelegate>
@optional
- (BOOL)previewPanel:(QLPreviewPanel *)panel handleEvent:(NSEvent *)event;
- (NSRect)previewPanel:(QLPreviewPanel *)panel sourceFrameOnScreenForPreviewItem:(id<QLPreviewItem>)item;
- (id)previewPanel:(QLPreviewPanel *)panel transitionImageForPreviewItem:(id<QLPreviewItem>)item contentRect:(NSRect *)contentRect;
@end

NS_ASSUME_NONNULL_END
