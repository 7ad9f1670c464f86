/* NSView.h: views: geometry, hierarchy, drawing, layers, layout (autoresizing and Auto Layout) and tracking. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <QuartzCore/CALayer.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSGraphics.h>
#import <AppKit/NSDragging.h>
#import <AppKit/NSResponder.h>
#import <AppKit/NSGraphics.h>
#import <AppKit/NSLayoutConstraint.h>
#import <AppKit/NSLayoutAnchor.h>
#import <AppKit/NSTouch.h>
#import <AppKit/NSAppearance.h>
#import <AppKit/NSUserInterfaceLayout.h>
#import <AppKit/NSAnimation.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>

@class CIFilter, NSWindow, NSColor, NSImage, NSEvent, NSShadow, NSScreen, NSClipView, NSGraphicsContext, NSLayoutGuide;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSAutoresizingMaskOptions) {
    /* One bit per margin or dimension that may stretch when the superview resizes; 0 keeps all
       fixed. WidthSizable|MaxYMargin = 2|32 = 34 makes the width follow the superview while the
       top margin flexes, keeping the view at the bottom of an unflipped superview. */
    NSViewNotSizable = 0,
    NSViewMinXMargin = 1,
    NSViewWidthSizable = 2,
    NSViewMaxXMargin = 4,
    NSViewMinYMargin = 8,
    NSViewHeightSizable = 16,
    NSViewMaxYMargin = 32
};

typedef NS_ENUM(NSUInteger, NSBorderType) {
    NSNoBorder = 0,
    NSLineBorder = 1,
    NSBezelBorder = 2,
    NSGrooveBorder = 3
};

/* 0 to 2 scale the layer's contents to the bounds, the first ignoring aspect ratio and the other
   two keeping it (fit shows all, fill covers all); 3 to 11 keep the contents' size and pin them to
   the center, an edge or a corner. */
typedef NS_ENUM(NSInteger, NSViewLayerContentsPlacement) {
    NSViewLayerContentsPlacementScaleAxesIndependently = 0,
    NSViewLayerContentsPlacementScaleProportionallyToFit = 1,
    NSViewLayerContentsPlacementScaleProportionallyToFill = 2,
    NSViewLayerContentsPlacementCenter = 3,
    NSViewLayerContentsPlacementTop = 4,
    NSViewLayerContentsPlacementTopRight = 5,
    NSViewLayerContentsPlacementRight = 6,
    NSViewLayerContentsPlacementBottomRight = 7,
    NSViewLayerContentsPlacementBottom = 8,
    NSViewLayerContentsPlacementBottomLeft = 9,
    NSViewLayerContentsPlacementLeft = 10,
    NSViewLayerContentsPlacementTopLeft = 11
} API_AVAILABLE(macos(10.6));

/* When a layer-backed view redraws: Never keeps its contents, OnSetNeedsDisplay redraws only after
   invalidation, the two resize values redraw during or before a resize, and Crossfade blends old
   and new contents. */
typedef NS_ENUM(NSInteger, NSViewLayerContentsRedrawPolicy) {
    NSViewLayerContentsRedrawNever = 0,
    NSViewLayerContentsRedrawOnSetNeedsDisplay = 1,
    NSViewLayerContentsRedrawDuringViewResize = 2,
    NSViewLayerContentsRedrawBeforeViewResize = 3,
    NSViewLayerContentsRedrawCrossfade API_AVAILABLE(macos(10.9)) = 4
} API_AVAILABLE(macos(10.6));

/* The tags of the tracking and tool-tip rectangles a view adds. */
typedef NSInteger NSTrackingRectTag;
/* The add methods return these tags, and they are the only handle for removing that rectangle
   later. */
typedef NSInteger NSToolTipTag;

@class NSTrackingArea, NSCursor, NSPasteboard, NSScrollView, NSBitmapImageRep;
@class NSMenu, NSTextInputContext, NSGestureRecognizer, NSLayoutGuide, NSPrintInfo;

/* The options of a definition's presentation (showDefinitionForAttributedString:range:options:baselineOriginProvider:). */
typedef NSString *NSDefinitionOptionKey NS_TYPED_ENUM;
/* Its value in the options dictionary is one of the presentation types below: an overlay in place
   or the dictionary application. */
