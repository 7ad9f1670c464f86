/* UIImage.h: images: from the asset catalogue or bundle by name, from files and data; sizes and rendering modes. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIColor.h>
#import <UIKit/UIGeometry.h>
#import <CoreImage/CoreImage.h>
#import <UIKit/UIImageConfiguration.h>
#import <UIKit/UIImageAsset.h>

/* Only pointers to these classes appear below, so forward declarations are enough for them. */
@class CIImage, UIGraphicsImageRendererFormat, UITraitCollection;

/* Until NS_ASSUME_NONNULL_END, any pointer not marked nullable is nonnull: imageNamed: must get a
   non-nil name, though its result may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIImageOrientation) {
    /* Implicit values run from Up = 0 to RightMirrored = 7, the four mirrored cases after the four
       plain ones; the value tells drawing how to rotate or flip the stored pixels. */
    UIImageOrientationUp,
    UIImageOrientationDown,
    UIImageOrientationLeft,
    UIImageOrientationRight,
    UIImageOrientationUpMirrored,
    UIImageOrientationDownMirrored,
    UIImageOrientationLeftMirrored,
    UIImageOrientationRightMirrored,
};

/* Tile repeats the area between the cap insets to fill a larger size and Stretch scales it; the
   caps stay unscaled in both. */
typedef NS_ENUM(NSInteger, UIImageResizingMode) {
    UIImageResizingModeTile = 0,
    UIImageResizingModeStretch = 1,
};

/* Automatic (0) lets the place the image is shown decide, AlwaysOriginal (1) draws the image's own
   colours, and AlwaysTemplate (2) uses only its alpha, filled with the tint colour. */
typedef NS_ENUM(NSInteger, UIImageRenderingMode) {
    UIImageRenderingModeAutomatic,
    UIImageRenderingModeAlwaysOriginal,
    UIImageRenderingModeAlwaysTemplate,
} API_AVAILABLE(ios(7.0));

/* Standard, ConstrainedHigh and High rise from 0 to 2; Unspecified is -1, outside that run. */
typedef NS_ENUM(NSInteger, UIImageDynamicRange) {
    UIImageDynamicRangeUnspecified = -1,
    UIImageDynamicRangeStandard = 0,
    UIImageDynamicRangeConstrainedHigh = 1,
    UIImageDynamicRangeHigh = 2,
} API_AVAILABLE(ios(17.0), tvos(17.0), watchos(10.0));

/* Every property is readonly: changes come from the imageWith... methods, which return an image
   rather than altering this one. Factories reading a name, file or data return nil when nothing is
   found or the bytes cannot be decoded, while the CGImage and CIImage ones are nonnull. */
@interface UIImage : NSObject <NSSecureCoding>

+ (nullable UIImage *)imageNamed:(NSString *)name;
+ (nullable UIImage *)imageNamed:(NSString *)name
                        inBundle:(nullable NSBundle *)bundle
   compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_AVAILABLE(ios(8.0));
+ (nullable UIImage *)systemImageNamed:(NSString *)name API_AVAILABLE(ios(13.0));
+ (nullable UIImage *)systemImageNamed:(NSString *)name
                     withConfiguration:(nullable UIImageConfiguration *)configuration API_AVAILABLE(ios(13.0));
+ (nullable UIImage *)systemImageNamed:(NSString *)name
                     withConfiguration:(nullable UIImageConfiguration *)configuration
                          variableValue:(double)value API_AVAILABLE(ios(16.0), tvos(16.0), watchos(9.0));
+ (nullable UIImage *)systemImageNamed:(NSString *)name
         compatibleWithTraitCollection:(nullable UITraitCollection *)traitCollection API_AVAILABLE(ios(13.0));
+ (nullable UIImage *)imageNamed:(NSString *)name
                        inBundle:(nullable NSBundle *)bundle
               withConfiguration:(nullable UIImageConfiguration *)configuration API_AVAILABLE(ios(13.0));
