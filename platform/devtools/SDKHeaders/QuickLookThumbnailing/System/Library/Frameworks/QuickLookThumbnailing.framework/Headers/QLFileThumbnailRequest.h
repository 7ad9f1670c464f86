/* QLFileThumbnailRequest.h: the request a thumbnail extension gets for the thumbnail of one file. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos)
@interface QLFileThumbnailRequest : NSObject
/* The largest size, in points, of the thumbnail; it should fit it. */
@property (nonatomic, readonly) CGSize maximumSize;
/* The smallest size, in points, worth drawing. */
@property (nonatomic, readonly) CGSize minimumSize;
@property (nonatomic, copy, readonly) NSURL *fileURL;
@property (nonatomic, readonly) CGFloat scale;
@end

NS_ASSUME_NONNULL_END
