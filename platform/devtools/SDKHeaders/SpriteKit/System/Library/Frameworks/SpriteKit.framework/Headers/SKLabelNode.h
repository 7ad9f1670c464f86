/* SKLabelNode.h: a node that draws text (plain or attributed, on one line or wrapped to a width) in a font, size and
 * colour, aligned to its position horizontally and vertically. */
#import <SpriteKit/SKNode.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKLabelVerticalAlignmentMode) {
    /* Both alignment enums are numbered explicitly, with Baseline as 0. */
    SKLabelVerticalAlignmentModeBaseline = 0,
    SKLabelVerticalAlignmentModeCenter = 1,
    SKLabelVerticalAlignmentModeTop = 2,
    SKLabelVerticalAlignmentModeBottom = 3
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

typedef NS_ENUM(NSInteger, SKLabelHorizontalAlignmentMode) {
    /* Center is 0 here but 1 in the vertical enum, so a value from one alignment enum must not be
       cast to the other. */
    SKLabelHorizontalAlignmentModeCenter = 0,
    SKLabelHorizontalAlignmentModeLeft = 1,
    SKLabelHorizontalAlignmentModeRight = 2
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKLabelNode : SKNode
+ (instancetype)labelNodeWithText:(nullable NSString *)text
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)labelNodeWithAttributedText:(nullable NSAttributedString *)attributedText
    API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));
+ (instancetype)labelNodeWithFontNamed:(nullable NSString *)fontName;
- (instancetype)initWithFontNamed:(nullable NSString *)fontName;

@property (nonatomic) SKLabelVerticalAlignmentMode verticalAlignmentMode;
@property (nonatomic) SKLabelHorizontalAlignmentMode horizontalAlignmentMode;
/* Works together with preferredMaxLayoutWidth and lineBreakMode to wrap text. A value of 0 allows
   as many lines as the text needs. */
@property (nonatomic) NSInteger numberOfLines API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));
@property (nonatomic) NSLineBreakMode lineBreakMode API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));
@property (nonatomic) CGFloat preferredMaxLayoutWidth API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));
@property (nonatomic, copy, nullable) NSString *fontName;
/* Both text properties are declared copy, so changing a mutable string after assigning it does not
   change the label. */
@property (nonatomic, copy, nullable) NSString *text;
@property (nonatomic, copy, nullable) NSAttributedString *attributedText
    API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));
@property (nonatomic) CGFloat fontSize;
@property (nonatomic, retain, nullable) SKColor *fontColor;
/* Ranges from 0 to 1 and sets how much of color is blended into the text. At 0, color has no
   visible effect. */
@property (nonatomic) CGFloat colorBlendFactor;
@property (nonatomic, retain, nullable) SKColor *color;
@property (nonatomic) SKBlendMode blendMode;
@end

NS_ASSUME_NONNULL_END
