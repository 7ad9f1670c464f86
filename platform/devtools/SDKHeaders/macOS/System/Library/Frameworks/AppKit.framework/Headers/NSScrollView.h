/* NSScrollView.h: scroll views: a document view seen through a clip view, with scrollers, rulers and magnification. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSScroller.h>
#import <AppKit/NSClipView.h>

NS_ASSUME_NONNULL_BEGIN

@class NSColor, NSClipView, NSRulerView;

/* Automatic (0) lets the system decide whether content bounces past its edges, None (1) stops it,
   and Allowed (2) permits it; it is set per axis below. */
typedef NS_ENUM(NSInteger, NSScrollElasticity) {
    NSScrollElasticityAutomatic = 0,
    NSScrollElasticityNone = 1,
    NSScrollElasticityAllowed = 2,
} API_AVAILABLE(macos(10.7));

@interface NSScrollView : NSView
- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
+ (NSSize)frameSizeForContentSize:(NSSize)cSize horizontalScrollerClass:(nullable Class)horizontalScrollerClass verticalScrollerClass:(nullable Class)verticalScrollerClass borderType:(NSBorderType)type controlSize:(NSControlSize)controlSize scrollerStyle:(NSScrollerStyle)scrollerStyle API_AVAILABLE(macos(10.7));
+ (NSSize)contentSizeForFrameSize:(NSSize)fSize horizontalScrollerClass:(nullable Class)horizontalScrollerClass verticalScrollerClass:(nullable Class)verticalScrollerClass borderType:(NSBorderType)type controlSize:(NSControlSize)controlSize scrollerStyle:(NSScrollerStyle)scrollerStyle API_AVAILABLE(macos(10.7));
+ (NSSize)frameSizeForContentSize:(NSSize)cSize hasHorizontalScroller:(BOOL)hFlag hasVerticalScroller:(BOOL)vFlag borderType:(NSBorderType)type
    API_DEPRECATED("Use +frameSizeForContentSize:horizontalScrollerClass:verticalScrollerClass:borderType:controlSize:scrollerStyle:", macos(10.0, 10.7));
+ (NSSize)contentSizeForFrameSize:(NSSize)fSize hasHorizontalScroller:(BOOL)hFlag hasVerticalScroller:(BOOL)vFlag borderType:(NSBorderType)type
    API_DEPRECATED("Use +contentSizeForFrameSize:horizontalScrollerClass:verticalScrollerClass:borderType:controlSize:scrollerStyle:", macos(10.0, 10.7));
/* The part of the document view currently shown, in the document view's own coordinates. */
@property (readonly) NSRect documentVisibleRect;
@property (readonly) NSSize contentSize;
/* __kindof lets the result be assigned to a pointer of any NSView subclass without a cast. */
@property (nullable, strong) __kindof NSView *documentView;
/* The clip view sits between the scroll view and the document view. Scrolling moves the clip
   view's bounds, and reflectScrolledClipView: updates the scrollers to match. */
@property (strong) NSClipView *contentView;
@property NSBorderType borderType;
@property (copy) NSColor *backgroundColor;
@property BOOL drawsBackground;
@property BOOL hasVerticalScroller;
@property BOOL hasHorizontalScroller;
@property (nullable, strong) NSScroller *verticalScroller;
@property (nullable, strong) NSScroller *horizontalScroller;
@property BOOL autohidesScrollers;
@property CGFloat horizontalLineScroll;
@property CGFloat verticalLineScroll;
/* Setting lineScroll sets both the horizontal and vertical amounts above; pageScroll below does
   the same for the page amounts. */
@property CGFloat lineScroll;
@property CGFloat horizontalPageScroll;
@property CGFloat verticalPageScroll;
@property CGFloat pageScroll;
@property BOOL scrollsDynamically;
- (void)tile;
- (void)flashScrollers API_AVAILABLE(macos(10.7));
- (void)reflectScrolledClipView:(NSClipView *)cView;
/* A subview that scrolls with the document along the other axis only, as a floating group row or header. */
- (void)addFloatingSubview:(NSView *)view forAxis:(NSEventGestureAxis)axis API_AVAILABLE(macos(10.9));
/* Overlay scrollers float over the content and take no space; legacy ones are laid out beside it,
   which changes contentSize and the layout tile produces. */
@property NSScrollerStyle scrollerStyle API_AVAILABLE(macos(10.7));
@property NSScrollerKnobStyle scrollerKnobStyle API_AVAILABLE(macos(10.7));
@property NSScrollElasticity horizontalScrollElasticity API_AVAILABLE(macos(10.7));
@property NSScrollElasticity verticalScrollElasticity API_AVAILABLE(macos(10.7));
/* When YES, a gesture that is mostly along one axis scrolls only along that axis. */
@property BOOL usesPredominantAxisScrolling API_AVAILABLE(macos(10.7));
@property BOOL allowsMagnification API_AVAILABLE(macos(10.8));
/* Kept between minMagnification and maxMagnification; allowsMagnification governs the user's pinch
   gestures, not setting this value in code. */
@property CGFloat magnification API_AVAILABLE(macos(10.8));
@property CGFloat maxMagnification API_AVAILABLE(macos(10.8));
@property CGFloat minMagnification API_AVAILABLE(macos(10.8));
- (void)magnifyToFitRect:(NSRect)rect API_AVAILABLE(macos(10.8));
- (void)setMagnification:(CGFloat)magnification centeredAtPoint:(NSPoint)point API_AVAILABLE(macos(10.8));
/* When YES, the insets are computed from the surroundings, such as a window's title bar; set it to
   NO before assigning contentInsets so the assigned value holds. */
@property BOOL automaticallyAdjustsContentInsets API_AVAILABLE(macos(10.10));
@property NSEdgeInsets contentInsets API_AVAILABLE(macos(10.10));
@property NSEdgeInsets scrollerInsets API_AVAILABLE(macos(10.10));
@property BOOL hasVerticalRuler;
@property BOOL hasHorizontalRuler;
/* Whether rulers show at all; hasVerticalRuler and hasHorizontalRuler decide which rulers exist to
   be shown. */
@property BOOL rulersVisible;
@property (nullable, strong) NSRulerView *verticalRulerView;
@property (nullable, strong) NSRulerView *horizontalRulerView;
@end

APPKIT_EXTERN NSNotificationName const NSScrollViewWillStartLiveMagnifyNotification API_AVAILABLE(macos(10.8));
/* Posted after the will-start notification above, when a live magnify gesture ends; the three
   scroll notifications below follow the same start, during and end order. */
APPKIT_EXTERN NSNotificationName const NSScrollViewDidEndLiveMagnifyNotification API_AVAILABLE(macos(10.8));
APPKIT_EXTERN NSNotificationName const NSScrollViewWillStartLiveScrollNotification API_AVAILABLE(macos(10.9));
APPKIT_EXTERN NSNotificationName const NSScrollViewDidLiveScrollNotification API_AVAILABLE(macos(10.9));
APPKIT_EXTERN NSNotificationName const NSScrollViewDidEndLiveScrollNotification API_AVAILABLE(macos(10.9));

NS_ASSUME_NONNULL_END
