/* NSNumberFormatter.h: formatting numbers as text (decimal, currency, percent...) and parsing them. */
#import <Foundation/NSFormatter.h>

@class NSLocale, NSError, NSNumber, NSString, NSAttributedString, NSDecimalNumberHandler;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSNumberFormatterBehavior) {
    /* Default is 0 and Behavior10_4 is 1040; formatterBehavior below selects one. The macOS-only
       category at the end holds the older properties. */
    NSNumberFormatterBehaviorDefault = 0,
    NSNumberFormatterBehavior10_4 = 1040,
};

typedef NS_ENUM(NSUInteger, NSNumberFormatterStyle) {
    /* Values are fixed, not counted: 7 is skipped between Ordinal (6) and CurrencyISOCode (8), and
       the four newest styles are marked available only from macOS 10.11 and iOS 9. */
    NSNumberFormatterNoStyle = 0,
    NSNumberFormatterDecimalStyle = 1,
    NSNumberFormatterCurrencyStyle = 2,
    NSNumberFormatterPercentStyle = 3,
    NSNumberFormatterScientificStyle = 4,
    NSNumberFormatterSpellOutStyle = 5,
    NSNumberFormatterOrdinalStyle API_AVAILABLE(macos(10.11), ios(9.0)) = 6,
    NSNumberFormatterCurrencyISOCodeStyle API_AVAILABLE(macos(10.11), ios(9.0)) = 8,
    NSNumberFormatterCurrencyPluralStyle API_AVAILABLE(macos(10.11), ios(9.0)) = 9,
    NSNumberFormatterCurrencyAccountingStyle API_AVAILABLE(macos(10.11), ios(9.0)) = 10,
};

typedef NS_ENUM(NSUInteger, NSNumberFormatterRoundingMode) {
    /* No values are given, so Ceiling is 0 and HalfUp is 6. The Half modes differ only on ties:
       2.5 becomes 2 under HalfEven and 3 under HalfUp, while Ceiling and Floor send -2.5 to -2 and
       -3. */
    NSNumberFormatterRoundCeiling,
    NSNumberFormatterRoundFloor,
    NSNumberFormatterRoundDown,
    NSNumberFormatterRoundUp,
    NSNumberFormatterRoundHalfEven,
    NSNumberFormatterRoundHalfDown,
    NSNumberFormatterRoundHalfUp
};

typedef NS_ENUM(NSUInteger, NSNumberFormatterPadPosition) {
    /* Where padding characters go, relative to prefix and suffix, when formatWidth asks for a
       wider result than the number needs. */
    NSNumberFormatterPadBeforePrefix = 0,
    NSNumberFormatterPadAfterPrefix = 1,
    NSNumberFormatterPadBeforeSuffix = 2,
    NSNumberFormatterPadAfterSuffix = 3
};

/* getObjectValue:forString:range:error: reports success as a BOOL and hands the object back
   through obj; rangep is inout and may be NULL. stringFromNumber: and numberFromString: are
   nullable, so a failed conversion can yield nil. */
@interface NSNumberFormatter : NSFormatter

@property NSFormattingContext formattingContext API_AVAILABLE(macos(10.10), ios(8.0));
- (BOOL)getObjectValue:(out id _Nullable *_Nullable)obj
             forString:(NSString *)string
                 range:(inout nullable NSRange *)rangep
                 error:(out NSError **)error;
- (nullable NSString *)stringFromNumber:(NSNumber *)number;
- (nullable NSNumber *)numberFromString:(NSString *)string;
+ (NSString *)localizedStringFromNumber:(NSNumber *)num
                            numberStyle:(NSNumberFormatterStyle)nstyle API_AVAILABLE(macos(10.6), ios(4.0));

@property NSNumberFormatterStyle numberStyle;
@property (null_resettable, copy) NSLocale *locale;
@property BOOL generatesDecimalNumbers;
@property NSNumberFormatterBehavior formatterBehavior;
/* Most string properties are null_resettable: assigning nil is accepted, and reading the property
   afterwards still gives a non-nil string. */
