/* SKPayment.h: a request to buy a product, in a quantity, for an account. */
#import <StoreKit/StoreKitDefines.h>

@class SKProduct;

/* Pointers not marked nullable below are declared nonnull, so productIdentifier is promised
   non-nil, while requestData and applicationUsername may be nil. */
NS_ASSUME_NONNULL_BEGIN

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKPayment : NSObject <NSCopying, NSMutableCopying>
+ (instancetype)paymentWithProduct:(SKProduct *)product;
+ (id)paymentWithProductIdentifier:(NSString *)identifier API_DEPRECATED("paymentWithProduct:", ios(3.0, 5.0)) API_UNAVAILABLE(macos, watchos);
/* These properties are read-only here and redeclared readwrite in SKMutablePayment below, so a
   payment with caller-chosen fields is built as an SKMutablePayment; NSMutableCopying gives a
   mutable payment from an existing one. */
@property (nonatomic, copy, readonly) NSString *productIdentifier;
@property (nonatomic, copy, readonly, nullable) NSData *requestData;
@property (nonatomic, readonly) NSInteger quantity;
@property (nonatomic, copy, readonly, nullable) NSString *applicationUsername;
/* Needs iOS 8.3 or macOS 10.14, later than the class itself, so code targeting earlier systems
   checks availability before reading it. */
@property (nonatomic, readonly) BOOL simulatesAskToBuyInSandbox API_AVAILABLE(ios(8.3), macos(10.14), watchos(6.2));
@end

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKMutablePayment : SKPayment
@property (nonatomic, copy, readwrite) NSString *productIdentifier;
@property (nonatomic, copy, readwrite, nullable) NSData *requestData;
@property (nonatomic, readwrite) NSInteger quantity;
@property (nonatomic, copy, readwrite, nullable) NSString *applicationUsername;
/* A subclass of SKPayment, so it is accepted wherever an SKPayment is expected, including
   addPayment: on the queue. */
@property (nonatomic, readwrite) BOOL simulatesAskToBuyInSandbox API_AVAILABLE(ios(8.3), macos(10.14), watchos(6.2));
@end

NS_ASSUME_NONNULL_END
