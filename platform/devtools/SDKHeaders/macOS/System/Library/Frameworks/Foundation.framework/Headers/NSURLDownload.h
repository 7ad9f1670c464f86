/* NSURLDownload.h: downloading the resource of a URL request to a file, with a delegate that decides the destination
   and follows the progress (superseded by URL session download tasks). */
#import <Foundation/NSObject.h>

@class NSData, NSError, NSString, NSURLAuthenticationChallenge, NSURLProtectionSpace, NSURLRequest, NSURLResponse;
@protocol NSURLDownloadDelegate;

/* Up to NS_ASSUME_NONNULL_END every pointer not marked nullable is nonnull, so request,
   resumeData, path and MIMEType arguments must not be nil, while the delegate passed to either
   initializer may be. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use NSURLSession downloadTask", macos(10.3, 10.11))
@interface NSURLDownload : NSObject
+ (BOOL)canResumeDownloadDecodedWithEncodingMIMEType:(NSString *)MIMEType;
- (instancetype)initWithRequest:(NSURLRequest *)request delegate:(nullable id<NSURLDownloadDelegate>)delegate;
- (instancetype)initWithResumeData:(NSData *)resumeData
                          delegate:(nullable id<NSURLDownloadDelegate>)delegate
                              path:(NSString *)path;
- (void)cancel;
- (void)setDestination:(NSString *)path allowOverwrite:(BOOL)allowOverwrite;
/* Readonly with no setter declared, so the request cannot be replaced once the download exists. */
@property (readonly, copy) NSURLRequest *request;
/* Nullable, so check it before handing it to initWithResumeData:delegate:path:, whose resumeData
   parameter is nonnull. */
@property (nullable, readonly, copy) NSData *resumeData;
/* Declared without nonatomic, so its accessors are atomic by default. */
@property BOOL deletesFileUponFailure;
@end

@protocol NSURLDownloadDelegate <NSObject>
@optional
- (void)downloadDidBegin:(NSURLDownload *)download;
- (nullable NSURLRequest *)download:(NSURLDownload *)download
                    willSendRequest:(NSURLRequest *)request
                   redirectResponse:(nullable NSURLResponse *)redirectResponse;
- (BOOL)download:(NSURLDownload *)connection canAuthenticateAgainstProtectionSpace:(NSURLProtectionSpace *)protectionSpace;
- (void)download:(NSURLDownload *)download didReceiveAuthenticationChallenge:(NSURLAuthenticationChallenge *)challenge;
- (void)download:(NSURLDownload *)download didCancelAuthenticationChallenge:(NSURLAuthenticationChallenge *)challenge;
- (BOOL)downloadShouldUseCredentialStorage:(NSURLDownload *)download;
- (void)download:(NSURLDownload *)download didReceiveResponse:(NSURLResponse *)response;
- (void)download:(NSURLDownload *)download willResumeWithResponse:(NSURLResponse *)response fromByte:(long long)startingByte;
- (void)download:(NSURLDownload *)download didReceiveDataOfLength:(NSUInteger)length;
- (BOOL)download:(NSURLDownload *)download shouldDecodeSourceDataOfMIMEType:(NSString *)encodingType;
- (void)download:(NSURLDownload *)download decideDestinationWithSuggestedFilename:(NSString *)filename;
- (void)download:(NSURLDownload *)download didCreateDestination:(NSString *)path;
- (void)downloadDidFinish:(NSURLDownload *)download;
- (void)download:(NSURLDownload *)download didFailWithError:(NSError *)error;
/* Every method here is optional, so a delegate may implement any subset; each passes the download
   first, which lets one delegate tell several downloads apart. */
@end

NS_ASSUME_NONNULL_END
