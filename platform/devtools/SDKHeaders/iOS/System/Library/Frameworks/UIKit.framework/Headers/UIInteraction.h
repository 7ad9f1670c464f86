/* UIInteraction.h: interactions, the behaviours (drags, drops, context and edit menus, pointers) that a view gains by
 * having them added to it. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), tvos(11.0)) API_UNAVAILABLE(watchos)
@protocol UIInteraction <NSObject>
@property (nullable, nonatomic, weak, readonly) __kindof UIView *view;
- (void)willMoveToView:(nullable UIView *)view;
- (void)didMoveToView:(nullable UIView *)view;
@end

@interface UIView (Interactions)
- (void)addInteraction:(id<UIInteraction>)interaction API_AVAILABLE(ios(11.0), tvos(11.0)) API_UNAVAILABLE(watchos);
- (void)removeInteraction:(id<UIInteraction>)interaction API_AVAILABLE(ios(11.0), tvos(11.0)) API_UNAVAILABLE(watchos);
@property (nonatomic, copy) NSArray<id<UIInteraction>> *interactions API_AVAILABLE(ios(11.0), tvos(11.0))
    API_UNAVAILABLE(watchos);
@end

NS_ASSUME_NONNULL_END
