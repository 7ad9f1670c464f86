/* UIEditMenuInteraction.h: the edit menu (cut, copy, paste and the like) that an interaction presents over a view,
 * the successor of UIMenuController. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIInteraction.h>
#import <UIKit/UIMenu.h>

/* Declared forward because UIEditMenuInteraction names this protocol before it is defined at the
   end. The interaction gets its delegate only through initWithDelegate:, the designated
   initializer, since init and new are unavailable, and then holds it weak and readonly. */
@protocol UIEditMenuInteractionDelegate;

/* Pointers below without a mark are nonnull; the delegate's menu callback is the one return marked
   nullable, and configurationWithIdentifier:sourcePoint: accepts a nil identifier. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIEditMenuArrowDirection) {
    /* Raw values are explicit, Automatic 0 through Right 4, so each member keeps its number
       whatever the order of declaration. */
    UIEditMenuArrowDirectionAutomatic = 0,
    UIEditMenuArrowDirectionUp = 1,
    UIEditMenuArrowDirectionDown = 2,
    UIEditMenuArrowDirectionLeft = 3,
    UIEditMenuArrowDirectionRight = 4,
} API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos, watchos);

/* init and new are unavailable, so a configuration comes only from
   configurationWithIdentifier:sourcePoint:. Its identifier and sourcePoint are readonly and fixed
   there, and preferredArrowDirection is its one writable property. */
UIKIT_EXTERN API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos, watchos)
@interface UIEditMenuConfiguration : NSObject
@property (nonatomic, readonly) id<NSCopying> identifier;
@property (nonatomic, readonly) CGPoint sourcePoint;
/* Takes a UIEditMenuArrowDirection from the enum above; being assign, it stores the plain integer
   value. */
@property (nonatomic, assign) UIEditMenuArrowDirection preferredArrowDirection;
+ (instancetype)configurationWithIdentifier:(nullable id<NSCopying>)identifier sourcePoint:(CGPoint)sourcePoint;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos, watchos)
@protocol UIEditMenuInteractionAnimating <NSObject>
- (void)addAnimations:(void (^)(void))animations;
- (void)addCompletion:(void (^)(void))completion;
@end

UIKIT_EXTERN API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos, watchos)
@interface UIEditMenuInteraction : NSObject <UIInteraction>
@property (nonatomic, weak, readonly) id<UIEditMenuInteractionDelegate> delegate;
- (instancetype)initWithDelegate:(nullable id<UIEditMenuInteractionDelegate>)delegate NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (void)presentEditMenuWithConfiguration:(UIEditMenuConfiguration *)configuration;
- (void)dismissMenu;
- (void)reloadVisibleMenu;
- (void)updateVisibleMenuPositionAnimated:(BOOL)animated;
- (CGPoint)locationInView:(UIView *)view;
@end

API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos, watchos)
@protocol UIEditMenuInteractionDelegate <NSObject>
@optional
- (nullable UIMenu *)editMenuInteraction:(UIEditMenuInteraction *)interaction
                    menuForConfiguration:(UIEditMenuConfiguration *)configuration
                        suggestedActions:(NSArray<UIMenuElement *> *)suggestedActions;
- (CGRect)editMenuInteraction:(UIEditMenuInteraction *)interaction
    targetRectForConfiguration:(UIEditMenuConfiguration *)configuration;
- (void)editMenuInteraction:(UIEditMenuInteraction *)interaction
    willPresentMenuForConfiguration:(UIEditMenuConfiguration *)configuration
                           animator:(id<UIEditMenuInteractionAnimating>)animator;
- (void)editMenuInteraction:(UIEditMenuInteraction *)interaction
    willDismissMenuForConfiguration:(UIEditMenuConfiguration *)configuration
                           animator:(id<UIEditMenuInteractionAnimating>)animator;
@end

NS_ASSUME_NONNULL_END
