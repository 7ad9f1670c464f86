/* NSExtensionItem.h: an item an app extension receives from or returns to its host: a title, text and attachments. */
#import <Foundation/NSObject.h>

@class NSArray<ObjectType>, NSAttributedString, NSDictionary<KeyType, ObjectType>, NSItemProvider, NSString;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface NSExtensionItem : NSObject <NSCopying, NSSecureCoding>
@property (nullable, copy, NS_NONATOMIC_IOSONLY) NSAttributedString *attributedTitle;
/* Every property is nullable, so an item may carry any subset of title, content text, attachments
   and userInfo. NS_NONATOMIC_IOSONLY makes them nonatomic only on iOS. */
@property (nullable, copy, NS_NONATOMIC_IOSONLY) NSAttributedString *attributedContentText;
/* attachments holds NSItemProvider objects, which are only forward-declared here, so callers must
   import that class's header to use them. */
@property (nullable, copy, NS_NONATOMIC_IOSONLY) NSArray<NSItemProvider *> *attachments;
/* userInfo is an untyped NSDictionary. The key constants below are named after the title, content
   text and attachments properties. */
@property (nullable, copy, NS_NONATOMIC_IOSONLY) NSDictionary *userInfo;
@end

FOUNDATION_EXTERN NSString *const NSExtensionItemAttributedTitleKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN NSString *const NSExtensionItemAttributedContentTextKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN NSString *const NSExtensionItemAttachmentsKey API_AVAILABLE(macos(10.10), ios(8.0));

NS_ASSUME_NONNULL_END
