/* ACAccount.h: one account of a social service: its identifier, type, user name and credential. */
#import <Accounts/ACDefines.h>

@class ACAccountType, ACAccountCredential;

/* Deprecated on both platforms: the message names the replacement, and each platform lists the
   version that introduced the class and the one that deprecated it. */
API_DEPRECATED("Use appropriate non-Apple SDK corresponding to the type of account you want to reference instead",
               macos(10.8, 10.13), ios(5.0, 11.0))
@interface ACAccount : NSObject
- (instancetype)initWithAccountType:(ACAccountType *)type;
@property (readonly, weak, nonatomic) NSString *identifier;
@property (strong, nonatomic) ACAccountType *accountType;
@property (copy, nonatomic) NSString *accountDescription;
@property (copy, nonatomic) NSString *username;
/* Carries its own availability, later than the class's, so it may be used only from those versions
   on. */
@property (readonly, nonatomic) NSString *userFullName API_AVAILABLE(macos(10.11), ios(9.0));
@property (strong, nonatomic) ACAccountCredential *credential;
@end
