/* SKReceiptRefreshRequest.h: a request to refresh the app's receipt, and the receipt's properties. */
#import <StoreKit/SKRequest.h>

NS_ASSUME_NONNULL_BEGIN

SK_EXTERN_CLASS API_AVAILABLE(ios(7.0), macos(10.9), watchos(6.2))
@interface SKReceiptRefreshRequest : SKRequest
- (instancetype)initWithReceiptProperties:(nullable NSDictionary<NSString *, id> *)properties;
/* A nullable dictionary with NSString keys; the initializer's properties argument is nullable as
   well. */
@property (nonatomic, readonly, nullable) NSDictionary<NSString *, id> *receiptProperties;
@end

SK_EXTERN void SKTerminateForInvalidReceipt(void) API_AVAILABLE(ios(7.1), macos(10.14)) API_UNAVAILABLE(watchos);

/* Declared extern, so their text is defined in the framework binary; code uses these symbols
   rather than string literals of its own. */
SK_EXTERN NSString *const SKReceiptPropertyIsExpired API_AVAILABLE(ios(7.0), macos(10.9), watchos(6.2));
SK_EXTERN NSString *const SKReceiptPropertyIsRevoked API_AVAILABLE(ios(7.0), macos(10.9), watchos(6.2));
SK_EXTERN NSString *const SKReceiptPropertyIsVolumePurchase API_AVAILABLE(ios(7.0), macos(10.9), watchos(6.2));

NS_ASSUME_NONNULL_END
