/* SLComposeViewController.h: the sheet in which the user writes a post to a social service, with its initial text,
   images and URLs, and the handler told whether the user posted or cancelled. */
#import <Social/SocialDefines.h>
#import <UIKit/UIKit.h>

typedef NS_ENUM(NSInteger, SLComposeViewControllerResult) {
    SLComposeViewControllerResultCancelled,
    SLComposeViewControllerResultDone,
};

typedef void (^SLComposeViewControllerCompletionHandler)(SLComposeViewControllerResult result);

API_AVAILABLE(ios(6.0))
@interface SLComposeViewController : UIViewController
+ (BOOL)isAvailableForServiceType:(NSString *)serviceType;
+ (SLComposeViewController *)composeViewControllerForServiceType:(NSString *)serviceType;
@property (nonatomic, readonly) NSString *serviceType;
- (BOOL)setInitialText:(NSString *)text;
- (BOOL)addImage:(UIImage *)image;
- (BOOL)removeAllImages;
- (BOOL)addURL:(NSURL *)url;
- (BOOL)removeAllURLs;
@property (nonatomic, copy) SLComposeViewControllerCompletionHandler completionHandler;
@end
