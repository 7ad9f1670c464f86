/* WKDownload.h: a download a web view started, from a navigation or on request. */
#import <WebKit/WKFoundation.h>

/* Forward declarations for property types. */
@class WKFrameInfo, WKWebView;
/* Declared ahead for the delegate property. */
@protocol WKDownloadDelegate;

/* Non-null by default below. */
NS_ASSUME_NONNULL_BEGIN

WK_CLASS_AVAILABLE(macos(11.3), ios(14.5))
@interface WKDownload : NSObject <NSProgressReporting>
@property (nonatomic, readonly, nullable) NSURLRequest *originalRequest;
/* Weak and read-only: the download does not keep its web view alive. */
@property (nonatomic, readonly, weak) WKWebView *webView;
/* Also weak, so the app must keep the delegate alive itself. */
@property (nonatomic, weak) id<WKDownloadDelegate> delegate;
/* Read through isUserInitiated. */
@property (nonatomic, readonly, getter=isUserInitiated) BOOL userInitiated API_AVAILABLE(macos(15.2), ios(18.2));
@property (nonatomic, readonly, nullable) WKFrameInfo *originatingFrame API_AVAILABLE(macos(15.2), ios(18.2));
- (void)cancel:(void (^_Nullable)(NSData *_Nullable resumeData))completionHandler;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
