/* ACAccountType.h: the kind of an account (its service), whether the user granted the app access to accounts of that
   kind, and the identifiers of the kinds and of the options that requesting access to them takes. */
#import <Accounts/ACDefines.h>

/* ACCOUNTS_EXTERN declares these string constants without defining them; each type identifier has
   its own introduction version, so check availability per constant rather than per class. */
ACCOUNTS_EXTERN NSString *const ACAccountTypeIdentifierTwitter API_DEPRECATED("", macos(10.8, 10.13), ios(5.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACAccountTypeIdentifierFacebook API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACAccountTypeIdentifierSinaWeibo API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACAccountTypeIdentifierTencentWeibo API_DEPRECATED("", macos(10.9, 10.13), ios(7.0, 11.0));
/* API_UNAVAILABLE(ios) makes this identifier a compile error on iOS, while on macOS it is only
   deprecated. */
ACCOUNTS_EXTERN NSString *const ACAccountTypeIdentifierLinkedIn API_DEPRECATED("", macos(10.9, 10.13)) API_UNAVAILABLE(ios);

/* These option constants are grouped by service prefix, and each has its own availability, like
   the type identifiers above. */
ACCOUNTS_EXTERN NSString *const ACFacebookAppIdKey API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACFacebookPermissionsKey API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACFacebookAudienceKey API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
/* The three audience constants share the availability of the other options with the same prefix. */
ACCOUNTS_EXTERN NSString *const ACFacebookAudienceEveryone API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACFacebookAudienceFriends API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
ACCOUNTS_EXTERN NSString *const ACFacebookAudienceOnlyMe API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
/* These two option constants are unavailable on iOS, like their service's type identifier, so iOS
   code must not reference them. */
ACCOUNTS_EXTERN NSString *const ACLinkedInAppIdKey API_DEPRECATED("", macos(10.9, 10.13)) API_UNAVAILABLE(ios);
ACCOUNTS_EXTERN NSString *const ACLinkedInPermissionsKey API_DEPRECATED("", macos(10.9, 10.13)) API_UNAVAILABLE(ios);
ACCOUNTS_EXTERN NSString *const ACTencentWeiboAppIdKey API_DEPRECATED("", macos(10.9, 10.13), ios(7.0, 11.0));

/* The class is deprecated over the same versions as the account and store classes. */
API_DEPRECATED("Use appropriate non-Apple SDK corresponding to the type of account you want to reference instead",
               macos(10.8, 10.13), ios(5.0, 11.0))
@interface ACAccountType : NSObject
@property (readonly, nonatomic) NSString *accountTypeDescription;
@property (readonly, nonatomic) NSString *identifier;
/* Read-only, so code cannot set this flag and can only read it. */
@property (readonly, nonatomic) BOOL accessGranted;
@end
