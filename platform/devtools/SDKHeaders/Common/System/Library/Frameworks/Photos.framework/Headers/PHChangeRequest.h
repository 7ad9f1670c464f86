/* PHChangeRequest.h: the base of the requests that change the photo library inside a change block. The SDK names it
 * only from iOS 13 and macOS 10.15, but its subclasses are older; it carries no availability here, so that they
 * derive from it on every deployment target without a warning. */
#import <Photos/PhotosTypes.h>

NS_ASSUME_NONNULL_BEGIN

@interface PHChangeRequest : NSObject
@end

NS_ASSUME_NONNULL_END