+ (nullable UIImage *)imageWithContentsOfFile:(NSString *)path;
+ (nullable UIImage *)imageWithData:(NSData *)data;
+ (nullable UIImage *)imageWithData:(NSData *)data scale:(CGFloat)scale API_AVAILABLE(ios(6.0));
+ (UIImage *)imageWithCGImage:(CGImageRef)cgImage;
+ (UIImage *)imageWithCGImage:(CGImageRef)cgImage scale:(CGFloat)scale orientation:(UIImageOrientation)orientation
    API_AVAILABLE(ios(4.0));
+ (UIImage *)imageWithCIImage:(CIImage *)ciImage API_AVAILABLE(ios(5.0));
+ (UIImage *)imageWithCIImage:(CIImage *)ciImage
                        scale:(CGFloat)scale
                  orientation:(UIImageOrientation)orientation API_AVAILABLE(ios(6.0));

- (nullable instancetype)initWithContentsOfFile:(NSString *)path;
- (nullable instancetype)initWithData:(NSData *)data;
- (nullable instancetype)initWithData:(NSData *)data scale:(CGFloat)scale API_AVAILABLE(ios(6.0));
- (instancetype)initWithCGImage:(CGImageRef)cgImage;
- (instancetype)initWithCGImage:(CGImageRef)cgImage
                          scale:(CGFloat)scale
                    orientation:(UIImageOrientation)orientation API_AVAILABLE(ios(4.0));
- (instancetype)initWithCIImage:(CIImage *)ciImage API_AVAILABLE(ios(5.0));
- (instancetype)initWithCIImage:(CIImage *)ciImage
                          scale:(CGFloat)scale
                    orientation:(UIImageOrientation)orientation API_AVAILABLE(ios(6.0));

/* In points with imageOrientation applied: a 400 x 300 pixel CGImage at scale 2 with orientation
   Right reports 150 x 200, the rotation swapping the sides before the division by scale. */
@property (nonatomic, readonly) CGSize size;
/* NULL for an image made from a CIImage. The getter below is marked not retained, so the caller
   does not own the CGImageRef and must retain it to keep it past this image's life. */
@property (nullable, nonatomic, readonly) CGImageRef CGImage;
- (nullable CGImageRef)CGImage NS_RETURNS_INNER_POINTER CF_RETURNS_NOT_RETAINED;
@property (nullable, nonatomic, readonly) CIImage *CIImage API_AVAILABLE(ios(5.0));
/* Set from the orientation argument of the CGImage and CIImage factories; the forms without that
   argument give Up. */
@property (nonatomic, readonly) UIImageOrientation imageOrientation;
/* Pixels per point: the short CGImage and CIImage forms give 1.0, and an @3x file loaded by name
   gives 3, so 600 pixels wide is 200 points. */
@property (nonatomic, readonly) CGFloat scale API_AVAILABLE(ios(4.0));
/* Non-nil only for images from the two animated factories below, holding their frames in order. */
@property (nullable, nonatomic, readonly) NSArray<UIImage *> *images API_AVAILABLE(ios(5.0));
/* Seconds for one pass through images; 0 for a still image. */
@property (nonatomic, readonly) NSTimeInterval duration API_AVAILABLE(ios(5.0));
/* The edges kept at original size when the image is drawn larger; zero unless set through the
   resizable or stretchable methods. */
@property (nonatomic, readonly) UIEdgeInsets capInsets API_AVAILABLE(ios(5.0));
/* Matters only with non-zero capInsets; the resizable method without a mode gives Tile. */
@property (nonatomic, readonly) UIImageResizingMode resizingMode API_AVAILABLE(ios(6.0));
@property (nonatomic, readonly) UIImageRenderingMode renderingMode API_AVAILABLE(ios(7.0));
/* Auto Layout subtracts these from the image's frame to get the rectangle it aligns, so padding
   inside the image need not shift alignment. */
@property (nonatomic, readonly) UIEdgeInsets alignmentRectInsets API_AVAILABLE(ios(6.0));
/* YES after imageFlippedForRightToLeftLayoutDirection, which mirrors only in right-to-left
   layouts; imageWithHorizontallyFlippedOrientation flips always. */
@property (nonatomic, readonly) BOOL flipsForRightToLeftLayoutDirection API_AVAILABLE(ios(9.0));
/* The getter is renamed, so the value is read as isSymbolImage; images from systemImageNamed: are
   symbol images. */
