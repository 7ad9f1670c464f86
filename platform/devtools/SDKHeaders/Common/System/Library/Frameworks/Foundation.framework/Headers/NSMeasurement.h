/* NSMeasurement.h: an amount in a unit of measure, converted and combined with amounts in other units. */
#import <Foundation/NSObject.h>
#import <Foundation/NSUnit.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12), ios(10.0), watchos(3.0), tvos(10.0))
@interface NSMeasurement<UnitType : NSUnit *> : NSObject <NSCopying, NSSecureCoding> {
  @private
    UnitType _unit;
    double _doubleValue;
}
/* Both properties are read-only and plain init is unavailable, so unit and value are fixed by
   initWithDoubleValue:unit:, and converting, adding and subtracting hand back new measurements.
   Conversion returns a plain NSMeasurement without the UnitType parameter, since its target may be
   any NSUnit, while adding and subtracting keep the parameter. */
@property (readonly, copy) UnitType unit;
@property (readonly) double doubleValue;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithDoubleValue:(double)doubleValue unit:(UnitType)unit NS_DESIGNATED_INITIALIZER;
- (BOOL)canBeConvertedToUnit:(NSUnit *)unit;
- (NSMeasurement *)measurementByConvertingToUnit:(NSUnit *)unit;
- (NSMeasurement<UnitType> *)measurementByAddingMeasurement:(NSMeasurement<UnitType> *)measurement;
- (NSMeasurement<UnitType> *)measurementBySubtractingMeasurement:(NSMeasurement<UnitType> *)measurement;
@end

NS_ASSUME_NONNULL_END
