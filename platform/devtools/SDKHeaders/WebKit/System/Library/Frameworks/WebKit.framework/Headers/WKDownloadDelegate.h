/* WKDownloadDelegate.h: the delegate that chooses where a download is written and follows it to its end. */
#import <WebKit/WKFoundation.h>

/* Forward declaration for the protocol's parameters. */
@class WKDownload;

/* Non-null by default below. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, WKDownloadRedirectPolicy) {
    /* Implicit values: Cancel is 0 and Allow is 1. */
    WKDownloadRedirectPolicyCancel,
    WKDownloadRedirectPolicyAllow
} API_AVAILABLE(macos(11.3), ios(14.5));

/* Same layout: Disable is 0 and Enable is 1. */
typedef NS_ENUM(NSInteger, WKDownloadPlaceholderPolicy) {
    WKDownloadPlaceholderPolicyDisable,
    WKDownloadPlaceholderPolicyEnable
} API_AVAILABLE(macos(15.2), ios(18.2));

/* This availability covers the whole protocol. */
API_AVAILABLE(macos(11.3), ios(14.5))
@protocol WKDownloadDelegate <NSObject>
@required
- (void)download:(WKDownload *)download
    decideDestinationUsingResponse:(NSURLResponse *)response
                 suggestedFilename:(NSString *)suggestedFilename
                 completionHandler:(void (^)(NSURL *_Nullable destination))completionHandler;
/* Only the destination method above is required, and its completion handler accepts a nullable
   URL. The redirect, authentication, finish and failure methods below may be left out. */
@optional
- (void)download:(WKDownload *)download
    willPerformHTTPRedirection:(NSHTTPURLResponse *)response
                    newRequest:(NSURLRequest *)request
              decisionHandler:(void (^)(WKDownloadRedirectPolicy))decisionHandler;
- (void)download:(WKDownload *)download
    didReceiveAuthenticationChallenge:(NSURLAuthenticationChallenge *)challenge
                    completionHandler:(void (^)(NSURLSessionAuthChallengeDisposition disposition,
                                                NSURLCredential *_Nullable credential))completionHandler;
- (void)downloadDidFinish:(WKDownload *)download;
- (void)download:(WKDownload *)download didFailWithError:(NSError *)error resumeData:(nullable NSData *)resumeData;
/* Ends WKDownloadDelegate. */
@end

NS_ASSUME_NONNULL_END
