/* UIButtonConfiguration.h: the configurations that describe a button's appearance since iOS 15: its style, title,
 * subtitle, image and their placement, colours, background, sizes and insets. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIFont.h>
#import <UIKit/NSParagraphStyle.h>
#import <UIKit/UIImageConfiguration.h>
#import <UIKit/UIBackgroundConfiguration.h>

/* UIButton.h imports this header, so declaring UIButton here with @class avoids a circular import. */
@class UIButton, UIColor, UIImage, NSAttributedString;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIButtonConfigurationSize) {
    /* Medium is 0, Small 1, Mini 2 and Large 3, so raw values do not follow size order and cannot
       be compared as sizes. */
    UIButtonConfigurationSizeMedium,
    UIButtonConfigurationSizeSmall,
    UIButtonConfigurationSizeMini,
    UIButtonConfigurationSizeLarge,
} API_AVAILABLE(ios(15.0), tvos(15.0));

typedef NS_ENUM(NSInteger, UIButtonConfigurationTitleAlignment) {
    UIButtonConfigurationTitleAlignmentAutomatic,
    UIButtonConfigurationTitleAlignmentLeading,
    UIButtonConfigurationTitleAlignmentCenter,
    UIButtonConfigurationTitleAlignmentTrailing,
} API_AVAILABLE(ios(15.0), tvos(15.0));

/* Fixed is -1, which leaves Dynamic as the zero value. Small through Capsule follow as 1 to 4. */
typedef NS_ENUM(NSInteger, UIButtonConfigurationCornerStyle) {
    UIButtonConfigurationCornerStyleFixed = -1,
    UIButtonConfigurationCornerStyleDynamic,
    UIButtonConfigurationCornerStyleSmall,
    UIButtonConfigurationCornerStyleMedium,
    UIButtonConfigurationCornerStyleLarge,
    UIButtonConfigurationCornerStyleCapsule,
} API_AVAILABLE(ios(15.0), tvos(15.0));

/* Automatic is the zero value here, as in the title alignment and indicator enums. */
typedef NS_ENUM(NSInteger, UIButtonConfigurationMacIdiomStyle) {
    UIButtonConfigurationMacIdiomStyleAutomatic,
    UIButtonConfigurationMacIdiomStyleBordered,
    UIButtonConfigurationMacIdiomStyleBorderless,
    UIButtonConfigurationMacIdiomStyleBorderlessTinted,
} API_AVAILABLE(ios(15.0), tvos(15.0));

typedef NS_ENUM(NSInteger, UIButtonConfigurationIndicator) {
    UIButtonConfigurationIndicatorAutomatic,
    UIButtonConfigurationIndicatorNone,
    UIButtonConfigurationIndicatorPopup,
} API_AVAILABLE(ios(15.0), tvos(15.0));

/* The block takes the current text attributes and must return a nonnull dictionary. The title and
   subtitle transformers below share this type. */
typedef NSDictionary<NSAttributedStringKey, id> *_Nonnull (^UIConfigurationTextAttributesTransformer)(
    NSDictionary<NSAttributedStringKey, id> *textAttributes) API_AVAILABLE(ios(15.0), tvos(15.0));

/* new and init are unavailable, so a configuration starts from one of the eight factory styles, a
   copy or a decoded instance. updatedConfigurationForButton: takes a nonnull button. */
API_AVAILABLE(ios(15.0), tvos(15.0))
@interface UIButtonConfiguration : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)plainButtonConfiguration;
+ (instancetype)tintedButtonConfiguration;
+ (instancetype)grayButtonConfiguration;
+ (instancetype)filledButtonConfiguration;
+ (instancetype)borderlessButtonConfiguration;
+ (instancetype)borderedButtonConfiguration;
+ (instancetype)borderedTintedButtonConfiguration;
+ (instancetype)borderedProminentButtonConfiguration;
- (instancetype)updatedConfigurationForButton:(UIButton *)button;

/* Nonnull, unlike most properties here, so every button configuration carries a
   UIBackgroundConfiguration. */
@property (nonatomic, copy) UIBackgroundConfiguration *background;
@property (nonatomic) UIButtonConfigurationCornerStyle cornerStyle;
@property (nonatomic) UIButtonConfigurationSize buttonSize;
@property (nonatomic) UIButtonConfigurationMacIdiomStyle macIdiomStyle;
@property (nonatomic, strong, nullable) UIColor *baseForegroundColor;
@property (nonatomic, strong, nullable) UIColor *baseBackgroundColor;
/* The image color transformer uses UIConfigurationColorTransformer from
   UIBackgroundConfiguration.h, as do the activity indicator and indicator transformers. */
@property (nonatomic, strong, nullable) UIImage *image;
@property (nonatomic, copy, nullable) UIConfigurationColorTransformer imageColorTransformer;
@property (nonatomic, copy, nullable) UIImageSymbolConfiguration *preferredSymbolConfigurationForImage;
@property (nonatomic) BOOL showsActivityIndicator;
@property (nonatomic, copy, nullable) UIConfigurationColorTransformer activityIndicatorColorTransformer;
/* Both a plain and an attributed title are declared, each nullable. The same pairing repeats for
   the subtitle, each with a text attributes transformer and, from iOS 16, a line break mode. */
@property (nonatomic, copy, nullable) NSString *title;
@property (nonatomic, copy, nullable) NSAttributedString *attributedTitle;
@property (nonatomic, copy, nullable) UIConfigurationTextAttributesTransformer titleTextAttributesTransformer;
@property (nonatomic) NSLineBreakMode titleLineBreakMode API_AVAILABLE(ios(16.0), tvos(16.0));
@property (nonatomic, copy, nullable) NSString *subtitle;
@property (nonatomic, copy, nullable) NSAttributedString *attributedSubtitle;
@property (nonatomic, copy, nullable) UIConfigurationTextAttributesTransformer subtitleTextAttributesTransformer;
@property (nonatomic) NSLineBreakMode subtitleLineBreakMode API_AVAILABLE(ios(16.0), tvos(16.0));
@property (nonatomic) UIButtonConfigurationIndicator indicator;
@property (nonatomic, copy, nullable) UIConfigurationColorTransformer indicatorColorTransformer;
/* setDefaultContentInsets below takes no arguments, so the default values come from the
   configuration itself. */
@property (nonatomic) NSDirectionalEdgeInsets contentInsets;
- (void)setDefaultContentInsets;
/* Typed NSDirectionalRectEdge, so the placement is given in leading and trailing terms rather than
   left and right. */
@property (nonatomic) NSDirectionalRectEdge imagePlacement;
@property (nonatomic) CGFloat imagePadding;
@property (nonatomic) CGFloat titlePadding;
@property (nonatomic) UIButtonConfigurationTitleAlignment titleAlignment;
@property (nonatomic) BOOL automaticallyUpdateForSelection;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
