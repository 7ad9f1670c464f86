/* HKFHIRResource.h: a FHIR resource from a health record, with its type, identifier and JSON data. */
#import <HealthKit/HKDefines.h>

/* Every pointer declared from here to the matching end is non-null unless marked nullable, so
   sourceURL is the only property of HKFHIRResource that may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *HKFHIRResourceType NS_TYPED_ENUM API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));

/* Each of the eight resource type constants is typed HKFHIRResourceType, a string typedef marked
   NS_TYPED_ENUM, so Swift imports them as members of one type while Objective-C sees plain
   NSString constants. */
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeAllergyIntolerance API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeCondition API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeImmunization API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeMedicationDispense API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeMedicationOrder API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeMedicationStatement API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeObservation API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
HK_EXTERN HKFHIRResourceType const HKFHIRResourceTypeProcedure API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));

/* The class shares the availability of its resource types: iOS 12, watchOS 9 and macOS 13. */
API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0))
@interface HKFHIRResource : NSObject <NSSecureCoding, NSCopying>
@property (readonly, copy) HKFHIRResourceType resourceType;
@property (readonly, copy) NSString *identifier;
/* data is raw bytes; nothing in this declaration decodes it, so readers must parse it themselves. */
@property (readonly, copy) NSData *data;
@property (readonly, copy, nullable) NSURL *sourceURL;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
