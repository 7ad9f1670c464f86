/* Social.h: requests to the web interfaces of social services on behalf of a system account, and (on iOS) the sheet
   that composes a post. */
#import <Social/SocialDefines.h>
#import <Social/SLServiceTypes.h>
#import <Social/SLRequest.h>
#if TARGET_OS_IPHONE
#import <Social/SLComposeViewController.h>
#endif
