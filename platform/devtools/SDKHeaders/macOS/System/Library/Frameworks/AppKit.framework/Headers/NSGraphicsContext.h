/* NSGraphicsContext.h: AppKit's drawing destinations: the current context, its state and its Core Graphics form. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSGraphics.h>

/* Forward declarations for the bitmap and window types that the factory methods take. */
@class NSBitmapImageRep, NSWindow;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSGraphicsContextAttributeKey NS_TYPED_ENUM;
/* Keys for the dictionary passed to graphicsContextWithAttributes:, which is nullable and can
   return nil when no context can be built from the attributes. */
APPKIT_EXTERN NSGraphicsContextAttributeKey const NSGraphicsContextDestinationAttributeName;
APPKIT_EXTERN NSGraphicsContextAttributeKey const NSGraphicsContextRepresentationFormatAttributeName;

typedef NS_ENUM(NSUInteger, NSImageInterpolation) {
    /* Medium is 4 but High is 3, so the raw values do not rank quality; compare cases by name,
       never with < or >. */
    NSImageInterpolationDefault = 0,
    NSImageInterpolationNone = 1,
    NSImageInterpolationLow = 2,
    NSImageInterpolationMedium API_AVAILABLE(macos(10.6)) = 4,
    NSImageInterpolationHigh = 3
};

@interface NSGraphicsContext : NSObject
+ (nullable NSGraphicsContext *)graphicsContextWithAttributes:(NSDictionary<NSGraphicsContextAttributeKey, id> *)attributes;
+ (NSGraphicsContext *)graphicsContextWithWindow:(NSWindow *)window;
+ (nullable NSGraphicsContext *)graphicsContextWithBitmapImageRep:(NSBitmapImageRep *)bitmapRep;
+ (NSGraphicsContext *)graphicsContextWithCGContext:(CGContextRef)graphicsPort
                                            flipped:(BOOL)initialFlippedState API_AVAILABLE(macos(10.10));
/* A settable class property: assigning it changes the context that later drawing calls use, and
   the class-level save and restore of graphics state act on that current context. */
@property (class, nullable, strong) NSGraphicsContext *currentContext;
+ (BOOL)currentContextDrawingToScreen;
+ (void)saveGraphicsState;
+ (void)restoreGraphicsState;
@property (nullable, readonly) NSDictionary<NSGraphicsContextAttributeKey, id> *attributes;
@property (readonly, getter=isDrawingToScreen) BOOL drawingToScreen;
- (void)saveGraphicsState;
- (void)restoreGraphicsState;
- (void)flushGraphics;
/* The Core Graphics form of this context, for drawing with CG calls; graphicsPort below is the
   deprecated untyped pointer for the same purpose. */
@property (readonly) CGContextRef CGContext API_AVAILABLE(macos(10.10));
@property (readonly) void *graphicsPort API_DEPRECATED_WITH_REPLACEMENT("CGContext", macos(10.0, 10.14));
+ (NSGraphicsContext *)graphicsContextWithGraphicsPort:(void *)graphicsPort flipped:(BOOL)initialFlippedState
    API_DEPRECATED_WITH_REPLACEMENT("graphicsContextWithCGContext:flipped:", macos(10.0, 10.14));
+ (void)setGraphicsState:(NSInteger)gState API_DEPRECATED("", macos(10.0, 10.14));
@property (readonly, getter=isFlipped) BOOL flipped API_AVAILABLE(macos(10.6));
/* These settings belong to the graphics state, so a temporary change should be bracketed by
   saveGraphicsState and restoreGraphicsState. */
@property BOOL shouldAntialias;
@property NSImageInterpolation imageInterpolation;
@property NSPoint patternPhase;
@property NSCompositingOperation compositingOperation;
@property NSColorRenderingIntent colorRenderingIntent API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
