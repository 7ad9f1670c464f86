/* NSFont.h: fonts: system fonts by size and weight, named fonts and their metrics. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSFontDescriptor.h>

/* Forward declarations let the interface below name NSAffineTransform and NSGraphicsContext as
   pointer types without importing their headers; code that sends them messages must import those
   headers itself. */
@class NSAffineTransform, NSGraphicsContext;

NS_ASSUME_NONNULL_BEGIN

typedef unsigned int NSGlyph;
/* NSNullGlyph is zero and NSControlGlyph is a separate sentinel, both full unsigned int NSGlyph
   values; a CGGlyph is only 16 bits wide, so storing NSControlGlyph in one truncates 0x00FFFFFF to
   0xFFFF and it no longer compares equal. */
enum {
    NSControlGlyph = 0x00FFFFFF,
    NSNullGlyph = 0x0
};

/* The values combine as bits: 3 equals 1 | 2, which is the antialiased mode joined with integer
   advancements, while 0 leaves the choice to the system; pass one to screenFontWithRenderingMode:
   and read the result back from renderingMode. */
typedef NS_ENUM(NSUInteger, NSFontRenderingMode) {
    NSFontDefaultRenderingMode = 0,
    NSFontAntialiasedRenderingMode = 1,
    NSFontIntegerAdvancementsRenderingMode = 2,
    NSFontAntialiasedIntegerAdvancementsRenderingMode = 3
};

typedef NSUInteger NSMultibyteGlyphPacking;
enum {
    NSNativeShortGlyphPacking = 5
};

/* A shared matrix of the form that fontWithName:matrix: takes and that the matrix property
   returns; it is const, so callers may read it or pass it but must never write through it. */
APPKIT_EXTERN const CGFloat *NSFontIdentityMatrix;

/* Under ARC, weak references to NSFont are unavailable, so properties and variables that hold a
   font must be strong, or copy since NSFont conforms to NSCopying. */
NS_AUTOMATED_REFCOUNT_WEAK_UNAVAILABLE
@interface NSFont : NSObject <NSCopying, NSSecureCoding>
+ (nullable NSFont *)fontWithName:(NSString *)fontName size:(CGFloat)fontSize;
+ (NSFont *)systemFontOfSize:(CGFloat)fontSize;
+ (NSFont *)boldSystemFontOfSize:(CGFloat)fontSize;
+ (NSFont *)systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight API_AVAILABLE(macos(10.11));
+ (NSFont *)monospacedDigitSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight API_AVAILABLE(macos(10.11));
+ (NSFont *)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight API_AVAILABLE(macos(10.15));
+ (NSFont *)labelFontOfSize:(CGFloat)fontSize;
+ (NSFont *)userFixedPitchFontOfSize:(CGFloat)fontSize;
/* Class properties, read as NSFont.systemFontSize and so on; they supply the standard sizes to
   pass to the ...OfSize: factories instead of a hard-coded point value. */
@property (class, readonly) CGFloat systemFontSize;
@property (class, readonly) CGFloat smallSystemFontSize;
@property (class, readonly) CGFloat labelFontSize;
/* fontName is never nil, but familyName and displayName below are nullable and must be checked
   before use, for example before being put into a dictionary or array. */
@property (readonly, copy) NSString *fontName;
@property (readonly) CGFloat pointSize;
@property (nullable, readonly, copy) NSString *familyName;
@property (nullable, readonly, copy) NSString *displayName;
/* All metrics are read-only and NSFont has no setters, so a font with other metrics or another
   size has to come from a factory method, not from changing this one. */
@property (readonly) CGFloat ascender;
@property (readonly) CGFloat descender;
@property (readonly) CGFloat leading;
@property (readonly) CGFloat capHeight;
@property (readonly) CGFloat xHeight;
+ (nullable NSFont *)fontWithName:(NSString *)fontName matrix:(const CGFloat *)fontMatrix;
+ (nullable NSFont *)fontWithDescriptor:(NSFontDescriptor *)fontDescriptor size:(CGFloat)fontSize;
+ (nullable NSFont *)fontWithDescriptor:(NSFontDescriptor *)fontDescriptor textTransform:(nullable NSAffineTransform *)textTransform;
+ (nullable NSFont *)userFontOfSize:(CGFloat)fontSize;
+ (NSFont *)preferredFontForTextStyle:(NSFontTextStyle)style options:(NSDictionary<NSFontTextStyleOptionKey, id> *)options API_AVAILABLE(macos(11.0));
+ (void)setUserFont:(nullable NSFont *)font;
+ (void)setUserFixedPitchFont:(nullable NSFont *)font;
+ (NSFont *)messageFontOfSize:(CGFloat)fontSize;
+ (NSFont *)menuFontOfSize:(CGFloat)fontSize;
+ (NSFont *)menuBarFontOfSize:(CGFloat)fontSize;
+ (NSFont *)titleBarFontOfSize:(CGFloat)fontSize;
+ (NSFont *)paletteFontOfSize:(CGFloat)fontSize;
+ (NSFont *)toolTipsFontOfSize:(CGFloat)fontSize;
+ (NSFont *)controlContentFontOfSize:(CGFloat)fontSize;
/* The count of glyphs in the font, so valid glyph indices for the CGGlyph methods run from 0 to
   one less than this value. */
