/* UILabel.h: labels: read-only text with a font, colour, alignment and line count. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/NSText.h>
#import <UIKit/NSParagraphStyle.h>
#import <UIKit/UIStringDrawing.h>
#import <UIKit/UIContentSizeCategoryAdjusting.h>

/* Laying out a label draws on the font, text colour, alignment, line break mode and line count
   together, so changing any of them can change its intrinsic size. */
@class UIColor, UIFont;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(2.0))
@interface UILabel : UIView <NSCoding, UIContentSizeCategoryAdjusting>
@property (nullable, nonatomic, copy) NSString *text;
/* This is null_resettable: setting nil restores the system default, so the getter never returns
   nil. As an appearance selector it can also be set for every label through the appearance proxy. */
@property (null_resettable, nonatomic, strong) UIFont *font UI_APPEARANCE_SELECTOR;
@property (null_resettable, nonatomic, strong) UIColor *textColor UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIColor *shadowColor UI_APPEARANCE_SELECTOR;
@property (nonatomic) CGSize shadowOffset UI_APPEARANCE_SELECTOR;
@property (nonatomic) NSTextAlignment textAlignment;
@property (nonatomic) NSLineBreakMode lineBreakMode;
/* This shares one stored string with text, so setting either one replaces what the other returns. */
@property (nullable, nonatomic, copy) NSAttributedString *attributedText API_AVAILABLE(ios(6.0));
@property (nullable, nonatomic, strong) UIColor *highlightedTextColor UI_APPEARANCE_SELECTOR;
@property (nonatomic, getter=isHighlighted) BOOL highlighted;
@property (nonatomic, getter=isUserInteractionEnabled) BOOL userInteractionEnabled;
@property (nonatomic, getter=isEnabled) BOOL enabled;
/* Zero means no limit, so the text wraps onto as many lines as the bounds allow. A positive count
   truncates after that many lines, following lineBreakMode. */
@property (nonatomic) NSInteger numberOfLines;
@property (nonatomic) BOOL adjustsFontSizeToFitWidth;
@property (nonatomic) UIBaselineAdjustment baselineAdjustment;
/* This only acts when adjustsFontSizeToFitWidth is YES. It is the smallest fraction of the font
   size allowed: with 0.5 and a 20-point font, the text may shrink to 10 points before it is
   truncated. */
@property (nonatomic) CGFloat minimumScaleFactor API_AVAILABLE(ios(6.0));
@property (nonatomic) BOOL allowsDefaultTighteningForTruncation API_AVAILABLE(ios(9.0));
@property (nonatomic) NSLineBreakStrategy lineBreakStrategy API_AVAILABLE(ios(14.0));
@property (nonatomic) BOOL adjustsFontForContentSizeCategory API_AVAILABLE(ios(10.0));
- (CGRect)textRectForBounds:(CGRect)bounds limitedToNumberOfLines:(NSInteger)numberOfLines;
- (void)drawTextInRect:(CGRect)rect;
/* Auto Layout uses this to work out a multi-line label's intrinsic height. With numberOfLines 0
   and a width of 200, the label reports the height its text needs when wrapped at 200 points. */
@property (nonatomic) CGFloat preferredMaxLayoutWidth API_AVAILABLE(ios(6.0));
@property (nonatomic) BOOL enablesMarqueeWhenAncestorFocused API_AVAILABLE(tvos(12.0)) API_UNAVAILABLE(ios, watchos);
@property (nonatomic) BOOL showsExpansionTextWhenTruncated API_AVAILABLE(ios(14.0));
/* This is marked deprecated in favour of minimumScaleFactor, which gives the same floor as a
   fraction of the font size rather than in points. */
@property (nonatomic) CGFloat minimumFontSize API_DEPRECATED("Use minimumScaleFactor", ios(2.0, 6.0)) API_UNAVAILABLE(tvos);
@property (nonatomic) BOOL adjustsLetterSpacingToFitWidth API_DEPRECATED("Use NSKernAttributeName", ios(6.0, 7.0))
    API_UNAVAILABLE(tvos);
@end

NS_ASSUME_NONNULL_END
