/* NSMassFormatter.h: masses as text ("70 kg", "154 lb"), optionally as a person's weight. */
#import <Foundation/NSFormatter.h>

@class NSNumberFormatter;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSMassFormatterUnit) {
    /* Gram and kilogram are the plain values 11 and 14, while ounce, pound and stone are built as
       (6 << 8) plus 1, 2 and 3, that is 1537, 1538 and 1539. The constants are fixed and far
       apart, so they cannot serve as array indices. */
    NSMassFormatterUnitGram = 11,
    NSMassFormatterUnitKilogram = 14,
    NSMassFormatterUnitOunce = (6 << 8) + 1,
    NSMassFormatterUnitPound = (6 << 8) + 2,
    NSMassFormatterUnitStone = (6 << 8) + 3
} API_AVAILABLE(macos(10.10), ios(8.0));

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSMassFormatter : NSFormatter
@property (null_resettable, copy) NSNumberFormatter *numberFormatter;
@property NSFormattingUnitStyle unitStyle;
/* Renamed getter: the property reads as isForPersonMassUse, while the setter keeps the name
   setForPersonMassUse:. */
@property (getter=isForPersonMassUse) BOOL forPersonMassUse;
- (NSString *)stringFromValue:(double)value unit:(NSMassFormatterUnit)unit;
- (NSString *)stringFromKilograms:(double)numberInKilograms;
- (NSString *)unitStringFromValue:(double)value unit:(NSMassFormatterUnit)unit;
- (NSString *)unitStringFromKilograms:(double)numberInKilograms usedUnit:(nullable NSMassFormatterUnit *)unitp;
@end

NS_ASSUME_NONNULL_END
