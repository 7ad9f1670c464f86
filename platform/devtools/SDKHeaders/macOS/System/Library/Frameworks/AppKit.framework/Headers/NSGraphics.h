/* NSGraphics.h: the basic drawing types and functions of AppKit. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* Forward declarations for the color and image types that the fill and three-part image functions
   take. */
@class NSColor, NSImage;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSCompositingOperation) {
    /* The values are not contiguous, because 12 is unused between PlusDarker and PlusLighter, so
       code must not loop or range-check from 0 to 28 as if every number were an operation. Entries
       from 14 on carry availability marks and need an availability check before use. */
    NSCompositingOperationClear = 0,
    NSCompositingOperationCopy = 1,
    NSCompositingOperationSourceOver = 2,
    NSCompositingOperationSourceIn = 3,
    NSCompositingOperationSourceOut = 4,
    NSCompositingOperationSourceAtop = 5,
    NSCompositingOperationDestinationOver = 6,
    NSCompositingOperationDestinationIn = 7,
    NSCompositingOperationDestinationOut = 8,
    NSCompositingOperationDestinationAtop = 9,
    NSCompositingOperationXOR = 10,
    NSCompositingOperationPlusDarker = 11,
    NSCompositingOperationPlusLighter = 13,
    NSCompositingOperationMultiply API_AVAILABLE(macos(10.10)) = 14,
    NSCompositingOperationScreen API_AVAILABLE(macos(10.10)) = 15,
    NSCompositingOperationOverlay API_AVAILABLE(macos(10.10)) = 16,
    NSCompositingOperationDarken API_AVAILABLE(macos(10.10)) = 17,
    NSCompositingOperationLighten API_AVAILABLE(macos(10.10)) = 18,
    NSCompositingOperationColorDodge API_AVAILABLE(macos(10.10)) = 19,
    NSCompositingOperationColorBurn API_AVAILABLE(macos(10.10)) = 20,
    NSCompositingOperationSoftLight API_AVAILABLE(macos(10.10)) = 21,
    NSCompositingOperationHardLight API_AVAILABLE(macos(10.10)) = 22,
    NSCompositingOperationDifference API_AVAILABLE(macos(10.10)) = 23,
    NSCompositingOperationExclusion API_AVAILABLE(macos(10.10)) = 24,
    NSCompositingOperationHue API_AVAILABLE(macos(10.10)) = 25,
    NSCompositingOperationSaturation API_AVAILABLE(macos(10.10)) = 26,
    NSCompositingOperationColor API_AVAILABLE(macos(10.10)) = 27,
    NSCompositingOperationLuminosity API_AVAILABLE(macos(10.10)) = 28,
};

/* No explicit values are given, so they count up in declaration order: Default is 0 and Saturation
   is 4. */
typedef NS_ENUM(NSInteger, NSColorRenderingIntent) {
    NSColorRenderingIntentDefault,
    NSColorRenderingIntentAbsoluteColorimetric,
    NSColorRenderingIntentRelativeColorimetric,
    NSColorRenderingIntentPerceptual,
    NSColorRenderingIntentSaturation
} API_AVAILABLE(macos(10.5));

/* NS_TYPED_ENUM makes these a fixed set of string constants, imported into Swift as a struct; a
   name that arrives from elsewhere, such as from an archive, should be compared with
   isEqualToString: rather than by pointer. */
typedef NSString *NSColorSpaceName NS_TYPED_ENUM;
APPKIT_EXTERN NSColorSpaceName const NSCalibratedWhiteColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSCalibratedRGBColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSDeviceWhiteColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSDeviceRGBColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSDeviceCMYKColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSNamedColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSPatternColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSCustomColorSpace;

/* Only NSBackingStoreBuffered, with raw value 2, is free of a deprecation mark; the other two keep
   the raw values 0 and 1. */
