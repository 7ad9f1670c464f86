/* UIStringDrawing.h: the font-based string measuring and drawing of iOS 2 to 6, replaced by the attribute-based
 * calls of NSStringDrawing in iOS 7. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/NSParagraphStyle.h>
#import <UIKit/NSText.h>

@class UIFont;

NS_ASSUME_NONNULL_BEGIN

/* The line break modes and alignments of labels and string drawing before NSLineBreakMode and NSTextAlignment. */
typedef NS_ENUM(NSInteger, UILineBreakMode) {
    /* Values run from 0 to 5 in this order, the same raw values as the matching NSLineBreakMode
       cases. */
    UILineBreakModeWordWrap = 0,
    UILineBreakModeCharacterWrap,
    UILineBreakModeClip,
    UILineBreakModeHeadTruncation,
    UILineBreakModeTailTruncation,
    UILineBreakModeMiddleTruncation,
} API_DEPRECATED("Use NSLineBreakMode", ios(2.0, 6.0)) API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UITextAlignment) {
    /* Left 0, Center 1 and Right 2, matching the raw values of NSTextAlignment's left, center and
       right on iOS. */
    UITextAlignmentLeft = 0,
    UITextAlignmentCenter,
    UITextAlignmentRight,
} API_DEPRECATED("Use NSTextAlignment", ios(2.0, 6.0)) API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIBaselineAdjustment) {
    /* Not deprecated. It says how text is moved vertically when a label shrinks its font to fit:
       AlignBaselines 0, AlignCenters 1, None 2. */
    UIBaselineAdjustmentAlignBaselines = 0,
    UIBaselineAdjustmentAlignCenters,
    UIBaselineAdjustmentNone,
};

/* A category on NSString. Each sizing method returns the size the text needs with the given font.
   Each drawing method draws into the current graphics context and returns the size it drew, so it
   must run where a context exists, such as inside drawRect:. */
@interface NSString (UIStringDrawing)
- (CGSize)sizeWithFont:(UIFont *)font API_DEPRECATED("Use -sizeWithAttributes:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)sizeWithFont:(UIFont *)font
              forWidth:(CGFloat)width
         lineBreakMode:(NSLineBreakMode)lineBreakMode
    API_DEPRECATED("Use -boundingRectWithSize:options:attributes:context:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)drawAtPoint:(CGPoint)point
             withFont:(UIFont *)font API_DEPRECATED("Use -drawAtPoint:withAttributes:", ios(2.0, 7.0))
        API_UNAVAILABLE(tvos);
- (CGSize)drawAtPoint:(CGPoint)point
             forWidth:(CGFloat)width
             withFont:(UIFont *)font
        lineBreakMode:(NSLineBreakMode)lineBreakMode
    API_DEPRECATED("Use -drawInRect:withAttributes:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)sizeWithFont:(UIFont *)font
     constrainedToSize:(CGSize)size
    API_DEPRECATED("Use -boundingRectWithSize:options:attributes:context:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)sizeWithFont:(UIFont *)font
     constrainedToSize:(CGSize)size
         lineBreakMode:(NSLineBreakMode)lineBreakMode
    API_DEPRECATED("Use -boundingRectWithSize:options:attributes:context:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)drawInRect:(CGRect)rect
            withFont:(UIFont *)font API_DEPRECATED("Use -drawInRect:withAttributes:", ios(2.0, 7.0))
        API_UNAVAILABLE(tvos);
- (CGSize)drawInRect:(CGRect)rect
            withFont:(UIFont *)font
       lineBreakMode:(NSLineBreakMode)lineBreakMode
    API_DEPRECATED("Use -drawInRect:withAttributes:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)drawInRect:(CGRect)rect
            withFont:(UIFont *)font
       lineBreakMode:(NSLineBreakMode)lineBreakMode
           alignment:(NSTextAlignment)alignment
    API_DEPRECATED("Use -drawInRect:withAttributes:", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
- (CGSize)sizeWithFont:(UIFont *)font
           minFontSize:(CGFloat)minFontSize
        actualFontSize:(nullable CGFloat *)actualFontSize
              forWidth:(CGFloat)width
         lineBreakMode:(NSLineBreakMode)lineBreakMode API_DEPRECATED("", ios(2.0, 7.0)) API_UNAVAILABLE(tvos);
/* In the minFontSize variant, the font may be shrunk down to minFontSize to fit the width.
   actualFontSize is nullable, so pass NULL when the chosen size is not needed. */
@end

NS_ASSUME_NONNULL_END
