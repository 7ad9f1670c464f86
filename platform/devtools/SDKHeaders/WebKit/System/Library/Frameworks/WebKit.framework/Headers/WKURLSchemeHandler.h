/* WKURLSchemeHandler.h: what loads the resources of a URL scheme the app registers with a web view's configuration. */
#import <WebKit/WKFoundation.h>
#import <WebKit/WKURLSchemeTask.h>

@class WKWebView;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(11.0))
@protocol WKURLSchemeHandler <NSObject>
- (void)webView:(WKWebView *)webView startURLSchemeTask:(id<WKURLSchemeTask>)urlSchemeTask;
- (void)webView:(WKWebView *)webView stopURLSchemeTask:(id<WKURLSchemeTask>)urlSchemeTask;
@end

NS_ASSUME_NONNULL_END
