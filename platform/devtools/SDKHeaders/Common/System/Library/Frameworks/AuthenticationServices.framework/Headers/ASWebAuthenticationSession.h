/* ASWebAuthenticationSession.h: sessions that authenticate a user through a web service in a browser that shares the
 * user's cookies, ending at a callback URL. */
#import <AuthenticationServices/ASFoundation.h>

NS_ASSUME_NONNULL_BEGIN

@class ASWebAuthenticationSession;

/* Errors handed to the completion handler from this framework's sessions use this domain, so check
   error.domain against it before reading error.code as one of the codes below. */
AS_EXTERN NSErrorDomain const ASWebAuthenticationSessionErrorDomain
    API_AVAILABLE(macos(10.15), ios(12.0), watchos(6.2)) API_UNAVAILABLE(tvos);

typedef NS_ERROR_ENUM(ASWebAuthenticationSessionErrorDomain, ASWebAuthenticationSessionErrorCode) {
    /* Codes start at 1, so a code of 0 is not one of these cases. Here 1 means the login was
       cancelled, and 2 and 3 concern the presentation context provider. */
    ASWebAuthenticationSessionErrorCodeCanceledLogin = 1,
    ASWebAuthenticationSessionErrorCodePresentationContextNotProvided = 2,
    ASWebAuthenticationSessionErrorCodePresentationContextInvalid = 3,
} API_AVAILABLE(macos(10.15), ios(12.0), watchos(6.2)) API_UNAVAILABLE(tvos);

/* Both arguments are nullable, so a handler should test error first and read callbackURL only when
   error is nil. */
typedef void (^ASWebAuthenticationSessionCompletionHandler)(NSURL *_Nullable callbackURL, NSError *_Nullable error)
    API_AVAILABLE(macos(10.15), ios(12.0), watchos(6.2)) API_UNAVAILABLE(tvos);

/* The protocol is unavailable on watchOS, so code that adopts it or sets a provider must be kept
   out of watchOS builds. */
API_AVAILABLE(macos(10.15), ios(13.0)) API_UNAVAILABLE(watchos, tvos)
@protocol ASWebAuthenticationPresentationContextProviding <NSObject>
- (ASPresentationAnchor)presentationAnchorForWebAuthenticationSession:(ASWebAuthenticationSession *)session;
@end

API_AVAILABLE(macos(14.4), ios(17.4), watchos(10.4)) API_UNAVAILABLE(tvos)
@interface ASWebAuthenticationSessionCallback : NSObject
+ (instancetype)callbackWithCustomScheme:(NSString *)customScheme;
+ (instancetype)callbackWithHTTPSHost:(NSString *)host path:(NSString *)path;
- (BOOL)matchesURL:(NSURL *)url;
@end

API_AVAILABLE(macos(10.15), ios(12.0), watchos(6.2)) API_UNAVAILABLE(tvos)
@interface ASWebAuthenticationSession : NSObject
- (instancetype)initWithURL:(NSURL *)URL
          callbackURLScheme:(nullable NSString *)callbackURLScheme
          completionHandler:(ASWebAuthenticationSessionCompletionHandler)completionHandler;
- (instancetype)initWithURL:(NSURL *)URL
                   callback:(ASWebAuthenticationSessionCallback *)callback
          completionHandler:(ASWebAuthenticationSessionCompletionHandler)completionHandler
    API_AVAILABLE(macos(14.4), ios(17.4), watchos(10.4));
/* The reference is weak, so the session does not keep the provider alive; the caller must hold it
   until the session finishes. Starting on macOS or iOS without a provider is what the
   PresentationContextNotProvided code (2) reports. */
@property (nonatomic, weak) id<ASWebAuthenticationPresentationContextProviding> presentationContextProvider
    API_AVAILABLE(macos(10.15), ios(13.0)) API_UNAVAILABLE(watchos);
/* When YES, the browser does not share cookies or other browsing data with the user's normal
   browser session, so the user may have to sign in again. */
@property (nonatomic) BOOL prefersEphemeralWebBrowserSession API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.2));
/* The property copies its value, so changing the caller's dictionary after assignment does not
   change the headers the session sends. */
@property (nonatomic, nullable, copy) NSDictionary<NSString *, NSString *> *additionalHeaderFields
    API_AVAILABLE(macos(14.4), ios(17.4), watchos(10.4));
/* Read this before calling start; start returns a BOOL, so a NO from either means the session did
   not begin. */
@property (nonatomic, readonly) BOOL canStart API_AVAILABLE(macos(10.15.4), ios(13.4), watchos(6.2));
- (BOOL)start;
- (void)cancel;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
