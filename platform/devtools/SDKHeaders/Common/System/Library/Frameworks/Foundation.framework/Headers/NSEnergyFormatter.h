/* NSEnergyFormatter.h: amounts of energy as text ("120 kcal"), in joules or calories, for food or for work. */
#import <Foundation/NSFormatter.h>

/* Forward declaration for the type of the numberFormatter property. */
@class NSNumberFormatter;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSEnergyFormatterUnit) {
    /* The raw values are explicit and not consecutive: Joule is 11, Kilojoule is 14, and the
       calorie units work out to (7 << 8) + 1 = 1793 and 1794. Compare against the names, not
       against ranges. */
    NSEnergyFormatterUnitJoule = 11,
    NSEnergyFormatterUnitKilojoule = 14,
    NSEnergyFormatterUnitCalorie = (7 << 8) + 1,
    NSEnergyFormatterUnitKilocalorie = (7 << 8) + 2
} API_AVAILABLE(macos(10.10), ios(8.0));

/* unitStringFromJoules:usedUnit: chooses the unit itself and writes it through unitp, which may be
   NULL when the caller does not need it. numberFormatter is null_resettable, so assigning nil
   restores a default. */
API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSEnergyFormatter : NSFormatter
@property (null_resettable, copy) NSNumberFormatter *numberFormatter;
@property NSFormattingUnitStyle unitStyle;
/* Read it as isForFoodEnergyUse because of the renamed getter. */
@property (getter=isForFoodEnergyUse) BOOL forFoodEnergyUse;
- (NSString *)stringFromValue:(double)value unit:(NSEnergyFormatterUnit)unit;
- (NSString *)stringFromJoules:(double)numberInJoules;
- (NSString *)unitStringFromValue:(double)value unit:(NSEnergyFormatterUnit)unit;
- (NSString *)unitStringFromJoules:(double)numberInJoules usedUnit:(nullable NSEnergyFormatterUnit *)unitp;
@end

NS_ASSUME_NONNULL_END
