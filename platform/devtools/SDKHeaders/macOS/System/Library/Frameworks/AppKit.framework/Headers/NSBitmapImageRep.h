/* NSBitmapImageRep.h: bitmap image representations: pixel data, file formats and their properties. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSImageRep.h>

@class CIImage, NSColor, NSColorSpace;

/* Every pointer between here and NS_ASSUME_NONNULL_END is nonnull unless it is marked nullable, so
   initWithCGImage: and initWithCIImage: take and return nonnull values, while the nullable
   initializers can return nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSTIFFCompression) {
    /* The values are not contiguous: there is no 2, and the last three are large numbers. Code
       must not use them as array indexes or loop over a range. getCompression:factor: and
       setCompression:factor: pass them in and out, together with a float factor. */
    NSTIFFCompressionNone = 1,
    NSTIFFCompressionCCITTFAX3 = 3,
    NSTIFFCompressionCCITTFAX4 = 4,
    NSTIFFCompressionLZW = 5,
    NSTIFFCompressionJPEG = 6,
    NSTIFFCompressionNEXT = 32766,
    NSTIFFCompressionPackBits = 32773,
    NSTIFFCompressionOldJPEG = 32865
};

typedef NS_ENUM(NSUInteger, NSBitmapImageFileType) {
    /* The cases take their values implicitly, from TIFF = 0 up to JPEG2000 = 5.
       representationUsingType:properties: and
       representationOfImageRepsInArray:usingType:properties: take one of them as the output
       format. */
    NSBitmapImageFileTypeTIFF,
    NSBitmapImageFileTypeBMP,
    NSBitmapImageFileTypeGIF,
    NSBitmapImageFileTypeJPEG,
    NSBitmapImageFileTypePNG,
    NSBitmapImageFileTypeJPEG2000
};
/* Each deprecated name is a static const equal to its replacement, so comparing a stored value
   against either name gives the same result. Because the variables are static, each file that
   imports the header gets its own copy. Using these names triggers a deprecation warning. */
static const NSBitmapImageFileType NSTIFFFileType API_DEPRECATED_WITH_REPLACEMENT("NSBitmapImageFileTypeTIFF", macos(10.0, 10.12)) = NSBitmapImageFileTypeTIFF;
static const NSBitmapImageFileType NSBMPFileType API_DEPRECATED_WITH_REPLACEMENT("NSBitmapImageFileTypeBMP", macos(10.0, 10.12)) = NSBitmapImageFileTypeBMP;
static const NSBitmapImageFileType NSGIFFileType API_DEPRECATED_WITH_REPLACEMENT("NSBitmapImageFileTypeGIF", macos(10.0, 10.12)) = NSBitmapImageFileTypeGIF;
static const NSBitmapImageFileType NSJPEGFileType API_DEPRECATED_WITH_REPLACEMENT("NSBitmapImageFileTypeJPEG", macos(10.0, 10.12)) = NSBitmapImageFileTypeJPEG;
static const NSBitmapImageFileType NSPNGFileType API_DEPRECATED_WITH_REPLACEMENT("NSBitmapImageFileTypePNG", macos(10.0, 10.12)) = NSBitmapImageFileTypePNG;
static const NSBitmapImageFileType NSJPEG2000FileType API_DEPRECATED_WITH_REPLACEMENT("NSBitmapImageFileTypeJPEG2000", macos(10.0, 10.12)) = NSBitmapImageFileTypeJPEG2000;

/* Every status is negative, from -1 down to -6. This leaves zero and positive values of the
   NSInteger returned by incrementalLoadFromData:complete: distinct from all of them. */
typedef NS_ENUM(NSInteger, NSImageRepLoadStatus) {
    NSImageRepLoadStatusUnknownType = -1,
    NSImageRepLoadStatusReadingHeader = -2,
    NSImageRepLoadStatusWillNeedAllData = -3,
    NSImageRepLoadStatusInvalidData = -4,
    NSImageRepLoadStatusUnexpectedEOF = -5,
    NSImageRepLoadStatusCompleted = -6
};

/* These are single bits that combine with |. For example, alpha-first with floating-point samples
   is (1 << 0) | (1 << 2) = 5. Bits 8 to 11 give the byte order for 16-bit and 32-bit samples. The
   initializer that takes bitmapFormat: accepts the mask, and the bitmapFormat property returns it. */
typedef NS_OPTIONS(NSUInteger, NSBitmapFormat) {
    NSBitmapFormatAlphaFirst = 1 << 0,
    NSBitmapFormatAlphaNonpremultiplied = 1 << 1,
    NSBitmapFormatFloatingPointSamples = 1 << 2,
    NSBitmapFormatSixteenBitLittleEndian API_AVAILABLE(macos(10.10)) = (1 << 8),
    NSBitmapFormatThirtyTwoBitLittleEndian API_AVAILABLE(macos(10.10)) = (1 << 9),
    NSBitmapFormatSixteenBitBigEndian API_AVAILABLE(macos(10.10)) = (1 << 10),
    NSBitmapFormatThirtyTwoBitBigEndian API_AVAILABLE(macos(10.10)) = (1 << 11)
};

