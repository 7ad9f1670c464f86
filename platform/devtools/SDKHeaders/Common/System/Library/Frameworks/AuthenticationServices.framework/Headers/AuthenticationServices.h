/* AuthenticationServices.h: the whole AuthenticationServices framework: web authentication sessions, Sign in with
 * Apple and password credentials. */
#import <TargetConditionals.h>
#import <Foundation/Foundation.h>

#import <AuthenticationServices/ASFoundation.h>
#import <AuthenticationServices/ASWebAuthenticationSession.h>
#import <AuthenticationServices/ASAuthorization.h>
#import <AuthenticationServices/ASAuthorizationAppleIDProvider.h>
#import <AuthenticationServices/ASAuthorizationPasswordProvider.h>
#import <AuthenticationServices/ASAuthorizationController.h>
#if !TARGET_OS_WATCH
#import <AuthenticationServices/ASAuthorizationAppleIDButton.h>
#endif
