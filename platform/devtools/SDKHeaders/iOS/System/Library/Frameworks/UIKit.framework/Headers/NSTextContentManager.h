/* NSTextContentManager.h (UIKit): TextKit 2's model of a document's content, which its layout managers lay out, and
 * the content storage that keeps it as an attributed string. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/NSTextRange.h>

@class NSTextLayoutManager;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(15.0), tvos(15.0))
@interface NSTextContentManager : NSObject <NSSecureCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSArray<NSTextLayoutManager *> *textLayoutManagers;
- (void)addTextLayoutManager:(NSTextLayoutManager *)textLayoutManager;
- (void)removeTextLayoutManager:(NSTextLayoutManager *)textLayoutManager;
@property (nullable, strong) NSTextLayoutManager *primaryTextLayoutManager;
@property (readonly, strong) NSTextRange *documentRange;
- (void)performEditingTransactionUsingBlock:(void(NS_NOESCAPE ^)(void))transaction;
@property (readonly) BOOL hasEditingTransaction;
@end

API_AVAILABLE(ios(15.0), tvos(15.0))
@interface NSTextContentStorage : NSTextContentManager
@property (nullable, copy) NSAttributedString *attributedString;
@end

NS_ASSUME_NONNULL_END
