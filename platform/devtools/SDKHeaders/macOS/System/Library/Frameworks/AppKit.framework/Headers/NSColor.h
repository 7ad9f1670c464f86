/* NSColor.h: colours: by components, named system colours, catalogue colours and their Core Graphics form. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSGraphics.h>
#import <AppKit/NSCell.h>
#import <AppKit/NSPasteboard.h>
#import <CoreImage/CIColor.h>

@class NSImage, NSColorSpace;

/* From here on, pointers are nonnull unless marked. colorNamed: and colorWithCGColor: are marked
   nullable and return nil when no colour can be made, for example when no asset has that name. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSColorName NS_TYPED_EXTENSIBLE_ENUM;

/* Each colour is of one kind, and accessors of another kind raise: component getters need
   ComponentBased, patternImage needs Pattern, and the catalog names need Catalog. colorUsingType:
   converts first and returns nil when it can't. */
typedef NS_ENUM(NSInteger, NSColorType) {
    NSColorTypeComponentBased,
    NSColorTypePattern,
    NSColorTypeCatalog
} API_AVAILABLE(macos(10.13));

/* An immutable value. Copying and secure coding let it be stored and archived, and the pasteboard
   protocols let it be copied and dragged as data. */
@interface NSColor : NSObject <NSCopying, NSSecureCoding, NSPasteboardReading, NSPasteboardWriting>

+ (NSColor *)colorWithRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha
    API_AVAILABLE(macos(10.9));
+ (NSColor *)colorWithSRGBRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha;
+ (NSColor *)colorWithWhite:(CGFloat)white alpha:(CGFloat)alpha API_AVAILABLE(macos(10.9));
+ (NSColor *)colorWithCalibratedRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha;
+ (NSColor *)colorWithCalibratedWhite:(CGFloat)white alpha:(CGFloat)alpha;
+ (NSColor *)colorWithDeviceRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha;
+ (NSColor *)colorWithHue:(CGFloat)hue saturation:(CGFloat)saturation brightness:(CGFloat)brightness alpha:(CGFloat)alpha
    API_AVAILABLE(macos(10.9));
+ (nullable NSColor *)colorNamed:(NSColorName)name API_AVAILABLE(macos(10.13));
+ (nullable NSColor *)colorNamed:(NSColorName)name bundle:(nullable NSBundle *)bundle API_AVAILABLE(macos(10.13));
+ (nullable NSColor *)colorWithCGColor:(CGColorRef)cgColor API_AVAILABLE(macos(10.8));
+ (NSColor *)colorWithPatternImage:(NSImage *)image;

/* Fixed colours with constant components; for example, blackColor is white 0 with alpha 1, and
   clearColor has alpha 0. */
@property (class, strong, readonly) NSColor *blackColor;
@property (class, strong, readonly) NSColor *darkGrayColor;
@property (class, strong, readonly) NSColor *lightGrayColor;
@property (class, strong, readonly) NSColor *whiteColor;
@property (class, strong, readonly) NSColor *grayColor;
@property (class, strong, readonly) NSColor *redColor;
@property (class, strong, readonly) NSColor *greenColor;
@property (class, strong, readonly) NSColor *blueColor;
@property (class, strong, readonly) NSColor *cyanColor;
@property (class, strong, readonly) NSColor *yellowColor;
@property (class, strong, readonly) NSColor *magentaColor;
@property (class, strong, readonly) NSColor *orangeColor;
@property (class, strong, readonly) NSColor *purpleColor;
@property (class, strong, readonly) NSColor *brownColor;
@property (class, strong, readonly) NSColor *clearColor;
/* Dynamic colours whose concrete value follows the current appearance and the user's settings, so
   read their components or CGColor while drawing rather than caching them once. */
@property (class, strong, readonly) NSColor *labelColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *secondaryLabelColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *textColor;
@property (class, strong, readonly) NSColor *textBackgroundColor;
@property (class, strong, readonly) NSColor *windowBackgroundColor;
@property (class, strong, readonly) NSColor *controlColor;
/* The accent the user picked in system settings, so it can change while the app runs. */
@property (class, strong, readonly) NSColor *controlAccentColor API_AVAILABLE(macos(10.14));
@property (class, strong, readonly) NSColor *selectedContentBackgroundColor API_AVAILABLE(macos(10.14));
/* System hues that can shift with appearance and accessibility settings, unlike the fixed
   redColor, greenColor and blueColor. */
@property (class, strong, readonly) NSColor *systemRedColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemGreenColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemBlueColor API_AVAILABLE(macos(10.10));

- (void)set;
- (void)setFill;
- (void)setStroke;
- (NSColor *)colorWithAlphaComponent:(CGFloat)alpha;
- (nullable NSColor *)blendedColorWithFraction:(CGFloat)fraction ofColor:(NSColor *)color;
/* RGB components only: a colour outside an RGB space raises here, so convert it first with
   colorUsingColorSpace:, which returns nil when no conversion exists. */