APPKIT_EXTERN NSDefinitionOptionKey const NSDefinitionPresentationTypeKey API_AVAILABLE(macos(10.6));
typedef NSString *NSDefinitionPresentationType NS_TYPED_ENUM;
APPKIT_EXTERN NSDefinitionPresentationType const NSDefinitionPresentationTypeOverlay API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSDefinitionPresentationType const NSDefinitionPresentationTypeDictionaryApplication
    API_AVAILABLE(macos(10.6));

/* Keys of the options dictionaries for enterFullScreenMode:withOptions: and
   exitFullScreenModeWithOptions:. */
typedef NSString *NSViewFullScreenModeOptionKey NS_TYPED_ENUM;
APPKIT_EXTERN NSViewFullScreenModeOptionKey const NSFullScreenModeAllScreens API_AVAILABLE(macos(10.5));
APPKIT_EXTERN NSViewFullScreenModeOptionKey const NSFullScreenModeSetting API_AVAILABLE(macos(10.5));
APPKIT_EXTERN NSViewFullScreenModeOptionKey const NSFullScreenModeWindowLevel API_AVAILABLE(macos(10.5));
APPKIT_EXTERN NSViewFullScreenModeOptionKey const NSFullScreenModeApplicationPresentationOptions API_AVAILABLE(macos(10.5));

/* Base of all views. initWithFrame: (in code) and initWithCoder: (from an archive) are the
   designated initializers, so a subclass's setup belongs in overrides of both. */
@interface NSView : NSResponder <NSAnimatablePropertyContainer, NSUserInterfaceItemIdentification, NSDraggingDestination, NSAppearanceCustomization>

- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* unsafe_unretained: a view owns neither its window nor its superview; the parent owns its
   children through subviews, so a strong link upward would form a cycle. */
@property (nullable, readonly, unsafe_unretained) NSWindow *window;
@property (nullable, readonly, unsafe_unretained) NSView *superview;
/* Back-to-front order: later subviews draw over earlier ones. Setting it replaces the children,
   removing those left out and adding new ones. */
@property (copy) NSArray<__kindof NSView *> *subviews;
- (BOOL)isDescendantOf:(NSView *)view;
- (void)addSubview:(NSView *)view;
- (void)addSubview:(NSView *)view positioned:(NSWindowOrderingMode)place relativeTo:(nullable NSView *)otherView;
- (void)removeFromSuperview;
- (void)removeFromSuperviewWithoutNeedingDisplay;
- (void)replaceSubview:(NSView *)oldView with:(NSView *)newView;
- (void)viewWillMoveToWindow:(nullable NSWindow *)newWindow;
- (void)viewDidMoveToWindow;
- (void)viewDidHide API_AVAILABLE(macos(10.5));
- (void)viewDidUnhide API_AVAILABLE(macos(10.5));
- (void)viewWillMoveToSuperview:(nullable NSView *)newSuperview;
- (void)viewDidMoveToSuperview;
- (void)didAddSubview:(NSView *)subview;
- (void)willRemoveSubview:(NSView *)subview;
- (nullable __kindof NSView *)viewWithTag:(NSInteger)tag;
/* Readonly here and -1 by default; subclasses override it to return a tag, which viewWithTag:
   matches against this view and its descendants. */
@property (readonly) NSInteger tag;

/* frame is in the superview's coordinates, bounds in the view's own: frame {10, 20, 100, 50} with
   untouched bounds gives bounds {0, 0, 100, 50}, so the view's (0, 0) lands at (10, 20) in the
   superview. */
@property NSRect frame;
@property NSRect bounds;
- (void)setFrameOrigin:(NSPoint)newOrigin;
- (void)setFrameSize:(NSSize)newSize;
@property (getter=isHidden) BOOL hidden;
/* YES when this view or any ancestor is hidden; hidden alone does not show a hidden ancestor. */
@property (readonly, getter=isHiddenOrHasHiddenAncestor) BOOL hiddenOrHasHiddenAncestor;
/* NO by default; a subclass overrides the getter to return YES, putting the origin at the top left
   with y growing downward. */
@property (readonly, getter=isFlipped) BOOL flipped;
@property BOOL autoresizesSubviews;
@property NSAutoresizingMaskOptions autoresizingMask;
/* Opacity from 0 (transparent) to 1 (opaque). */
@property CGFloat alphaValue;
/* Rotation in degrees about the frame's origin; frameCenterRotation rotates about the center
   instead. */
@property CGFloat frameRotation;

