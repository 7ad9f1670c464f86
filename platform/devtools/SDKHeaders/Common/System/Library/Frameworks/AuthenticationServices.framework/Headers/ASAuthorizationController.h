/* ASAuthorizationController.h: the controller that performs authorization requests, its delegate and the window it
 * presents on. */
#import <AuthenticationServices/ASAuthorization.h>

/* Object pointers in the declarations up to the matching end macro default to non-null unless
   marked nullable. */
NS_ASSUME_NONNULL_BEGIN

@class ASAuthorizationController;

/* Both delegate methods are optional, one for success and one for error, so a delegate may
   implement either. */
API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@protocol ASAuthorizationControllerDelegate <NSObject>
@optional
- (void)authorizationController:(ASAuthorizationController *)controller
    didCompleteWithAuthorization:(ASAuthorization *)authorization;
- (void)authorizationController:(ASAuthorizationController *)controller didCompleteWithError:(NSError *)error;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0)) API_UNAVAILABLE(watchos)
@protocol ASAuthorizationControllerPresentationContextProviding <NSObject>
- (ASPresentationAnchor)presentationAnchorForAuthorizationController:(ASAuthorizationController *)controller;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0), watchos(6.0))
@interface ASAuthorizationController : NSObject
@property (nonatomic, readonly, strong) NSArray<ASAuthorizationRequest *> *authorizationRequests;
/* delegate is weak, so the controller does not keep it alive and it becomes nil once deallocated.
   The caller must hold it strongly elsewhere. */
@property (nonatomic, weak, nullable) id<ASAuthorizationControllerDelegate> delegate;
/* This is also weak and is unavailable on watchOS. The provider returns the window through
   presentationAnchorForAuthorizationController. */
@property (nonatomic, weak, nullable) id<ASAuthorizationControllerPresentationContextProviding>
    presentationContextProvider API_UNAVAILABLE(watchos);
- (instancetype)initWithAuthorizationRequests:(NSArray<ASAuthorizationRequest *> *)authorizationRequests
    NS_DESIGNATED_INITIALIZER;
- (void)performRequests;
- (void)cancel API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0), watchos(9.0));
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* The requests are fixed by the designated initializer, because init and new are unavailable.
   Results reach the delegate after performRequests. */
@end

NS_ASSUME_NONNULL_END
