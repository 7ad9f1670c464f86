/* QLThumbnailGenerationRequest.h: a request for thumbnails of a file: their size and scale, and the kinds of
 * representation wanted. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>
#import <QuickLookThumbnailing/QLThumbnailRepresentation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, QLThumbnailGenerationRequestRepresentationTypes) {
    QLThumbnailGenerationRequestRepresentationTypeIcon = 1 << QLThumbnailRepresentationTypeIcon,
    QLThumbnailGenerationRequestRepresentationTypeLowQualityThumbnail = 1
                                                                        << QLThumbnailRepresentationTypeLowQualityThumbnail,
    QLThumbnailGenerationRequestRepresentationTypeThumbnail = 1 << QLThumbnailRepresentationTypeThumbnail,
    QLThumbnailGenerationRequestRepresentationTypeAll = NSUIntegerMax,
} API_AVAILABLE(ios(13.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos);

API_AVAILABLE(ios(13.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos)
@interface QLThumbnailGenerationRequest : NSObject <NSCopying, NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* A request for thumbnails of the file at the URL that fit the size (in points) at the scale. */
- (instancetype)initWithFileAtURL:(NSURL *)url
                             size:(CGSize)size
                            scale:(CGFloat)scale
              representationTypes:(QLThumbnailGenerationRequestRepresentationTypes)representationTypes
    NS_DESIGNATED_INITIALIZER;
/* The smallest size, in points, of a thumbnail worth delivering; smaller ones are not. */
@property (nonatomic) CGFloat minimumDimension;
/* Whether the thumbnail is drawn as an icon, with the decoration the system gives the file's type. */
@property (nonatomic) BOOL iconMode;
@property (nonatomic, readonly) CGSize size;
@property (nonatomic, readonly) CGFloat scale;
@property (nonatomic, readonly) QLThumbnailGenerationRequestRepresentationTypes representationTypes;
/* The type of the file, when it is to be taken as another than its own. */
@property (nonatomic, copy, nullable) UTType *contentType API_AVAILABLE(ios(17.0), macos(14.0));
@end

NS_ASSUME_NONNULL_END
