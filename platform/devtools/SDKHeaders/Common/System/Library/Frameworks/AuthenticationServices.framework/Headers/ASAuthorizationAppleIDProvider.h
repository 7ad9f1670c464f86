/* ASAuthorizationAppleIDProvider.h: Sign in with Apple: the provider, its requests, the credential state of a user
 * and the credential an authorization gives. */
#import <AuthenticationServices/ASAuthorization.h>

/* Declared only as a class, because fullName uses it solely through a pointer. */
@class NSPersonNameComponents;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, ASAuthorizationAppleIDProviderCredentialState) {
    /* The four states take the values 0 to 3 in order. The completion of
       getCredentialStateForUserID receives one of them. */
    ASAuthorizationAppleIDProviderCredentialRevoked,
    ASAuthorizationAppleIDProviderCredentialAuthorized,
    ASAuthorizationAppleIDProviderCredentialNotFound,
    ASAuthorizationAppleIDProviderCredentialTransferred,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));

/* The credential's realUserStatus property holds one of these values. */
typedef NS_ENUM(NSInteger, ASUserDetectionStatus) {
    ASUserDetectionStatusUnsupported,
    ASUserDetectionStatusUnknown,
    ASUserDetectionStatusLikelyReal,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));

/* This is a notification name constant for a revoked credential. */
AS_EXTERN NSNotificationName const ASAuthorizationAppleIDProviderCredentialRevokedNotification
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0));

/* Extends the OpenID request with a nullable user string, on top of the inherited scopes, state
   and nonce. */
API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationAppleIDRequest : ASAuthorizationOpenIDRequest
@property (nonatomic, copy, nullable) NSString *user;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationAppleIDCredential : NSObject <ASAuthorizationCredential>
@property (nonatomic, readonly, copy) NSString *user;
/* Only user, authorizedScopes and realUserStatus are non-nullable. The other credential fields may
   be nil. */
@property (nonatomic, readonly, copy, nullable) NSString *state;
@property (nonatomic, readonly, copy) NSArray<ASAuthorizationScope> *authorizedScopes;
/* authorizationCode and identityToken are NSData, not strings. */
@property (nonatomic, readonly, copy, nullable) NSData *authorizationCode;
@property (nonatomic, readonly, copy, nullable) NSData *identityToken;
@property (nonatomic, readonly, copy, nullable) NSString *email;
/* The full name comes as NSPersonNameComponents, forward-declared above. */
@property (nonatomic, readonly, copy, nullable) NSPersonNameComponents *fullName;
@property (nonatomic, readonly) ASUserDetectionStatus realUserStatus;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationAppleIDProvider : NSObject <ASAuthorizationProvider>
- (ASAuthorizationAppleIDRequest *)createRequest;
- (void)getCredentialStateForUserID:(NSString *)userID
                         completion:(void (^)(ASAuthorizationAppleIDProviderCredentialState credentialState,
                                              NSError *_Nullable error))completion;
/* The completion receives a state and a nullable NSError. */
@end

NS_ASSUME_NONNULL_END
