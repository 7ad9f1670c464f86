/* UIFontMetrics.h: fonts and values scaled for the user's preferred content size, after a text style's curve. */
#import <UIKit/UIFont.h>

/* The trait collection arguments below are nullable and unavailable on watchOS, where the
   overloads without them must be used. */
@class UITraitCollection;

/* metricsForTextStyle: picks the scaling curve of one text style, and defaultMetrics uses the body
   style. The maximumPointSize variants cap the scaled result, so for example a 17-point font with
   a 28-point cap never grows past 28. scaledValueForValue: applies the same curve to plain lengths
   such as spacing. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0))
@interface UIFontMetrics : NSObject
@property (class, readonly, strong) UIFontMetrics *defaultMetrics;
+ (instancetype)metricsForTextStyle:(UIFontTextStyle)textStyle;
- (instancetype)initForTextStyle:(UIFontTextStyle)textStyle NS_DESIGNATED_INITIALIZER;
- (UIFont *)scaledFontForFont:(UIFont *)font;
- (UIFont *)scaledFontForFont:(UIFont *)font maximumPointSize:(CGFloat)maximumPointSize;
- (UIFont *)scaledFontForFont:(UIFont *)font
    compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_UNAVAILABLE(watchos);
- (UIFont *)scaledFontForFont:(UIFont *)font
                 maximumPointSize:(CGFloat)maximumPointSize
    compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_UNAVAILABLE(watchos);
- (CGFloat)scaledValueForValue:(CGFloat)value;
- (CGFloat)scaledValueForValue:(CGFloat)value
    compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_UNAVAILABLE(watchos);
/* UIFontMetrics has no state beyond its text style; each call scales using the current content
   size or the trait collection given. */
@end

NS_ASSUME_NONNULL_END
