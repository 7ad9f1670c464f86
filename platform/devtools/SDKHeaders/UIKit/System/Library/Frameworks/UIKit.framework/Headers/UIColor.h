/* UIColor.h: colours: by components, named system colours, catalogue colours and their Core Graphics form. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <CoreImage/CIColor.h>

/* Forward declarations let this header use UIImage and UITraitCollection as pointer types without
   importing their headers; nothing here touches their members. */
@class UIImage, UITraitCollection;

/* Every pointer declared before NS_ASSUME_NONNULL_END is nonnull unless marked nullable. So the
   two colorNamed: factories may return nil when no colour of that name is found. The bundle and
   trait collection arguments may be nil. Each out-pointer of getWhite:, getHue: and getRed: may be
   NULL, so a caller can skip the components it does not want. The BOOL result of those getters
   tells whether the colour could be converted to that model. */
NS_ASSUME_NONNULL_BEGIN

@interface UIColor : NSObject <NSSecureCoding, NSCopying>

+ (UIColor *)colorWithWhite:(CGFloat)white alpha:(CGFloat)alpha;
+ (UIColor *)colorWithHue:(CGFloat)hue saturation:(CGFloat)saturation brightness:(CGFloat)brightness alpha:(CGFloat)alpha;
+ (UIColor *)colorWithRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha;
+ (UIColor *)colorWithDisplayP3Red:(CGFloat)displayP3Red
                             green:(CGFloat)green
                              blue:(CGFloat)blue
                             alpha:(CGFloat)alpha API_AVAILABLE(ios(10.0));
+ (UIColor *)colorWithCGColor:(CGColorRef)cgColor;
+ (UIColor *)colorWithPatternImage:(UIImage *)image;
+ (nullable UIColor *)colorNamed:(NSString *)name API_AVAILABLE(ios(11.0));
+ (nullable UIColor *)colorNamed:(NSString *)name
                        inBundle:(nullable NSBundle *)bundle
   compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_AVAILABLE(ios(11.0));
#if defined(__BLOCKS__)
+ (UIColor *)colorWithDynamicProvider:(UIColor * (^)(UITraitCollection *traitCollection))dynamicProvider
    API_AVAILABLE(ios(13.0));
- (UIColor *)initWithDynamicProvider:(UIColor * (^)(UITraitCollection *traitCollection))dynamicProvider
    API_AVAILABLE(ios(13.0));
#endif

- (UIColor *)initWithWhite:(CGFloat)white alpha:(CGFloat)alpha;
- (UIColor *)initWithRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha;
- (UIColor *)initWithCGColor:(CGColorRef)cgColor;

/* The fixed colours are readonly class properties, read as UIColor.redColor or [UIColor redColor].
   clearColor has zero alpha, so it draws nothing in the normal blend mode. */
@property (class, nonatomic, readonly) UIColor *blackColor;
@property (class, nonatomic, readonly) UIColor *darkGrayColor;
@property (class, nonatomic, readonly) UIColor *lightGrayColor;
@property (class, nonatomic, readonly) UIColor *whiteColor;
@property (class, nonatomic, readonly) UIColor *grayColor;
@property (class, nonatomic, readonly) UIColor *redColor;
@property (class, nonatomic, readonly) UIColor *greenColor;
@property (class, nonatomic, readonly) UIColor *blueColor;
@property (class, nonatomic, readonly) UIColor *cyanColor;
@property (class, nonatomic, readonly) UIColor *yellowColor;
@property (class, nonatomic, readonly) UIColor *magentaColor;
@property (class, nonatomic, readonly) UIColor *orangeColor;
@property (class, nonatomic, readonly) UIColor *purpleColor;
@property (class, nonatomic, readonly) UIColor *brownColor;
@property (class, nonatomic, readonly) UIColor *clearColor;

/* API_AVAILABLE gives the first OS release with each colour. On an earlier deployment target, the
   compiler warns unless the use sits inside an @available check, so changing these annotations
   changes what callers may reference unguarded. */
@property (class, nonatomic, readonly) UIColor *systemRedColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemGreenColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemBlueColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemOrangeColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemYellowColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemGrayColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemPinkColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemPurpleColor API_AVAILABLE(ios(9.0));
@property (class, nonatomic, readonly) UIColor *systemTealColor API_AVAILABLE(ios(7.0));
@property (class, nonatomic, readonly) UIColor *systemIndigoColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *systemBrownColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *systemMintColor API_AVAILABLE(ios(15.0));
@property (class, nonatomic, readonly) UIColor *systemCyanColor API_AVAILABLE(ios(15.0));
/* API_UNAVAILABLE(tvos) makes any reference to the grey levels 2 to 6 a compile error when
   building for tvOS, not just a warning. */
