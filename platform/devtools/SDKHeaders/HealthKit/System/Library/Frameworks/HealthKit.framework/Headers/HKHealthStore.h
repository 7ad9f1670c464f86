/* HKHealthStore.h: the health store: whether the device has one, the user's authorization per type, saving and
 * deleting objects, running queries, the characteristics, background delivery and the units the user prefers. */
#import <HealthKit/HKCharacteristicObjects.h>
#import <HealthKit/HKObject.h>
#import <HealthKit/HKObjectType.h>
#import <HealthKit/HKQuery.h>
#import <HealthKit/HKUnit.h>

/* Parameters not marked nullable are non-null: requestAuthorization accepts nil for either set,
   but getRequestStatusForAuthorization takes both sets as non-null. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKHealthStore : NSObject
+ (BOOL)isHealthDataAvailable;
- (BOOL)supportsHealthRecords API_AVAILABLE(ios(12.0), watchos(9.0));
- (HKAuthorizationStatus)authorizationStatusForType:(HKObjectType *)type;
- (void)requestAuthorizationToShareTypes:(nullable NSSet<HKSampleType *> *)typesToShare
                               readTypes:(nullable NSSet<HKObjectType *> *)typesToRead
                              completion:(void (^)(BOOL success, NSError *_Nullable error))completion;
- (void)getRequestStatusForAuthorizationToShareTypes:(NSSet<HKSampleType *> *)typesToShare
                                           readTypes:(NSSet<HKObjectType *> *)typesToRead
                                          completion:(void (^)(HKAuthorizationRequestStatus requestStatus,
                                                               NSError *_Nullable error))completion
    API_AVAILABLE(ios(12.0), watchos(5.0));
- (nullable NSDate *)earliestPermittedSampleDate API_AVAILABLE(ios(9.0), watchos(2.0));
- (void)saveObject:(HKObject *)object withCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion;
- (void)saveObjects:(NSArray<HKObject *> *)objects
     withCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion;
- (void)deleteObject:(HKObject *)object withCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion;
- (void)deleteObjects:(NSArray<HKObject *> *)objects
       withCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion API_AVAILABLE(ios(9.0), watchos(2.0));
- (void)executeQuery:(HKQuery *)query;
- (void)stopQuery:(HKQuery *)query;
- (nullable NSDate *)dateOfBirthWithError:(NSError **)error
    API_DEPRECATED_WITH_REPLACEMENT("dateOfBirthComponentsWithError:", ios(8.0, 10.0), watchos(2.0, 3.0));
- (nullable NSDateComponents *)dateOfBirthComponentsWithError:(NSError **)error API_AVAILABLE(ios(10.0), watchos(3.0));
- (nullable HKBiologicalSexObject *)biologicalSexWithError:(NSError **)error;
- (nullable HKBloodTypeObject *)bloodTypeWithError:(NSError **)error;
- (nullable HKFitzpatrickSkinTypeObject *)fitzpatrickSkinTypeWithError:(NSError **)error
    API_AVAILABLE(ios(9.0), watchos(2.0));
- (nullable HKWheelchairUseObject *)wheelchairUseWithError:(NSError **)error API_AVAILABLE(ios(10.0), watchos(3.0));
/* Save, delete and authorization methods report through a completion block with a success flag and
   an optional error. executeQuery and stopQuery return nothing, so query results arrive through
   the handler each query was built with. The characteristic getters return nil and fill the error
   out-parameter on failure. dateOfBirthWithError is deprecated from iOS 10 and watchOS 3 in favour
   of dateOfBirthComponentsWithError, which returns date components rather than an NSDate. */
@end

@interface HKHealthStore (HKBackgroundDelivery)
- (void)enableBackgroundDeliveryForType:(HKObjectType *)type
                              frequency:(HKUpdateFrequency)frequency
                         withCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion;
- (void)disableBackgroundDeliveryForType:(HKObjectType *)type
                          withCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion;
- (void)disableAllBackgroundDeliveryWithCompletion:(void (^)(BOOL success, NSError *_Nullable error))completion;
/* Background delivery is switched on per object type with a frequency, and switched off either for
   one type or for every type at once. All three calls report back through the same
   success-and-error completion shape as saving. */
@end

/* Posted when the user changes a preferred unit; its object is the health store. */
HK_EXTERN NSString *const HKUserPreferencesDidChangeNotification API_AVAILABLE(ios(8.2), watchos(2.0), macos(13.0));

/* Being a category, this adds methods to every HKHealthStore instance rather than to a subclass.
   The dictionary handed to the completion is declared non-null, keyed by quantity type with the
   preferred HKUnit as the value, and comes from iOS 8.2 and watchOS 2.0. */
@interface HKHealthStore (HKUserPreferences)
- (void)preferredUnitsForQuantityTypes:(NSSet<HKQuantityType *> *)quantityTypes
                            completion:(void (^)(NSDictionary<HKQuantityType *, HKUnit *> *preferredUnits,
                                                 NSError *_Nullable error))completion API_AVAILABLE(ios(8.2), watchos(2.0));
/* A store observing HKUserPreferencesDidChangeNotification can call preferredUnitsForQuantityTypes
   again to pick up the new units. */
@end

NS_ASSUME_NONNULL_END
