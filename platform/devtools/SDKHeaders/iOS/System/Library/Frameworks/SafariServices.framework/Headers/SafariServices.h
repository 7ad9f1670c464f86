/* SafariServices.h: the whole SafariServices framework on iOS: the in-app Safari view controller, the older
 * authentication sessions, and the Reading List. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>

#import <SafariServices/SFFoundation.h>
#import <SafariServices/SFSafariViewController.h>
#import <SafariServices/SFSafariViewControllerConfiguration.h>
#import <SafariServices/SFAuthenticationSession.h>
#import <SafariServices/SSReadingList.h>
