/* UIBarItem.h: the abstract item of bars (toolbar, navigation bar and tab bar items). */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIAppearance.h>
#import <UIKit/UIControl.h>

@class UIImage;

/* Nonnull by default until NS_ASSUME_NONNULL_END. Here the title, the images and the text
   attributes opt out with nullable. */
NS_ASSUME_NONNULL_BEGIN

@interface UIBarItem : NSObject <NSCoding, UIAppearance>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (nonatomic, getter=isEnabled) BOOL enabled;
@property (nullable, nonatomic, copy) NSString *title;
/* Three images cover three cases: the default image, landscape on phone (not on tvOS), and the
   large content size image from iOS 11. Each has its own insets below. */
@property (nullable, nonatomic, strong) UIImage *image;
@property (nullable, nonatomic, strong) UIImage *landscapeImagePhone API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos);
@property (nullable, nonatomic, strong) UIImage *largeContentSizeImage API_AVAILABLE(ios(11.0));
@property (nonatomic) UIEdgeInsets imageInsets;
@property (nonatomic) UIEdgeInsets landscapeImagePhoneInsets API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos);
@property (nonatomic) UIEdgeInsets largeContentSizeImageInsets API_AVAILABLE(ios(11.0));
/* A plain integer stored on the item, with no meaning given to it here. */
@property (nonatomic) NSInteger tag;
- (void)setTitleTextAttributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes
                      forState:(UIControlState)state API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable NSDictionary<NSAttributedStringKey, id> *)titleTextAttributesForState:(UIControlState)state
    API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@end

NS_ASSUME_NONNULL_END
