/* NSDatePickerCell.h: the cells of date pickers: style, mode, shown elements and the range of dates. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSActionCell.h>

@class NSCalendar, NSColor, NSDate, NSLocale, NSTimeZone;
/* Forward-declared so the delegate property can name the protocol before its definition, which
   follows the class. */
@protocol NSDatePickerCellDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSDatePickerStyle) {
    /* TextFieldAndStepper is 0, so a style left at zero is the text field with a stepper;
       ClockAndCalendar is 1 and TextField 2. */
    NSDatePickerStyleTextFieldAndStepper = 0,
    NSDatePickerStyleClockAndCalendar = 1,
    NSDatePickerStyleTextField = 2
};

typedef NS_ENUM(NSUInteger, NSDatePickerMode) {
    NSDatePickerModeSingle = 0,
    NSDatePickerModeRange = 1
};

typedef NS_OPTIONS(NSUInteger, NSDatePickerElementFlags) {
    /* The flags are multi-bit masks that nest: HourMinuteSecond 0x0e contains HourMinute 0x0c, and
       YearMonthDay 0xe0 contains YearMonth 0xc0, so test with (flags & mask) == mask; e.g. 0x0e &
       0x0c = 0x0c passes, while 0xe0 & 0x0c = 0 fails. Date and time parts combine with OR, e.g.
       HourMinute | YearMonthDay = 0xec. */
    NSDatePickerElementFlagHourMinute = 0x000c,
    NSDatePickerElementFlagHourMinuteSecond = 0x000e,
    NSDatePickerElementFlagTimeZone = 0x0010,
    NSDatePickerElementFlagYearMonth = 0x00c0,
    NSDatePickerElementFlagYearMonthDay = 0x00e0,
    NSDatePickerElementFlagEra = 0x0100
};

/* initTextCell: and initWithCoder: are the designated initializers and initImageCell: is
   unavailable, so a date picker cell cannot be made as an image cell. */
@interface NSDatePickerCell : NSActionCell
- (instancetype)initTextCell:(NSString *)string NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)initImageCell:(nullable NSImage *)image NS_UNAVAILABLE;
@property NSDatePickerStyle datePickerStyle;
@property BOOL drawsBackground;
@property (copy) NSColor *backgroundColor;
@property (copy) NSColor *textColor;
@property NSDatePickerMode datePickerMode;
@property NSDatePickerElementFlags datePickerElements;
@property (nullable, copy) NSCalendar *calendar;
@property (nullable, copy) NSLocale *locale;
@property (nullable, copy) NSTimeZone *timeZone;
/* The date value is non-null and declared copy; minDate and maxDate below are nullable, so each of
   them may be nil. */
@property (copy) NSDate *dateValue;
@property NSTimeInterval timeInterval;
@property (nullable, copy) NSDate *minDate;
@property (nullable, copy) NSDate *maxDate;
/* Weak, so the cell does not keep its delegate alive. */
@property (nullable, weak) id<NSDatePickerCellDelegate> delegate;
@end

@protocol NSDatePickerCellDelegate <NSObject>
@optional
- (void)datePickerCell:(NSDatePickerCell *)datePickerCell
    validateProposedDateValue:(NSDate *_Nonnull *_Nonnull)proposedDateValue
                 timeInterval:(nullable NSTimeInterval *)proposedTimeInterval;
/* The validation method gets a non-null pointer to the proposed date, through which it may put a
   different date, and a nullable pointer to the proposed interval that has to be checked before
   writing through it. */
@end

/* The names of the styles, modes and element flags before macOS 10.15. */
static const NSDatePickerStyle NSTextFieldAndStepperDatePickerStyle
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerStyleTextFieldAndStepper", macos(10.4, 10.15)) =
        NSDatePickerStyleTextFieldAndStepper;
static const NSDatePickerStyle NSClockAndCalendarDatePickerStyle
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerStyleClockAndCalendar", macos(10.4, 10.15)) =
        NSDatePickerStyleClockAndCalendar;
static const NSDatePickerStyle NSTextFieldDatePickerStyle
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerStyleTextField", macos(10.4, 10.15)) = NSDatePickerStyleTextField;
static const NSDatePickerMode NSSingleDateMode
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerModeSingle", macos(10.4, 10.15)) = NSDatePickerModeSingle;
static const NSDatePickerMode NSRangeDateMode
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerModeRange", macos(10.4, 10.15)) = NSDatePickerModeRange;
/* Each old element-flag name equals its replacement, e.g. NSHourMinuteDatePickerElementFlag is
   0x000c and NSEraDatePickerElementFlag is 0x0100. */
static const NSDatePickerElementFlags NSHourMinuteDatePickerElementFlag
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerElementFlagHourMinute", macos(10.4, 10.15)) =
        NSDatePickerElementFlagHourMinute;
static const NSDatePickerElementFlags NSHourMinuteSecondDatePickerElementFlag
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerElementFlagHourMinuteSecond", macos(10.4, 10.15)) =
        NSDatePickerElementFlagHourMinuteSecond;
static const NSDatePickerElementFlags NSTimeZoneDatePickerElementFlag
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerElementFlagTimeZone", macos(10.4, 10.15)) =
        NSDatePickerElementFlagTimeZone;
static const NSDatePickerElementFlags NSYearMonthDatePickerElementFlag
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerElementFlagYearMonth", macos(10.4, 10.15)) =
        NSDatePickerElementFlagYearMonth;
static const NSDatePickerElementFlags NSYearMonthDayDatePickerElementFlag
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerElementFlagYearMonthDay", macos(10.4, 10.15)) =
        NSDatePickerElementFlagYearMonthDay;
static const NSDatePickerElementFlags NSEraDatePickerElementFlag
    API_DEPRECATED_WITH_REPLACEMENT("NSDatePickerElementFlagEra", macos(10.4, 10.15)) = NSDatePickerElementFlagEra;

NS_ASSUME_NONNULL_END
