/* INIntentResolutionResult.h: what an intent handler tells Siri of one parameter while it resolves it: the value it
   settled on, values for the user to choose from or confirm, or that it needs a value or cannot take one. */
#import <Intents/INFile.h>
#import <Intents/INObject.h>
#import <Intents/INPerson.h>

/* This is a forward declaration only. The header can name CLPlacemark pointers without importing
   Core Location, but code that builds or reads the placemarks of INPlacemarkResolutionResult must
   import Core Location itself. */
@class CLPlacemark;

/* Inside this region every pointer without a nullability mark is nonnull. The success and
   disambiguation factories below must be given an object, while the confirmation factories marked
   nullable accept nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INIntentResolutionResult : NSObject
+ (instancetype)needsValue;
+ (instancetype)notRequired;
+ (instancetype)unsupported;
+ (instancetype)unsupportedWithReason:(NSInteger)reason API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
+ (instancetype)confirmationRequiredWithItemToConfirm:(nullable id)itemToConfirm
                                          forReason:(NSInteger)reason API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
- (instancetype)init NS_UNAVAILABLE;
/* Because init is unavailable, instances come only from the class factories. Each factory returns
   instancetype, so a factory inherited by a subclass, such as needsValue sent to
   INPersonResolutionResult, is typed as that subclass. The reason arguments are plain NSInteger
   values. */
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INPersonResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedPerson:(INPerson *)resolvedPerson;
+ (instancetype)disambiguationWithPeopleToDisambiguate:(NSArray<INPerson *> *)peopleToDisambiguate;
+ (instancetype)confirmationRequiredWithPersonToConfirm:(nullable INPerson *)personToConfirm;
/* Each object-valued subclass repeats the same three factories: success with one value,
   disambiguation with an array of candidates, and confirmation with one optional value. Only the
   argument types change from class to class. */
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INStringResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedString:(NSString *)resolvedString;
+ (instancetype)disambiguationWithStringsToDisambiguate:(NSArray<NSString *> *)stringsToDisambiguate;
+ (instancetype)confirmationRequiredWithStringToConfirm:(nullable NSString *)stringToConfirm;
/* This class and INSpeakableStringResolutionResult declare selectors of the same names with
   different argument types, NSString here and INSpeakableString there. The receiver's class
   decides which declaration the compiler checks a call against. */
@end

API_AVAILABLE(ios(11.0), macos(11.0), watchos(4.0))
@interface INSpeakableStringResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedString:(INSpeakableString *)resolvedString;
+ (instancetype)disambiguationWithStringsToDisambiguate:(NSArray<INSpeakableString *> *)stringsToDisambiguate;
+ (instancetype)confirmationRequiredWithStringToConfirm:(nullable INSpeakableString *)stringToConfirm;
@end

/* The results of the value types an intent definition's parameters take. */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INIntegerResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedValue:(NSInteger)resolvedValue;
+ (instancetype)confirmationRequiredWithValueToConfirm:(nullable NSNumber *)valueToConfirm;
/* The Integer, Boolean and Double classes take a plain value for success but an NSNumber for
   confirmation. The value to confirm must be boxed, as @(5) or @YES, and nil is allowed. None of
   the three declares a disambiguation factory. */
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INBooleanResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedValue:(BOOL)resolvedValue;
+ (instancetype)confirmationRequiredWithValueToConfirm:(nullable NSNumber *)valueToConfirm;
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INDoubleResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedValue:(double)resolvedValue;
+ (instancetype)confirmationRequiredWithValueToConfirm:(nullable NSNumber *)valueToConfirm;
@end

