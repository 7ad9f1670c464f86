/* NSParagraphStyle.h: paragraph attributes of attributed strings: alignment, line breaking, spacing and tabs. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSText.h>
#import <AppKit/NSControl.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSTextTabOptionKey NS_TYPED_ENUM;
/* A key for the options dictionary of NSTextTab; its value is a character set, such as the one
   columnTerminatorsForLocale: returns. */
APPKIT_EXTERN NSTextTabOptionKey const NSTabColumnTerminatorsAttributeName;

@class NSTextBlock, NSTextList;

typedef NS_ENUM(NSUInteger, NSTextTabType) {
    /* Values are implicit: Left 0, Right 1, Center 2, Decimal 3. The deprecated
       initWithType:location: and tabStopType are where this type is used. */
    NSLeftTabStopType = 0,
    NSRightTabStopType,
    NSCenterTabStopType,
    NSDecimalTabStopType
} API_DEPRECATED("Use the alignment of a text tab instead", macos(10.0, 10.11));

typedef NS_OPTIONS(NSUInteger, NSLineBreakStrategy) {
    /* Bit flags that combine with |: PushOut is 1 and HangulWordPriority 2, so both together are
       3, and Standard at 0xFFFF sets all of the low 16 bits and so includes both. */
    NSLineBreakStrategyNone = 0,
    NSLineBreakStrategyPushOut API_AVAILABLE(macos(10.11)) = 1 << 0,
    NSLineBreakStrategyHangulWordPriority API_AVAILABLE(macos(10.11)) = 1 << 1,
    NSLineBreakStrategyStandard API_AVAILABLE(macos(10.11)) = 0xFFFF
};

/* Immutable once made: alignment, location and options are read-only and set by the designated
   initializer. */
@interface NSTextTab : NSObject <NSCopying, NSCoding, NSSecureCoding>
- (instancetype)initWithTextAlignment:(NSTextAlignment)alignment
                             location:(CGFloat)location
                              options:(NSDictionary<NSTextTabOptionKey, id> *)options NS_DESIGNATED_INITIALIZER;
@property (readonly) NSTextAlignment alignment;
@property (readonly) CGFloat location;
@property (readonly) NSDictionary<NSTextTabOptionKey, id> *options;
+ (NSCharacterSet *)columnTerminatorsForLocale:(nullable NSLocale *)aLocale API_AVAILABLE(macos(10.11));
@end

@interface NSTextTab (NSTextTabDeprecated)
- (instancetype)initWithType:(NSTextTabType)type location:(CGFloat)loc API_DEPRECATED("", macos(10.0, 10.11));
@property (readonly) NSTextTabType tabStopType API_DEPRECATED("", macos(10.0, 10.11));
@end

@interface NSParagraphStyle : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (class, readonly, copy) NSParagraphStyle *defaultParagraphStyle;
/* Every property here is read-only; NSMutableParagraphStyle below redeclares them read-write, and
   mutableCopy gives one to change. */
@property (readonly) CGFloat lineSpacing;
@property (readonly) CGFloat paragraphSpacing;
@property (readonly) NSTextAlignment alignment;
@property (readonly) CGFloat headIndent;
@property (readonly) CGFloat tailIndent;
@property (readonly) CGFloat firstLineHeadIndent;
@property (readonly) CGFloat minimumLineHeight;
@property (readonly) CGFloat maximumLineHeight;
@property (readonly) NSLineBreakMode lineBreakMode;
@property (readonly) CGFloat lineHeightMultiple;
@property (readonly) CGFloat paragraphSpacingBefore;
/* hyphenationFactor and tighteningFactorForTruncation are float, not CGFloat like the spacing
   values. */
@property (readonly) float hyphenationFactor;
@property (readonly, copy) NSArray<NSTextTab *> *tabStops;
@property (readonly) CGFloat defaultTabInterval;
@property (readonly) BOOL allowsDefaultTighteningForTruncation API_AVAILABLE(macos(10.11));
+ (NSWritingDirection)defaultWritingDirectionForLanguage:(nullable NSString *)languageName;
@property (readonly) NSWritingDirection baseWritingDirection;
@property (readonly) float tighteningFactorForTruncation;
@property (readonly, copy) NSArray<NSTextBlock *> *textBlocks;
@property (readonly, copy) NSArray<NSTextList *> *textLists;
@property (readonly) NSInteger headerLevel;
@property (readonly) NSLineBreakStrategy lineBreakStrategy API_AVAILABLE(macos(10.11));
/* Available only from macOS 12.0, later than every other property here. */
@property (readonly) BOOL usesDefaultHyphenation API_AVAILABLE(macos(12.0));
@end

@interface NSMutableParagraphStyle : NSParagraphStyle
@property CGFloat lineSpacing;
/* Each property redeclares the read-only one of NSParagraphStyle as read-write with the same type. */
@property CGFloat paragraphSpacing;
@property NSTextAlignment alignment;
@property CGFloat firstLineHeadIndent;
@property CGFloat headIndent;
@property CGFloat tailIndent;
@property NSLineBreakMode lineBreakMode;
@property CGFloat minimumLineHeight;
@property CGFloat maximumLineHeight;
@property CGFloat lineHeightMultiple;
@property CGFloat paragraphSpacingBefore;
@property float hyphenationFactor;
/* null_resettable: assigning nil resets the tab stops to a default, so the getter never returns
   nil. */
@property (null_resettable, copy) NSArray<NSTextTab *> *tabStops;
@property CGFloat defaultTabInterval;
@property BOOL allowsDefaultTighteningForTruncation API_AVAILABLE(macos(10.11));
@property NSWritingDirection baseWritingDirection;
@property float tighteningFactorForTruncation;
@property (copy) NSArray<NSTextBlock *> *textBlocks;
@property (copy) NSArray<NSTextList *> *textLists;
@property NSInteger headerLevel;
@property NSLineBreakStrategy lineBreakStrategy API_AVAILABLE(macos(10.11));
@property BOOL usesDefaultHyphenation API_AVAILABLE(macos(12.0));
- (void)addTabStop:(NSTextTab *)anObject;
- (void)removeTabStop:(NSTextTab *)anObject;
- (void)setParagraphStyle:(NSParagraphStyle *)obj;
@end

NS_ASSUME_NONNULL_END