- (NSPoint)convertPoint:(NSPoint)point fromView:(nullable NSView *)view;
- (NSPoint)convertPoint:(NSPoint)point toView:(nullable NSView *)view;
- (NSRect)convertRect:(NSRect)rect fromView:(nullable NSView *)view;
- (NSRect)convertRect:(NSRect)rect toView:(nullable NSView *)view;
- (nullable NSView *)hitTest:(NSPoint)point;

/* Setting YES schedules the whole view for drawRect: in the next display pass;
   setNeedsDisplayInRect: marks only part of it. */
@property BOOL needsDisplay;
- (void)setNeedsDisplayInRect:(NSRect)invalidRect;
- (void)display;
- (void)displayIfNeeded;
- (void)drawRect:(NSRect)dirtyRect;
@property (readonly) NSRect visibleRect;
/* A subclass returns YES only if drawRect: fills all its bounds with opaque paint, which lets
   AppKit skip drawing what lies behind; if it leaves gaps, stale pixels show through. */
@property (readonly, getter=isOpaque) BOOL opaque;

/* Gives this view and its subviews Core Animation layers; layer returns it, and makeBackingLayer
   lets a subclass supply its own. */
@property BOOL wantsLayer API_AVAILABLE(macos(10.5));
@property (copy) NSArray<__kindof CIFilter *> *backgroundFilters API_AVAILABLE(macos(10.5));
@property (nullable, strong) CIFilter *compositingFilter API_AVAILABLE(macos(10.5));
@property (copy) NSArray<__kindof CIFilter *> *contentFilters API_AVAILABLE(macos(10.5));
@property (nullable, copy) NSShadow *shadow;
@property (nullable, strong) CALayer *layer API_AVAILABLE(macos(10.5));
- (CALayer *)makeBackingLayer API_AVAILABLE(macos(10.6));
/* When a subclass returns YES, AppKit calls updateLayer to set the layer's contents directly
   instead of calling drawRect:. */
@property (readonly) BOOL wantsUpdateLayer API_AVAILABLE(macos(10.8));
- (void)updateLayer API_AVAILABLE(macos(10.8));
@property NSViewLayerContentsRedrawPolicy layerContentsRedrawPolicy API_AVAILABLE(macos(10.6));

/* When YES, layout runs in the next layout pass; layoutSubtreeIfNeeded runs pending layout for
   this view and its descendants at once. */
@property BOOL needsLayout API_AVAILABLE(macos(10.7));
- (void)layout API_AVAILABLE(macos(10.7));
- (void)layoutSubtreeIfNeeded API_AVAILABLE(macos(10.7));
/* Called on a view a table or outline view takes back from its reuse queue. */
- (void)prepareForReuse API_AVAILABLE(macos(10.7));
/* YES turns the autoresizingMask and frame into constraints; set NO on a view placed by your own
   constraints, or the generated ones conflict with them. */
