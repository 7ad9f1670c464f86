/* SKProduct.h: a product of the App Store: its title, description, price and subscription terms. */
#import <StoreKit/StoreKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, SKProductPeriodUnit) {
    /* NSUInteger values from zero: Day 0, Week 1, Month 2, Year 3; a subscription period pairs one
       of these with numberOfUnits, e.g. 3 with SKProductPeriodUnitMonth. */
    SKProductPeriodUnitDay,
    SKProductPeriodUnitWeek,
    SKProductPeriodUnitMonth,
    SKProductPeriodUnitYear
} API_AVAILABLE(ios(11.2), macos(10.13.2), watchos(6.2));

SK_EXTERN_CLASS API_AVAILABLE(ios(11.2), macos(10.13.2), watchos(6.2))
@interface SKProductSubscriptionPeriod : NSObject
@property (nonatomic, readonly) NSUInteger numberOfUnits;
@property (nonatomic, readonly) SKProductPeriodUnit unit;
@end

typedef NS_ENUM(NSUInteger, SKProductDiscountPaymentMode) {
    /* PayAsYouGo 0, PayUpFront 1, FreeTrial 2; SKProductDiscount.paymentMode holds one of these. */
    SKProductDiscountPaymentModePayAsYouGo,
    SKProductDiscountPaymentModePayUpFront,
    SKProductDiscountPaymentModeFreeTrial
} API_AVAILABLE(ios(11.2), macos(10.13.2), watchos(6.2));

SK_EXTERN_CLASS API_AVAILABLE(ios(11.2), macos(10.13.2), watchos(6.2))
@interface SKProductDiscount : NSObject
@property (nonatomic, readonly) NSDecimalNumber *price;
@property (nonatomic, readonly) NSLocale *priceLocale;
@property (nonatomic, readonly, nullable) NSString *identifier API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2));
@property (nonatomic, readonly) SKProductSubscriptionPeriod *subscriptionPeriod;
/* Counts periods of the subscriptionPeriod above; e.g. numberOfPeriods 2 with a subscriptionPeriod
   of 1 Month spans two months. */
@property (nonatomic, readonly) NSUInteger numberOfPeriods;
@property (nonatomic, readonly) SKProductDiscountPaymentMode paymentMode;
@end

SK_EXTERN_CLASS API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2))
@interface SKProduct : NSObject
@property (nonatomic, readonly) NSString *localizedDescription;
@property (nonatomic, readonly) NSString *localizedTitle;
/* price is an NSDecimalNumber and its currency comes only from the separate priceLocale, so
   formatting a price for display needs both, e.g. through an NSNumberFormatter whose locale is set
   to priceLocale. */
@property (nonatomic, readonly) NSDecimalNumber *price;
@property (nonatomic, readonly) NSLocale *priceLocale;
@property (nonatomic, readonly) NSString *productIdentifier;
/* Lists only iOS and macOS in its availability, unlike the neighbouring properties, which also
   name watchOS. */
@property (nonatomic, readonly) BOOL isDownloadable API_AVAILABLE(ios(6.0), macos(10.8));
@property (nonatomic, readonly) BOOL isFamilyShareable API_AVAILABLE(ios(14.0), macos(11.0), watchos(7.0));
/* subscriptionPeriod, introductoryPrice and subscriptionGroupIdentifier are nullable, so readers
   nil-check them, while discounts is declared nonnull and needs iOS 12.2 or macOS 10.14.4. */
@property (nonatomic, readonly, nullable) SKProductSubscriptionPeriod *subscriptionPeriod API_AVAILABLE(ios(11.2), macos(10.13.2), watchos(6.2));
@property (nonatomic, readonly, nullable) SKProductDiscount *introductoryPrice API_AVAILABLE(ios(11.2), macos(10.13.2), watchos(6.2));
@property (nonatomic, readonly, nullable) NSString *subscriptionGroupIdentifier API_AVAILABLE(ios(12.0), macos(10.14), watchos(6.2));
@property (nonatomic, readonly) NSArray<SKProductDiscount *> *discounts API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2));
@end

NS_ASSUME_NONNULL_END
