/* CGImageProperties.h: the keys and values of the property dictionaries of image files and of their images. */
#ifndef CGIMAGEPROPERTIES_H_
#define CGIMAGEPROPERTIES_H_

#include <ImageIO/ImageIOBase.h>

/* This macro and CF_ASSUME_NONNULL_BEGIN open two regions that CF_ASSUME_NONNULL_END and
   CF_IMPLICIT_BRIDGING_DISABLED close at the bottom, in reverse order. Every declaration between
   them is inside both, so the compiler and Swift take each CFStringRef constant here as nonnull; a
   declaration moved below the closing pair would lose that. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef CF_CLOSED_ENUM(uint32_t, CGImagePropertyOrientation) {
    /* The numbering starts at 1 and each later member is one more, so the eight values run Up 1,
       UpMirrored 2, Down 3, DownMirrored 4, LeftMirrored 5, Right 6, RightMirrored 7, Left 8,
       which is the numbering of the TIFF and Exif orientation tag. 0 is not a member. Reordering
       lines would change the value of every member after the moved one, and CF_CLOSED_ENUM tells
       Swift to expect no other value. */
    kCGImagePropertyOrientationUp = 1,
    kCGImagePropertyOrientationUpMirrored,
    kCGImagePropertyOrientationDown,
    kCGImagePropertyOrientationDownMirrored,
    kCGImagePropertyOrientationLeftMirrored,
    kCGImagePropertyOrientationRight,
    kCGImagePropertyOrientationRightMirrored,
    kCGImagePropertyOrientationLeft
};

/* Dictionaries of the formats' own properties */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFDictionary API_AVAILABLE(macos(10.4), ios(4.0));
/* Each dictionary key names an entry whose value is itself a dictionary, holding the keys of the
   matching section further down. A TIFF key such as kCGImagePropertyTIFFMake is therefore found
   inside the dictionary stored under kCGImagePropertyTIFFDictionary, not among the top-level
   properties. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyJFIFDictionary API_AVAILABLE(macos(10.4), ios(4.0));

/* The keys of the JFIF dictionary. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyJFIFVersion API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyJFIFXDensity API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyJFIFYDensity API_AVAILABLE(macos(10.4), ios(4.0));
/* The X and Y densities above carry no unit of their own; this entry states it, so a density is
   only meaningful when read together with it. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyJFIFDensityUnit API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyJFIFIsProgressive API_AVAILABLE(macos(10.4), ios(4.0));
/* The list of format dictionary keys resumes here after the JFIF keys. This key and those after
   it, down to AVIS, name dictionaries and are not entries of the JFIF dictionary. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyIPTCDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyRawDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyCIFFDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImageProperty8BIMDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyDNGDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifAuxDictionary API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyMakerAppleDictionary API_AVAILABLE(macos(10.4), ios(4.0));
/* The last four dictionary keys need later systems than the rest. Code built for an earlier
   deployment target has to guard their use with an availability check, or clang warns that the
   symbol may be absent. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSDictionary API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPDictionary API_AVAILABLE(macos(11.0), ios(14.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEIFDictionary API_AVAILABLE(macos(13.0), ios(16.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAVISDictionary API_AVAILABLE(macos(13.0), ios(16.0));

/* Properties of the whole file */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyFileSize API_AVAILABLE(macos(10.4), ios(4.0));
/* Unlike kCGImagePropertyFileSize, this key and the five after it need macOS 10.14 or iOS 12, so
   their use on earlier targets must be guarded. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyFileContentsDictionary API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyImageCount API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyImages API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyThumbnailImages API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyImageIndex API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPrimaryImage API_AVAILABLE(macos(10.14), ios(12.0));

/* Properties of one image */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPixelHeight API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPixelWidth API_AVAILABLE(macos(10.4), ios(4.0));
/* The DPI pair is one of several ways this header names resolution. The JFIF densities, the TIFF X
   and Y resolutions and the PNG pixels-per-meter keys hold the same kind of quantity in their own
   units, so moving a value between them needs a factor: 72 dots per inch is 72 / 0.0254, about
   2835 pixels per meter. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyDPIHeight API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyDPIWidth API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyDepth API_AVAILABLE(macos(10.4), ios(4.0));
/* This image-level key and kCGImagePropertyTIFFOrientation inside the TIFF dictionary are separate
   entries, and changing one leaves the other as it was. In ImageIO their values are numbers in the
   CGImagePropertyOrientation range 1 to 8 above, so a value of 6 reads as
   kCGImagePropertyOrientationRight. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyOrientation API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyIsFloat API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyIsIndexed API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHasAlpha API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyColorModel API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyProfileName API_AVAILABLE(macos(10.4), ios(4.0));
/* kCGImagePropertyWidth and kCGImagePropertyHeight are distinct keys from
   kCGImagePropertyPixelWidth and kCGImagePropertyPixelHeight above, and they need a later system.
   A lookup with one pair never finds a value stored under the other. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWidth API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHeight API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyBytesPerRow API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyNamedColorSpace API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPixelFormat API_AVAILABLE(macos(10.14), ios(12.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGroups API_AVAILABLE(macos(11.0), ios(14.1));

/* Values of kCGImagePropertyColorModel */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyColorModelRGB API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyColorModelGray API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyColorModelCMYK API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyColorModelLab API_AVAILABLE(macos(10.4), ios(4.0));