API_AVAILABLE(ios(11.0), macos(11.0), watchos(4.0))
@interface INTimeIntervalResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedTimeInterval:(NSTimeInterval)resolvedTimeInterval;
+ (instancetype)confirmationRequiredWithTimeIntervalToConfirm:(NSTimeInterval)timeIntervalToConfirm;
/* Unlike the Integer, Boolean and Double classes, confirmation here takes a plain NSTimeInterval,
   which cannot be nil; 90 seconds is passed as 90.0. */
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INEnumResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedValue:(NSInteger)resolvedValue;
+ (instancetype)confirmationRequiredWithValueToConfirm:(NSInteger)valueToConfirm;
/* Both factories take NSInteger, so an enum case is passed as its raw integer value. Like the
   other scalar classes, this one has no disambiguation factory and no nil confirmation. */
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INDateComponentsResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedDateComponents:(NSDateComponents *)resolvedDateComponents;
+ (instancetype)disambiguationWithDateComponentsToDisambiguate:(NSArray<NSDateComponents *> *)dateComponentsToDisambiguate;
+ (instancetype)confirmationRequiredWithDateComponentsToConfirm:(nullable NSDateComponents *)dateComponentsToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INURLResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedURL:(NSURL *)resolvedURL;
+ (instancetype)disambiguationWithURLsToDisambiguate:(NSArray<NSURL *> *)uRLsToDisambiguate;
+ (instancetype)confirmationRequiredWithURLToConfirm:(nullable NSURL *)uRLToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INFileResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedFile:(INFile *)resolvedFile;
+ (instancetype)disambiguationWithFilesToDisambiguate:(NSArray<INFile *> *)filesToDisambiguate;
+ (instancetype)confirmationRequiredWithFileToConfirm:(nullable INFile *)fileToConfirm;
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INPlacemarkResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedPlacemark:(CLPlacemark *)resolvedPlacemark;
+ (instancetype)disambiguationWithPlacemarksToDisambiguate:(NSArray<CLPlacemark *> *)placemarksToDisambiguate;
+ (instancetype)confirmationRequiredWithPlacemarkToConfirm:(nullable CLPlacemark *)placemarkToConfirm;
/* The placemark argument types rest on the CLPlacemark forward declaration at the top of this
   header. */
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INCurrencyAmountResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedCurrencyAmount:(INCurrencyAmount *)resolvedCurrencyAmount;
+ (instancetype)disambiguationWithCurrencyAmountsToDisambiguate:(NSArray<INCurrencyAmount *> *)currencyAmountsToDisambiguate;
+ (instancetype)confirmationRequiredWithCurrencyAmountToConfirm:(nullable INCurrencyAmount *)currencyAmountToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INObjectResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedObject:(INObject *)resolvedObject;
+ (instancetype)disambiguationWithObjectsToDisambiguate:(NSArray<INObject *> *)objectsToDisambiguate;
+ (instancetype)confirmationRequiredWithObjectToConfirm:(nullable INObject *)objectToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INLengthResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedLength:(NSMeasurement<NSUnitLength *> *)resolvedLength;
+ (instancetype)disambiguationWithLengthsToDisambiguate:(NSArray<NSMeasurement<NSUnitLength *> *> *)lengthsToDisambiguate;
+ (instancetype)confirmationRequiredWithLengthToConfirm:(nullable NSMeasurement<NSUnitLength *> *)lengthToConfirm;
/* The measurement classes use Objective-C lightweight generics. The unit in
   NSMeasurement<NSUnitLength *> is checked by the compiler only; the generic parameter carries no
   run-time type. */
@end

API_AVAILABLE(ios(11.0), macos(11.0), watchos(4.0))
@interface INTemperatureResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedTemperature:(NSMeasurement<NSUnitTemperature *> *)resolvedTemperature;
+ (instancetype)disambiguationWithTemperaturesToDisambiguate:(NSArray<NSMeasurement<NSUnitTemperature *> *> *)temperaturesToDisambiguate;
+ (instancetype)confirmationRequiredWithTemperatureToConfirm:(nullable NSMeasurement<NSUnitTemperature *> *)temperatureToConfirm;
/* The temperature result needs iOS 11 and watchOS 4, earlier than the other measurement results,
   which need iOS 13 and watchOS 6. */
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INMassResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedMass:(NSMeasurement<NSUnitMass *> *)resolvedMass;
+ (instancetype)disambiguationWithMassesToDisambiguate:(NSArray<NSMeasurement<NSUnitMass *> *> *)massesToDisambiguate;
+ (instancetype)confirmationRequiredWithMassToConfirm:(nullable NSMeasurement<NSUnitMass *> *)massToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INVolumeResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedVolume:(NSMeasurement<NSUnitVolume *> *)resolvedVolume;
+ (instancetype)disambiguationWithVolumesToDisambiguate:(NSArray<NSMeasurement<NSUnitVolume *> *> *)volumesToDisambiguate;
+ (instancetype)confirmationRequiredWithVolumeToConfirm:(nullable NSMeasurement<NSUnitVolume *> *)volumeToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INSpeedResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedSpeed:(NSMeasurement<NSUnitSpeed *> *)resolvedSpeed;
+ (instancetype)disambiguationWithSpeedsToDisambiguate:(NSArray<NSMeasurement<NSUnitSpeed *> *> *)speedsToDisambiguate;
+ (instancetype)confirmationRequiredWithSpeedToConfirm:(nullable NSMeasurement<NSUnitSpeed *> *)speedToConfirm;
@end

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INEnergyResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedEnergy:(NSMeasurement<NSUnitEnergy *> *)resolvedEnergy;
+ (instancetype)disambiguationWithEnergiesToDisambiguate:(NSArray<NSMeasurement<NSUnitEnergy *> *> *)energiesToDisambiguate;
+ (instancetype)confirmationRequiredWithEnergyToConfirm:(nullable NSMeasurement<NSUnitEnergy *> *)energyToConfirm;
/* Energy follows the same three-factory pattern as the other measurements, with NSUnitEnergy as
   the unit type. */
@end

NS_ASSUME_NONNULL_END