@property (nonatomic, readonly, getter=isSymbolImage) BOOL symbolImage API_AVAILABLE(ios(13.0));
/* No renamed getter here: the property itself is called isHighDynamicRange. */
@property (nonatomic, readonly) BOOL isHighDynamicRange API_AVAILABLE(ios(17.0), tvos(17.0), watchos(10.0));
/* Carries this image's scale, so a UIGraphicsImageRenderer made with it draws at matching
   resolution; not declared on watchOS. */
@property (nonatomic, readonly) UIGraphicsImageRendererFormat *imageRendererFormat
    API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(watchos);
@property (nonatomic, readonly, copy) UITraitCollection *traitCollection API_AVAILABLE(ios(8.0));
@property (nullable, nonatomic, readonly) UIImageAsset *imageAsset API_AVAILABLE(ios(8.0), watchos(6.0));

+ (nullable UIImage *)animatedImageNamed:(NSString *)name duration:(NSTimeInterval)duration API_AVAILABLE(ios(5.0));
+ (nullable UIImage *)animatedImageWithImages:(NSArray<UIImage *> *)images
                                     duration:(NSTimeInterval)duration API_AVAILABLE(ios(5.0));

- (void)drawAtPoint:(CGPoint)point;
- (void)drawInRect:(CGRect)rect;
- (void)drawAtPoint:(CGPoint)point blendMode:(CGBlendMode)blendMode alpha:(CGFloat)alpha;
- (void)drawInRect:(CGRect)rect blendMode:(CGBlendMode)blendMode alpha:(CGFloat)alpha;
- (void)drawAsPatternInRect:(CGRect)rect;
- (UIImage *)resizableImageWithCapInsets:(UIEdgeInsets)capInsets API_AVAILABLE(ios(5.0));
- (UIImage *)resizableImageWithCapInsets:(UIEdgeInsets)capInsets
                            resizingMode:(UIImageResizingMode)resizingMode API_AVAILABLE(ios(6.0));
- (UIImage *)imageWithRenderingMode:(UIImageRenderingMode)renderingMode API_AVAILABLE(ios(7.0));
- (UIImage *)imageWithAlignmentRectInsets:(UIEdgeInsets)alignmentInsets API_AVAILABLE(ios(6.0));
- (UIImage *)imageFlippedForRightToLeftLayoutDirection API_AVAILABLE(ios(9.0));
- (UIImage *)imageWithHorizontallyFlippedOrientation API_AVAILABLE(ios(10.0));
/* imageWithConfiguration: returns a variant for another configuration, which for an image in an
   asset can be another registered variant. */
@property (nullable, nonatomic, copy, readonly) UIImageConfiguration *configuration API_AVAILABLE(ios(13.0));
/* imageByApplyingSymbolConfiguration: merges the given values over these and may return nil. */
@property (nullable, nonatomic, copy, readonly) UIImageSymbolConfiguration *symbolConfiguration
    API_AVAILABLE(ios(13.0));
- (UIImage *)imageWithConfiguration:(UIImageConfiguration *)configuration API_AVAILABLE(ios(13.0));
- (nullable UIImage *)imageByApplyingSymbolConfiguration:(UIImageSymbolConfiguration *)configuration
    API_AVAILABLE(ios(13.0));
/* imageWithBaselineOffsetFromBottom: sets a baseline for aligning with text and
   imageWithoutBaseline removes it. */