/* TIFF */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFCompression API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFPhotometricInterpretation API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFDocumentName API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFImageDescription API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFMake API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFModel API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFOrientation API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFXResolution API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFYResolution API_AVAILABLE(macos(10.4), ios(4.0));
/* Like the JFIF densities, the TIFF X and Y resolutions have no unit in themselves; this entry of
   the same TIFF dictionary gives it. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFResolutionUnit API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFSoftware API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFDateTime API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFArtist API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyTIFFCopyright API_AVAILABLE(macos(10.4), ios(4.0));

/* Exif */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifExposureTime API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifFNumber API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifISOSpeedRatings API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifDateTimeOriginal API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifDateTimeDigitized API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifFlash API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifFocalLength API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifUserComment API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifColorSpace API_AVAILABLE(macos(10.4), ios(4.0));
/* The Exif pixel dimensions live in the Exif dictionary. Nothing in these declarations ties them
   to the image-level pixel width and height, so the two sets can hold different numbers. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifPixelXDimension API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifPixelYDimension API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifLensMake API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyExifLensModel API_AVAILABLE(macos(10.4), ios(4.0));

/* GPS */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSLatitude API_AVAILABLE(macos(10.4), ios(4.0));
/* Each Ref key qualifies the value key named by the rest of its name. Latitude and longitude are
   stored as magnitudes and their Ref entries give the hemisphere, so a latitude of 33.5 with a
   reference of S is 33.5 degrees south, or -33.5 as a signed number. Here the Ref key follows its
   value; for speed and track it comes first. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSLatitudeRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSLongitude API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSLongitudeRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSAltitude API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSAltitudeRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSTimeStamp API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDateStamp API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSVersion API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSSatellites API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSStatus API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSMeasureMode API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDOP API_AVAILABLE(macos(10.4), ios(4.0));
/* Speed, track, image direction and the destination bearing and distance each come as a Ref key
   next to its value key. A value read without its Ref leaves its unit or reference direction
   unknown. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSSpeedRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSSpeed API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSTrackRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSTrack API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSImgDirectionRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSImgDirection API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSMapDatum API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestLatitudeRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestLatitude API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestLongitudeRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestLongitude API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestBearingRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestBearing API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestDistanceRef API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDestDistance API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSProcessingMethod API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSAreaInformation API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSDifferental API_AVAILABLE(macos(10.4), ios(4.0));
/* The horizontal positioning error needs macOS 10.10 or iOS 8, later than the other GPS keys. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGPSHPositioningError API_AVAILABLE(macos(10.10), ios(8.0));

/* GIF */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFLoopCount API_AVAILABLE(macos(10.4), ios(4.0));
/* GIF, APNG, HEICS and WebP each declare the same six animation keys: loop count, delay time,
   unclamped delay time, frame info array, and canvas width and height. The keys are distinct per
   format, so timing code must use the constants of the format whose dictionary it reads; a GIF
   delay key finds nothing in a WebP dictionary. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFDelayTime API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFImageColorMap API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFHasGlobalColorMap API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFUnclampedDelayTime API_AVAILABLE(macos(10.7), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFCanvasPixelWidth API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFCanvasPixelHeight API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyGIFFrameInfoArray API_AVAILABLE(macos(10.15), ios(13.0));

/* PNG and APNG */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGGamma API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGInterlaceType API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGXPixelsPerMeter API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGYPixelsPerMeter API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGsRGBIntent API_AVAILABLE(macos(10.4), ios(4.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyPNGChromaticities API_AVAILABLE(macos(10.4), ios(4.0));
/* This header declares no APNG dictionary key, so the APNG keys sit beside the plain PNG keys in
   the PNG section. They need macOS 10.10 or iOS 8 or later. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAPNGLoopCount API_AVAILABLE(macos(10.10), ios(8.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAPNGDelayTime API_AVAILABLE(macos(10.10), ios(8.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAPNGUnclampedDelayTime API_AVAILABLE(macos(10.10), ios(8.0));
/* The APNG frame info array and canvas size keys need macOS 10.15 or iOS 13, later than the APNG
   loop count and delay keys. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAPNGFrameInfoArray API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAPNGCanvasPixelWidth API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyAPNGCanvasPixelHeight API_AVAILABLE(macos(10.15), ios(13.0));

/* HEICS */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSLoopCount API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSDelayTime API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSUnclampedDelayTime API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSCanvasPixelWidth API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSCanvasPixelHeight API_AVAILABLE(macos(10.15), ios(13.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyHEICSFrameInfoArray API_AVAILABLE(macos(10.15), ios(13.0));

/* WebP */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPLoopCount API_AVAILABLE(macos(11.0), ios(14.0));
/* The WebP keys have the same minimum systems as kCGImagePropertyWebPDictionary, macOS 11 or iOS
   14, so they can be used wherever that dictionary key can. */
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPDelayTime API_AVAILABLE(macos(11.0), ios(14.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPUnclampedDelayTime API_AVAILABLE(macos(11.0), ios(14.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPFrameInfoArray API_AVAILABLE(macos(11.0), ios(14.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPCanvasPixelWidth API_AVAILABLE(macos(11.0), ios(14.0));
IMAGEIO_EXTERN const CFStringRef kCGImagePropertyWebPCanvasPixelHeight API_AVAILABLE(macos(11.0), ios(14.0));

/* Auxiliary data: types and the keys of their info dictionaries */
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataTypeDepth API_AVAILABLE(macos(10.13), ios(11.0));
/* Two kinds are mixed here. The constants with DataType in their name select which auxiliary image
   to ask for, while the three DataInfo constants are keys of the dictionary that describes one
   such image. kCGImageAuxiliaryDataTypePortraitEffectsMatte comes after the info keys but is a
   type. */
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataTypeDisparity API_AVAILABLE(macos(10.13), ios(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataInfoData API_AVAILABLE(macos(10.13), ios(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataInfoDataDescription API_AVAILABLE(macos(10.13), ios(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataInfoMetadata API_AVAILABLE(macos(10.13), ios(11.0));
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataTypePortraitEffectsMatte API_AVAILABLE(macos(10.14), ios(12.0));
/* The HDR gain map type needs macOS 11 or iOS 14.1. The ISO gain map type below is the only
   declaration in this header that also names tvOS and watchOS minimums. */
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataTypeHDRGainMap API_AVAILABLE(macos(11.0), ios(14.1));
IMAGEIO_EXTERN const CFStringRef kCGImageAuxiliaryDataTypeISOGainMap
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));

/* Closes the nonnull region opened at the top; the bridging region closes on the next line, the
   reverse of the order they were opened in, and both must stay before the include guard's #endif. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGIMAGEPROPERTIES_H_ */
