/* ASAuthorization.h: the result of a successful authorization: the provider that gave it and the credential, and
 * the scopes a request asks for. */
#import <AuthenticationServices/ASFoundation.h>

/* Object pointers in the declarations up to the matching end macro default to non-null. Only
   properties marked nullable may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *ASAuthorizationScope NS_TYPED_EXTENSIBLE_ENUM API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));
AS_EXTERN ASAuthorizationScope const ASAuthorizationScopeFullName API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));
AS_EXTERN ASAuthorizationScope const ASAuthorizationScopeEmail API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));

/* This is the error domain for the ASAuthorizationError codes below. */
AS_EXTERN NSErrorDomain const ASAuthorizationErrorDomain API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));

/* The codes start at 1000 and rise by one. NotInteractive (1005) has its own newer availability
   than the rest of the enum. */
typedef NS_ERROR_ENUM(ASAuthorizationErrorDomain, ASAuthorizationError) {
    ASAuthorizationErrorUnknown = 1000,
    ASAuthorizationErrorCanceled = 1001,
    ASAuthorizationErrorInvalidResponse = 1002,
    ASAuthorizationErrorNotHandled = 1003,
    ASAuthorizationErrorFailed = 1004,
    ASAuthorizationErrorNotInteractive API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(9.0)) = 1005,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));

/* The provider protocol adds no methods of its own, and neither does the credential protocol. The
   credential protocol also requires NSCopying and NSSecureCoding. */
API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@protocol ASAuthorizationProvider <NSObject>
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@protocol ASAuthorizationCredential <NSObject, NSCopying, NSSecureCoding>
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationRequest : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, strong) id<ASAuthorizationProvider> provider;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationOpenIDRequest : ASAuthorizationRequest
@property (nonatomic, copy, nullable) NSArray<ASAuthorizationScope> *requestedScopes;
/* state and nonce, like requestedScopes, are copy properties. Changing a mutable string after
   assigning it leaves the request's value as it was. */
@property (nonatomic, copy, nullable) NSString *state;
@property (nonatomic, copy, nullable) NSString *nonce;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorization : NSObject
@property (nonatomic, readonly, strong) id<ASAuthorizationProvider> provider;
/* The credential's static type is only the protocol. A caller must check its class, such as
   ASAuthorizationAppleIDCredential or ASPasswordCredential, before reading specific fields. */
@property (nonatomic, readonly, strong) id<ASAuthorizationCredential> credential;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
