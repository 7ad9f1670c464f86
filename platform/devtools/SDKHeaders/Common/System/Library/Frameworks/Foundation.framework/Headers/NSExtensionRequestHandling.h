/* NSExtensionRequestHandling.h: the protocol of an app extension's principal object, given the context of a request. */
#import <Foundation/NSObject.h>

@class NSExtensionContext;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@protocol NSExtensionRequestHandling <NSObject>
@required
- (void)beginRequestWithExtensionContext:(NSExtensionContext *)context;
@end

NS_ASSUME_NONNULL_END
