/* NSMeasurementFormatter.h: formatting measurements and units for a locale, in its preferred units if asked. */
#import <Foundation/NSFormatter.h>
#import <Foundation/NSMeasurement.h>

@class NSLocale, NSNumberFormatter;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSMeasurementFormatterUnitOptions) {
    /* Bit flags 1, 2 and 4 that combine with |, so ProvidedUnit | NaturalScale is 3 and all three
       together are 7. */
    NSMeasurementFormatterUnitOptionsProvidedUnit = (1UL << 0),
    NSMeasurementFormatterUnitOptionsNaturalScale = (1UL << 1),
    NSMeasurementFormatterUnitOptionsTemperatureWithoutUnit = (1UL << 2),
} API_AVAILABLE(macos(10.12), ios(10.0), watchos(3.0), tvos(10.0));

API_AVAILABLE(macos(10.12), ios(10.0), watchos(3.0), tvos(10.0))
@interface NSMeasurementFormatter : NSFormatter <NSSecureCoding>
@property NSMeasurementFormatterUnitOptions unitOptions;
/* The same NSFormattingUnitStyle type as the unitStyle of NSMassFormatter. */
@property NSFormattingUnitStyle unitStyle;
/* locale and numberFormatter are null_resettable: assigning nil is accepted, yet the getter is
   declared never to return nil. */
@property (null_resettable, copy) NSLocale *locale;
@property (null_resettable, copy) NSNumberFormatter *numberFormatter;
- (NSString *)stringFromMeasurement:(NSMeasurement *)measurement;
- (NSString *)stringFromUnit:(NSUnit *)unit;
@end

NS_ASSUME_NONNULL_END
