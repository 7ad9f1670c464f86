/* CGImageDestination.h: writing images, with their properties, to data, URLs or data consumers in a given format. */
#ifndef CGIMAGEDESTINATION_H_
#define CGIMAGEDESTINATION_H_

#include <ImageIO/ImageIOBase.h>
#include <ImageIO/CGImageSource.h>
#include <ImageIO/CGImageMetadata.h>
#include <CoreGraphics/CoreGraphics.h>

/* Paired with CF_IMPLICIT_BRIDGING_DISABLED after the declarations, so bridging applies only to
   this header's functions. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGImageDestination *CGImageDestinationRef;

/* The compression quality runs from 0.0 to 1.0, with 1.0 asking for the highest quality. */
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationLossyCompressionQuality API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationBackgroundColor API_AVAILABLE(macos(10.4), ios(4.0));
/* Scales the written image so its larger side does not exceed this value. For example, a 4000 ×
   3000 image with a limit of 1000 is written at 1000 × 750. */
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationImageMaxPixelSize API_AVAILABLE(macos(10.10), ios(8.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationEmbedThumbnail API_AVAILABLE(macos(10.10), ios(8.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationRequestedFileSize API_AVAILABLE(macos(11.0), ios(14.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationOptimizeColorForSharing API_AVAILABLE(macos(10.12), ios(9.3));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationPreserveGainMap API_AVAILABLE(macos(11.0), ios(14.1));
/* The value names one of the three encode targets declared next. Options for that target go under
   kCGImageDestinationEncodeRequestOptions. */
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationEncodeRequest
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationEncodeToSDR
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationEncodeToISOHDR
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationEncodeToISOGainmap
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationEncodeRequestOptions
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));
/* Keys that take metadata, a merge flag, a date and an orientation as option values. */
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationMetadata API_AVAILABLE(macos(10.8), ios(7.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationMergeMetadata API_AVAILABLE(macos(10.8), ios(7.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationDateTime API_AVAILABLE(macos(10.8), ios(7.0));
IMAGEIO_EXTERN const CFStringRef kCGImageDestinationOrientation API_AVAILABLE(macos(10.8), ios(7.0));

IMAGEIO_EXTERN CFTypeID CGImageDestinationGetTypeID(void) API_AVAILABLE(macos(10.4), ios(4.0));
/* Returns the type identifiers accepted as the type argument of the Create functions. By the Copy
   rule the caller releases the array. */
IMAGEIO_EXTERN CFArrayRef CGImageDestinationCopyTypeIdentifiers(void) API_AVAILABLE(macos(10.4), ios(4.0));
/* count is the number of images the destination will hold. Each Create function returns NULL when
   the destination cannot be made, for example for an unsupported type. */
IMAGEIO_EXTERN CGImageDestinationRef _Nullable CGImageDestinationCreateWithDataConsumer(
    CGDataConsumerRef consumer, CFStringRef type, size_t count, CFDictionaryRef _Nullable options)
    API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN CGImageDestinationRef _Nullable CGImageDestinationCreateWithData(CFMutableDataRef data,
                                                                                CFStringRef type, size_t count,
                                                                                CFDictionaryRef _Nullable options)
    API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN CGImageDestinationRef _Nullable CGImageDestinationCreateWithURL(CFURLRef url, CFStringRef type,
                                                                               size_t count,
                                                                               CFDictionaryRef _Nullable options)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* Properties set here apply to the file as a whole rather than to one image. */
IMAGEIO_EXTERN void CGImageDestinationSetProperties(CGImageDestinationRef idst, CFDictionaryRef _Nullable properties)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* Each call adds one image, up to the count given at creation. The properties apply to that image
   only. */
IMAGEIO_EXTERN void CGImageDestinationAddImage(CGImageDestinationRef idst, CGImageRef image,
                                               CFDictionaryRef _Nullable properties)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* index selects which image of the source to copy. */
IMAGEIO_EXTERN void CGImageDestinationAddImageFromSource(CGImageDestinationRef idst, CGImageSourceRef isrc,
                                                         size_t index, CFDictionaryRef _Nullable properties)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* Call once, after all images are added. The data, URL or consumer is complete only after this
   returns true, and false means the write failed. Release the destination afterwards. */
IMAGEIO_EXTERN bool CGImageDestinationFinalize(CGImageDestinationRef idst) API_AVAILABLE(macos(10.4), ios(4.0));
/* Adds the image together with CGImageMetadata, which is written with that image. */
IMAGEIO_EXTERN void CGImageDestinationAddImageAndMetadata(CGImageDestinationRef idst, CGImageRef image,
                                                          CGImageMetadataRef _Nullable metadata,
                                                          CFDictionaryRef _Nullable options)
    API_AVAILABLE(macos(10.8), ios(7.0));
/* Attaches auxiliary data of the named type, described by the dictionary, to the image being
   written. */
IMAGEIO_EXTERN void CGImageDestinationAddAuxiliaryDataInfo(CGImageDestinationRef idst, CFStringRef auxiliaryImageDataType,
                                                           CFDictionaryRef auxiliaryDataInfoDictionary)
    API_AVAILABLE(macos(10.13), ios(11.0));

/* Closes the non-null region that began after the includes. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGIMAGEDESTINATION_H_ */