typedef NS_ENUM(NSUInteger, NSBackingStoreType) {
    NSBackingStoreRetained API_DEPRECATED_WITH_REPLACEMENT("NSBackingStoreBuffered", macos(10.0, 10.13)) = 0,
    NSBackingStoreNonretained API_DEPRECATED_WITH_REPLACEMENT("NSBackingStoreBuffered", macos(10.0, 10.13)) = 1,
    NSBackingStoreBuffered = 2,
};

/* The type is signed so that Below can be -1, with Out at 0 and Above at 1; an unsigned type would
   turn -1 into a large positive value. */
typedef NS_ENUM(NSInteger, NSWindowOrderingMode) {
    NSWindowAbove = 1,
    NSWindowBelow = -1,
    NSWindowOut = 0
};

/* C allows a function to be declared more than once, as NSRectFill, NSFrameRect and NSBeep are
   again further down; every declaration of a name must keep the same signature or the header stops
   compiling. */
APPKIT_EXTERN void NSRectFill(NSRect rect);
APPKIT_EXTERN void NSFrameRect(NSRect rect);
APPKIT_EXTERN void NSBeep(void);

/* The old names are defined as the NSCompositingOperation values, so each compares equal to its
   replacement; NSCompositePlusDarker is 11 and NSCompositePlusLighter is 13, and no alias exists
   for 12. */
enum {
    NSCompositeClear API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationClear", macos(10.0, 10.14)) = NSCompositingOperationClear,
    NSCompositeCopy API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationCopy", macos(10.0, 10.14)) = NSCompositingOperationCopy,
    NSCompositeSourceOver API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationSourceOver", macos(10.0, 10.14)) = NSCompositingOperationSourceOver,
    NSCompositeSourceIn API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationSourceIn", macos(10.0, 10.14)) = NSCompositingOperationSourceIn,
    NSCompositeSourceOut API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationSourceOut", macos(10.0, 10.14)) = NSCompositingOperationSourceOut,
    NSCompositeSourceAtop API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationSourceAtop", macos(10.0, 10.14)) = NSCompositingOperationSourceAtop,
    NSCompositeDestinationOver API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationDestinationOver", macos(10.0, 10.14)) = NSCompositingOperationDestinationOver,
    NSCompositeDestinationIn API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationDestinationIn", macos(10.0, 10.14)) = NSCompositingOperationDestinationIn,
    NSCompositeDestinationOut API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationDestinationOut", macos(10.0, 10.14)) = NSCompositingOperationDestinationOut,
    NSCompositeDestinationAtop API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationDestinationAtop", macos(10.0, 10.14)) = NSCompositingOperationDestinationAtop,
    NSCompositeXOR API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationXOR", macos(10.0, 10.14)) = NSCompositingOperationXOR,
    NSCompositePlusDarker API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationPlusDarker", macos(10.0, 10.14)) = NSCompositingOperationPlusDarker,
    NSCompositePlusLighter API_DEPRECATED_WITH_REPLACEMENT("NSCompositingOperationPlusLighter", macos(10.0, 10.14)) = NSCompositingOperationPlusLighter
};

typedef NS_ENUM(NSUInteger, NSFocusRingType) {
    NSFocusRingTypeDefault = 0,
    NSFocusRingTypeNone = 1,
    NSFocusRingTypeExterior = 2
};

APPKIT_EXTERN void NSRectFill(NSRect rect);
/* The list forms take a pointer and a count; the count sets how many entries are read from rects
   and from any parallel grays or colors array, so each array must hold at least that many. */
APPKIT_EXTERN void NSRectFillUsingOperation(NSRect rect, NSCompositingOperation op);
APPKIT_EXTERN void NSRectFillList(const NSRect *rects, NSInteger count);
APPKIT_EXTERN void NSRectFillListWithGrays(const NSRect *rects, const CGFloat *grays, NSInteger num);
/* colors is an array of nonnull NSColor pointers that runs parallel to rects: colors[i] fills
   rects[i]. */
