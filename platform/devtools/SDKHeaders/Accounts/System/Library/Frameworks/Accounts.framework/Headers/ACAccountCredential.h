/* ACAccountCredential.h: the OAuth token (and its secret, or an OAuth 2 refresh token and expiry) of an account. */
#import <Accounts/ACDefines.h>

API_DEPRECATED("Use appropriate non-Apple SDK corresponding to the type of account you want to reference instead",
               macos(10.8, 10.13), ios(5.0, 11.0))
@interface ACAccountCredential : NSObject
- (instancetype)initWithOAuthToken:(NSString *)token tokenSecret:(NSString *)secret;
- (instancetype)initWithOAuth2Token:(NSString *)token
                       refreshToken:(NSString *)refreshToken
                         expiryDate:(NSDate *)expiryDate;
@property (copy, nonatomic) NSString *oauthToken;
@end