@property (readonly) NSUInteger numberOfGlyphs;
@property (readonly) NSStringEncoding mostCompatibleStringEncoding;
@property (readonly, strong) NSCharacterSet *coveredCharacterSet;
@property (readonly) NSRect boundingRectForFont;
@property (readonly) NSSize maximumAdvancement;
@property (readonly) CGFloat underlinePosition;
@property (readonly) CGFloat underlineThickness;
@property (readonly) CGFloat italicAngle;
/* The getter attribute exposes this as isFixedPitch; vertical below follows the same pattern with
   isVertical. */
@property (readonly, getter=isFixedPitch) BOOL fixedPitch;
@property (readonly, strong) NSFontDescriptor *fontDescriptor;
/* Both are deprecated; screenFontWithRenderingMode: picks a screen font by an explicit
   NSFontRenderingMode instead. */
@property (readonly, copy) NSFont *screenFont API_DEPRECATED("", macos(10.0, 10.15));
@property (readonly, copy) NSFont *printerFont API_DEPRECATED("", macos(10.0, 10.15));
@property (readonly, getter=isVertical) BOOL vertical;
@property (readonly, copy) NSFont *verticalFont;
/* NS_RETURNS_INNER_POINTER means the pointer points into the font itself, so it is valid only
   while the font is alive; copy the values out before the font can be released. */
@property (readonly) const CGFloat *matrix NS_RETURNS_INNER_POINTER;
@property (readonly, copy) NSAffineTransform *textTransform;
/* The glyph methods that follow come in CGGlyph forms and deprecated NSGlyph forms, and the two
   glyph types differ in width, so choose the form that matches the glyph values in hand. */
@property (readonly) NSFontRenderingMode renderingMode;
- (NSFont *)screenFontWithRenderingMode:(NSFontRenderingMode)renderingMode;
- (NSRect)boundingRectForCGGlyph:(CGGlyph)glyph API_AVAILABLE(macos(10.13));
- (NSSize)advancementForCGGlyph:(CGGlyph)glyph API_AVAILABLE(macos(10.13));
- (void)getBoundingRects:(NSRectArray)bounds forCGGlyphs:(const CGGlyph *)glyphs count:(NSUInteger)glyphCount API_AVAILABLE(macos(10.13));
- (void)getAdvancements:(NSSizeArray)advancements forCGGlyphs:(const CGGlyph *)glyphs count:(NSUInteger)glyphCount API_AVAILABLE(macos(10.13));
- (NSGlyph)glyphWithName:(NSString *)name API_DEPRECATED("", macos(10.0, 10.13));
- (NSRect)boundingRectForGlyph:(NSGlyph)glyph API_DEPRECATED("", macos(10.0, 10.13));
- (NSSize)advancementForGlyph:(NSGlyph)glyph API_DEPRECATED("", macos(10.0, 10.13));
- (void)getBoundingRects:(NSRectArray)bounds forGlyphs:(const NSGlyph *)glyphs count:(NSUInteger)glyphCount
    API_DEPRECATED_WITH_REPLACEMENT("getBoundingRects:forCGGlyphs:count:", macos(10.0, 10.13));
- (void)getAdvancements:(NSSizeArray)advancements forGlyphs:(const NSGlyph *)glyphs count:(NSUInteger)glyphCount
    API_DEPRECATED_WITH_REPLACEMENT("getAdvancements:forCGGlyphs:count:", macos(10.0, 10.13));
- (void)getAdvancements:(NSSizeArray)advancements forPackedGlyphs:(const void *)packedGlyphs length:(NSUInteger)length
    API_DEPRECATED_WITH_REPLACEMENT("getAdvancements:forCGGlyphs:count:", macos(10.0, 10.13));
- (void)set;
- (void)setInContext:(NSGraphicsContext *)graphicsContext;
@end

APPKIT_EXTERN NSNotificationName NSAntialiasThresholdChangedNotification;
APPKIT_EXTERN NSNotificationName NSFontSetChangedNotification;

/* Closes the region opened after the imports: every unannotated pointer between the two is treated
   as nonnull, so any method there that can return nil has to say nullable, as fontWithName:size:
   does. */
NS_ASSUME_NONNULL_END
