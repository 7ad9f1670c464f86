/* UIFont.h: fonts: system fonts by size and weight, named fonts and the dynamic-type text styles. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIFontDescriptor.h>

/* The forward declaration covers the optional trait collection used by
   preferredFontForTextStyle:compatibleWithTraitCollection:. */
@class UITraitCollection;

/* Inside this region, fontWithName:size: is the only factory declared nullable. It returns nil
   when no font of that name is available, so check its result before use. */
NS_ASSUME_NONNULL_BEGIN

typedef CGFloat UIFontWeight NS_TYPED_EXTENSIBLE_ENUM;
/* Text styles are string constants marked NS_TYPED_ENUM, a closed set. UIFontWeight above is
   NS_TYPED_EXTENSIBLE_ENUM, so callers may form their own CGFloat weights in addition to the named
   ones. */
typedef NSString *UIFontTextStyle NS_TYPED_ENUM;

/* Weights are extern constants whose values come from UIKit at run time. Pass them to
   systemFontOfSize:weight: or the monospaced factories rather than copying their numbers into
   code. */
UIKIT_EXTERN const UIFontWeight UIFontWeightUltraLight API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightThin API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightLight API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightRegular API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightMedium API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightSemibold API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightBold API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightHeavy API_AVAILABLE(ios(8.2));
UIKIT_EXTERN const UIFontWeight UIFontWeightBlack API_AVAILABLE(ios(8.2));

/* Text styles feed preferredFontForTextStyle: and UIFontMetrics. LargeTitle needs iOS 11 or
   watchOS 5 and is unavailable on tvOS, unlike the other styles. */
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleLargeTitle API_AVAILABLE(ios(11.0), watchos(5.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleTitle1 API_AVAILABLE(ios(9.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleTitle2 API_AVAILABLE(ios(9.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleTitle3 API_AVAILABLE(ios(9.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleHeadline API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleSubheadline API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleBody API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleCallout API_AVAILABLE(ios(9.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleFootnote API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleCaption1 API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIFontTextStyle const UIFontTextStyleCaption2 API_AVAILABLE(ios(7.0));

/* Every instance property of UIFont is readonly. A change of size therefore goes through
   fontWithSize: or fontWithDescriptor:size:, which return another font instead of altering this
   one. */
@interface UIFont : NSObject <NSCopying, NSSecureCoding>

+ (UIFont *)preferredFontForTextStyle:(UIFontTextStyle)style API_AVAILABLE(ios(7.0));
+ (UIFont *)preferredFontForTextStyle:(UIFontTextStyle)style
        compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_AVAILABLE(ios(10.0));
+ (nullable UIFont *)fontWithName:(NSString *)fontName size:(CGFloat)fontSize;
/* familyNames lists the installed families. Each family name passed to fontNamesForFamilyName:
   gives the names that fontWithName:size: accepts. */
@property (class, nonatomic, readonly) NSArray<NSString *> *familyNames;
+ (NSArray<NSString *> *)fontNamesForFamilyName:(NSString *)familyName;
+ (UIFont *)systemFontOfSize:(CGFloat)fontSize;
+ (UIFont *)boldSystemFontOfSize:(CGFloat)fontSize;
+ (UIFont *)italicSystemFontOfSize:(CGFloat)fontSize;
+ (UIFont *)systemFontOfSize:(CGFloat)fontSize weight:(UIFontWeight)weight API_AVAILABLE(ios(8.2));
+ (UIFont *)monospacedDigitSystemFontOfSize:(CGFloat)fontSize weight:(UIFontWeight)weight API_AVAILABLE(ios(9.0));
+ (UIFont *)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(UIFontWeight)weight API_AVAILABLE(ios(13.0));
/* These class properties report UIKit's default point sizes for labels, buttons and system text;
   they take no argument. */
@property (class, nonatomic, readonly) CGFloat labelFontSize;
@property (class, nonatomic, readonly) CGFloat buttonFontSize;
@property (class, nonatomic, readonly) CGFloat smallSystemFontSize;
@property (class, nonatomic, readonly) CGFloat systemFontSize;

/* fontName identifies one face, such as a bold face, within the family named by familyName; the
   name accepted by fontWithName:size: is the face name. */
@property (nonatomic, readonly, strong) NSString *familyName;
@property (nonatomic, readonly, strong) NSString *fontName;
/* pointSize and the metrics below are in points. The descender is measured below the baseline, so
   it is normally negative. */
@property (nonatomic, readonly) CGFloat pointSize;
@property (nonatomic, readonly) CGFloat ascender;
@property (nonatomic, readonly) CGFloat descender;
@property (nonatomic, readonly) CGFloat capHeight;
@property (nonatomic, readonly) CGFloat xHeight;
/* lineHeight needs iOS 4, unlike the other metrics in this group. */
@property (nonatomic, readonly) CGFloat lineHeight API_AVAILABLE(ios(4.0));
@property (nonatomic, readonly) CGFloat leading;
- (UIFont *)fontWithSize:(CGFloat)fontSize;
+ (UIFont *)fontWithDescriptor:(UIFontDescriptor *)descriptor size:(CGFloat)pointSize API_AVAILABLE(ios(7.0));
/* fontDescriptor and fontWithDescriptor:size: form a round trip: alter the descriptor's
   attributes, then build a font from it. A size of 0 keeps the descriptor's own point size. */
@property (nonatomic, readonly) UIFontDescriptor *fontDescriptor API_AVAILABLE(ios(7.0));

/* The class adds no methods beyond those declared above. */
@end

NS_ASSUME_NONNULL_END
