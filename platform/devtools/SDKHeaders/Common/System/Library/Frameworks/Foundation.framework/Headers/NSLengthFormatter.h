/* NSLengthFormatter.h: lengths as text ("1.8 m", "5 ft 11 in"), optionally as a person's height. */
#import <Foundation/NSFormatter.h>

@class NSNumberFormatter;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSLengthFormatterUnit) {
    /* Imperial units are (5 << 8) + n, so inch is 1281 and mile 1284, above every metric value. */
    NSLengthFormatterUnitMillimeter = 8,
    NSLengthFormatterUnitCentimeter = 9,
    NSLengthFormatterUnitMeter = 11,
    NSLengthFormatterUnitKilometer = 14,
    NSLengthFormatterUnitInch = (5 << 8) + 1,
    NSLengthFormatterUnitFoot = (5 << 8) + 2,
    NSLengthFormatterUnitYard = (5 << 8) + 3,
    NSLengthFormatterUnitMile = (5 << 8) + 4
} API_AVAILABLE(macos(10.10), ios(8.0));

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSLengthFormatter : NSFormatter
@property (null_resettable, copy) NSNumberFormatter *numberFormatter;
@property NSFormattingUnitStyle unitStyle;
/* With forPersonHeightUse set, the meter-based methods pick units suited to a height.
   unitStringFromMeters:usedUnit: writes the chosen unit to *unitp when unitp isn't NULL. */
@property (getter=isForPersonHeightUse) BOOL forPersonHeightUse;
- (NSString *)stringFromValue:(double)value unit:(NSLengthFormatterUnit)unit;
- (NSString *)stringFromMeters:(double)numberInMeters;
- (NSString *)unitStringFromValue:(double)value unit:(NSLengthFormatterUnit)unit;
- (NSString *)unitStringFromMeters:(double)numberInMeters usedUnit:(nullable NSLengthFormatterUnit *)unitp;
@end

NS_ASSUME_NONNULL_END
