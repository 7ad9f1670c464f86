| project: {"platform": "macosx", "deploymentTarget": "10.13"}
#import <Cocoa/Cocoa.h>

@interface TextView : NSView
@end

//--- a view's category overriding the tracking and tool-tip rectangles of NSView's own interface is not reported
@implementation TextView (ToolTip)
- (NSTrackingRectTag)addTrackingRect:(NSRect)rect owner:(id)owner userData:(void *)data assumeInside:(BOOL)flag {
    return [super addTrackingRect:rect owner:owner userData:data assumeInside:flag];
}
- (void)removeTrackingRect:(NSTrackingRectTag)tag {
    [super removeTrackingRect:tag];
}
- (void)removeAllToolTips {
    [super removeAllToolTips];
}
@end

//--- a view's category implementing a method of AppKit's dragging category of NSView is reported
@implementation TextView (Dragging)
↓- (void)registerForDraggedTypes:(NSArray<NSPasteboardType> *)newTypes {
}
@end
