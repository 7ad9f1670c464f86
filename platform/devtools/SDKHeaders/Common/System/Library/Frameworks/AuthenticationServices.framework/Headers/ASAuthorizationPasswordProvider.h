/* ASAuthorizationPasswordProvider.h: requests for the passwords the keychain holds for the app, and the password
 * credentials they give. */
#import <AuthenticationServices/ASAuthorization.h>

/* Object pointers in the declarations up to the matching end macro default to non-null. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationPasswordRequest : ASAuthorizationRequest
@end

API_AVAILABLE(macos(10.15), ios(12.0), tvos(13.0), watchos(6.0))
@interface ASPasswordCredential : NSObject <ASAuthorizationCredential>
- (instancetype)initWithUser:(NSString *)user password:(NSString *)password;
+ (instancetype)credentialWithUser:(NSString *)user password:(NSString *)password;
/* user and password are copied, read-only strings, set only through the initializer or the class
   factory. */
@property (nonatomic, copy, readonly) NSString *user;
@property (nonatomic, copy, readonly) NSString *password;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationPasswordProvider : NSObject <ASAuthorizationProvider>
- (ASAuthorizationPasswordRequest *)createRequest;
/* createRequest returns an ASAuthorizationPasswordRequest, which adds nothing to
   ASAuthorizationRequest. */
@end

NS_ASSUME_NONNULL_END
