/* Social.h: requests to the web interfaces of social services on behalf of a system account, and (on iOS) the sheet
   that composes a post, and the compose sheet of share extensions. */
#import <Social/SocialDefines.h>
#import <Social/SLServiceTypes.h>
#import <Social/SLRequest.h>
#import <Social/SLComposeServiceViewController.h>
#if TARGET_OS_IPHONE
#import <Social/SLComposeViewController.h>
#endif
