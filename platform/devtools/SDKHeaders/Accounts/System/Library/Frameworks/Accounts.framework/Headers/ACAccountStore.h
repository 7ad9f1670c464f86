/* ACAccountStore.h: the store of the user's accounts: looking up account types and accounts, asking the user for
   access to the accounts of a type, and saving, renewing and removing accounts. */
#import <Accounts/ACDefines.h>

/* Forward declarations are enough because the store uses these classes only as pointer types in
   its method signatures. */
@class ACAccount, ACAccountType;

/* NS_ENUM gives the enum an NSInteger base type; a credential renewal reports exactly one of these
   three values to its handler. */
typedef NS_ENUM(NSInteger, ACAccountCredentialRenewResult) {
    ACAccountCredentialRenewResultRenewed,
    ACAccountCredentialRenewResultRejected,
    ACAccountCredentialRenewResultFailed,
};

/* Save and remove completions both take a success flag and an error, so callers handle both
   outcomes the same way. */
typedef void (^ACAccountStoreSaveCompletionHandler)(BOOL success, NSError *error);
typedef void (^ACAccountStoreRemoveCompletionHandler)(BOOL success, NSError *error);
/* The access request reports a granted flag instead of a success flag; both request methods of the
   store take this handler type. */
typedef void (^ACAccountStoreRequestAccessCompletionHandler)(BOOL granted, NSError *error);
/* Renewal reports an ACAccountCredentialRenewResult rather than a BOOL, so a rejected renewal can
   be told apart from a failed one. */
typedef void (^ACAccountStoreCredentialRenewalHandler)(ACAccountCredentialRenewResult renewResult, NSError *error);

/* The store shares the availability and deprecation message of the account classes, so code using
   any of them gets the same warnings. */
API_DEPRECATED("Use appropriate non-Apple SDK corresponding to the type of account you want to reference instead",
               macos(10.8, 10.13), ios(5.0, 11.0))
@interface ACAccountStore : NSObject
@property (readonly, weak, nonatomic) NSArray *accounts;
- (ACAccount *)accountWithIdentifier:(NSString *)identifier;
- (ACAccountType *)accountTypeWithAccountTypeIdentifier:(NSString *)typeIdentifier;
- (NSArray *)accountsWithAccountType:(ACAccountType *)accountType;
- (void)saveAccount:(ACAccount *)account withCompletionHandler:(ACAccountStoreSaveCompletionHandler)completionHandler;
- (void)requestAccessToAccountsWithType:(ACAccountType *)accountType
                  withCompletionHandler:(ACAccountStoreRequestAccessCompletionHandler)handler
    API_DEPRECATED_WITH_REPLACEMENT("-requestAccessToAccountsWithType:options:completion:", ios(5.0, 6.0));
- (void)requestAccessToAccountsWithType:(ACAccountType *)accountType
                                options:(NSDictionary *)options
                             completion:(ACAccountStoreRequestAccessCompletionHandler)completion;
- (void)renewCredentialsForAccount:(ACAccount *)account completion:(ACAccountStoreCredentialRenewalHandler)completionHandler;
- (void)removeAccount:(ACAccount *)account withCompletionHandler:(ACAccountStoreRemoveCompletionHandler)completionHandler;
@end

ACCOUNTS_EXTERN NSString *const ACAccountStoreDidChangeNotification API_DEPRECATED("", macos(10.8, 10.13), ios(5.0, 11.0));
