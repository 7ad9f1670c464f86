/* CATextLayer.h: a layer that draws plain or attributed text, with wrapping, truncation and alignment. */
#import <QuartzCore/CALayer.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CATextLayerTruncationMode NS_TYPED_ENUM;
typedef NSString *CATextLayerAlignmentMode NS_TYPED_ENUM;

API_AVAILABLE(macos(10.5), ios(3.2))
@interface CATextLayer : CALayer
/* An NSString or an NSAttributedString. */
@property (nullable, copy) id string;
/* A CTFontRef, a CGFontRef, an NSFont (macOS) or the name of a font as an NSString. */
@property (nullable) CFTypeRef font;
@property CGFloat fontSize;
@property (nullable) CGColorRef foregroundColor;
@property (getter=isWrapped) BOOL wrapped;
@property (copy) CATextLayerTruncationMode truncationMode;
@property (copy) CATextLayerAlignmentMode alignmentMode;
@property BOOL allowsFontSubpixelQuantization API_AVAILABLE(macos(10.9), ios(7.0));
@end

CA_EXTERN CATextLayerTruncationMode const kCATruncationNone API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerTruncationMode const kCATruncationStart API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerTruncationMode const kCATruncationEnd API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerTruncationMode const kCATruncationMiddle API_AVAILABLE(macos(10.5), ios(3.2));

CA_EXTERN CATextLayerAlignmentMode const kCAAlignmentNatural API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerAlignmentMode const kCAAlignmentLeft API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerAlignmentMode const kCAAlignmentRight API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerAlignmentMode const kCAAlignmentCenter API_AVAILABLE(macos(10.5), ios(3.2));
CA_EXTERN CATextLayerAlignmentMode const kCAAlignmentJustified API_AVAILABLE(macos(10.5), ios(3.2));

NS_ASSUME_NONNULL_END