@property BOOL translatesAutoresizingMaskIntoConstraints API_AVAILABLE(macos(10.7));
@property (readonly, copy) NSArray<__kindof NSLayoutConstraint *> *constraints API_AVAILABLE(macos(10.7));
- (void)addConstraint:(NSLayoutConstraint *)constraint API_AVAILABLE(macos(10.7));
- (void)addConstraints:(NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(macos(10.7));
- (void)removeConstraint:(NSLayoutConstraint *)constraint API_AVAILABLE(macos(10.7));
- (void)removeConstraints:(NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(macos(10.7));
/* YES makes updateConstraints run before the next layout; overrides of updateConstraints must call
   super, which NS_REQUIRES_SUPER has the compiler check. */
@property BOOL needsUpdateConstraints API_AVAILABLE(macos(10.7));
- (void)updateConstraints API_AVAILABLE(macos(10.7)) NS_REQUIRES_SUPER;
/* The size the content needs; an axis with NSViewNoIntrinsicMetric has none. After content
   changes, call invalidateIntrinsicContentSize so layout reads it again. */
@property (readonly) NSSize intrinsicContentSize API_AVAILABLE(macos(10.7));
- (void)invalidateIntrinsicContentSize API_AVAILABLE(macos(10.7));
/* The smallest size that satisfies the view's constraints. */
@property (readonly) NSSize fittingSize API_AVAILABLE(macos(10.7));

/* Leading and trailing follow userInterfaceLayoutDirection while left and right do not: in a
   right-to-left layout the leading anchor is the right edge. */
@property (readonly, strong) NSLayoutXAxisAnchor *leadingAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutXAxisAnchor *trailingAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutXAxisAnchor *leftAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutXAxisAnchor *rightAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutYAxisAnchor *topAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutYAxisAnchor *bottomAnchor API_AVAILABLE(macos(10.11));
/* Width and height are dimensions, so they can be set to constants or to each other, unlike the
   position anchors. */
@property (readonly, strong) NSLayoutDimension *widthAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutDimension *heightAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutXAxisAnchor *centerXAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutYAxisAnchor *centerYAnchor API_AVAILABLE(macos(10.11));

- (BOOL)acceptsFirstMouse:(nullable NSEvent *)event;
- (void)updateTrackingAreas API_AVAILABLE(macos(10.5));
- (void)scrollPoint:(NSPoint)point;
- (BOOL)scrollRectToVisible:(NSRect)rect;

- (BOOL)shouldDelayWindowOrderingForEvent:(NSEvent *)event;
- (void)discardCursorRects;
- (void)resetCursorRects;
- (NSTrackingRectTag)addTrackingRect:(NSRect)rect owner:(id)owner userData:(nullable void *)data assumeInside:(BOOL)flag;
- (void)removeTrackingRect:(NSTrackingRectTag)tag;
- (NSToolTipTag)addToolTipRect:(NSRect)rect owner:(id)owner userData:(nullable void *)data;
- (void)removeToolTip:(NSToolTipTag)tag;
- (void)removeAllToolTips;
- (NSLayoutPriority)contentHuggingPriorityForOrientation:(NSLayoutConstraintOrientation)orientation
    API_AVAILABLE(macos(10.7));
- (void)setContentHuggingPriority:(NSLayoutPriority)priority
                   forOrientation:(NSLayoutConstraintOrientation)orientation API_AVAILABLE(macos(10.7));
- (NSLayoutPriority)contentCompressionResistancePriorityForOrientation:(NSLayoutConstraintOrientation)orientation
    API_AVAILABLE(macos(10.7));
- (void)setContentCompressionResistancePriority:(NSLayoutPriority)priority
                                 forOrientation:(NSLayoutConstraintOrientation)orientation API_AVAILABLE(macos(10.7));
- (void)addTrackingArea:(NSTrackingArea *)trackingArea API_AVAILABLE(macos(10.5));
- (void)removeTrackingArea:(NSTrackingArea *)trackingArea API_AVAILABLE(macos(10.5));
/* Areas added with addTrackingArea:; when the visible rect changes AppKit calls
   updateTrackingAreas, where a subclass removes stale areas and adds ones for the new geometry. */
@property (readonly, copy) NSArray<NSTrackingArea *> *trackingAreas API_AVAILABLE(macos(10.5));
- (void)addCursorRect:(NSRect)rect cursor:(NSCursor *)object;
- (void)removeCursorRect:(NSRect)rect cursor:(NSCursor *)object;
- (BOOL)lockFocusIfCanDraw;
- (void)lockFocus;
- (void)unlockFocus;
+ (nullable NSView *)focusView;
- (BOOL)mouse:(NSPoint)point inRect:(NSRect)rect;
- (BOOL)autoscroll:(NSEvent *)event;
/* The nearest ancestor scroll view, or nil if there is none. */
@property (nullable, readonly, strong) NSScrollView *enclosingScrollView;
- (nullable NSBitmapImageRep *)bitmapImageRepForCachingDisplayInRect:(NSRect)rect API_AVAILABLE(macos(10.4));
- (void)cacheDisplayInRect:(NSRect)rect toBitmapImageRep:(NSBitmapImageRep *)bitmapImageRep API_AVAILABLE(macos(10.4));
- (NSData *)dataWithPDFInsideRect:(NSRect)rect;
- (NSData *)dataWithEPSInsideRect:(NSRect)rect;
- (NSPoint)convertPointToBacking:(NSPoint)point API_AVAILABLE(macos(10.7));
- (NSPoint)convertPointFromBacking:(NSPoint)point API_AVAILABLE(macos(10.7));
- (NSRect)convertRectToBacking:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)convertRectFromBacking:(NSRect)rect API_AVAILABLE(macos(10.7));
- (void)setBoundsOrigin:(NSPoint)newOrigin;
- (void)setBoundsSize:(NSSize)newSize;
- (void)translateOriginToPoint:(NSPoint)translation;
- (void)scaleUnitSquareToSize:(NSSize)newUnitSize;
- (void)rotateByAngle:(CGFloat)angle;
/* Setting nil removes the tool tip. */
@property (nullable, copy) NSString *toolTip;
@property (readonly) BOOL canDraw;
@property (readonly) BOOL needsPanelToBecomeKey;
@property (readonly) BOOL mouseDownCanMoveWindow;
/* YES lets AppKit keep drawn content during a live resize, so only the rectangles from
   getRectsExposedDuringLiveResize:count: need drawing. */
@property (readonly) BOOL preservesContentDuringLiveResize;
@property (readonly) BOOL inLiveResize;
- (void)viewWillStartLiveResize;
- (void)viewDidEndLiveResize;
- (void)viewDidChangeBackingProperties API_AVAILABLE(macos(10.7));
- (void)viewDidChangeEffectiveAppearance API_AVAILABLE(macos(10.14));
- (nullable NSView *)ancestorSharedWithView:(NSView *)view;
/* The nearest view, this one or an ancestor, whose opaque is YES. */
@property (nullable, readonly) NSView *opaqueAncestor;
- (void)sortSubviewsUsingFunction:(NSComparisonResult (NS_NOESCAPE *)(__kindof NSView *, __kindof NSView *, void *_Nullable))compare
                          context:(nullable void *)context;
- (void)resizeSubviewsWithOldSize:(NSSize)oldSize;
- (void)resizeWithOldSuperviewSize:(NSSize)oldSize;
/* When YES, frame changes post NSViewFrameDidChangeNotification; the next flag does the same for
   bounds changes and NSViewBoundsDidChangeNotification. */
@property BOOL postsFrameChangedNotifications;
@property BOOL postsBoundsChangedNotifications;
@property CGFloat boundsRotation;
@property (readonly) BOOL isRotatedFromBase;
@property (readonly) BOOL isRotatedOrScaledFromBase;
/* YES lets AppKit draw this view on a background thread, so drawRect: must not touch state that
   other threads change. */
@property BOOL canDrawConcurrently API_AVAILABLE(macos(10.6));
@property (readonly) BOOL wantsDefaultClipping;
/* YES clips the view's drawing to its bounds. */
@property BOOL clipsToBounds API_AVAILABLE(macos(10.9));
- (NSSize)convertSize:(NSSize)size fromView:(nullable NSView *)view;
- (NSSize)convertSize:(NSSize)size toView:(nullable NSView *)view;
- (NSSize)convertSizeToBacking:(NSSize)size API_AVAILABLE(macos(10.7));
- (NSSize)convertSizeFromBacking:(NSSize)size API_AVAILABLE(macos(10.7));
- (NSPoint)convertPointToLayer:(NSPoint)point API_AVAILABLE(macos(10.7));
- (NSPoint)convertPointFromLayer:(NSPoint)point API_AVAILABLE(macos(10.7));
- (NSRect)convertRectToLayer:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)convertRectFromLayer:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSPoint)convertPointToBase:(NSPoint)point API_DEPRECATED("", macos(10.5, 10.7));
- (NSPoint)convertPointFromBase:(NSPoint)point API_DEPRECATED("", macos(10.5, 10.7));
- (NSRect)convertRectToBase:(NSRect)rect API_DEPRECATED("", macos(10.5, 10.7));
- (NSRect)convertRectFromBase:(NSRect)rect API_DEPRECATED("", macos(10.5, 10.7));
- (NSSize)convertSizeToBase:(NSSize)size API_DEPRECATED("", macos(10.5, 10.7));
- (NSSize)convertSizeFromBase:(NSSize)size API_DEPRECATED("", macos(10.5, 10.7));
- (NSRect)centerScanRect:(NSRect)rect;
- (NSRect)backingAlignedRect:(NSRect)rect options:(NSAlignmentOptions)options API_AVAILABLE(macos(10.7));
- (void)setNeedsDisplay:(BOOL)flag;
- (void)displayRect:(NSRect)rect;
- (void)displayIfNeededInRect:(NSRect)rect;
- (void)displayRectIgnoringOpacity:(NSRect)rect;
- (void)displayIfNeededIgnoringOpacity;
- (void)displayRectIgnoringOpacity:(NSRect)rect inContext:(NSGraphicsContext *)context;
- (void)viewWillDraw;
- (BOOL)needsToDrawRect:(NSRect)rect;
- (void)getRectsBeingDrawn:(const NSRect *_Nullable *_Nullable)rects count:(nullable NSInteger *)count;
- (void)getRectsExposedDuringLiveResize:(NSRect[_Nonnull 4])exposedRects count:(NSInteger *)count;
/* The part of the view whose old content is kept during a live resize. */
@property (readonly) NSRect rectPreservedDuringLiveResize;
/* The area already drawn ahead of scrolling; prepareContentInRect: asks for a given one. */
@property (readonly) NSRect preparedContentRect API_AVAILABLE(macos(10.9));
- (void)prepareContentInRect:(NSRect)rect API_AVAILABLE(macos(10.9));
- (void)adjustPageWidthNew:(CGFloat *)newRight left:(CGFloat)oldLeft right:(CGFloat)oldRight limit:(CGFloat)rightLimit;
- (void)adjustPageHeightNew:(CGFloat *)newBottom top:(CGFloat)oldTop bottom:(CGFloat)oldBottom limit:(CGFloat)bottomLimit;
- (NSRect)adjustScroll:(NSRect)newVisible;
- (void)reflectScrolledClipView:(NSClipView *)clipView;
- (void)scrollClipView:(NSClipView *)clipView toPoint:(NSPoint)point;
- (void)scrollRect:(NSRect)rect by:(NSSize)delta API_DEPRECATED("", macos(10.0, 10.14));
- (void)translateRectsNeedingDisplayInRect:(NSRect)clipRect by:(NSSize)delta;
/* Deprecated; allowedTouchTypes below replaces it. */
@property BOOL acceptsTouchEvents API_DEPRECATED("", macos(10.6, 10.12.2));
/* YES also reports touches resting on the trackpad. */
@property BOOL wantsRestingTouches API_AVAILABLE(macos(10.6));
/* A mask of NSTouchTypeMask bits: Direct|Indirect = 1|2 = 3 accepts both touch types. */
@property NSTouchTypeMask allowedTouchTypes API_AVAILABLE(macos(10.12.2));
/* The CIFilter properties above take effect on a layer-backed view only while this is YES. */
@property BOOL layerUsesCoreImageFilters API_AVAILABLE(macos(10.9));
@property NSViewLayerContentsPlacement layerContentsPlacement API_AVAILABLE(macos(10.6));
/* YES makes subviews draw into this view's layer rather than getting layers of their own. */
@property BOOL canDrawSubviewsIntoLayer API_AVAILABLE(macos(10.9));
@property CGFloat frameCenterRotation API_AVAILABLE(macos(10.5));
- (nullable NSMenu *)menuForEvent:(NSEvent *)event;
+ (nullable NSMenu *)defaultMenu;
- (void)willOpenMenu:(NSMenu *)menu withEvent:(NSEvent *)event API_AVAILABLE(macos(10.11));
- (void)didCloseMenu:(NSMenu *)menu withEvent:(nullable NSEvent *)event API_AVAILABLE(macos(10.11));
- (BOOL)enterFullScreenMode:(NSScreen *)screen
                withOptions:(nullable NSDictionary<NSViewFullScreenModeOptionKey, id> *)options API_AVAILABLE(macos(10.5));
