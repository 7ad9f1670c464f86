/* UIAccessibilityCustomAction.h: the custom actions an accessibility element offers to assistive technologies, with
 * a target and selector or a handler. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0))
@interface UIAccessibilityCustomAction : NSObject
- (instancetype)initWithName:(NSString *)name target:(nullable id)target selector:(SEL)selector;
- (instancetype)initWithName:(NSString *)name
               actionHandler:(BOOL (^_Nullable)(UIAccessibilityCustomAction *customAction))actionHandler
    API_AVAILABLE(ios(13.0));
@property (nonatomic, copy) NSString *name;
@property (nullable, nonatomic, weak) id target;
@property (nonatomic, assign) SEL selector;
@end

NS_ASSUME_NONNULL_END
