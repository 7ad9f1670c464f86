/* HealthKit.h: the user's health data: the store and its authorization, the types of data (quantities, categories,
 * characteristics, correlations, clinical records), units and quantities, samples and the queries that read them. */
#import <HealthKit/HKDefines.h>
#import <HealthKit/HKTypeIdentifiers.h>
#import <HealthKit/HKObjectType.h>
#import <HealthKit/HKUnit.h>
#import <HealthKit/HKQuantity.h>
#import <HealthKit/HKSource.h>
#import <HealthKit/HKSourceRevision.h>
#import <HealthKit/HKObject.h>
#import <HealthKit/HKSample.h>
#import <HealthKit/HKQuantitySample.h>
#import <HealthKit/HKCategorySample.h>
#import <HealthKit/HKCorrelation.h>
#import <HealthKit/HKDeletedObject.h>
#import <HealthKit/HKCharacteristicObjects.h>
#import <HealthKit/HKFHIRResource.h>
#import <HealthKit/HKClinicalRecord.h>
#import <HealthKit/HKWorkoutConfiguration.h>
#import <HealthKit/HKQuery.h>
#import <HealthKit/HKQueryAnchor.h>
#import <HealthKit/HKSampleQuery.h>
#import <HealthKit/HKAnchoredObjectQuery.h>
#import <HealthKit/HKObserverQuery.h>
#import <HealthKit/HKHealthStore.h>