- (void)exitFullScreenModeWithOptions:(nullable NSDictionary<NSViewFullScreenModeOptionKey, id> *)options
    API_AVAILABLE(macos(10.5));
@property (readonly, getter=isInFullScreenMode) BOOL inFullScreenMode API_AVAILABLE(macos(10.5));
@property NSUserInterfaceLayoutDirection userInterfaceLayoutDirection API_AVAILABLE(macos(10.8));
/* Insets that keep content clear of areas such as the title bar; additionalSafeAreaInsets add to
   them, and safeAreaRect is the bounds shrunk by the total: bounds {0, 0, 400, 300} with a
   28-point top inset give {0, 0, 400, 272} in an unflipped view. */
@property (readonly) NSEdgeInsets safeAreaInsets API_AVAILABLE(macos(11.0));
@property NSEdgeInsets additionalSafeAreaInsets API_AVAILABLE(macos(11.0));
@property (readonly) NSRect safeAreaRect API_AVAILABLE(macos(11.0));
/* Guides matching the safe area and the view's margins, usable in constraints like the anchors. */
@property (readonly, strong) NSLayoutGuide *safeAreaLayoutGuide API_AVAILABLE(macos(11.0));
@property (readonly, strong) NSLayoutGuide *layoutMarginsGuide API_AVAILABLE(macos(11.0));
@property (readonly, strong) NSLayoutYAxisAnchor *firstBaselineAnchor API_AVAILABLE(macos(10.11));
@property (readonly, strong) NSLayoutYAxisAnchor *lastBaselineAnchor API_AVAILABLE(macos(10.11));
/* alignmentRectForFrame: shrinks a frame by these insets and frameForAlignmentRect: grows it back:
   insets of 2 at top and bottom and 4 at the sides turn frame {0, 0, 100, 40} into alignment rect
   {4, 2, 92, 36}. */
