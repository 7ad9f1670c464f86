/* ASAuthorizationAppleIDButton.h: the Sign in with Apple button, in its types and styles. */
#import <AuthenticationServices/ASFoundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, ASAuthorizationAppleIDButtonType) {
    /* SignIn is 0, Continue is 1 and SignUp is 2. Default is set equal to SignIn, so both are 0. */
    ASAuthorizationAppleIDButtonTypeSignIn,
    ASAuthorizationAppleIDButtonTypeContinue,
    ASAuthorizationAppleIDButtonTypeSignUp API_AVAILABLE(macos(10.15.4), ios(13.2), tvos(13.1)),
    ASAuthorizationAppleIDButtonTypeDefault = ASAuthorizationAppleIDButtonTypeSignIn,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));

typedef NS_ENUM(NSInteger, ASAuthorizationAppleIDButtonStyle) {
    /* The three styles take the values 0, 1 and 2 in order. */
    ASAuthorizationAppleIDButtonStyleWhite,
    ASAuthorizationAppleIDButtonStyleWhiteOutline,
    ASAuthorizationAppleIDButtonStyleBlack,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));

/* The superclass depends on TARGET_OS_OSX: NSControl on macOS and UIControl elsewhere. The
   availability lists no watchOS. */
API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0))
#if TARGET_OS_OSX
@interface ASAuthorizationAppleIDButton : NSControl
#else
@interface ASAuthorizationAppleIDButton : UIControl
#endif
+ (instancetype)buttonWithType:(ASAuthorizationAppleIDButtonType)type style:(ASAuthorizationAppleIDButtonStyle)style;
- (instancetype)initWithAuthorizationButtonType:(ASAuthorizationAppleIDButtonType)type
                       authorizationButtonStyle:(ASAuthorizationAppleIDButtonStyle)style NS_DESIGNATED_INITIALIZER;
/* A plain CGFloat that sets the radius of the button's corners. */
@property (nonatomic) CGFloat cornerRadius;
@end

NS_ASSUME_NONNULL_END