/* The bitmap formats under their names before NSBitmapFormat took them in. */
static const NSBitmapFormat NSAlphaFirstBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatAlphaFirst", macos(10.0, 10.14)) = NSBitmapFormatAlphaFirst;
static const NSBitmapFormat NSAlphaNonpremultipliedBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatAlphaNonpremultiplied", macos(10.0, 10.14)) = NSBitmapFormatAlphaNonpremultiplied;
static const NSBitmapFormat NSFloatingPointSamplesBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatFloatingPointSamples", macos(10.0, 10.14)) = NSBitmapFormatFloatingPointSamples;
/* The 16-bit and 32-bit aliases start their deprecation range at 10.10, the same version their
   replacements first appeared in. */
static const NSBitmapFormat NS16BitLittleEndianBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatSixteenBitLittleEndian", macos(10.10, 10.14)) = NSBitmapFormatSixteenBitLittleEndian;
static const NSBitmapFormat NS32BitLittleEndianBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatThirtyTwoBitLittleEndian", macos(10.10, 10.14)) = NSBitmapFormatThirtyTwoBitLittleEndian;
static const NSBitmapFormat NS16BitBigEndianBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatSixteenBitBigEndian", macos(10.10, 10.14)) = NSBitmapFormatSixteenBitBigEndian;
static const NSBitmapFormat NS32BitBigEndianBitmapFormat API_DEPRECATED_WITH_REPLACEMENT("NSBitmapFormatThirtyTwoBitBigEndian", macos(10.10, 10.14)) = NSBitmapFormatThirtyTwoBitBigEndian;

/* Keys are strings typed as an extensible enum, so keys other than those listed here may share the
   type. They serve as dictionary keys for the representation methods and as the key in
   setProperty:withValue: and valueForProperty:. */
typedef NSString *NSBitmapImageRepPropertyKey NS_TYPED_EXTENSIBLE_ENUM;
/* The keys are extern symbols whose string values are not given in this header, so code refers to
   them by symbol and not by a literal string. */
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageCompressionMethod;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageCompressionFactor;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageDitherTransparency;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageRGBColorTable;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageInterlaced;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageColorSyncProfileData;
/* NSImageFrameCount, NSImageCurrentFrame, NSImageCurrentFrameDuration and NSImageLoopCount
   describe multi-frame image data through the same setProperty:withValue: and valueForProperty:
   pair. */
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageFrameCount;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageCurrentFrame;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageCurrentFrameDuration;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageLoopCount;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageGamma;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageProgressive;
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageEXIFData;
/* Because this key is available only from 10.13.4, a deployment target below that needs an
   @available check before using it. */
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageIPTCData API_AVAILABLE(macos(10.13.4));
APPKIT_EXTERN NSBitmapImageRepPropertyKey NSImageFallbackBackgroundColor API_AVAILABLE(macos(10.5));

/* Conforming to NSSecureCoding means a bitmap rep can be archived and decoded with class checking,
   beyond what NSImageRep itself provides. */
@interface NSBitmapImageRep : NSImageRep <NSSecureCoding>
- (nullable instancetype)initWithBitmapDataPlanes:(unsigned char *_Nullable *_Nullable)planes
                                       pixelsWide:(NSInteger)width
                                       pixelsHigh:(NSInteger)height
                                    bitsPerSample:(NSInteger)bps
                                  samplesPerPixel:(NSInteger)spp
                                         hasAlpha:(BOOL)alpha
                                         isPlanar:(BOOL)isPlanar
                                   colorSpaceName:(NSColorSpaceName)colorSpaceName
                                      bytesPerRow:(NSInteger)rBytes
                                     bitsPerPixel:(NSInteger)pBits;
- (nullable instancetype)initWithBitmapDataPlanes:(unsigned char *_Nullable *_Nullable)planes
                                       pixelsWide:(NSInteger)width
                                       pixelsHigh:(NSInteger)height
                                    bitsPerSample:(NSInteger)bps
                                  samplesPerPixel:(NSInteger)spp
                                         hasAlpha:(BOOL)alpha
                                         isPlanar:(BOOL)isPlanar
                                   colorSpaceName:(NSColorSpaceName)colorSpaceName
                                     bitmapFormat:(NSBitmapFormat)bitmapFormat
                                      bytesPerRow:(NSInteger)rBytes
                                     bitsPerPixel:(NSInteger)pBits;