@property (readonly) NSEdgeInsets alignmentRectInsets API_AVAILABLE(macos(10.7));
- (NSRect)alignmentRectForFrame:(NSRect)frame API_AVAILABLE(macos(10.7));
- (NSRect)frameForAlignmentRect:(NSRect)alignmentRect API_AVAILABLE(macos(10.7));
/* Distances from the view's edges to its baselines, read by the baseline anchors and baseline
   constraints. */
@property (readonly) CGFloat baselineOffsetFromBottom API_AVAILABLE(macos(10.7));
@property (readonly) CGFloat firstBaselineOffsetFromTop API_AVAILABLE(macos(10.11));
@property (readonly) CGFloat lastBaselineOffsetFromBottom API_AVAILABLE(macos(10.11));
- (NSArray<NSLayoutConstraint *> *)constraintsAffectingLayoutForOrientation:(NSLayoutConstraintOrientation)orientation
    API_AVAILABLE(macos(10.7));
/* YES when the constraints allow more than one layout; exerciseAmbiguityInLayout switches between
   them so the ambiguity shows. */
@property (readonly) BOOL hasAmbiguousLayout API_AVAILABLE(macos(10.7));
- (void)exerciseAmbiguityInLayout API_AVAILABLE(macos(10.7));
+ (BOOL)requiresConstraintBasedLayout API_AVAILABLE(macos(10.7));
- (void)updateConstraintsForSubtreeIfNeeded API_AVAILABLE(macos(10.7));
@property (readonly, copy) NSArray<NSLayoutGuide *> *layoutGuides API_AVAILABLE(macos(10.11));
- (void)addLayoutGuide:(NSLayoutGuide *)guide API_AVAILABLE(macos(10.11));
- (void)removeLayoutGuide:(NSLayoutGuide *)guide API_AVAILABLE(macos(10.11));
/* Setting replaces all recognizers; the add and remove methods change one at a time. */
@property (copy) NSArray<__kindof NSGestureRecognizer *> *gestureRecognizers API_AVAILABLE(macos(10.10));
- (void)addGestureRecognizer:(NSGestureRecognizer *)gestureRecognizer API_AVAILABLE(macos(10.10));
- (void)removeGestureRecognizer:(NSGestureRecognizer *)gestureRecognizer API_AVAILABLE(macos(10.10));
/* The text input context for keyboard input; nil for views that take no text input. */
@property (readonly, nullable, strong) NSTextInputContext *inputContext API_AVAILABLE(macos(10.6));
- (void)print:(nullable id)sender;
- (BOOL)knowsPageRange:(NSRangePointer)range;
- (NSRect)rectForPage:(NSInteger)page;
- (NSPoint)locationOfPrintRect:(NSRect)rect;
@property (readonly, copy) NSString *printJobTitle;
- (void)beginDocument;
- (void)endDocument;
- (void)drawPageBorderWithSize:(NSSize)borderSize;
- (void)writePDFInsideRect:(NSRect)rect toPasteboard:(NSPasteboard *)pasteboard;
- (void)writeEPSInsideRect:(NSRect)rect toPasteboard:(NSPasteboard *)pasteboard;
- (void)showDefinitionForAttributedString:(nullable NSAttributedString *)attrString atPoint:(NSPoint)textBaselineOrigin
    API_AVAILABLE(macos(10.6));
