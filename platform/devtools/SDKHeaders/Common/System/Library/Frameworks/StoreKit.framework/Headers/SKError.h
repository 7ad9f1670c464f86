/* SKError.h: the errors of StoreKit. */
#import <StoreKit/StoreKitDefines.h>

/* Inside this region every object pointer not marked nullable is declared nonnull, which is the
   contract Swift and the compiler's nullability checks rely on for the error domain and codes
   below. */
NS_ASSUME_NONNULL_BEGIN

SK_EXTERN NSString *const SKErrorDomain API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));

/* NS_ERROR_ENUM ties these codes to SKErrorDomain, so an NSError from StoreKit is identified by
   checking both its domain and its code, never the code alone. */
typedef NS_ERROR_ENUM(SKErrorDomain, SKErrorCode) {
    /* Codes are NSInteger values counted from zero in declaration order: SKErrorUnknown is 0,
       SKErrorPaymentCancelled 2, SKErrorInvalidOfferPrice 14; inserting a case would renumber
       every case after it. */
    SKErrorUnknown,
    SKErrorClientInvalid,
    SKErrorPaymentCancelled,
    SKErrorPaymentInvalid,
    SKErrorPaymentNotAllowed,
    SKErrorStoreProductNotAvailable API_AVAILABLE(ios(3.0), macos(10.15), watchos(6.2)),
    SKErrorCloudServicePermissionDenied API_AVAILABLE(ios(9.3), macos(11.0), watchos(7.0)),
    SKErrorCloudServiceNetworkConnectionFailed API_AVAILABLE(ios(9.3), macos(11.0), watchos(7.0)),
    SKErrorCloudServiceRevoked API_AVAILABLE(ios(10.3), macos(11.0), watchos(7.0)),
    SKErrorPrivacyAcknowledgementRequired API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2)),
    SKErrorUnauthorizedRequestData API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2)),
    SKErrorInvalidOfferIdentifier API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2)),
    SKErrorInvalidSignature API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2)),
    SKErrorMissingOfferParams API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2)),
    SKErrorInvalidOfferPrice API_AVAILABLE(ios(12.2), macos(10.14.4), watchos(6.2)),
} API_AVAILABLE(ios(3.0), macos(10.7), watchos(6.2));

NS_ASSUME_NONNULL_END
