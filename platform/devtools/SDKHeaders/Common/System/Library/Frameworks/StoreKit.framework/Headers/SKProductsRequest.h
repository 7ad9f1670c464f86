/* SKProductsRequest.h: a request for products by identifier, and the response that lists them. */
#import <StoreKit/SKRequest.h>

@class SKProduct, SKProductsRequest, SKProductsResponse;

NS_ASSUME_NONNULL_BEGIN

@protocol SKProductsRequestDelegate <SKRequestDelegate>
@required
- (void)productsRequest:(SKProductsRequest *)request didReceiveResponse:(SKProductsResponse *)response API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));
@end

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKProductsRequest : SKRequest
- (instancetype)initWithProductIdentifiers:(NSSet<NSString *> *)productIdentifiers NS_DESIGNATED_INITIALIZER;
/* Redeclares SKRequest's delegate with the narrower SKProductsRequestDelegate type, which inherits
   the optional requestDidFinish: and request:didFailWithError: and adds the required
   productsRequest:didReceiveResponse:; held weak, so the caller keeps the delegate alive. */
@property (nonatomic, weak, nullable) id<SKProductsRequestDelegate> delegate;
@end

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKProductsResponse : NSObject
@property (nonatomic, readonly) NSArray<SKProduct *> *products;
/* Strings rather than SKProduct objects, kept apart from products above. */
@property (nonatomic, readonly) NSArray<NSString *> *invalidProductIdentifiers;
@end

NS_ASSUME_NONNULL_END
