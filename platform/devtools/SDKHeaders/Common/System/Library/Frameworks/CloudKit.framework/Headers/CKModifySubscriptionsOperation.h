/* CKModifySubscriptionsOperation.h: saves and deletes subscriptions in one request. */
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKSubscription.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0), watchos(6.0))
@interface CKModifySubscriptionsOperation : CKDatabaseOperation
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithSubscriptionsToSave:(nullable NSArray<CKSubscription *> *)subscriptionsToSave
                    subscriptionIDsToDelete:(nullable NSArray<CKSubscriptionID> *)subscriptionIDsToDelete;
/* Subscriptions to create or update. Nil means nothing is saved. */
@property (nullable, copy) NSArray<CKSubscription *> *subscriptionsToSave;
/* IDs of subscriptions to delete in the same request. */
@property (nullable, copy) NSArray<CKSubscriptionID> *subscriptionIDsToDelete;
/* Reports what was saved and deleted. Failures of single items are in operationError's partial
   errors. */
@property (nullable, copy) void (^modifySubscriptionsCompletionBlock)(NSArray<CKSubscription *> *_Nullable savedSubscriptions,
                                                                      NSArray<CKSubscriptionID> *_Nullable deletedSubscriptionIDs,
                                                                      NSError *_Nullable operationError);
@end

NS_ASSUME_NONNULL_END
