/* WebDownload.h: the downloads of legacy web views: a URL download that asks its delegate for the window of an
   authentication sheet. */
#import <Foundation/Foundation.h>
#import <Foundation/NSURLDownload.h>

@class NSWindow;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported; please adopt WKWebView.", macos(10.3, 10.14))
@interface WebDownload : NSURLDownload
@end

API_DEPRECATED("No longer supported; please adopt WKWebView.", macos(10.3, 10.14))
@protocol WebDownloadDelegate <NSURLDownloadDelegate>
@optional
- (nullable NSWindow *)downloadWindowForAuthenticationSheet:(WebDownload *)download;
@end

NS_ASSUME_NONNULL_END
