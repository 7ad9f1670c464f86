/* TWTweetComposeViewController.h: the sheet in which the user writes a tweet, with its initial text, images and URLs,
   and the handler told whether the user sent or cancelled it. */
#import <UIKit/UIKit.h>

typedef NS_ENUM(NSInteger, TWTweetComposeViewControllerResult) {
    TWTweetComposeViewControllerResultCancelled,
    TWTweetComposeViewControllerResultDone,
} API_DEPRECATED("Use SLComposeViewControllerResult", ios(5.0, 6.0));

typedef void (^TWTweetComposeViewControllerCompletionHandler)(TWTweetComposeViewControllerResult result)
    API_DEPRECATED("Use SLComposeViewControllerCompletionHandler", ios(5.0, 6.0));

API_DEPRECATED("Use SLComposeViewController", ios(5.0, 6.0))
@interface TWTweetComposeViewController : UIViewController
+ (BOOL)canSendTweet;
- (BOOL)setInitialText:(NSString *)text;
- (BOOL)addImage:(UIImage *)image;
- (BOOL)removeAllImages;
- (BOOL)addURL:(NSURL *)url;
- (BOOL)removeAllURLs;
@property (nonatomic, copy) TWTweetComposeViewControllerCompletionHandler completionHandler;
@end
