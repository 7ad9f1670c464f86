/* NSFormatter.h: the abstract formatter that turns values into strings and strings back into values. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>

@class NSString, NSAttributedString, NSDictionary;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSFormattingContext) {
    /* Unknown is 0, the default. Dynamic lets the formatter choose capitalization from where the
       string is used, and the others fix that position. */
    NSFormattingContextUnknown = 0,
    NSFormattingContextDynamic = 1,
    NSFormattingContextStandalone = 2,
    NSFormattingContextListItem = 3,
    NSFormattingContextBeginningOfSentence = 4,
    NSFormattingContextMiddleOfSentence = 5
} API_AVAILABLE(macos(10.10), ios(8.0));

typedef NS_ENUM(NSInteger, NSFormattingUnitStyle) {
    /* Numbering starts at 1, so Medium is 2 and Long is 3; 0 is none of these styles. */
    NSFormattingUnitStyleShort = 1,
    NSFormattingUnitStyleMedium,
    NSFormattingUnitStyleLong
} API_AVAILABLE(macos(10.10), ios(8.0));

/* An abstract base: subclasses override stringForObjectValue: and
   getObjectValue:forString:errorDescription:. The latter returns NO and may set a description on
   failure. The isPartialStringValid methods are asked during editing, and may replace the string
   or selection. */
@interface NSFormatter : NSObject <NSCopying, NSCoding>

- (nullable NSString *)stringForObjectValue:(nullable id)obj;
- (nullable NSAttributedString *)attributedStringForObjectValue:(id)obj
                                          withDefaultAttributes:(nullable NSDictionary *)attrs;
- (nullable NSString *)editingStringForObjectValue:(id)obj;
- (BOOL)getObjectValue:(out id _Nullable *_Nullable)obj
             forString:(NSString *)string
      errorDescription:(out NSString *_Nullable *_Nullable)error;
- (BOOL)isPartialStringValid:(NSString *)partialString
            newEditingString:(NSString *_Nullable *_Nullable)newString
            errorDescription:(NSString *_Nullable *_Nullable)error;
- (BOOL)isPartialStringValid:(NSString *_Nonnull *_Nonnull)partialStringPtr
       proposedSelectedRange:(nullable NSRangePointer)proposedSelRangePtr
              originalString:(NSString *)origString
       originalSelectedRange:(NSRange)origSelRange
            errorDescription:(NSString *_Nullable *_Nullable)error;

@end

NS_ASSUME_NONNULL_END
