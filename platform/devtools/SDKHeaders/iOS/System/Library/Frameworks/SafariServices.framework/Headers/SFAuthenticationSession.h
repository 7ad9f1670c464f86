/* SFAuthenticationSession.h: the web authentication sessions of iOS 11, which AuthenticationServices' replaced. */
#import <SafariServices/SFFoundation.h>

NS_ASSUME_NONNULL_BEGIN

SF_EXTERN NSErrorDomain const SFAuthenticationErrorDomain
    API_DEPRECATED_WITH_REPLACEMENT("ASWebAuthenticationSessionErrorDomain", ios(11.0, 12.0));

/* The only code, 1, reports that the user canceled the login; it appears in errors of
   SFAuthenticationErrorDomain. */
typedef NS_ERROR_ENUM(SFAuthenticationErrorDomain, SFAuthenticationError) {
    SFAuthenticationErrorCanceledLogin = 1,
} API_DEPRECATED_WITH_REPLACEMENT("ASWebAuthenticationSessionErrorCode", ios(11.0, 12.0));

/* Receives the callback URL on success or an error on failure. */
typedef void (^SFAuthenticationCompletionHandler)(NSURL *_Nullable callbackURL, NSError *_Nullable error)
    API_DEPRECATED_WITH_REPLACEMENT("ASWebAuthenticationSessionCompletionHandler", ios(11.0, 12.0));

/* init and new are unavailable, so a session gets its URL, scheme and handler up front; start
   returns whether it began, and cancel ends it early. */
API_DEPRECATED_WITH_REPLACEMENT("ASWebAuthenticationSession", ios(11.0, 12.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface SFAuthenticationSession : NSObject
- (instancetype)initWithURL:(NSURL *)URL
          callbackURLScheme:(nullable NSString *)callbackURLScheme
          completionHandler:(SFAuthenticationCompletionHandler)completionHandler;
- (BOOL)start;
- (void)cancel;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