- (void)showDefinitionForAttributedString:(nullable NSAttributedString *)attrString
                                    range:(NSRange)targetRange
                                  options:(nullable NSDictionary<NSDefinitionOptionKey, id> *)options
                   baselineOriginProvider:(NSPoint (^_Nullable)(NSRange adjustedRange))originProvider
    API_AVAILABLE(macos(10.6));
- (void)setNeedsLayout:(BOOL)flag API_AVAILABLE(macos(10.7));
@end

/* The key view loop and the focus ring of a view. */
@interface NSView (NSKeyboardUI)
@property (nullable, assign) NSView *nextKeyView;
@property (nullable, readonly, assign) NSView *previousKeyView;
/* The next view in the loop that can become key now, skipping those that cannot. */
@property (nullable, readonly, assign) NSView *nextValidKeyView;
@property (readonly) BOOL canBecomeKeyView API_AVAILABLE(macos(10.10));
- (void)setKeyboardFocusRingNeedsDisplayInRect:(NSRect)rect;
@property NSFocusRingType focusRingType;
+ (NSFocusRingType)defaultFocusRingType;
- (void)drawFocusRingMask API_AVAILABLE(macos(10.7));
/* Bounds of the shape drawFocusRingMask draws; call noteFocusRingMaskChanged when that shape moves
   or changes so the ring is redrawn. */
