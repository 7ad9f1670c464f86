/* PHObject.h: what every object of the photo library has, its local identifier, and the placeholder of an object a
 * change request is creating. */
#import <Photos/PhotosTypes.h>

NS_ASSUME_NONNULL_BEGIN

@class PHPhotoLibrary;

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHObject : NSObject <NSCopying>
@property (nonatomic, copy, readonly) NSString *localIdentifier;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHObjectPlaceholder : PHObject
@end

NS_ASSUME_NONNULL_END