@property (readonly) CGFloat redComponent;
@property (readonly) CGFloat greenComponent;
@property (readonly) CGFloat blueComponent;
@property (readonly) CGFloat alphaComponent;
- (void)getRed:(nullable CGFloat *)red
         green:(nullable CGFloat *)green
          blue:(nullable CGFloat *)blue
         alpha:(nullable CGFloat *)alpha;
/* The Core Graphics form, returned without ownership: CFRetain it to keep it longer than this
   NSColor lives. */
@property (readonly) CGColorRef CGColor API_AVAILABLE(macos(10.8));
/* Legacy name of a component colour's space; colorUsingColorSpaceName: takes such a name and
   returns nil if it can't convert. */
@property (readonly, copy) NSColorSpaceName colorSpaceName;
- (nullable NSColor *)colorUsingColorSpaceName:(NSColorSpaceName)name;
- (nullable NSColor *)colorUsingColorSpace:(NSColorSpace *)space API_AVAILABLE(macos(10.4));
+ (NSColor *)colorWithColorSpace:(NSColorSpace *)space
                      components:(const CGFloat *)components
                           count:(NSInteger)numberOfComponents;
+ (NSColor *)colorWithDeviceWhite:(CGFloat)white alpha:(CGFloat)alpha;
+ (NSColor *)colorWithDeviceCyan:(CGFloat)cyan
                         magenta:(CGFloat)magenta
                          yellow:(CGFloat)yellow
                           black:(CGFloat)black
                           alpha:(CGFloat)alpha;
/* The components of a colour of a CMYK colour space; other colours raise. */
@property (readonly) CGFloat cyanComponent;
@property (readonly) CGFloat magentaComponent;
@property (readonly) CGFloat yellowComponent;
@property (readonly) CGFloat blackComponent;
+ (NSColor *)colorWithGenericGamma22White:(CGFloat)white alpha:(CGFloat)alpha API_AVAILABLE(macos(10.12));
+ (NSColor *)colorWithDisplayP3Red:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha
    API_AVAILABLE(macos(10.12));
@property (readonly, strong) NSColorSpace *colorSpace API_AVAILABLE(macos(10.4));
/* Tells which accessors are valid for this colour; check it before reading components from a
   colour of unknown origin. */
@property (readonly) NSColorType type API_AVAILABLE(macos(10.13));
- (nullable NSColor *)colorUsingType:(NSColorType)type API_AVAILABLE(macos(10.13));
/* Counts alpha as well, and getComponents: writes exactly this many CGFloats, so size the buffer
   from it: 4 for an RGB colour (alpha last), 2 for a grey one. */
@property (readonly) NSInteger numberOfComponents;
- (void)getComponents:(CGFloat *)components;
/* Grey-space colours only, like the other component accessors; convert RGB colours first. */
@property (readonly) CGFloat whiteComponent;
- (void)getWhite:(nullable CGFloat *)white alpha:(nullable CGFloat *)alpha;
/* Derived from RGB, so the colour must be in an RGB space. Each value lies in 0...1, hue included:
   pure red gives hue 0, and pure blue about 0.667 (240 of 360 degrees). */
@property (readonly) CGFloat hueComponent API_AVAILABLE(macos(10.0));
@property (readonly) CGFloat saturationComponent API_AVAILABLE(macos(10.0));
@property (readonly) CGFloat brightnessComponent API_AVAILABLE(macos(10.0));
- (void)getHue:(nullable CGFloat *)hue
    saturation:(nullable CGFloat *)saturation
    brightness:(nullable CGFloat *)brightness
         alpha:(nullable CGFloat *)alpha;
/* The components of catalog colours (named colours of a colour list), and the image of pattern colours. */
@property (readonly, copy) NSString *catalogNameComponent;
@property (readonly, copy) NSColorName colorNameComponent;
/* The localized forms are for display; the raw catalogNameComponent and colorNameComponent are
   what colorWithCatalogName:colorName: takes back. */
@property (readonly, copy) NSString *localizedCatalogNameComponent;
@property (readonly, copy) NSString *localizedColorNameComponent;
/* When this colour is set as a fill, the image is tiled across the filled area. */
@property (readonly, strong) NSImage *patternImage;
+ (nullable NSColor *)colorWithCatalogName:(NSString *)listName colorName:(NSColorName)colorName;
/* Whether colour panels and wells offer opacity: NO lets the user pick translucent colours. */
@property (class) BOOL ignoresAlpha;

+ (NSColor *)colorWithCIColor:(CIColor *)color;
/* The tint the user picked. colorForControlTint: maps a tint to its colour, and a tint change
   posts NSControlTintDidChangeNotification. */
@property (class, readonly) NSControlTint currentControlTint;
+ (NSColor *)colorForControlTint:(NSControlTint)controlTint;
/* Control and selection colours for drawing custom controls; like the label colours, they follow
   the appearance. */