@property (nonatomic, readonly) BOOL hasBaseline API_AVAILABLE(ios(13.0));
/* Points from the bottom edge up to the baseline, meaningful only when hasBaseline is YES. */
@property (nonatomic, readonly) CGFloat baselineOffsetFromBottom API_AVAILABLE(ios(13.0));
- (UIImage *)imageWithBaselineOffsetFromBottom:(CGFloat)baselineOffset API_AVAILABLE(ios(13.0));
- (UIImage *)imageWithoutBaseline API_AVAILABLE(ios(13.0));
/* Standard symbols for common actions; each is nonnull, being in the nonnull region and unmarked. */
@property (class, nonatomic, readonly) UIImage *actionsImage API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIImage *addImage API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIImage *removeImage API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIImage *checkmarkImage API_AVAILABLE(ios(13.0));
@property (class, nonatomic, readonly) UIImage *strokedCheckmarkImage API_AVAILABLE(ios(13.0));
- (UIImage *)imageRestrictedToStandardDynamicRange API_AVAILABLE(ios(17.0), tvos(17.0), watchos(10.0));
#if defined(__BLOCKS__)
- (nullable UIImage *)imageByPreparingForDisplay API_AVAILABLE(ios(15.0), tvos(15.0)) API_UNAVAILABLE(watchos);
- (void)prepareForDisplayWithCompletionHandler:(void (^)(UIImage *_Nullable))completionHandler
    API_AVAILABLE(ios(15.0), tvos(15.0)) API_UNAVAILABLE(watchos);
- (nullable UIImage *)imageByPreparingThumbnailOfSize:(CGSize)size API_AVAILABLE(ios(15.0), tvos(15.0))
    API_UNAVAILABLE(watchos);
- (void)prepareThumbnailOfSize:(CGSize)size
             completionHandler:(void (^)(UIImage *_Nullable))completionHandler API_AVAILABLE(ios(15.0), tvos(15.0))
    API_UNAVAILABLE(watchos);
#endif
- (UIImage *)imageWithTintColor:(UIColor *)color API_AVAILABLE(ios(13.0));
- (UIImage *)imageWithTintColor:(UIColor *)color renderingMode:(UIImageRenderingMode)renderingMode
    API_AVAILABLE(ios(13.0));

@end

UIKIT_EXTERN NSData *_Nullable UIImagePNGRepresentation(UIImage *image);
/* Both encoders return nil when the image cannot be encoded, for example when it has no CGImage;
   compressionQuality runs from 0.0, smallest file, to 1.0, best quality. */
UIKIT_EXTERN NSData *_Nullable UIImageJPEGRepresentation(UIImage *image, CGFloat compressionQuality);
/* Saves asynchronously, then sends completionSelector, of the form
   image:didFinishSavingWithError:contextInfo:, to completionTarget with contextInfo passed back;
   both may be nil. */
UIKIT_EXTERN void UIImageWriteToSavedPhotosAlbum(UIImage *image, __nullable id completionTarget,
                                               __nullable SEL completionSelector, void *_Nullable contextInfo)
    API_UNAVAILABLE(tvos, watchos);
UIKIT_EXTERN NSData *_Nullable UIImageHEICRepresentation(UIImage *image) API_AVAILABLE(ios(17.0), tvos(17.0), watchos(10.0));

/* Images write themselves into item providers (sharing, drag and drop) and read themselves out of them. */
API_AVAILABLE(ios(11.0), watchos(4.0))
@interface UIImage (NSItemProvider) <NSItemProviderReading, NSItemProviderWriting>
@end

@interface UIImage (UIImageDeprecated)
- (UIImage *)stretchableImageWithLeftCapWidth:(NSInteger)leftCapWidth
                                 topCapHeight:(NSInteger)topCapHeight API_DEPRECATED("use -resizableImageWithCapInsets:",
                                                                                     ios(2.0, 5.0));
/* The right cap is the width minus leftCapWidth minus 1, leaving a one point middle that
   stretches: 21 points wide with leftCapWidth 10 keeps 10 each side. */
@property (nonatomic, readonly) NSInteger leftCapWidth API_DEPRECATED("use capInsets", ios(2.0, 5.0));
/* The same rule vertically: the bottom cap is the height minus topCapHeight minus 1. */
@property (nonatomic, readonly) NSInteger topCapHeight API_DEPRECATED("use capInsets", ios(2.0, 5.0));
@end

@interface CIImage (UIKitAdditions)
- (nullable instancetype)initWithImage:(UIImage *)image API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(watchos);
- (nullable instancetype)initWithImage:(UIImage *)image
                               options:(nullable NSDictionary<CIImageOption, id> *)options
    API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(watchos);
@end

NS_ASSUME_NONNULL_END
