/* HKClinicalRecord.h: a sample from the user's health records, with its display name and FHIR resource. */
#import <HealthKit/HKFHIRResource.h>
#import <HealthKit/HKSample.h>

NS_ASSUME_NONNULL_BEGIN

HK_EXTERN NSString *const HKPredicateKeyPathClinicalRecordFHIRResourceIdentifier API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN NSString *const HKPredicateKeyPathClinicalRecordFHIRResourceType API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));

API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0))
@interface HKClinicalRecord : HKSample <NSSecureCoding, NSCopying>
@property (readonly, copy) HKClinicalType *clinicalType;
@property (readonly, copy) NSString *displayName;
@property (readonly, copy, nullable) HKFHIRResource *FHIRResource;
@end

NS_ASSUME_NONNULL_END