APPKIT_EXTERN void NSRectFillListWithColors(const NSRect *rects, NSColor *const _Nonnull *_Nonnull colors, NSInteger num);
APPKIT_EXTERN void NSRectFillListUsingOperation(const NSRect *rects, NSInteger num, NSCompositingOperation op);
APPKIT_EXTERN void NSRectFillListWithColorsUsingOperation(const NSRect *rects, NSColor *const _Nonnull *_Nonnull colors,
                                                          NSInteger num, NSCompositingOperation op);
APPKIT_EXTERN void NSFrameRectWithWidthUsingOperation(NSRect rect, CGFloat frameWidth, NSCompositingOperation op);
APPKIT_EXTERN void NSRectClipList(const NSRect *rects, NSInteger count);
/* sides and grays are read in step for count entries, one band per side, and the returned
   rectangle is what remains inside the drawn bands. */
APPKIT_EXTERN NSRect NSDrawTiledRects(NSRect boundsRect, NSRect clipRect, const NSRectEdge *sides, const CGFloat *grays,
                                      NSInteger count);
APPKIT_EXTERN NSRect NSDrawColorTiledRects(NSRect boundsRect, NSRect clipRect, const NSRectEdge *sides,
                                           NSColor *_Nonnull *_Nonnull colors, NSInteger count);
APPKIT_EXTERN void NSDrawGrayBezel(NSRect rect, NSRect clipRect);
APPKIT_EXTERN void NSDrawGroove(NSRect rect, NSRect clipRect);
APPKIT_EXTERN void NSDrawWhiteBezel(NSRect rect, NSRect clipRect);
APPKIT_EXTERN void NSDrawButton(NSRect rect, NSRect clipRect);
APPKIT_EXTERN void NSDrawDarkBezel(NSRect rect, NSRect clipRect);
APPKIT_EXTERN void NSDrawLightBezel(NSRect rect, NSRect clipRect);
APPKIT_EXTERN void NSDottedFrameRect(NSRect rect);
APPKIT_EXTERN void NSDrawWindowBackground(NSRect rect);
APPKIT_EXTERN void NSHighlightRect(NSRect rect);
/* May return nil when no color can be read at the point, so callers must check the result. */
APPKIT_EXTERN NSColor *_Nullable NSReadPixel(NSPoint passedPoint)
    API_DEPRECATED("Use -[NSBitmapImageRep colorAtX:y:] on a bitmap of the view", macos(10.0, 10.14));

/* Gray levels that can be passed in the grays arrays of NSRectFillListWithGrays and
   NSDrawTiledRects. */
APPKIT_EXTERN const CGFloat NSWhite;
APPKIT_EXTERN const CGFloat NSLightGray;
APPKIT_EXTERN const CGFloat NSDarkGray;
APPKIT_EXTERN const CGFloat NSBlack;

typedef NS_ENUM(NSUInteger, NSFocusRingPlacement) {
    NSFocusRingOnly = 0,
    NSFocusRingBelow = 1,
    NSFocusRingAbove = 2
};
/* This changes the current graphics state, so callers bracket it with save and restore of the
   graphics state to keep the ring style from reaching later drawing. */
APPKIT_EXTERN void NSSetFocusRingStyle(NSFocusRingPlacement placement);

/* Poof is 10, not 1, so the numbers do not form a sequence. */
typedef NS_ENUM(NSUInteger, NSAnimationEffect) {
    NSAnimationEffectDisappearingItemDefault = 0,
    NSAnimationEffectPoof = 10
};
/* didEndSelector is sent to animationDelegate when the effect ends, with contextInfo passed
   through; the delegate and selector may both be nil when no callback is wanted. */
APPKIT_EXTERN void NSShowAnimationEffect(NSAnimationEffect animationEffect, NSPoint centerLocation, NSSize size,
                                         id _Nullable animationDelegate, SEL _Nullable didEndSelector,
                                         void *_Nullable contextInfo);
APPKIT_EXTERN void NSFrameRect(NSRect rect);
APPKIT_EXTERN void NSFrameRectWithWidth(NSRect rect, CGFloat frameWidth);
APPKIT_EXTERN void NSRectClip(NSRect rect);
APPKIT_EXTERN void NSEraseRect(NSRect rect);
APPKIT_EXTERN void NSBeep(void);
/* Each image part is nullable, vertical picks the axis along which the caps and center are laid
   out, and op with alphaFraction set how the parts composite. */
