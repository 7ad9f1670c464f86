/* SLComposeServiceViewController.h: the principal class of a share extension's standard compose sheet: the text the
   user writes, its validation and the remaining characters, the post and cancel actions, a preview, and (on iOS) the
   configuration items listed below the text with the view controllers they push. */
#import <Social/SocialDefines.h>
#if TARGET_OS_IPHONE
#import <UIKit/UIKit.h>
#else
#import <AppKit/AppKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

#if TARGET_OS_IPHONE
typedef void (^SLComposeSheetConfigurationItemTapHandler)(void);

/* A row below the compose sheet's text: a title, its value (or a spinner while it is pending), and what a tap does. */
API_AVAILABLE(ios(8.0))
@interface SLComposeSheetConfigurationItem : NSObject
- (instancetype)init NS_DESIGNATED_INITIALIZER;
@property (nullable, nonatomic, copy) NSString *title;
@property (nullable, nonatomic, copy) NSString *value;
@property (nonatomic, assign) BOOL valuePending;
@property (nullable, nonatomic, copy) SLComposeSheetConfigurationItemTapHandler tapHandler;
@end

API_AVAILABLE(ios(8.0))
@interface SLComposeServiceViewController : UIViewController <UITextViewDelegate>
@property (readonly, nonatomic) UITextView *textView;
- (nullable NSArray *)configurationItems;
- (void)reloadConfigurationItems;
- (void)pushConfigurationViewController:(UIViewController *)viewController;
- (void)popConfigurationViewController;
- (nullable UIView *)loadPreviewView;
@property (nullable, nonatomic, strong) UIViewController *autoCompletionViewController;
#else
API_AVAILABLE(macos(10.10))
@interface SLComposeServiceViewController : NSViewController <NSTextViewDelegate>
@property (readonly, nonatomic) NSTextView *textView;
- (nullable NSView *)loadPreviewView;
#endif
- (void)presentationAnimationDidFinish;
@property (readonly, nonatomic, nullable) NSString *contentText;
@property (nonatomic, copy, nullable) NSString *placeholder;
- (void)didSelectPost;
- (void)didSelectCancel;
- (void)cancel;
- (BOOL)isContentValid;
- (void)validateContent;
@property (nonatomic, strong, nullable) NSNumber *charactersRemaining;
@end

NS_ASSUME_NONNULL_END
