/* NSCursor.h: mouse cursors: the system's standard cursors, images with hot spots, pushing and hiding. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

@class NSImage, NSEvent;

NS_ASSUME_NONNULL_BEGIN

@interface NSCursor : NSObject <NSSecureCoding>
@property (class, readonly, strong) NSCursor *currentCursor;
/* Available from macOS 10.6, unlike currentCursor above, which carries no availability mark. */
@property (class, readonly, strong) NSCursor *currentSystemCursor API_AVAILABLE(macos(10.6));
/* The standard cursors are readonly strong class properties, so callers use the objects they
   return and cannot assign new ones. */
@property (class, readonly, strong) NSCursor *arrowCursor;
@property (class, readonly, strong) NSCursor *IBeamCursor;
/* The vertical I-beam needs macOS 10.7; the drag and contextual-menu cursors below need 10.6 and
   operationNotAllowedCursor needs 10.5. */
@property (class, readonly, strong) NSCursor *IBeamCursorForVerticalLayout API_AVAILABLE(macos(10.7));
@property (class, readonly, strong) NSCursor *pointingHandCursor;
@property (class, readonly, strong) NSCursor *closedHandCursor;
@property (class, readonly, strong) NSCursor *openHandCursor;
@property (class, readonly, strong) NSCursor *resizeLeftCursor;
@property (class, readonly, strong) NSCursor *resizeRightCursor;
@property (class, readonly, strong) NSCursor *resizeLeftRightCursor;
@property (class, readonly, strong) NSCursor *resizeUpCursor;
@property (class, readonly, strong) NSCursor *resizeDownCursor;
@property (class, readonly, strong) NSCursor *resizeUpDownCursor;
@property (class, readonly, strong) NSCursor *crosshairCursor;
@property (class, readonly, strong) NSCursor *disappearingItemCursor;
@property (class, readonly, strong) NSCursor *operationNotAllowedCursor API_AVAILABLE(macos(10.5));
@property (class, readonly, strong) NSCursor *dragLinkCursor API_AVAILABLE(macos(10.6));
@property (class, readonly, strong) NSCursor *dragCopyCursor API_AVAILABLE(macos(10.6));
@property (class, readonly, strong) NSCursor *contextualMenuCursor API_AVAILABLE(macos(10.6));
- (instancetype)initWithImage:(NSImage *)newImage hotSpot:(NSPoint)point NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
+ (void)hide;
+ (void)unhide;
+ (void)setHiddenUntilMouseMoves:(BOOL)flag;
+ (void)pop;
/* image and hotSpot are readonly, so both are fixed by initWithImage:hotSpot:, the designated
   initializer, and this interface offers no way to change them afterwards. */
@property (readonly, strong) NSImage *image;
@property (readonly) NSPoint hotSpot;
- (void)push;
- (void)pop;
- (void)set;
- (void)setOnMouseExited:(BOOL)flag API_DEPRECATED("setOnMouseExited is unused and should not be called", macos(10.0, 10.13));
- (void)setOnMouseEntered:(BOOL)flag API_DEPRECATED("setOnMouseEntered is unused and should not be called", macos(10.0, 10.13));
/* The deprecated getters isSetOnMouseExited and isSetOnMouseEntered pair with the deprecated
   setters above; their deprecation text marks all four as unused from macOS 10.13. */
@property (readonly, getter=isSetOnMouseExited) BOOL setOnMouseExited
    API_DEPRECATED("setOnMouseExited is unused and should not be called", macos(10.0, 10.13));
@property (readonly, getter=isSetOnMouseEntered) BOOL setOnMouseEntered
    API_DEPRECATED("setOnMouseEntered is unused and should not be called", macos(10.0, 10.13));
@end

NS_ASSUME_NONNULL_END
