/* NSDateComponentsFormatter.h: durations and date components as text ("1h 5m", "2 days remaining"). */
#import <Foundation/NSFormatter.h>
#import <Foundation/NSCalendar.h>

/* Forward declarations let the signatures below name these classes as pointer types without
   importing their headers. */
@class NSDate, NSDateComponents, NSString;

/* Inside this region every pointer is nonnull unless marked nullable, so the components and date
   arguments below must not be nil, while every string result may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSDateComponentsFormatterUnitsStyle) {
    /* Raw values count up from 0 in declaration order, so Positional is 0, Full is 3, SpellOut is
       4 and Brief is 5. The unitsStyle property stores this NSInteger, so the order of the cases
       must not change. */
    NSDateComponentsFormatterUnitsStylePositional = 0,
    NSDateComponentsFormatterUnitsStyleAbbreviated,
    NSDateComponentsFormatterUnitsStyleShort,
    NSDateComponentsFormatterUnitsStyleFull,
    NSDateComponentsFormatterUnitsStyleSpellOut,
    NSDateComponentsFormatterUnitsStyleBrief API_AVAILABLE(macos(10.12), ios(10.0))
} API_AVAILABLE(macos(10.10), ios(8.0));

/* Option bits for zeroFormattingBehavior, combined with bitwise OR. */
typedef NS_OPTIONS(NSUInteger, NSDateComponentsFormatterZeroFormattingBehavior) {
    /* None is 0 and Default is the separate bit 1, so clearing every bit is not the same as asking
       for the default. DropAll is the three drop bits together, 2 | 4 | 8 = 14, and Pad is 1 << 16
       = 65536, so Pad | DropLeading is 65538. */
    NSDateComponentsFormatterZeroFormattingBehaviorNone = (0),
    NSDateComponentsFormatterZeroFormattingBehaviorDefault = (1 << 0),
    NSDateComponentsFormatterZeroFormattingBehaviorDropLeading = (1 << 1),
    NSDateComponentsFormatterZeroFormattingBehaviorDropMiddle = (1 << 2),
    NSDateComponentsFormatterZeroFormattingBehaviorDropTrailing = (1 << 3),
    NSDateComponentsFormatterZeroFormattingBehaviorDropAll =
        (NSDateComponentsFormatterZeroFormattingBehaviorDropLeading |
         NSDateComponentsFormatterZeroFormattingBehaviorDropMiddle |
         NSDateComponentsFormatterZeroFormattingBehaviorDropTrailing),
    NSDateComponentsFormatterZeroFormattingBehaviorPad = (1 << 16),
} API_AVAILABLE(macos(10.10), ios(8.0));

/* Every output method returns a nullable string, so callers must handle nil. The instance methods
   read the properties declared below, while the class method takes its style as an argument.
   Parsing goes through the out-parameter method at the end, which reports success as a BOOL and
   may fill in an error description. */
API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSDateComponentsFormatter : NSFormatter
- (nullable NSString *)stringForObjectValue:(nullable id)obj;
- (nullable NSString *)stringFromDateComponents:(NSDateComponents *)components;
- (nullable NSString *)stringFromDate:(NSDate *)startDate toDate:(NSDate *)endDate;
- (nullable NSString *)stringFromTimeInterval:(NSTimeInterval)ti;
+ (nullable NSString *)localizedStringFromDateComponents:(NSDateComponents *)components
                                              unitsStyle:(NSDateComponentsFormatterUnitsStyle)unitsStyle;
/* One of the NSDateComponentsFormatterUnitsStyle values above. */
@property NSDateComponentsFormatterUnitsStyle unitsStyle;
/* A mask of NSCalendarUnit flags from NSCalendar.h, which is why that header is imported. */
@property NSCalendarUnit allowedUnits;
/* Takes any OR of the option bits above, for example DropLeading | Pad. */
@property NSDateComponentsFormatterZeroFormattingBehavior zeroFormattingBehavior;
/* Nullable, unlike the nonnull date and components arguments of the methods above. */
@property (nullable, copy) NSCalendar *calendar;
/* Declared available on later systems than the class itself, so code that targets the class's
   earliest systems must check availability before using it. */
@property (nullable, copy) NSDate *referenceDate API_AVAILABLE(macos(10.15), ios(13.0));
@property BOOL allowsFractionalUnits;
/* A plain NSInteger, so the type itself sets no lower bound on it. */
@property NSInteger maximumUnitCount;
@property BOOL collapsesLargestUnit;
@property BOOL includesApproximationPhrase;
@property BOOL includesTimeRemainingPhrase;
/* NSFormattingContext comes from NSFormatter.h, which is imported above. */
@property NSFormattingContext formattingContext;
- (BOOL)getObjectValue:(out id _Nullable *_Nullable)obj
             forString:(NSString *)string
      errorDescription:(out NSString *_Nullable *_Nullable)error;
@end

NS_ASSUME_NONNULL_END
