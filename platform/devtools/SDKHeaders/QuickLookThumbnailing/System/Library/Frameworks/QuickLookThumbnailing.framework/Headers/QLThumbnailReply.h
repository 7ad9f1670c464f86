/* QLThumbnailReply.h: the reply of a thumbnail extension: a drawing, in a context it is given or in the current one,
 * or an image file. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos)
@interface QLThumbnailReply : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* A thumbnail drawn by the block into the context it is given, of the size given; the block returns whether it drew. */
+ (instancetype)replyWithContextSize:(CGSize)contextSize drawingBlock:(BOOL (^)(CGContextRef context))drawingBlock;
/* A thumbnail drawn by the block into the current context (of AppKit or UIKit), of the size given. */
+ (instancetype)replyWithContextSize:(CGSize)contextSize currentContextDrawingBlock:(BOOL (^)(void))drawingBlock;
/* A thumbnail from an image file. */
+ (instancetype)replyWithImageFileURL:(NSURL *)fileURL;
/* A short text, such as a file extension, drawn as a badge on the thumbnail. */
@property (nonatomic, copy, nullable) NSString *extensionBadge API_AVAILABLE(ios(15.0), macos(12.0));
@end

NS_ASSUME_NONNULL_END