APPKIT_EXTERN void NSDrawThreePartImage(NSRect frame, NSImage *_Nullable startCap, NSImage *_Nullable centerFill, NSImage *_Nullable endCap, BOOL vertical, NSCompositingOperation op, CGFloat alphaFraction, BOOL flipped);
/* The two calls pair up: every NSDisableScreenUpdates needs a matching NSEnableScreenUpdates. */
APPKIT_EXTERN void NSDisableScreenUpdates(void) API_DEPRECATED("Use +[NSAnimationContext runAnimationGroup:] or other batch updating", macos(10.0, 10.11));
APPKIT_EXTERN void NSEnableScreenUpdates(void) API_DEPRECATED("Use +[NSAnimationContext runAnimationGroup:] or other batch updating", macos(10.0, 10.11));

/* A depth is an opaque int; read its parts with NSPlanarFromDepth, NSColorSpaceFromDepth,
   NSBitsPerSampleFromDepth and NSBitsPerPixelFromDepth instead of decoding it by hand. */
typedef int NSWindowDepth;
APPKIT_EXTERN const NSWindowDepth NSWindowDepthTwentyfourBitRGB;
APPKIT_EXTERN const NSWindowDepth NSWindowDepthSixtyfourBitRGB;
APPKIT_EXTERN const NSWindowDepth NSWindowDepthOnehundredtwentyeightBitRGB;
/* exactMatch may be NULL; when given, it reports whether the returned depth matches the requested
   space and sizes exactly. */
APPKIT_EXTERN NSWindowDepth NSBestDepth(NSColorSpaceName colorSpace, NSInteger bps, NSInteger bpp, BOOL planar,
                                        BOOL *_Nullable exactMatch);
APPKIT_EXTERN BOOL NSPlanarFromDepth(NSWindowDepth depth);
/* Nullable, so a depth with no matching color space yields nil, which callers must handle. */
APPKIT_EXTERN NSColorSpaceName _Nullable NSColorSpaceFromDepth(NSWindowDepth depth);
APPKIT_EXTERN NSInteger NSBitsPerSampleFromDepth(NSWindowDepth depth);
APPKIT_EXTERN NSInteger NSBitsPerPixelFromDepth(NSWindowDepth depth);
APPKIT_EXTERN NSInteger NSNumberOfColorComponents(NSColorSpaceName colorSpaceName);
APPKIT_EXTERN const NSWindowDepth *NSAvailableWindowDepths(void);

/* NS_TYPED_EXTENSIBLE_ENUM, unlike NS_TYPED_ENUM above, allows keys beyond these six, so code
   reading a device description must tolerate keys it does not know. */
typedef NSString *NSDeviceDescriptionKey NS_TYPED_EXTENSIBLE_ENUM;
APPKIT_EXTERN NSDeviceDescriptionKey const NSDeviceResolution;
APPKIT_EXTERN NSDeviceDescriptionKey const NSDeviceColorSpaceName;
APPKIT_EXTERN NSDeviceDescriptionKey const NSDeviceBitsPerSample;
APPKIT_EXTERN NSDeviceDescriptionKey const NSDeviceIsScreen;
APPKIT_EXTERN NSDeviceDescriptionKey const NSDeviceIsPrinter;
APPKIT_EXTERN NSDeviceDescriptionKey const NSDeviceSize;

/* SRGB is 1 and P3 follows as 2; 0 is not a case, so a zeroed variable holds no valid gamut. */
typedef NS_ENUM(NSInteger, NSDisplayGamut) {
    NSDisplayGamutSRGB = 1,
    NSDisplayGamutP3
} API_AVAILABLE(macos(10.12));

/* Closes the nonnull region; NSReadPixel and NSColorSpaceFromDepth inside it opt out with explicit
   nullable marks. */
NS_ASSUME_NONNULL_END
