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

//--- a view's category overriding the focus ring type that AppKit's keyboard interface category of NSView declares is reported
@implementation TextView (Focus)
↓- (NSFocusRingType)focusRingType {
    return NSFocusRingTypeNone;
}
@end

//--- subclasses' categories overriding methods of the own interfaces of NSWindow, NSApplication, NSResponder, NSDocument, NSSavePanel and NSDocumentController are not reported
@interface Window : NSWindow
@end
@interface Application : NSApplication
@end
@interface Document : NSDocument
@end
@interface SavePanel : NSSavePanel
@end
@interface DocumentController : NSDocumentController
@end

@implementation Window (Placement)
- (NSRect)constrainFrameRect:(NSRect)frameRect toScreen:(NSScreen *)screen {
    return frameRect;
}
- (void)setFrame:(NSRect)frameRect display:(BOOL)displayFlag animate:(BOOL)animateFlag {
    [super setFrame:frameRect display:displayFlag animate:animateFlag];
}
@end
@implementation Application (Events)
- (void)postEvent:(NSEvent *)event atStart:(BOOL)flag {
    [super postEvent:event atStart:flag];
}
- (void)endSheet:(NSWindow *)sheet returnCode:(NSInteger)returnCode {
    [super endSheet:sheet returnCode:returnCode];
}
@end
@implementation TextView (Gestures)
- (void)magnifyWithEvent:(NSEvent *)event {
}
- (void)rightMouseUp:(NSEvent *)event {
}
@end
@implementation Document (Saving)
- (IBAction)saveDocument:(id)sender {
}
- (BOOL)readFromURL:(NSURL *)url ofType:(NSString *)typeName error:(NSError **)outError {
    return YES;
}
@end
@implementation SavePanel (Sheets)
- (void)beginWithCompletionHandler:(void (^)(NSModalResponse result))handler {
    [super beginWithCompletionHandler:handler];
}
@end
@implementation DocumentController (Recents)
- (void)noteNewRecentDocumentURL:(NSURL *)url {
}
- (IBAction)openDocument:(id)sender {
}
@end

//--- a view's category overriding a method that the SDK completion declares in a category of NSView is not reported
# 1 "SDKCompletion.h" 1 3
@interface NSView (XASDKCompletion)
- (id)showContextMenuForSelection:(id)a0;
@end
# 5 "CategoryMethodConflict+Mac.m" 2
@implementation TextView (Menus)
- (void)showContextMenuForSelection:(id)sender {
    [super showContextMenuForSelection:sender];
}
@end
