/* UISlider.h: sliders that pick a value from a continuous range. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIControl.h>

@class UIImage, UIColor;

NS_ASSUME_NONNULL_BEGIN

@interface UISlider : UIControl <NSCoding>
@property (nonatomic) float value;
/* With minimumValue 0 and maximumValue 10, setting value to 12 leaves it at 10, since the value is
   kept within this range. */
@property (nonatomic) float minimumValue;
@property (nonatomic) float maximumValue;
@property (nullable, nonatomic, strong) UIImage *minimumValueImage;
@property (nullable, nonatomic, strong) UIImage *maximumValueImage;
/* When YES, value-changed events are sent throughout a drag; when NO, they are sent only once the
   thumb is released. */
@property (nonatomic, getter=isContinuous) BOOL continuous;
/* These tints can be set through the appearance proxy to style all sliders at once. */
@property (nullable, nonatomic, strong) UIColor *minimumTrackTintColor API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIColor *maximumTrackTintColor API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIColor *thumbTintColor API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setValue:(float)value animated:(BOOL)animated;
- (void)setThumbImage:(nullable UIImage *)image forState:(UIControlState)state;
- (void)setMinimumTrackImage:(nullable UIImage *)image forState:(UIControlState)state;
- (void)setMaximumTrackImage:(nullable UIImage *)image forState:(UIControlState)state;
- (nullable UIImage *)thumbImageForState:(UIControlState)state;
- (nullable UIImage *)minimumTrackImageForState:(UIControlState)state;
- (nullable UIImage *)maximumTrackImageForState:(UIControlState)state;
/* Read-only views of the images used for the control state the slider is currently in. */
@property (nullable, nonatomic, readonly) UIImage *currentThumbImage;
@property (nullable, nonatomic, readonly) UIImage *currentMinimumTrackImage;
@property (nullable, nonatomic, readonly) UIImage *currentMaximumTrackImage;
- (CGRect)minimumValueImageRectForBounds:(CGRect)bounds;
- (CGRect)maximumValueImageRectForBounds:(CGRect)bounds;
- (CGRect)trackRectForBounds:(CGRect)bounds;
- (CGRect)thumbRectForBounds:(CGRect)bounds trackRect:(CGRect)rect value:(float)value;
/* The four rect methods are layout hooks a subclass can override;
   thumbRectForBounds:trackRect:value: places the thumb along the given track for a value. */
@end

NS_ASSUME_NONNULL_END