@property (readonly) NSRect focusRingMaskBounds API_AVAILABLE(macos(10.7));
- (void)noteFocusRingMaskChanged API_AVAILABLE(macos(10.7));
@end

/* Dragging from a view and the pasteboard types a view accepts when something is dropped on it. */
@interface NSView (NSDrag)
- (void)registerForDraggedTypes:(NSArray<NSPasteboardType> *)newTypes;
- (void)unregisterDraggedTypes;
/* The types given to registerForDraggedTypes:; unregisterDraggedTypes empties it. Only drags
   offering one of these types reach the view as a dragging destination. */
@property (readonly, copy) NSArray<NSPasteboardType> *registeredDraggedTypes;
- (NSDraggingSession *)beginDraggingSessionWithItems:(NSArray<NSDraggingItem *> *)items event:(NSEvent *)event source:(id<NSDraggingSource>)source API_AVAILABLE(macos(10.7));
- (BOOL)dragFile:(NSString *)filename fromRect:(NSRect)rect slideBack:(BOOL)flag event:(NSEvent *)event
    API_DEPRECATED("", macos(10.0, 10.13));
- (void)dragImage:(NSImage *)image at:(NSPoint)viewLocation offset:(NSSize)initialOffset event:(NSEvent *)event
       pasteboard:(NSPasteboard *)pboard source:(id)sourceObj slideBack:(BOOL)slideFlag
    API_DEPRECATED("", macos(10.0, 10.7));
- (BOOL)dragPromisedFilesOfTypes:(NSArray<NSString *> *)typeArray fromRect:(NSRect)rect source:(id)sourceObject
                       slideBack:(BOOL)flag event:(NSEvent *)event API_DEPRECATED("", macos(10.0, 10.13));
@end

@protocol NSViewToolTipOwner <NSObject>
- (NSString *)view:(NSView *)view stringForToolTip:(NSToolTipTag)tag point:(NSPoint)point userData:(nullable void *)data;
@end

/* The informal protocol of tool tip owners of earlier releases, still answered by every object. */
@interface NSObject (NSToolTipOwner)
- (NSString *)view:(NSView *)view stringForToolTip:(NSToolTipTag)tag point:(NSPoint)point userData:(nullable void *)data;
@end

APPKIT_EXTERN const CGFloat NSViewNoIntrinsicMetric API_AVAILABLE(macos(10.11));
/* Deprecated, with NSViewNoIntrinsicMetric named as its replacement. */
APPKIT_EXTERN const CGFloat NSViewNoInstrinsicMetric API_DEPRECATED_WITH_REPLACEMENT("NSViewNoIntrinsicMetric", macos(10.7, 10.14));

/* Posted only while postsFrameChangedNotifications is YES; the bounds notification below likewise
   needs postsBoundsChangedNotifications. */
APPKIT_EXTERN NSNotificationName NSViewFrameDidChangeNotification;
APPKIT_EXTERN NSNotificationName NSViewFocusDidChangeNotification API_DEPRECATED("", macos(10.0, 10.4));
APPKIT_EXTERN NSNotificationName NSViewBoundsDidChangeNotification;
APPKIT_EXTERN NSNotificationName NSViewGlobalFrameDidChangeNotification;
/* Posted after a view's tracking areas are updated. */
APPKIT_EXTERN NSNotificationName NSViewDidUpdateTrackingAreasNotification API_AVAILABLE(macos(10.5));

NS_ASSUME_NONNULL_END
