/* Twitter.h: iOS 5's tweet sheet and signed requests to Twitter's web interface, which the Social framework replaced
   in iOS 6; older apps still import it. */
#import <Twitter/TWTweetComposeViewController.h>
#import <Twitter/TWRequest.h>
