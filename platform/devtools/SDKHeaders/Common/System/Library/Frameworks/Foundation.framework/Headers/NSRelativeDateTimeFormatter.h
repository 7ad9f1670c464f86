/* NSRelativeDateTimeFormatter.h: formats a date relative to another ("2 hours ago", "in 3 days", "yesterday"). */
#import <Foundation/NSFormatter.h>
#import <Foundation/NSDate.h>

@class NSCalendar, NSDate, NSDateComponents, NSLocale;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSRelativeDateTimeFormatterStyle) {
    /* Numeric always shows a number, as in "1 day ago"; Named uses a word where the language has
       one, as in "yesterday". */
    NSRelativeDateTimeFormatterStyleNumeric = 0,
    NSRelativeDateTimeFormatterStyleNamed,
} API_AVAILABLE(macos(10.15), ios(13.0));

typedef NS_ENUM(NSInteger, NSRelativeDateTimeFormatterUnitsStyle) {
    /* Full writes "2 hours ago", Short and Abbreviated shorten the unit name, and SpellOut writes
       the number in words. */
    NSRelativeDateTimeFormatterUnitsStyleFull = 0,
    NSRelativeDateTimeFormatterUnitsStyleSpellOut,
    NSRelativeDateTimeFormatterUnitsStyleShort,
    NSRelativeDateTimeFormatterUnitsStyleAbbreviated,
} API_AVAILABLE(macos(10.15), ios(13.0));

API_AVAILABLE(macos(10.15), ios(13.0))
@interface NSRelativeDateTimeFormatter : NSFormatter
@property NSRelativeDateTimeFormatterStyle dateTimeStyle;
@property NSRelativeDateTimeFormatterUnitsStyle unitsStyle;
/* Adjusts capitalization to where the string is placed, such as the start of a sentence. */
@property NSFormattingContext formattingContext;
/* null_resettable: setting nil restores the default, so the getter never answers nil; the same
   holds for locale. */
@property (null_resettable, copy) NSCalendar *calendar;
@property (null_resettable, copy) NSLocale *locale;
- (NSString *)localizedStringFromDateComponents:(NSDateComponents *)dateComponents;
- (NSString *)localizedStringFromTimeInterval:(NSTimeInterval)timeInterval;
- (NSString *)localizedStringForDate:(NSDate *)date relativeToDate:(NSDate *)referenceDate;
- (nullable NSString *)stringForObjectValue:(nullable id)obj;
@end

NS_ASSUME_NONNULL_END
