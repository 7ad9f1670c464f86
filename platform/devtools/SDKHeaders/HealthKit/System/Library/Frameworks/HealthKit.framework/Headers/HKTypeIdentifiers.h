/* HKTypeIdentifiers.h: the identifiers of the types of health data, by kind: quantities, categories,
 * characteristics, correlations and clinical records. */
#import <HealthKit/HKDefines.h>

/* Each kind of identifier has its own NSString typedef marked NS_TYPED_ENUM. Objective-C treats
   them all as NSString, so mixing kinds is not a compile error, but Swift imports each as a
   distinct type. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *HKQuantityTypeIdentifier NS_TYPED_ENUM API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Body measurements. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBodyMassIndex API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* Quantity identifiers are passed to quantityTypeForIdentifier to get an HKQuantityType. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBodyFatPercentage API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierHeight API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBodyMass API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierLeanBodyMass API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* WaistCircumference is the only body measurement here that arrived later, in iOS 11 and watchOS
   4, so code targeting earlier systems must check availability. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierWaistCircumference API_AVAILABLE(ios(11.0), watchos(4.0), macos(13.0));

/* Fitness. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierStepCount API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* Distance and energy identifiers yield quantity types whose compatible units are checked with
   isCompatibleWithUnit before samples are built. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierDistanceWalkingRunning API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierDistanceCycling API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBasalEnergyBurned API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierActiveEnergyBurned API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierFlightsClimbed API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* AppleExerciseTime comes from iOS 9.3 and watchOS 2.2, the same systems that introduced
   HKQuery.objectType. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierAppleExerciseTime API_AVAILABLE(ios(9.3), watchos(2.2), macos(13.0));
/* VO2Max needs iOS 11 or watchOS 4, unlike the earlier fitness identifiers above it. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierVO2Max API_AVAILABLE(ios(11.0), watchos(4.0), macos(13.0));

/* Vital signs. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierHeartRate API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBodyTemperature API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBloodPressureSystolic API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBloodPressureDiastolic API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierRespiratoryRate API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* RestingHeartRate, WalkingHeartRateAverage and HeartRateVariabilitySDNN all need iOS 11 or
   watchOS 4. The other vital signs date from iOS 8 and watchOS 2. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierRestingHeartRate API_AVAILABLE(ios(11.0), watchos(4.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierWalkingHeartRateAverage API_AVAILABLE(ios(11.0), watchos(4.0), macos(13.0));
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierHeartRateVariabilitySDNN API_AVAILABLE(ios(11.0), watchos(4.0), macos(13.0));

/* Results. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierOxygenSaturation API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* OxygenSaturation and BloodGlucose both date from iOS 8 and watchOS 2. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierBloodGlucose API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Nutrition. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierDietaryEnergyConsumed API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* DietaryWater needs iOS 9, while DietaryEnergyConsumed dates from iOS 8. Both need watchOS 2. */
HK_EXTERN HKQuantityTypeIdentifier const HKQuantityTypeIdentifierDietaryWater API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));

/* Category identifiers are passed to categoryTypeForIdentifier. Samples of those types can be
   filtered with predicateForCategorySamplesWithOperatorType. */
typedef NSString *HKCategoryTypeIdentifier NS_TYPED_ENUM API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

HK_EXTERN HKCategoryTypeIdentifier const HKCategoryTypeIdentifierSleepAnalysis API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* AppleStandHour and MenstrualFlow need iOS 9. MindfulSession needs iOS 10 and watchOS 3. */
HK_EXTERN HKCategoryTypeIdentifier const HKCategoryTypeIdentifierAppleStandHour API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));
HK_EXTERN HKCategoryTypeIdentifier const HKCategoryTypeIdentifierMenstrualFlow API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));
HK_EXTERN HKCategoryTypeIdentifier const HKCategoryTypeIdentifierMindfulSession API_AVAILABLE(ios(10.0), watchos(3.0), macos(13.0));

/* Characteristic identifiers are passed to characteristicTypeForIdentifier. The store reads their
   values through dedicated getters such as biologicalSexWithError rather than through queries. */
typedef NSString *HKCharacteristicTypeIdentifier NS_TYPED_ENUM API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

HK_EXTERN HKCharacteristicTypeIdentifier const HKCharacteristicTypeIdentifierBiologicalSex API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKCharacteristicTypeIdentifier const HKCharacteristicTypeIdentifierBloodType API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* On iOS 10 and later, DateOfBirth is read with dateOfBirthComponentsWithError, because
   dateOfBirthWithError is deprecated from that release. */
HK_EXTERN HKCharacteristicTypeIdentifier const HKCharacteristicTypeIdentifierDateOfBirth API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
/* FitzpatrickSkinType and the store's fitzpatrickSkinTypeWithError share the same availability,
   iOS 9 and watchOS 2. */
HK_EXTERN HKCharacteristicTypeIdentifier const HKCharacteristicTypeIdentifierFitzpatrickSkinType API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));
/* WheelchairUse appears together with wheelchairUseWithError, from iOS 10 and watchOS 3. */
HK_EXTERN HKCharacteristicTypeIdentifier const HKCharacteristicTypeIdentifierWheelchairUse API_AVAILABLE(ios(10.0), watchos(3.0), macos(13.0));

/* Correlation identifiers are passed to correlationTypeForIdentifier to get an HKCorrelationType. */
typedef NSString *HKCorrelationTypeIdentifier NS_TYPED_ENUM API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

HK_EXTERN HKCorrelationTypeIdentifier const HKCorrelationTypeIdentifierBloodPressure API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN HKCorrelationTypeIdentifier const HKCorrelationTypeIdentifierFood API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Clinical identifiers are passed to clinicalTypeForIdentifier and share the availability of the
   FHIR resource types. The seven record identifiers and the eight resource types are separate
   typedefs, so the declarations pair none of them one to one. */
typedef NSString *HKClinicalTypeIdentifier NS_TYPED_ENUM API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));

HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierAllergyRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierConditionRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierImmunizationRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierLabResultRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierMedicationRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierProcedureRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
/* Every clinical identifier needs iOS 12 or watchOS 9, so apps targeting earlier systems must
   check availability before looking up these types. */
HK_EXTERN HKClinicalTypeIdentifier const HKClinicalTypeIdentifierVitalSignRecord API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));

NS_ASSUME_NONNULL_END
