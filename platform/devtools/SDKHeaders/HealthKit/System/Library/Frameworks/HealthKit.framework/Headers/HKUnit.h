/* HKUnit.h: units of measure for quantities, from a unit string ("kg", "count/min", "mmHg") or built from the base
 * units with a metric prefix, and combined by multiplication, division and powers. */
#import <HealthKit/HKDefines.h>

/* Every factory and arithmetic method here returns a non-null unit. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKUnit : NSObject <NSSecureCoding, NSCopying>
@property (readonly, strong) NSString *unitString;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)unitFromString:(NSString *)string;
- (BOOL)isNull;
/* Units are obtained only from class factories, since init is unavailable. Each factory returns
   instancetype. */
@end

@interface HKUnit (NSMassFormatterUnit)
+ (HKUnit *)unitFromMassFormatterUnit:(NSMassFormatterUnit)massFormatterUnit;
+ (NSMassFormatterUnit)massFormatterUnitFromUnit:(HKUnit *)unit;
/* The formatter categories convert in both directions between HKUnit and Foundation's
   NSMassFormatterUnit, NSLengthFormatterUnit and NSEnergyFormatterUnit. */
@end

@interface HKUnit (NSLengthFormatterUnit)
+ (HKUnit *)unitFromLengthFormatterUnit:(NSLengthFormatterUnit)lengthFormatterUnit;
+ (NSLengthFormatterUnit)lengthFormatterUnitFromUnit:(HKUnit *)unit;
@end

@interface HKUnit (NSEnergyFormatterUnit)
+ (HKUnit *)unitFromEnergyFormatterUnit:(NSEnergyFormatterUnit)energyFormatterUnit;
+ (NSEnergyFormatterUnit)energyFormatterUnitFromUnit:(HKUnit *)unit;
@end

typedef NS_ENUM(NSInteger, HKMetricPrefix) {
    /* Values count from None at 0 through Tera at 12. Femto, added from iOS 13, takes 13, so raw
       values do not rise with size and cannot be compared to order prefixes. */
    HKMetricPrefixNone = 0,
    HKMetricPrefixPico,
    HKMetricPrefixNano,
    HKMetricPrefixMicro,
    HKMetricPrefixMilli,
    HKMetricPrefixCenti,
    HKMetricPrefixDeci,
    HKMetricPrefixDeca,
    HKMetricPrefixHecto,
    HKMetricPrefixKilo,
    HKMetricPrefixMega,
    HKMetricPrefixGiga,
    HKMetricPrefixTera,
    HKMetricPrefixFemto API_AVAILABLE(ios(13.0), watchos(6.0))
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* A prefixed gram is built from the prefix, for example gramUnitWithMetricPrefix with
   HKMetricPrefixKilo. Mole units also need the molar mass in grams per mole. */
@interface HKUnit (Mass)
+ (instancetype)gramUnitWithMetricPrefix:(HKMetricPrefix)prefix;
+ (instancetype)gramUnit;
+ (instancetype)ounceUnit;
+ (instancetype)poundUnit;
+ (instancetype)stoneUnit;
+ (instancetype)moleUnitWithMetricPrefix:(HKMetricPrefix)prefix molarMass:(double)gramsPerMole;
+ (instancetype)moleUnitWithMolarMass:(double)gramsPerMole;
@end

@interface HKUnit (Length)
+ (instancetype)meterUnitWithMetricPrefix:(HKMetricPrefix)prefix;
+ (instancetype)meterUnit;
+ (instancetype)inchUnit;
+ (instancetype)footUnit;
+ (instancetype)yardUnit API_AVAILABLE(ios(9.0), watchos(2.0));
+ (instancetype)mileUnit;
/* yardUnit needs iOS 9 or watchOS 2. The other length units date from the category's first
   release. */
@end

@interface HKUnit (Volume)
+ (instancetype)literUnitWithMetricPrefix:(HKMetricPrefix)prefix;
+ (instancetype)literUnit;
+ (instancetype)fluidOunceUSUnit;
+ (instancetype)fluidOunceImperialUnit;
+ (instancetype)pintUSUnit;
+ (instancetype)pintImperialUnit;
+ (instancetype)cupUSUnit API_AVAILABLE(ios(9.0), watchos(2.0));
+ (instancetype)cupImperialUnit API_AVAILABLE(ios(9.0), watchos(2.0));
/* US and imperial volumes are separate units, and the cup units need iOS 9. */
@end

@interface HKUnit (Pressure)
+ (instancetype)pascalUnitWithMetricPrefix:(HKMetricPrefix)prefix;
+ (instancetype)pascalUnit;
+ (instancetype)millimeterOfMercuryUnit;
+ (instancetype)centimeterOfWaterUnit;
+ (instancetype)atmosphereUnit;
+ (instancetype)decibelAWeightedSoundPressureLevelUnit API_AVAILABLE(ios(13.0), watchos(6.0));
/* decibelAWeightedSoundPressureLevelUnit, declared in this pressure category, needs iOS 13 or
   watchOS 6. */
@end

@interface HKUnit (Time)
+ (instancetype)secondUnitWithMetricPrefix:(HKMetricPrefix)prefix;
+ (instancetype)secondUnit;
+ (instancetype)minuteUnit;
+ (instancetype)hourUnit;
+ (instancetype)dayUnit;
/* Time units combine with other units through the Math category, for example countUnit divided by
   minuteUnit. */
@end

@interface HKUnit (Energy)
+ (instancetype)jouleUnitWithMetricPrefix:(HKMetricPrefix)prefix;
+ (instancetype)jouleUnit;
+ (instancetype)smallCalorieUnit API_AVAILABLE(ios(11.0), watchos(4.0));
+ (instancetype)largeCalorieUnit API_AVAILABLE(ios(11.0), watchos(4.0));
+ (instancetype)kilocalorieUnit;
/* smallCalorieUnit and largeCalorieUnit need iOS 11 or watchOS 4, while kilocalorieUnit dates from
   the first release. */
@end

@interface HKUnit (Temperature)
+ (instancetype)degreeCelsiusUnit;
+ (instancetype)degreeFahrenheitUnit;
+ (instancetype)kelvinUnit;
@end

@interface HKUnit (Scalar)
+ (instancetype)countUnit;
+ (instancetype)percentUnit;
/* countUnit is the usual numerator for rates: dividing it by minuteUnit gives a per-minute unit. */
@end

@interface HKUnit (Math)
- (HKUnit *)unitMultipliedByUnit:(HKUnit *)unit;
- (HKUnit *)unitDividedByUnit:(HKUnit *)unit;
- (HKUnit *)unitRaisedToPower:(NSInteger)power;
- (HKUnit *)reciprocalUnit;
/* Each operation returns a new unit instead of changing the receiver. For example, meterUnit
   raised to power 2 gives a square meter, and the power may be any NSInteger. */
@end

NS_ASSUME_NONNULL_END
