/* NSTextContent.h: the kind of content a text field or text view holds, so that the system can offer to fill it in
   (user names, passwords, one-time codes). */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSTextContentType NS_TYPED_ENUM API_AVAILABLE(macos(11.0));

APPKIT_EXTERN NSTextContentType const NSTextContentTypeUsername API_AVAILABLE(macos(11.0));
APPKIT_EXTERN NSTextContentType const NSTextContentTypePassword API_AVAILABLE(macos(11.0));
APPKIT_EXTERN NSTextContentType const NSTextContentTypeOneTimeCode API_AVAILABLE(macos(11.0));

@protocol NSTextContent
@property (nullable, copy) NSTextContentType contentType API_AVAILABLE(macos(11.0));
@end

NS_ASSUME_NONNULL_END
