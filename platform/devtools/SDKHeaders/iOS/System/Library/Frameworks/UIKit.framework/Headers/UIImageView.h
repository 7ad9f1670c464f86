/* UIImageView.h: views that show an image or an animated sequence of images. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UIImage.h>

@class UIImage, UILayoutGuide;

NS_ASSUME_NONNULL_BEGIN

@interface UIImageView : UIView
- (instancetype)initWithImage:(nullable UIImage *)image;
- (instancetype)initWithImage:(nullable UIImage *)image highlightedImage:(nullable UIImage *)highlightedImage
    API_AVAILABLE(ios(3.0));
@property (nullable, nonatomic, strong) UIImage *image;
@property (nullable, nonatomic, strong) UIImage *highlightedImage API_AVAILABLE(ios(3.0));
@property (nonatomic, getter=isUserInteractionEnabled) BOOL userInteractionEnabled;
@property (nonatomic, getter=isHighlighted) BOOL highlighted API_AVAILABLE(ios(3.0));
@property (nullable, nonatomic, copy) NSArray<UIImage *> *animationImages;
@property (nonatomic) NSTimeInterval animationDuration;
@property (nonatomic) NSInteger animationRepeatCount;
- (void)startAnimating;
- (void)stopAnimating;
@property (nonatomic, readonly, getter=isAnimating) BOOL animating;
@property (nonatomic) UIImageDynamicRange preferredImageDynamicRange API_AVAILABLE(ios(17.0), tvos(17.0));
@property (nonatomic, readonly) UIImageDynamicRange imageDynamicRange API_AVAILABLE(ios(17.0), tvos(17.0));
@property (nullable, nonatomic, copy) NSArray<UIImage *> *highlightedAnimationImages API_AVAILABLE(ios(3.0));
@property (null_resettable, nonatomic, strong) UIColor *tintColor API_AVAILABLE(ios(7.0));

/* tvOS: the image grows and tilts with the focus of a view it is in, the frame it then takes, the view whose content
   moves with it, and whether the focus effect keeps to the image's own shape. */
@property (nonatomic) BOOL adjustsImageWhenAncestorFocused API_AVAILABLE(tvos(9.0)) API_UNAVAILABLE(ios, watchos);
@property (nonatomic, readonly, strong) UILayoutGuide *focusedFrameGuide API_AVAILABLE(tvos(9.0))
    API_UNAVAILABLE(ios, watchos);
@property (nonatomic, readonly, strong) UIView *overlayContentView API_AVAILABLE(tvos(11.0))
    API_UNAVAILABLE(ios, watchos);
@property (nonatomic) BOOL masksFocusEffectToContents API_AVAILABLE(tvos(11.0)) API_UNAVAILABLE(ios, watchos);
@end

NS_ASSUME_NONNULL_END