@property (null_resettable, copy) NSString *negativeFormat;
@property (null_resettable, copy) NSString *positiveFormat;
@property (null_resettable, copy) NSString *decimalSeparator;
@property BOOL alwaysShowsDecimalSeparator;
@property (null_resettable, copy) NSString *currencyDecimalSeparator;
@property BOOL usesGroupingSeparator;
@property (null_resettable, copy) NSString *groupingSeparator;
/* zeroSymbol differs from its neighbours: it is plainly nullable, so it may read back as nil. */
@property (nullable, copy) NSString *zeroSymbol;
@property (null_resettable, copy) NSString *nilSymbol;
@property (null_resettable, copy) NSString *notANumberSymbol;
@property (null_resettable, copy) NSString *positivePrefix;
@property (null_resettable, copy) NSString *positiveSuffix;
@property (null_resettable, copy) NSString *negativePrefix;
@property (null_resettable, copy) NSString *negativeSuffix;
@property (null_resettable, copy) NSString *currencyCode;
@property (null_resettable, copy) NSString *currencySymbol;
@property (null_resettable, copy) NSString *percentSymbol;
@property (null_resettable, copy) NSString *minusSign;
/* groupingSize counts the digits of the group nearest the decimal separator, and
   secondaryGroupingSize those of the groups beyond it: with 3 and 2, 1234567 is written 12,34,567. */
@property NSUInteger groupingSize;
@property NSUInteger secondaryGroupingSize;
/* Applied to the value before formatting: a multiplier of 100 shows 0.25 as 25. */
@property (nullable, copy) NSNumber *multiplier;
@property NSUInteger formatWidth;
@property NSNumberFormatterRoundingMode roundingMode;
/* Values are rounded to a multiple of this increment under roundingMode: with 0.5 and HalfEven,
   1.3 is 2.6 increments, which rounds to 3, giving 1.5. */
@property (null_resettable, copy) NSNumber *roundingIncrement;
@property NSUInteger minimumIntegerDigits;
@property NSUInteger maximumIntegerDigits;
/* With both fraction limits at 2, 3 is written 3.00 and 3.456 becomes 3.46. */
@property NSUInteger minimumFractionDigits;
@property NSUInteger maximumFractionDigits;
@property (nullable, copy) NSNumber *minimum;
@property (nullable, copy) NSNumber *maximum;
/* When YES the significant-digit limits govern instead: with a maximum of 3, 12345 is written
   12300. */
@property BOOL usesSignificantDigits API_AVAILABLE(macos(10.5), ios(2.0));
@property NSUInteger minimumSignificantDigits API_AVAILABLE(macos(10.5), ios(2.0));
@property NSUInteger maximumSignificantDigits API_AVAILABLE(macos(10.5), ios(2.0));
@property (getter=isLenient) BOOL lenient API_AVAILABLE(macos(10.5), ios(2.0));
@property BOOL allowsFloats;
@property (null_resettable, copy) NSString *currencyGroupingSeparator;
@property (null_resettable, copy) NSString *internationalCurrencySymbol;
@property (null_resettable, copy) NSString *perMillSymbol;
@property (null_resettable, copy) NSString *plusSign;
@property (null_resettable, copy) NSString *exponentSymbol;
@property (null_resettable, copy) NSString *paddingCharacter;
@property NSNumberFormatterPadPosition paddingPosition;
@property (getter=isPartialStringValidationEnabled) BOOL partialStringValidationEnabled
    API_AVAILABLE(macos(10.5), ios(2.0));

@end

#if TARGET_OS_OSX
/* The formatter of the 10.0 behavior: one format string for positive, zero and negative numbers. */
@interface NSNumberFormatter (NSNumberFormatterCompatibility)
@property BOOL hasThousandSeparators;
/* thousandSeparator is null_resettable like the separators of the class, while format and the
   attributed strings are declared nonnull, so nil cannot be assigned to them. */
@property (null_resettable, copy) NSString *thousandSeparator;
@property BOOL localizesFormat;
@property (copy) NSString *format;
@property (copy) NSAttributedString *attributedStringForZero;
@property (copy) NSAttributedString *attributedStringForNil;
@property (copy) NSAttributedString *attributedStringForNotANumber;
/* Rounding in this category is given by an NSDecimalNumberHandler object rather than by the
   roundingMode and roundingIncrement of the class. */
@property (copy) NSDecimalNumberHandler *roundingBehavior;
@end
#endif

NS_ASSUME_NONNULL_END
