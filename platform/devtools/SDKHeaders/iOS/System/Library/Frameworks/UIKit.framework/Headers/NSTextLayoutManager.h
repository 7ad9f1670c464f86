/* NSTextLayoutManager.h (UIKit): TextKit 2's layout of a content manager's text in a text container. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/NSTextRange.h>
#import <UIKit/NSTextContentManager.h>

@class NSTextContainer;

/* Unmarked pointers are nonnull here, including the NSTextRange arguments of ensureLayoutForRange:
   and invalidateLayoutForRange:. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(15.0), tvos(15.0))
@interface NSTextLayoutManager : NSObject <NSSecureCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Weak and read-only, so the layout manager doesn't keep its content manager alive. It is changed
   through replaceTextContentManager:, which takes a nonnull argument. */
@property (nullable, weak, readonly) NSTextContentManager *textContentManager;
- (void)replaceTextContentManager:(NSTextContentManager *)textContentManager;
/* Strong, so the layout manager keeps its container alive; nil is allowed. */
@property (nullable, strong) NSTextContainer *textContainer;
@property (readonly) CGRect usageBoundsForTextContainer;
- (void)ensureLayoutForRange:(NSTextRange *)range;
- (void)ensureLayoutForBounds:(CGRect)bounds;
- (void)invalidateLayoutForRange:(NSTextRange *)range;
@end

NS_ASSUME_NONNULL_END