@property (class, nonatomic, readonly) UIColor *systemGray2Color API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos);
@property (class, nonatomic, readonly) UIColor *systemGray3Color API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos);
@property (class, nonatomic, readonly) UIColor *systemGray4Color API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos);
@property (class, nonatomic, readonly) UIColor *systemGray5Color API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos);
@property (class, nonatomic, readonly) UIColor *systemGray6Color API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos);
/* The colours added in iOS 13 are semantic. The value drawn can depend on the trait collection in
   effect, so pass one to resolvedColorWithTraitCollection: to get the concrete colour for a given
   environment. */
@property (class, nonatomic, readonly) UIColor *quaternaryLabelColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *placeholderTextColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *opaqueSeparatorColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *tertiarySystemBackgroundColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *secondarySystemGroupedBackgroundColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *tertiarySystemGroupedBackgroundColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *systemFillColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *secondarySystemFillColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *tertiarySystemFillColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *quaternarySystemFillColor API_AVAILABLE(ios(13.0));
/* lightTextColor and darkTextColor carry no availability version but are unavailable on tvOS. */
@property (class, nonatomic, readonly) UIColor *lightTextColor API_UNAVAILABLE(tvos);
@property (class, nonatomic, readonly) UIColor *darkTextColor API_UNAVAILABLE(tvos);
/* Using this colour on iOS 13 or later produces a deprecation warning naming
   systemGroupedBackgroundColor as the replacement. */
@property (class, nonatomic, readonly) UIColor *groupTableViewBackgroundColor
    API_DEPRECATED_WITH_REPLACEMENT("systemGroupedBackgroundColor", ios(2.0, 13.0));
/* The empty deprecation message names no replacement. Like the next two colours, this one is
   deprecated from iOS 7 and cannot be referenced on tvOS or watchOS. */
@property (class, nonatomic, readonly) UIColor *viewFlipsideBackgroundColor
    API_DEPRECATED("", ios(2.0, 7.0)) API_UNAVAILABLE(tvos, watchos);
@property (class, nonatomic, readonly) UIColor *scrollViewTexturedBackgroundColor
    API_DEPRECATED("", ios(3.2, 7.0)) API_UNAVAILABLE(tvos, watchos);
@property (class, nonatomic, readonly) UIColor *underPageBackgroundColor
    API_DEPRECATED("", ios(5.0, 7.0)) API_UNAVAILABLE(tvos, watchos);
/* The label and background colours here are the semantic counterparts of the fixed colours above
   and need iOS 13. */
@property (class, nonatomic, readonly) UIColor *labelColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *secondaryLabelColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *tertiaryLabelColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *linkColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *separatorColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *systemBackgroundColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *secondarySystemBackgroundColor API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIColor *systemGroupedBackgroundColor API_AVAILABLE(ios(13.0));
/* tintColor needs iOS 15, later than the other semantic colours. */
@property (class, nonatomic, readonly) UIColor *tintColor API_AVAILABLE(ios(15.0));

- (void)set;
- (void)setFill;
- (void)setStroke;
- (BOOL)getWhite:(nullable CGFloat *)white alpha:(nullable CGFloat *)alpha API_AVAILABLE(ios(5.0));
- (BOOL)getHue:(nullable CGFloat *)hue
    saturation:(nullable CGFloat *)saturation
    brightness:(nullable CGFloat *)brightness
         alpha:(nullable CGFloat *)alpha API_AVAILABLE(ios(5.0));
- (BOOL)getRed:(nullable CGFloat *)red
         green:(nullable CGFloat *)green
          blue:(nullable CGFloat *)blue
         alpha:(nullable CGFloat *)alpha API_AVAILABLE(ios(5.0));
- (UIColor *)colorWithAlphaComponent:(CGFloat)alpha;
- (UIColor *)resolvedColorWithTraitCollection:(UITraitCollection *)traitCollection API_AVAILABLE(ios(13.0));

/* The explicit getter redeclares CGColor with NS_RETURNS_INNER_POINTER and
   CF_RETURNS_NOT_RETAINED. The caller does not own the returned CGColorRef and must not release
   it. Its lifetime follows the UIColor, so call CGColorRetain if the CGColorRef has to outlive a
   colour that ARC may release right after this call. */
@property (nonatomic, readonly) CGColorRef CGColor;
- (CGColorRef)CGColor NS_RETURNS_INNER_POINTER CF_RETURNS_NOT_RETAINED;

+ (UIColor *)colorWithCIColor:(CIColor *)ciColor API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(watchos);
- (UIColor *)initWithCIColor:(CIColor *)ciColor API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(watchos);
/* The CIColor conversion, like colorWithCIColor: and initWithCIColor:, is unavailable on watchOS,
   where using it fails to compile. */
@property (nonatomic, readonly) CIColor *CIColor API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(watchos);
@end

@interface CIColor (UIKitAdditions)
- (instancetype)initWithColor:(UIColor *)color API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(watchos);
/* The category adds initWithColor: to Core Image's CIColor. It is declared only here, so code sees
   it only when this header is imported; it converts in the opposite direction to the CIColor
   property. */
@end

NS_ASSUME_NONNULL_END
