/* UIContextualAction.h: the actions a row shows when the user swipes it, with their style, colour and image. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

@class UIColor, UIImage, UIView;

NS_ASSUME_NONNULL_BEGIN

@class UIContextualAction;

/* The handler gets the action, the view that presented it and a completion block. It must call
   that block with YES when the action was carried out or NO otherwise, so the swiped row can
   finish. */
typedef void (^UIContextualActionHandler)(UIContextualAction *action, __kindof UIView *sourceView,
                                          void (^completionHandler)(BOOL actionPerformed));

typedef NS_ENUM(NSInteger, UIContextualActionStyle) {
    UIContextualActionStyleNormal,
    UIContextualActionStyleDestructive
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(tvos);

API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(tvos)
@interface UIContextualAction : NSObject
+ (instancetype)contextualActionWithStyle:(UIContextualActionStyle)style
                                    title:(nullable NSString *)title
                                  handler:(UIContextualActionHandler)handler;
@property (nonatomic, readonly) UIContextualActionStyle style;
@property (nonatomic, copy, readonly) UIContextualActionHandler handler;
@property (nonatomic, copy, nullable) NSString *title;
/* null_resettable: assigning nil restores the default colour for the style, so reading the
   property never gives nil. */
@property (nonatomic, copy, null_resettable) UIColor *backgroundColor;
@property (nonatomic, copy, nullable) UIImage *image;
@end

NS_ASSUME_NONNULL_END
