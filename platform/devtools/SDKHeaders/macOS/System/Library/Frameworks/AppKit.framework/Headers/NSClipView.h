/* NSClipView.h: the view that clips and scrolls the document view of a scroll view. */
#import <AppKit/NSView.h>

@class NSColor, NSCursor, NSEvent, NSNotification;

NS_ASSUME_NONNULL_BEGIN

@interface NSClipView : NSView
@property (copy) NSColor *backgroundColor;
/* When NO, backgroundColor is not painted, so whatever lies behind the clip view shows through
   wherever the document view leaves gaps. */
@property BOOL drawsBackground;
/* The one view this clip view scrolls. documentRect and documentVisibleRect are measured from it,
   and with nil there is nothing to scroll. */
@property (nullable, strong) __kindof NSView *documentView;
@property (readonly) NSRect documentRect;
@property (readonly) NSRect documentVisibleRect;
- (BOOL)autoscroll:(NSEvent *)event;
- (void)scrollToPoint:(NSPoint)newOrigin;
- (NSRect)constrainBoundsRect:(NSRect)proposedBounds API_AVAILABLE(macos(10.9));
- (NSPoint)constrainScrollPoint:(NSPoint)newOrigin API_DEPRECATED("constrainBoundsRect:", macos(10.0, 10.9));
@property (nullable, strong) NSCursor *documentCursor;
- (void)viewFrameChanged:(NSNotification *)notification;
- (void)viewBoundsChanged:(NSNotification *)notification;
@property BOOL copiesOnScroll API_DEPRECATED("No longer needed", macos(10.0, 10.11));
/* These are set for you rather than by hand while automaticallyAdjustsContentInsets is YES. */
@property NSEdgeInsets contentInsets API_AVAILABLE(macos(10.10));
@property BOOL automaticallyAdjustsContentInsets API_AVAILABLE(macos(10.10));
@end

NS_ASSUME_NONNULL_END
