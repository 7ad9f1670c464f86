/* WKWebView.h: a view that loads and shows web content, navigates its history and runs JavaScript. */
#import <WebKit/WKFoundation.h>
#import <WebKit/WKNavigation.h>
#import <Security/Security.h>
#if TARGET_OS_IPHONE
#import <UIKit/UIKit.h>
#else
#import <AppKit/AppKit.h>
#endif

/* Forward declarations for the types the methods use. */
@class WKDownload, WKNavigation, WKWebViewConfiguration, WKBackForwardList, WKBackForwardListItem, WKSnapshotConfiguration;
/* Declared ahead for the two delegate properties. */
@protocol WKNavigationDelegate, WKUIDelegate;

/* Non-null by default until the end marker. */
NS_ASSUME_NONNULL_BEGIN

WK_CLASS_AVAILABLE(macos(10.10), ios(8.0))
#if TARGET_OS_IPHONE
@interface WKWebView : UIView
#else
@interface WKWebView : NSView
#endif
@property (nonatomic, readonly, copy) WKWebViewConfiguration *configuration;
/* Weak: the web view does not retain its navigation delegate. */
@property (nullable, nonatomic, weak) id<WKNavigationDelegate> navigationDelegate;
/* Also weak, so the app keeps the UI delegate alive. */
@property (nullable, nonatomic, weak) id<WKUIDelegate> UIDelegate;
/* Strong and read-only. goToBackForwardListItem: takes an item of this list. */
@property (nonatomic, readonly, strong) WKBackForwardList *backForwardList;
- (nullable WKNavigation *)goToBackForwardListItem:(WKBackForwardListItem *)item;
+ (BOOL)handlesURLScheme:(NSString *)urlScheme API_AVAILABLE(macos(10.13), ios(11.0));
/* A Security framework trust object, which is why Security.h is imported. It is nullable. */
@property (nullable, nonatomic, readonly) SecTrustRef serverTrust API_AVAILABLE(macos(10.12), ios(10.0));
/* A settable CGFloat scale. */
@property (nonatomic) CGFloat pageZoom API_AVAILABLE(macos(11.0), ios(14.0));
/* macOS-only, like allowsMagnification and setMagnification:centeredAtPoint:. */
@property (nonatomic) CGFloat magnification API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios);
/* Also unavailable on iOS. */
@property (nonatomic) BOOL allowsMagnification API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios);
- (void)setMagnification:(CGFloat)magnification centeredAtPoint:(CGPoint)point API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios);
- (instancetype)initWithFrame:(CGRect)frame
                configuration:(WKWebViewConfiguration *)configuration NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (nullable WKNavigation *)loadRequest:(NSURLRequest *)request;
- (nullable WKNavigation *)loadFileURL:(NSURL *)URL
               allowingReadAccessToURL:(NSURL *)readAccessURL API_AVAILABLE(macos(10.11), ios(9.0));
- (nullable WKNavigation *)loadHTMLString:(NSString *)string baseURL:(nullable NSURL *)baseURL;
- (nullable WKNavigation *)loadData:(NSData *)data
                           MIMEType:(NSString *)MIMEType
              characterEncodingName:(NSString *)characterEncodingName
                            baseURL:(NSURL *)baseURL API_AVAILABLE(macos(10.11), ios(9.0));
/* Nullable and copied, so check for nil. */
@property (nullable, nonatomic, readonly, copy) NSString *title;
/* Nullable like title. */
@property (nullable, nonatomic, readonly, copy) NSURL *URL;
/* Read through isLoading. */
@property (nonatomic, readonly, getter=isLoading) BOOL loading;
/* A double, read-only. */
@property (nonatomic, readonly) double estimatedProgress;
/* Read-only flag. */
@property (nonatomic, readonly) BOOL hasOnlySecureContent;
/* Pairs with goBack. Like every navigation method here, goBack returns a nullable WKNavigation, so
   check for nil before tracking it. */
@property (nonatomic, readonly) BOOL canGoBack;
/* Pairs with goForward. */
@property (nonatomic, readonly) BOOL canGoForward;
- (nullable WKNavigation *)goBack;
- (nullable WKNavigation *)goForward;
- (nullable WKNavigation *)reload;
- (nullable WKNavigation *)reloadFromOrigin;
- (void)stopLoading;
- (nullable WKNavigation *)loadFileRequest:(NSURLRequest *)request allowingReadAccessToURL:(NSURL *)readAccessURL API_AVAILABLE(macos(12.0), ios(15.0));
#if defined(__BLOCKS__)
- (void)evaluateJavaScript:(NSString *)javaScriptString
         completionHandler:(void (^_Nullable)(_Nullable id, NSError *_Nullable error))completionHandler;
#endif
/* Settable flag. */
@property (nonatomic) BOOL allowsBackForwardNavigationGestures;
/* Copied and nullable. */
@property (nullable, nonatomic, copy) NSString *customUserAgent API_AVAILABLE(macos(10.11), ios(9.0));
/* Settable flag. */
@property (nonatomic) BOOL allowsLinkPreview API_AVAILABLE(macos(10.11), ios(9.0));
#if TARGET_OS_IPHONE
/* Strong, read-only and iOS-only, since it is a UIKit class. */
@property (nonatomic, readonly, strong) UIScrollView *scrollView;
#endif
/* Read through isInspectable. */
@property (nonatomic, getter=isInspectable) BOOL inspectable API_AVAILABLE(macos(13.3), ios(16.4));
- (void)startDownloadUsingRequest:(NSURLRequest *)request
                completionHandler:(void (^)(WKDownload *download))completionHandler
    API_AVAILABLE(macos(11.3), ios(14.5));
- (void)resumeDownloadFromResumeData:(NSData *)resumeData
                   completionHandler:(void (^)(WKDownload *download))completionHandler
    API_AVAILABLE(macos(11.3), ios(14.5));
/* Ends WKWebView. */
@end

NS_ASSUME_NONNULL_END
