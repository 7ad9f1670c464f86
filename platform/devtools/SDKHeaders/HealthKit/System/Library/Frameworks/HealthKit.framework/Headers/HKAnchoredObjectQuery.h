/* HKAnchoredObjectQuery.h: reads the samples added and the objects deleted since an anchor, and then, with an update
 * handler, goes on reporting changes as they happen. */
#import <HealthKit/HKDeletedObject.h>
#import <HealthKit/HKQuery.h>
#import <HealthKit/HKQueryAnchor.h>
#import <HealthKit/HKSample.h>

/* This is the integer anchor taken by the deprecated initializer, where 0 means no anchor. The
   newer initializer takes a nullable HKQueryAnchor instead. */
#define HKAnchoredObjectQueryNoAnchor (0)

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKAnchoredObjectQuery : HKQuery
@property (nonatomic, copy, nullable) void (^updateHandler)(HKAnchoredObjectQuery *query,
                                                            NSArray<__kindof HKSample *> *_Nullable addedObjects,
                                                            NSArray<HKDeletedObject *> *_Nullable deletedObjects,
                                                            HKQueryAnchor *_Nullable newAnchor,
                                                            NSError *_Nullable error) API_AVAILABLE(ios(9.0), watchos(2.0));
- (instancetype)initWithType:(HKSampleType *)type
                   predicate:(nullable NSPredicate *)predicate
                      anchor:(nullable HKQueryAnchor *)anchor
                       limit:(NSUInteger)limit
              resultsHandler:(void (^)(HKAnchoredObjectQuery *query, NSArray<__kindof HKSample *> *_Nullable sampleObjects,
                                       NSArray<HKDeletedObject *> *_Nullable deletedObjects,
                                       HKQueryAnchor *_Nullable newAnchor, NSError *_Nullable error))handler
    API_AVAILABLE(ios(9.0), watchos(2.0));
- (instancetype)initWithType:(HKSampleType *)type
                   predicate:(nullable NSPredicate *)predicate
                      anchor:(NSUInteger)anchor
                       limit:(NSUInteger)limit
           completionHandler:(void (^)(HKAnchoredObjectQuery *query, NSArray<__kindof HKSample *> *_Nullable results,
                                       NSUInteger newAnchor, NSError *_Nullable error))handler
    API_DEPRECATED("Use initWithType:predicate:anchor:limit:resultsHandler:", ios(8.0, 9.0)) API_UNAVAILABLE(watchos, macos);
/* The results handler receives the first batch of added samples and deleted objects together with
   newAnchor. Store newAnchor and pass it to a later query to receive only changes made after it.
   The updateHandler is then called with later changes. Every array, the anchor and the error are
   nullable, so check error first. The integer-anchor initializer covers only iOS 8 to 9 and is
   unavailable on watchOS and macOS. */
@end

NS_ASSUME_NONNULL_END
