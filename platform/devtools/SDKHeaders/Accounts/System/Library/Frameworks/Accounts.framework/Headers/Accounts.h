/* Accounts.h: the accounts of social services the user signed in to in the system's settings (Twitter, Facebook,
   Sina Weibo, Tencent Weibo, LinkedIn), their types and credentials, and the store that grants an app access to them. */
#import <Accounts/ACAccountStore.h>
#import <Accounts/ACAccount.h>
#import <Accounts/ACAccountType.h>
#import <Accounts/ACAccountCredential.h>
#import <Accounts/ACError.h>
