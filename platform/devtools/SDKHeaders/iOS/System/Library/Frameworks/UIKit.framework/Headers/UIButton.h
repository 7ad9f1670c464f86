/* UIButton.h: buttons: types, title, image and colour per control state, configurations, menus and roles. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIControl.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIButtonConfiguration.h>
#import <UIKit/UIMenu.h>
#import <UIKit/NSParagraphStyle.h>

@class UIImage, UIFont, UIColor, UIImageView, UILabel;

// Nonnull by default up to NS_ASSUME_NONNULL_END, so unmarked parameters such as the image of
// systemButtonWithImage: must not be nil.
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIButtonType) {
    // Custom is 0 and the rest count up to Close at 6. RoundedRect is an alias equal to System, 1,
    // so buttonType reads the same for both and a switch cannot have separate cases for them.
    UIButtonTypeCustom = 0,
    UIButtonTypeSystem API_AVAILABLE(ios(7.0)),
    UIButtonTypeDetailDisclosure,
    UIButtonTypeInfoLight,
    UIButtonTypeInfoDark,
    UIButtonTypeContactAdd,
    UIButtonTypeClose API_AVAILABLE(ios(13.0)),
    UIButtonTypeRoundedRect = UIButtonTypeSystem
};

// Values 0 to 3 in declaration order, from Normal to Destructive, all from iOS 14.
typedef NS_ENUM(NSInteger, UIButtonRole) {
    UIButtonRoleNormal,
    UIButtonRolePrimary,
    UIButtonRoleCancel,
    UIButtonRoleDestructive
} API_AVAILABLE(ios(14.0));

// UIButton is usable here before its @interface because of the @class in UIButtonConfiguration.h,
// imported above. The parameter is __kindof UIButton, so a handler can treat it as a UIButton
// subclass without a cast.
typedef void (^UIButtonConfigurationUpdateHandler)(__kindof UIButton *button) API_AVAILABLE(ios(15.0));

@interface UIButton : UIControl

+ (instancetype)buttonWithType:(UIButtonType)buttonType;
+ (instancetype)systemButtonWithImage:(UIImage *)image target:(nullable id)target action:(nullable SEL)action
    API_AVAILABLE(ios(13.0));
+ (instancetype)systemButtonWithPrimaryAction:(nullable UIAction *)primaryAction API_AVAILABLE(ios(14.0));
+ (instancetype)buttonWithType:(UIButtonType)buttonType primaryAction:(nullable UIAction *)primaryAction
    API_AVAILABLE(ios(14.0));
+ (instancetype)buttonWithConfiguration:(UIButtonConfiguration *)configuration
                          primaryAction:(nullable UIAction *)primaryAction API_AVAILABLE(ios(15.0));

// The iOS 15 configuration route consists of this property, the two update methods, the handler
// that receives the button, and automaticallyUpdatesConfiguration. The per-state setters further
// down are the other route.
@property (nonatomic, copy, nullable) UIButtonConfiguration *configuration API_AVAILABLE(ios(15.0));
- (void)setNeedsUpdateConfiguration API_AVAILABLE(ios(15.0));
- (void)updateConfiguration API_AVAILABLE(ios(15.0));
// A block property, declared copy so it holds a heap copy rather than a block on the stack.
@property (nonatomic, copy, nullable) UIButtonConfigurationUpdateHandler configurationUpdateHandler
    API_AVAILABLE(ios(15.0));
@property (nonatomic) BOOL automaticallyUpdatesConfiguration API_AVAILABLE(ios(15.0));
@property (nonatomic, copy, nullable) UIMenu *menu API_AVAILABLE(ios(14.0));
@property (nonatomic) BOOL changesSelectionAsPrimaryAction API_AVAILABLE(ios(15.0));
@property (nonatomic) UIButtonRole role API_AVAILABLE(ios(14.0));
@property (nonatomic, readwrite, assign, getter=isPointerInteractionEnabled) BOOL pointerInteractionEnabled
    API_AVAILABLE(ios(13.4));
@property (nonatomic, getter=isHeld) BOOL held API_AVAILABLE(ios(15.0));

@property (nonatomic) UIEdgeInsets contentEdgeInsets API_DEPRECATED("", ios(2.0, 15.0));
@property (nonatomic) UIEdgeInsets titleEdgeInsets API_DEPRECATED("", ios(2.0, 15.0));
@property (nonatomic) UIEdgeInsets imageEdgeInsets API_DEPRECATED("", ios(2.0, 15.0));
@property (nonatomic) BOOL adjustsImageWhenHighlighted API_DEPRECATED("", ios(2.0, 15.0));
@property (nonatomic) BOOL adjustsImageWhenDisabled API_DEPRECATED("", ios(2.0, 15.0));
@property (nonatomic) BOOL reversesTitleShadowWhenHighlighted API_DEPRECATED("", ios(2.0, 15.0));
@property (nonatomic) BOOL showsTouchWhenHighlighted API_DEPRECATED("", ios(2.0, 15.0));
// Read-only, so the type is fixed by the factory that made the button, such as buttonWithType:.
@property (nonatomic, readonly) UIButtonType buttonType;

- (void)setTitle:(nullable NSString *)title forState:(UIControlState)state;
- (void)setTitleColor:(nullable UIColor *)color forState:(UIControlState)state;
- (void)setTitleShadowColor:(nullable UIColor *)color forState:(UIControlState)state;
- (void)setImage:(nullable UIImage *)image forState:(UIControlState)state;
- (void)setBackgroundImage:(nullable UIImage *)image forState:(UIControlState)state;
- (void)setAttributedTitle:(nullable NSAttributedString *)title forState:(UIControlState)state API_AVAILABLE(ios(6.0));
- (void)setPreferredSymbolConfiguration:(nullable UIImageSymbolConfiguration *)configuration
                      forImageInState:(UIControlState)state API_AVAILABLE(ios(13.0));

- (nullable NSString *)titleForState:(UIControlState)state;
- (nullable UIColor *)titleColorForState:(UIControlState)state;
- (nullable UIColor *)titleShadowColorForState:(UIControlState)state;
- (nullable UIImageSymbolConfiguration *)preferredSymbolConfigurationForImageInState:(UIControlState)state
    API_AVAILABLE(ios(13.0));
- (nullable UIImage *)imageForState:(UIControlState)state;
- (nullable UIImage *)backgroundImageForState:(UIControlState)state;
- (nullable NSAttributedString *)attributedTitleForState:(UIControlState)state API_AVAILABLE(ios(6.0));

// The current... properties take no state argument and report the values for the button's present
// state. currentTitleColor is nonnull even though titleColorForState: is nullable, so it always
// resolves to some color.
@property (nullable, nonatomic, readonly, strong) NSString *currentTitle;
@property (nonatomic, readonly, strong) UIColor *currentTitleColor;
@property (nullable, nonatomic, readonly, strong) UIColor *currentTitleShadowColor;
@property (nullable, nonatomic, readonly, strong) UIImage *currentImage;
@property (nullable, nonatomic, readonly, strong) UIImage *currentBackgroundImage;
@property (nullable, nonatomic, readonly, strong) NSAttributedString *currentAttributedTitle API_AVAILABLE(ios(6.0));
@property (nullable, nonatomic, readonly, strong) UIImageSymbolConfiguration *currentPreferredSymbolConfiguration
    API_AVAILABLE(ios(13.0));
// These three views are read-only and nullable. titleLabel and imageView date from iOS 3.0, and
// subtitleLabel from iOS 15, alongside the configuration's subtitle.
@property (nullable, nonatomic, readonly, strong) UILabel *titleLabel API_AVAILABLE(ios(3.0));
@property (nullable, nonatomic, readonly, strong) UIImageView *imageView API_AVAILABLE(ios(3.0));
@property (nullable, nonatomic, readonly, strong) UILabel *subtitleLabel API_AVAILABLE(ios(15.0));

- (CGRect)backgroundRectForBounds:(CGRect)bounds;
- (CGRect)contentRectForBounds:(CGRect)bounds;
- (CGRect)titleRectForContentRect:(CGRect)contentRect;
- (CGRect)imageRectForContentRect:(CGRect)contentRect;

@end

// The button's own text attributes of the first releases, before its title label.
@interface UIButton (UIButtonDeprecated)
@property (nonatomic, strong) UIFont *font API_DEPRECATED("Specify an attributed title with a custom font", ios(2.0, 3.0))
    API_UNAVAILABLE(tvos);
@property (nonatomic) NSLineBreakMode lineBreakMode
    API_DEPRECATED("Specify an attributed title with a customized paragraph style", ios(2.0, 3.0)) API_UNAVAILABLE(tvos);
@property (nonatomic) CGSize titleShadowOffset
    API_DEPRECATED("Specify an attributed title with a customized shadow style", ios(2.0, 3.0)) API_UNAVAILABLE(tvos);
@end

NS_ASSUME_NONNULL_END