@property (class, strong, readonly) NSColor *controlTextColor;
@property (class, strong, readonly) NSColor *disabledControlTextColor;
@property (class, strong, readonly) NSColor *controlBackgroundColor;
@property (class, strong, readonly) NSColor *selectedControlColor;
@property (class, strong, readonly) NSColor *selectedControlTextColor;
@property (class, strong, readonly) NSColor *selectedTextColor;
@property (class, strong, readonly) NSColor *textInsertionPointColor API_AVAILABLE(macos(14.0));
/* Meant to be cycled by row: with two colours, row 5 takes element 1 (5 % 2). */
@property (class, strong, readonly) NSArray<NSColor *> *alternatingContentBackgroundColors API_AVAILABLE(macos(10.14));
@property (class, strong, readonly) NSArray<NSColor *> *controlAlternatingRowBackgroundColors
    API_DEPRECATED_WITH_REPLACEMENT("alternatingContentBackgroundColors", macos(10.0, 10.14));
@property (class, strong, readonly) NSColor *selectedTextBackgroundColor;
@property (class, strong, readonly) NSColor *selectedMenuItemTextColor;
@property (class, strong, readonly) NSColor *selectedMenuItemColor
    API_DEPRECATED_WITH_REPLACEMENT("selectedContentBackgroundColor", macos(10.0, 10.14));
@property (class, strong, readonly) NSColor *alternateSelectedControlColor;
@property (class, strong, readonly) NSColor *alternateSelectedControlTextColor;
@property (class, strong, readonly) NSColor *secondarySelectedControlColor;
@property (class, strong, readonly) NSColor *keyboardFocusIndicatorColor;
@property (class, strong, readonly) NSColor *gridColor;
@property (class, strong, readonly) NSColor *headerTextColor;
@property (class, strong, readonly) NSColor *headerColor;
/* Targets for highlightWithLevel: and shadowWithLevel:, which blend toward them by the level. 0
   keeps the colour, 1 gives the target, and 0.25 moves a quarter of the way; both return nil if
   the blend fails. */
@property (class, strong, readonly) NSColor *highlightColor;
@property (class, strong, readonly) NSColor *shadowColor;
@property (class, strong, readonly) NSColor *controlHighlightColor;
@property (class, strong, readonly) NSColor *controlLightHighlightColor;
@property (class, strong, readonly) NSColor *controlShadowColor;
@property (class, strong, readonly) NSColor *controlDarkShadowColor;
@property (class, strong, readonly) NSColor *scrollBarColor;
@property (class, strong, readonly) NSColor *knobColor;
@property (class, strong, readonly) NSColor *selectedKnobColor;
@property (class, strong, readonly) NSColor *windowFrameColor;
@property (class, strong, readonly) NSColor *windowFrameTextColor;
@property (class, strong, readonly) NSColor *tertiaryLabelColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *quaternaryLabelColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *linkColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *placeholderTextColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *separatorColor API_AVAILABLE(macos(10.14));
@property (class, strong, readonly) NSColor *underPageBackgroundColor API_AVAILABLE(macos(10.8));
/* Used instead of the emphasized selection colours when the selected view's window is not key or
   its view is not first responder. */
@property (class, strong, readonly) NSColor *unemphasizedSelectedContentBackgroundColor API_AVAILABLE(macos(10.14));
@property (class, strong, readonly) NSColor *unemphasizedSelectedTextBackgroundColor API_AVAILABLE(macos(10.14));
@property (class, strong, readonly) NSColor *unemphasizedSelectedTextColor API_AVAILABLE(macos(10.14));
@property (class, strong, readonly) NSColor *systemOrangeColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemYellowColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemBrownColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemPinkColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemPurpleColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemGrayColor API_AVAILABLE(macos(10.10));
@property (class, strong, readonly) NSColor *systemTealColor API_AVAILABLE(macos(10.12));
@property (class, strong, readonly) NSColor *systemIndigoColor API_AVAILABLE(macos(10.15));
+ (NSColor *)colorWithDeviceHue:(CGFloat)hue saturation:(CGFloat)saturation brightness:(CGFloat)brightness alpha:(CGFloat)alpha;
+ (NSColor *)colorWithCalibratedHue:(CGFloat)hue saturation:(CGFloat)saturation brightness:(CGFloat)brightness alpha:(CGFloat)alpha;
+ (nullable NSColor *)colorFromPasteboard:(NSPasteboard *)pasteBoard;
- (void)writeToPasteboard:(NSPasteboard *)pasteBoard;
- (nullable NSColor *)highlightWithLevel:(CGFloat)val;
- (nullable NSColor *)shadowWithLevel:(CGFloat)val;
- (void)drawSwatchInRect:(NSRect)rect;
@end

APPKIT_EXTERN NSNotificationName NSControlTintDidChangeNotification;
/* Posted when the system's colours change (the user's accent or highlight colour, for one). */
APPKIT_EXTERN NSNotificationName NSSystemColorsDidChangeNotification;

/* initWithColor: returns nil when the NSColor can't be converted. */
@interface CIColor (NSAppKitAdditions)
- (nullable instancetype)initWithColor:(NSColor *)color;
@end

@class NSPasteboard;

NS_ASSUME_NONNULL_END