- (instancetype)initWithCGImage:(CGImageRef)cgImage API_AVAILABLE(macos(10.5));
- (instancetype)initWithCIImage:(CIImage *)ciImage API_AVAILABLE(macos(10.5));
+ (NSArray<NSImageRep *> *)imageRepsWithData:(NSData *)data;
+ (nullable instancetype)imageRepWithData:(NSData *)data;
- (nullable instancetype)initWithData:(NSData *)data;
/* NS_RETURNS_INNER_POINTER marks the pointer as pointing into storage owned by the rep, so it is
   valid only while the rep is alive. For planar data, getBitmapDataPlanes: returns one pointer per
   plane. */
@property (nullable, readonly) unsigned char *bitmapData NS_RETURNS_INNER_POINTER;
- (void)getBitmapDataPlanes:(unsigned char *_Nullable *_Nonnull)data;
/* When this is YES, the samples are stored in separate planes, and getBitmapDataPlanes: fills up
   to numberOfPlanes entries of the array the caller passes in. */
@property (readonly, getter=isPlanar) BOOL planar;
@property (readonly) NSInteger samplesPerPixel;
/* This can exceed samplesPerPixel times bitsPerSample. For example, three 8-bit samples stored
   with a bitsPerPixel of 32 leave 8 unused bits in every pixel. */
@property (readonly) NSInteger bitsPerPixel;
/* This is at least the row's pixel bytes and may include padding. A 100-pixel row at 32 bits per
   pixel needs 400 bytes, so meshed pixel (x, y) starts at bitmapData + y * bytesPerRow + x * 4. */
@property (readonly) NSInteger bytesPerRow;
@property (readonly) NSInteger bytesPerPlane;
@property (readonly) NSInteger numberOfPlanes;
@property (readonly) NSBitmapFormat bitmapFormat;
- (void)getCompression:(nullable NSTIFFCompression *)compression factor:(nullable float *)factor;
- (void)setCompression:(NSTIFFCompression)compression factor:(float)factor;
/* The property is declared copy and nullable, so it can be nil when no TIFF data can be produced. */
@property (nullable, readonly, copy) NSData *TIFFRepresentation;
- (nullable NSData *)TIFFRepresentationUsingCompression:(NSTIFFCompression)comp factor:(float)factor;
+ (nullable NSData *)TIFFRepresentationOfImageRepsInArray:(NSArray<NSImageRep *> *)array;
+ (nullable NSData *)representationOfImageRepsInArray:(NSArray<NSImageRep *> *)imageReps
                                            usingType:(NSBitmapImageFileType)storageType
                                           properties:(NSDictionary<NSBitmapImageRepPropertyKey, id> *)properties;
- (nullable NSData *)representationUsingType:(NSBitmapImageFileType)storageType
                                  properties:(NSDictionary<NSBitmapImageRepPropertyKey, id> *)properties;
- (void)setProperty:(NSBitmapImageRepPropertyKey)property withValue:(nullable id)value;
- (nullable id)valueForProperty:(NSBitmapImageRepPropertyKey)property;
/* This is nullable, so callers check for NULL before handing it to Core Graphics. */
@property (nullable, readonly) CGImageRef CGImage API_AVAILABLE(macos(10.5));
/* Unlike CGImage, this is declared nonnull, and the rep keeps a strong reference to it. */
@property (readonly, strong) NSColorSpace *colorSpace API_AVAILABLE(macos(10.6));
- (nullable NSBitmapImageRep *)bitmapImageRepByConvertingToColorSpace:(NSColorSpace *)targetSpace
                                                      renderingIntent:(NSColorRenderingIntent)renderingIntent
    API_AVAILABLE(macos(10.6));
- (nullable NSBitmapImageRep *)bitmapImageRepByRetaggingWithColorSpace:(NSColorSpace *)newSpace
    API_AVAILABLE(macos(10.6));
- (nullable NSColor *)colorAtX:(NSInteger)x y:(NSInteger)y;
- (void)setColor:(NSColor *)color atX:(NSInteger)x y:(NSInteger)y;
- (void)getPixel:(NSUInteger[_Nonnull])p atX:(NSInteger)x y:(NSInteger)y;
- (void)setPixel:(NSUInteger[_Nonnull])p atX:(NSInteger)x y:(NSInteger)y;
- (NSImageRepLoadStatus)incrementalLoadFromData:(NSData *)data complete:(BOOL)complete;
- (instancetype)initForIncrementalLoad;
- (nullable instancetype)initWithFocusedViewRect:(NSRect)rect
    API_DEPRECATED("Use -[NSView cacheDisplayInRect:toBitmapImageRep:] to snapshot a view.", macos(10.0, 10.14));
@end

NS_ASSUME_NONNULL_END
