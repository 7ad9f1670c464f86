/* QLThumbnailRepresentation.h: a thumbnail the generator delivers, of one kind (the file's icon, a quick thumbnail
 * of low quality, the final one), as a Core Graphics image and an image of the platform's interface framework. */
#import <TargetConditionals.h>
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#else
#import <UIKit/UIKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, QLThumbnailRepresentationType) {
    QLThumbnailRepresentationTypeIcon = 0,
    QLThumbnailRepresentationTypeLowQualityThumbnail = 1,
    QLThumbnailRepresentationTypeThumbnail = 2,
} API_AVAILABLE(ios(13.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos);

API_AVAILABLE(ios(13.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos)
@interface QLThumbnailRepresentation : NSObject
@property (readonly) QLThumbnailRepresentationType type;
@property (readonly) CGImageRef CGImage;
#if TARGET_OS_OSX
@property (strong, readonly) NSImage *NSImage;
#else
@property (strong, readonly) UIImage *UIImage;
#endif
/* The part of the image that shows the file's content, without the decoration around it. */
@property (readonly) CGRect contentRect API_AVAILABLE(ios(15.0), macos(12.0));
@end

NS_ASSUME_NONNULL_END
