/* SKPaymentQueue.h: the queue of payments that the App Store processes, and the observers of its transactions. */
#import <StoreKit/StoreKitDefines.h>

@class SKPayment, SKPaymentTransaction, SKProduct;
/* Forward-declared because the queue's interface names the protocol before the protocol is
   declared further down in this file. */
@protocol SKPaymentTransactionObserver;

NS_ASSUME_NONNULL_BEGIN

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKPaymentQueue : NSObject
+ (instancetype)defaultQueue;
+ (BOOL)canMakePayments;
- (void)addPayment:(SKPayment *)payment;
- (void)restoreCompletedTransactions;
- (void)restoreCompletedTransactionsWithApplicationUsername:(nullable NSString *)username API_AVAILABLE(ios(7.0), macos(10.9), watchos(6.2));
- (void)finishTransaction:(SKPaymentTransaction *)transaction;
- (void)addTransactionObserver:(id<SKPaymentTransactionObserver>)observer;
- (void)removeTransactionObserver:(id<SKPaymentTransactionObserver>)observer;
/* Transactions reach observers through paymentQueue:updatedTransactions:, declared @required
   below, so every object given to addTransactionObserver: must implement it or the queue's call to
   it would raise an unrecognized-selector exception. */
@property (nonatomic, readonly) NSArray<SKPaymentTransaction *> *transactions;
/* Needs iOS 14, macOS 11 or watchOS 7, later than the rest of the class; it reads back the
   observers that addTransactionObserver: and removeTransactionObserver: have left registered. */
@property (nonatomic, readonly) NSArray<id<SKPaymentTransactionObserver>> *transactionObservers API_AVAILABLE(ios(14.0), macos(11.0), watchos(7.0));
@end

@protocol SKPaymentTransactionObserver <NSObject>
@required
- (void)paymentQueue:(SKPaymentQueue *)queue updatedTransactions:(NSArray<SKPaymentTransaction *> *)transactions API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));
/* Methods from here to @end are optional, so a caller must check respondsToSelector: before
   sending them; shouldAddStorePayment returns a BOOL and is unavailable on watchOS. */
@optional
- (void)paymentQueue:(SKPaymentQueue *)queue removedTransactions:(NSArray<SKPaymentTransaction *> *)transactions API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));
- (void)paymentQueue:(SKPaymentQueue *)queue restoreCompletedTransactionsFailedWithError:(NSError *)error API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));
- (void)paymentQueueRestoreCompletedTransactionsFinished:(SKPaymentQueue *)queue API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));
- (BOOL)paymentQueue:(SKPaymentQueue *)queue shouldAddStorePayment:(SKPayment *)payment forProduct:(SKProduct *)product API_AVAILABLE(ios(11.0), macos(11.0)) API_UNAVAILABLE(watchos);
@end

NS_ASSUME_NONNULL_END
