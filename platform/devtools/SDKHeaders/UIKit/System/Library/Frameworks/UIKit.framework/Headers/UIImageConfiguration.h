/* UIImageConfiguration.h: the configurations images are drawn with: traits, and for symbol images their point size,
 * weight, scale, text style and colours. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIFont.h>

@class UITraitCollection, UIColor;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIImageSymbolScale) {
    /* Default (-1) asks for the scale the context would normally use, Unspecified (0) leaves the
       value open so a configuration applied over this one decides it, and Small to Large run 1 to
       3. */
    UIImageSymbolScaleDefault = -1,
    UIImageSymbolScaleUnspecified = 0,
    UIImageSymbolScaleSmall = 1,
    UIImageSymbolScaleMedium,
    UIImageSymbolScaleLarge,
} API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0));

typedef NS_ENUM(NSInteger, UIImageSymbolWeight) {
    /* Unspecified is 0, so an unset weight does not override another configuration; UltraLight to
       Black run 1 to 9, Regular being 4 and Bold 7. */
    UIImageSymbolWeightUnspecified = 0,
    UIImageSymbolWeightUltraLight = 1,
    UIImageSymbolWeightThin,
    UIImageSymbolWeightLight,
    UIImageSymbolWeightRegular,
    UIImageSymbolWeightMedium,
    UIImageSymbolWeightSemibold,
    UIImageSymbolWeightBold,
    UIImageSymbolWeightHeavy,
    UIImageSymbolWeightBlack
} API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0));

/* Maps to the matching UIFont weight, Bold to UIFontWeightBold, so a symbol can match nearby text;
   the function below maps back. */
UIKIT_EXTERN UIFontWeight UIFontWeightForImageSymbolWeight(UIImageSymbolWeight symbolWeight)
    API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0));
UIKIT_EXTERN UIImageSymbolWeight UIImageSymbolWeightForFontWeight(UIFontWeight fontWeight)
    API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0));

/* new and init are unavailable, so configurations come from factory methods. Both instance methods
   return a new configuration rather than changing this one; configurationByApplyingConfiguration:
   takes the other's values wherever it specifies them and keeps this one's elsewhere, and nil
   changes nothing. */
API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0))
@interface UIImageConfiguration : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, nullable) UITraitCollection *traitCollection;
- (instancetype)configurationWithTraitCollection:(nullable UITraitCollection *)traitCollection;
- (instancetype)configurationByApplyingConfiguration:(nullable UIImageConfiguration *)otherConfiguration;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)init NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0))
@interface UIImageSymbolConfiguration : UIImageConfiguration
@property (class, nonatomic, readonly) UIImageSymbolConfiguration *unspecifiedConfiguration;
+ (instancetype)configurationWithTextStyle:(UIFontTextStyle)textStyle;
+ (instancetype)configurationWithTextStyle:(UIFontTextStyle)textStyle scale:(UIImageSymbolScale)scale;
+ (instancetype)configurationWithPointSize:(CGFloat)pointSize;
+ (instancetype)configurationWithPointSize:(CGFloat)pointSize weight:(UIImageSymbolWeight)weight;
+ (instancetype)configurationWithPointSize:(CGFloat)pointSize
                                    weight:(UIImageSymbolWeight)weight
                                     scale:(UIImageSymbolScale)scale;
+ (instancetype)configurationWithScale:(UIImageSymbolScale)scale;
+ (instancetype)configurationWithWeight:(UIImageSymbolWeight)weight;
+ (instancetype)configurationWithFont:(UIFont *)font;
+ (instancetype)configurationWithFont:(UIFont *)font scale:(UIImageSymbolScale)scale;
+ (instancetype)configurationWithHierarchicalColor:(UIColor *)hierarchicalColor
    API_AVAILABLE(ios(15.0), tvos(15.0), watchos(8.0));
+ (instancetype)configurationWithPaletteColors:(NSArray<UIColor *> *)paletteColors
    API_AVAILABLE(ios(15.0), tvos(15.0), watchos(8.0));
+ (instancetype)configurationPreferringMulticolor API_AVAILABLE(ios(15.0), tvos(15.0), watchos(8.0));
+ (instancetype)configurationPreferringMonochrome API_AVAILABLE(ios(16.0), tvos(16.0), watchos(9.0));
- (instancetype)configurationWithoutTextStyle;
- (instancetype)configurationWithoutScale;
- (instancetype)configurationWithoutWeight;
- (instancetype)configurationWithoutPointSizeAndWeight;
- (BOOL)isEqualToConfiguration:(nullable UIImageSymbolConfiguration *)otherConfiguration;
/* The without methods return copies with just the named values reset to unspecified, so a later
   merge can supply them; isEqualToConfiguration: accepts nil. */
@end

NS_ASSUME_NONNULL_END
