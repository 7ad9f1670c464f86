/* SKPaymentTransaction.h: a payment in the queue: its state, date, identifier, error and original transaction. */
#import <StoreKit/StoreKitDefines.h>

@class SKPayment;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKPaymentTransactionState) {
    /* States are NSInteger values from zero: Purchasing 0, Purchased 1, Failed 2, Restored 3,
       Deferred 4; only Deferred needs iOS 8.0 or macOS 10.10. */
    SKPaymentTransactionStatePurchasing,
    SKPaymentTransactionStatePurchased,
    SKPaymentTransactionStateFailed,
    SKPaymentTransactionStateRestored,
    SKPaymentTransactionStateDeferred API_AVAILABLE(ios(8.0), macos(10.10), watchos(6.2)),
} API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKPaymentTransaction : NSObject
@property (nonatomic, readonly, nullable) NSError *error;
/* Nullable, as are error, transactionDate, transactionIdentifier and transactionReceipt, so a
   reader handles nil for each; payment is the one object property declared nonnull. */
@property (nonatomic, readonly, nullable) SKPaymentTransaction *originalTransaction;
@property (nonatomic, readonly) SKPayment *payment;
@property (nonatomic, readonly, nullable) NSDate *transactionDate;
@property (nonatomic, readonly, nullable) NSString *transactionIdentifier;
@property (nonatomic, readonly, nullable) NSData *transactionReceipt API_DEPRECATED("-[NSBundle appStoreReceiptURL]", ios(3.0, 7.0)) API_UNAVAILABLE(macos, watchos);
@property (nonatomic, readonly) SKPaymentTransactionState transactionState;
@end

NS_ASSUME_NONNULL_END
