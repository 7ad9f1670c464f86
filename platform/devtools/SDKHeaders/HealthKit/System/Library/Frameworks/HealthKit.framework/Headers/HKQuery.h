/* HKQuery.h: the base of the queries of the health store, and the predicates that narrow them: by object, by the
 * dates of samples, by the resource of clinical records. */
#import <HealthKit/HKFHIRResource.h>
#import <HealthKit/HKObjectType.h>
#import <HealthKit/HKSource.h>

/* Each predicate factory below returns a non-null NSPredicate. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKQuery : NSObject
@property (readonly, strong, nullable) HKObjectType *objectType API_AVAILABLE(ios(9.3), watchos(2.2));
/* sampleType is deprecated from iOS 9.3 and watchOS 2.2 in favour of objectType. Both are
   nullable. */
@property (readonly, strong, nullable) HKSampleType *sampleType
    API_DEPRECATED_WITH_REPLACEMENT("objectType", ios(8.0, 9.3), watchos(2.0, 2.2));
/* This property is nil for a query built without a predicate. */
@property (readonly, strong, nullable) NSPredicate *predicate;
- (instancetype)init NS_UNAVAILABLE;
@end

typedef NS_OPTIONS(NSUInteger, HKQueryOptions) {
    /* Options form a bit mask: None is 0, StrictStartDate is 1 and StrictEndDate is 2, so
       combining both with a bitwise OR gives 3. */
    HKQueryOptionNone = 0,
    HKQueryOptionStrictStartDate = 1 << 0,
    HKQueryOptionStrictEndDate = 1 << 1
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Object predicates match any HKObject: by the presence of a metadata key, by source, by one UUID
   or by a set of UUIDs. */
@interface HKQuery (HKObjectPredicates)
+ (NSPredicate *)predicateForObjectsWithMetadataKey:(NSString *)key;
+ (NSPredicate *)predicateForObjectsFromSource:(HKSource *)source;
+ (NSPredicate *)predicateForObjectWithUUID:(NSUUID *)UUID;
+ (NSPredicate *)predicateForObjectsWithUUIDs:(NSSet<NSUUID *> *)UUIDs;
@end

@interface HKQuery (HKSamplePredicates)
+ (NSPredicate *)predicateForSamplesWithStartDate:(nullable NSDate *)startDate
                                          endDate:(nullable NSDate *)endDate
                                          options:(HKQueryOptions)options;
/* Either date may be nil, and options chooses how strictly each bound applies. */
@end

@interface HKQuery (HKCategorySamplePredicates)
+ (NSPredicate *)predicateForCategorySamplesWithOperatorType:(NSPredicateOperatorType)operatorType value:(NSInteger)value;
/* operatorType is a Foundation NSPredicateOperatorType, such as NSEqualToPredicateOperatorType,
   applied to the integer value. */
@end

@interface HKQuery (HKClinicalRecordPredicates)
+ (NSPredicate *)predicateForClinicalRecordsWithFHIRResourceType:(HKFHIRResourceType)resourceType
    API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
+ (NSPredicate *)predicateForClinicalRecordsFromSource:(HKSource *)source
                                      FHIRResourceType:(HKFHIRResourceType)resourceType
                                            identifier:(NSString *)identifier
    API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
/* Both clinical-record predicates take an HKFHIRResourceType from HKFHIRResource.h. The second
   also takes a source and an identifier, all non-null. */
@end

NS_ASSUME_NONNULL_END
