/* UIBackgroundConfiguration.h: the backgrounds of cells, headers, footers and buttons: colour, visual effect, corner
 * radius, insets and stroke. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIView.h>

/* Forward declarations are enough because these classes appear here only as pointer types. */
@class UIColor, UIVisualEffect, UIImage, UITraitCollection;

NS_ASSUME_NONNULL_BEGIN

typedef UIColor *_Nonnull (^UIConfigurationColorTransformer)(UIColor *color) API_AVAILABLE(ios(14.0), tvos(14.0));

/* Each exported transformer is a block that maps one color to a nonnull color. The typedef is
   available on iOS 14 and tvOS 14, but these three constants are declared for iOS 14 alone. */
UIKIT_EXTERN const UIConfigurationColorTransformer UIConfigurationColorTransformerGrayscale API_AVAILABLE(ios(14.0));
UIKIT_EXTERN const UIConfigurationColorTransformer UIConfigurationColorTransformerPreferredTint
    API_AVAILABLE(ios(14.0));
UIKIT_EXTERN const UIConfigurationColorTransformer UIConfigurationColorTransformerMonochromeTint
    API_AVAILABLE(ios(14.0));

/* init and new are unavailable, so a configuration starts from a class factory, a copy or a
   decoded instance. The factories are clearConfiguration, the three list styles from iOS 14, and
   cell, header and footer from iOS 18. updatedConfigurationForState: takes its state as a plain
   id. */
API_AVAILABLE(ios(14.0), tvos(14.0))
@interface UIBackgroundConfiguration : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)clearConfiguration;
+ (instancetype)listPlainCellConfiguration API_AVAILABLE(ios(14.0));
+ (instancetype)listGroupedCellConfiguration API_AVAILABLE(ios(14.0));
+ (instancetype)listSidebarCellConfiguration API_AVAILABLE(ios(14.0));
+ (instancetype)listCellConfiguration API_AVAILABLE(ios(18.0));
+ (instancetype)listHeaderConfiguration API_AVAILABLE(ios(18.0));
+ (instancetype)listFooterConfiguration API_AVAILABLE(ios(18.0));
- (instancetype)updatedConfigurationForState:(id)state;
@property (nonatomic, strong, nullable) UIView *customView;
@property (nonatomic) CGFloat cornerRadius;
/* These insets are directional, so leading and trailing follow the layout direction rather than
   meaning left and right. */
@property (nonatomic) NSDirectionalEdgeInsets backgroundInsets;
/* An option mask of edges, so several edges can be named in one value. */
@property (nonatomic) NSDirectionalRectEdge edgesAddingLayoutMarginsToBackgroundInsets;
@property (nonatomic, strong, nullable) UIColor *backgroundColor;
/* Block properties are declared copy, as the stroke transformer is too. The stored color and
   transformer are both nullable, while each resolved...ForTintColor: method returns a nonnull
   color computed from the tint color passed in. */
@property (nonatomic, copy, nullable) UIConfigurationColorTransformer backgroundColorTransformer;
- (UIColor *)resolvedBackgroundColorForTintColor:(UIColor *)tintColor;
@property (nonatomic, copy, nullable) UIVisualEffect *visualEffect;
@property (nonatomic, strong, nullable) UIImage *image API_AVAILABLE(ios(15.0), tvos(15.0));
@property (nonatomic) UIViewContentMode imageContentMode API_AVAILABLE(ios(15.0), tvos(15.0));
/* The stroke mirrors the background color: a nullable color, a nullable transformer and a
   resolving method, plus the width and outset below. */
@property (nonatomic, strong, nullable) UIColor *strokeColor;
@property (nonatomic, copy, nullable) UIConfigurationColorTransformer strokeColorTransformer;
- (UIColor *)resolvedStrokeColorForTintColor:(UIColor *)tintColor;
@property (nonatomic) CGFloat strokeWidth;
@property (nonatomic) CGFloat strokeOutset;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
