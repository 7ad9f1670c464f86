/*
 * NSURLSession.h: URL sessions and their tasks: loading data from URLs (with completion handlers or delegates),
 * downloading and uploading, authentication challenges, redirection, caching and the metrics of finished tasks.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSURLRequest.h>
#import <Foundation/NSURLResponse.h>
#import <Foundation/NSHTTPCookieStorage.h>
#import <Foundation/NSProgress.h>
#import <Foundation/NSOperation.h>
#import <Foundation/NSDate.h>

/* The release of macOS that brought URL sessions, for availability macros of the form NS_CLASS_AVAILABLE(mac, ios). */
#define NSURLSESSION_AVAILABLE 10_9
#include <Security/SecureTransport.h>

/* These forward declarations let the declarations below use these classes as pointer types without
   importing their headers. Several of them, such as the task subclasses and the configuration, are
   defined further down in this same header. */
@class NSArray<ObjectType>, NSCachedURLResponse, NSData, NSDateInterval, NSDictionary<KeyType, ObjectType>, NSError,
    NSHTTPURLResponse, NSInputStream, NSNumber, NSOutputStream, NSString, NSURL, NSURLAuthenticationChallenge,
    NSURLCache, NSURLCredential, NSURLCredentialStorage, NSURLSessionDataTask, NSURLSessionDownloadTask,
    NSURLSessionUploadTask, NSURLSessionStreamTask, NSURLSessionWebSocketTask, NSURLSessionConfiguration,
    NSURLSessionTaskMetrics;
/* Both protocols are declared ahead because they are used before their definitions near the end.
   The session factory and NSURLSession's delegate property refer to NSURLSessionDelegate, and
   NSURLSessionTask's delegate property refers to NSURLSessionTaskDelegate. */
@protocol NSURLSessionDelegate, NSURLSessionTaskDelegate;

/* Up to the matching END, every pointer in these declarations is nonnull unless it is marked
   nullable or _Nullable. The compiler therefore warns when nil is passed for, say, a completion
   handler or a request. */
NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT const int64_t NSURLSessionTransferSizeUnknown API_AVAILABLE(macos(10.9), ios(7.0));

/* A task made by any factory method on NSURLSession starts Suspended and does no work until
   -resume is called. Canceling covers the interval between -cancel and the final completion
   message. Completed is terminal, and the error property tells success from failure. */
typedef NS_ENUM(NSInteger, NSURLSessionTaskState) {
    NSURLSessionTaskStateRunning = 0,
    NSURLSessionTaskStateSuspended = 1,
    NSURLSessionTaskStateCanceling = 2,
    NSURLSessionTaskStateCompleted = 3,
} API_AVAILABLE(macos(10.9), ios(7.0));

/* This is the answer passed to an authentication challenge's completion handler. Only
   UseCredential reads the credential argument. PerformDefaultHandling behaves as if the delegate
   method were not implemented, and Cancel cancels the task. RejectProtectionSpace turns down this
   protection space so that the next one is tried. */
typedef NS_ENUM(NSInteger, NSURLSessionAuthChallengeDisposition) {
    NSURLSessionAuthChallengeUseCredential = 0,
    NSURLSessionAuthChallengePerformDefaultHandling = 1,
    NSURLSessionAuthChallengeCancelAuthenticationChallenge = 2,
    NSURLSessionAuthChallengeRejectProtectionSpace = 3,
} API_AVAILABLE(macos(10.9), ios(7.0));

/* This is the answer a data delegate gives in its response handler. Allow keeps delivering body
   data, and Cancel stops the load as -cancel would. BecomeDownload or BecomeStream replace the
   data task with a download or stream task, announced through didBecomeDownloadTask or
   didBecomeStreamTask. BecomeStream has its own later availability, so check it before passing it. */
typedef NS_ENUM(NSInteger, NSURLSessionResponseDisposition) {
    NSURLSessionResponseCancel = 0,
    NSURLSessionResponseAllow = 1,
    NSURLSessionResponseBecomeDownload = 2,
    NSURLSessionResponseBecomeStream API_AVAILABLE(macos(10.11), ios(9.0)) = 3,
} API_AVAILABLE(macos(10.9), ios(7.0));

/* This is the answer to willBeginDelayedRequest, which a task with an earliestBeginDate receives
   when that date arrives. ContinueLoading sends the original request, UseNewRequest sends the
   newRequest argument instead, and Cancel cancels the task. */
typedef NS_ENUM(NSInteger, NSURLSessionDelayedRequestDisposition) {
    NSURLSessionDelayedRequestContinueLoading = 0,
    NSURLSessionDelayedRequestUseNewRequest = 1,
    NSURLSessionDelayedRequestCancel = 2,
} API_AVAILABLE(macos(10.13), ios(11.0));

/* The configuration's multipathServiceType selects one of these values. None keeps each connection
   on a single network path, while the other three let a connection use more than one network
   interface, differing in how readily they do so. The type is available only on iOS. */
typedef NS_ENUM(NSInteger, NSURLSessionMultipathServiceType) {
    NSURLSessionMultipathServiceTypeNone = 0,
    NSURLSessionMultipathServiceTypeHandover = 1,
    NSURLSessionMultipathServiceTypeInteractive = 2,
    NSURLSessionMultipathServiceTypeAggregate = 3
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos, watchos, tvos);

/* A session copies its configuration when it is created and keeps its delegate strongly until it
   is invalidated. finishTasksAndInvalidate lets running tasks finish first, while
   invalidateAndCancel cancels them. Without one of these calls, a session made with a delegate is
   never released. The shared session has no delegate, and both invalidation calls have no effect
   on it. Creating new tasks from an invalidated session is an error. */
API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLSession : NSObject

@property (class, readonly, strong) NSURLSession *sharedSession;
+ (NSURLSession *)sessionWithConfiguration:(NSURLSessionConfiguration *)configuration;
+ (NSURLSession *)sessionWithConfiguration:(NSURLSessionConfiguration *)configuration
                                  delegate:(nullable id<NSURLSessionDelegate>)delegate
                             delegateQueue:(nullable NSOperationQueue *)queue;

/* When nil is passed as the queue at creation, the session makes its own serial operation queue.
   Delegate messages and completion handlers all run on this queue. */
@property (readonly, retain) NSOperationQueue *delegateQueue;
/* This is nil for a session made without a delegate. The session lets go of its reference once
   didBecomeInvalidWithError has been delivered. */
@property (nullable, readonly, retain) id<NSURLSessionDelegate> delegate;
/* A copy is returned, so changing the object read here, or the one passed at creation, does not
   alter the session's behavior. To change settings, make a new session. */
@property (readonly, copy) NSURLSessionConfiguration *configuration;
/* This is free-form text for the app's own use, such as telling sessions apart in logs. The
   session does not act on it. */
@property (nullable, copy) NSString *sessionDescription;

- (void)finishTasksAndInvalidate;
- (void)invalidateAndCancel;
#if defined(__BLOCKS__)
- (void)resetWithCompletionHandler:(void (^)(void))completionHandler;
- (void)flushWithCompletionHandler:(void (^)(void))completionHandler;
- (void)getTasksWithCompletionHandler:(void (^)(NSArray<NSURLSessionDataTask *> *dataTasks,
                                                NSArray<NSURLSessionUploadTask *> *uploadTasks,
                                                NSArray<NSURLSessionDownloadTask *> *downloadTasks))completionHandler;
- (void)getAllTasksWithCompletionHandler:(void (^)(NSArray<__kindof NSURLSessionTask *> *tasks))completionHandler
    API_AVAILABLE(macos(10.11), ios(9.0));
#endif

- (NSURLSessionDataTask *)dataTaskWithRequest:(NSURLRequest *)request;
- (NSURLSessionDataTask *)dataTaskWithURL:(NSURL *)url;
- (NSURLSessionUploadTask *)uploadTaskWithRequest:(NSURLRequest *)request fromFile:(NSURL *)fileURL;
- (NSURLSessionUploadTask *)uploadTaskWithRequest:(NSURLRequest *)request fromData:(NSData *)bodyData;
- (NSURLSessionUploadTask *)uploadTaskWithStreamedRequest:(NSURLRequest *)request;
- (NSURLSessionDownloadTask *)downloadTaskWithRequest:(NSURLRequest *)request;
- (NSURLSessionDownloadTask *)downloadTaskWithURL:(NSURL *)url;
- (NSURLSessionDownloadTask *)downloadTaskWithResumeData:(NSData *)resumeData;
- (NSURLSessionStreamTask *)streamTaskWithHostName:(NSString *)hostname
                                              port:(NSInteger)port API_AVAILABLE(macos(10.11), ios(9.0));
- (NSURLSessionWebSocketTask *)webSocketTaskWithURL:(NSURL *)url API_AVAILABLE(macos(10.15), ios(13.0));
- (NSURLSessionWebSocketTask *)webSocketTaskWithURL:(NSURL *)url
                                          protocols:(NSArray<NSString *> *)protocols
    API_AVAILABLE(macos(10.15), ios(13.0));
- (NSURLSessionWebSocketTask *)webSocketTaskWithRequest:(NSURLRequest *)request
    API_AVAILABLE(macos(10.15), ios(13.0));

- (instancetype)init API_DEPRECATED("Please use +[NSURLSession sessionWithConfiguration:] or other class methods to "
                                    "create instances",
                                    macos(10.9, 10.15), ios(7.0, 13.0));
+ (instancetype)new API_DEPRECATED("Please use +[NSURLSession sessionWithConfiguration:] or other class methods to "
                                   "create instances",
                                   macos(10.9, 10.15), ios(7.0, 13.0));

@end

#if defined(__BLOCKS__)
@interface NSURLSession (NSURLSessionAsynchronousConvenience)
- (NSURLSessionDataTask *)dataTaskWithRequest:(NSURLRequest *)request
                            completionHandler:(void (^)(NSData *_Nullable data, NSURLResponse *_Nullable response,
                                                        NSError *_Nullable error))completionHandler;
- (NSURLSessionDataTask *)dataTaskWithURL:(NSURL *)url
                        completionHandler:(void (^)(NSData *_Nullable data, NSURLResponse *_Nullable response,
                                                    NSError *_Nullable error))completionHandler;
- (NSURLSessionUploadTask *)uploadTaskWithRequest:(NSURLRequest *)request
                                         fromFile:(NSURL *)fileURL
                                completionHandler:(void (^)(NSData *_Nullable data, NSURLResponse *_Nullable response,
                                                            NSError *_Nullable error))completionHandler;
- (NSURLSessionUploadTask *)uploadTaskWithRequest:(NSURLRequest *)request
                                         fromData:(nullable NSData *)bodyData
                                completionHandler:(void (^)(NSData *_Nullable data, NSURLResponse *_Nullable response,
                                                            NSError *_Nullable error))completionHandler;
- (NSURLSessionDownloadTask *)downloadTaskWithRequest:(NSURLRequest *)request
                                    completionHandler:(void (^)(NSURL *_Nullable location,
                                                                NSURLResponse *_Nullable response,
                                                                NSError *_Nullable error))completionHandler;
- (NSURLSessionDownloadTask *)downloadTaskWithURL:(NSURL *)url
                                completionHandler:(void (^)(NSURL *_Nullable location,
                                                            NSURLResponse *_Nullable response,
                                                            NSError *_Nullable error))completionHandler;
- (NSURLSessionDownloadTask *)downloadTaskWithResumeData:(NSData *)resumeData
                                       completionHandler:(void (^)(NSURL *_Nullable location,
                                                                   NSURLResponse *_Nullable response,
                                                                   NSError *_Nullable error))completionHandler;
/* With the completion-handler variants above, the handler receives the whole result once. The
   delegate's data and download delivery methods are not called for that task, though
   authentication challenges still go to the delegate. For download tasks the file at location is
   temporary and is removed once the handler returns, so move or read it inside the handler. */
@end
#endif

API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLSessionTask : NSObject <NSCopying, NSProgressReporting>
@property (readonly) NSUInteger taskIdentifier;
/* originalRequest stays as the task was created, while currentRequest follows redirects, so the
   two differ after one. Either can be nil, as for a stream task made from a host name and port. */
@property (nullable, readonly, copy) NSURLRequest *originalRequest;
@property (nullable, readonly, copy) NSURLRequest *currentRequest;
/* This is nil until the response headers arrive. For HTTP loads it is an NSHTTPURLResponse, which
   carries the status code and headers. */
@property (nullable, readonly, copy) NSURLResponse *response;
/* This is a delegate for this task alone, and it is retained. Messages it does not implement fall
   back to the session's delegate. */
@property (nullable, retain) id<NSURLSessionTaskDelegate> delegate API_AVAILABLE(macos(12.0), ios(15.0));
/* This object tracks the task's transfer and backs the class's NSProgressReporting conformance. It
   can be shown in progress UI or added as a child of another progress. */
@property (readonly, strong) NSProgress *progress API_AVAILABLE(macos(10.13), ios(11.0));
/* The task will not start its network load before this date. When the date comes, a task delegate
   that implements willBeginDelayedRequest may continue, replace or cancel the request. It mainly
   matters for background sessions. */
@property (nullable, copy) NSDate *earliestBeginDate API_AVAILABLE(macos(10.13), ios(11.0));
/* These are the app's own estimates of the request and response sizes, used to schedule the work.
   Set NSURLSessionTransferSizeUnknown when there is no estimate. */
@property int64_t countOfBytesClientExpectsToSend API_AVAILABLE(macos(10.13), ios(11.0));
@property int64_t countOfBytesClientExpectsToReceive API_AVAILABLE(macos(10.13), ios(11.0));
/* These are the body bytes actually moved so far, and they grow as the transfer goes on. */
@property (readonly) int64_t countOfBytesSent;
@property (readonly) int64_t countOfBytesReceived;
/* The expected counts come from the request body's length or the response's Content-Length. They
   are NSURLSessionTransferSizeUnknown when that length is not known, so check before dividing.
   With 400 of 1000 expected bytes received the fraction is 0.4, but an unknown total gives no
   fraction. */
@property (readonly) int64_t countOfBytesExpectedToSend;
@property (readonly) int64_t countOfBytesExpectedToReceive;
/* This is a free-form label like sessionDescription, kept for the app and not used by the session. */
@property (nullable, copy) NSString *taskDescription;
- (void)cancel;
@property (readonly) NSURLSessionTaskState state;
/* This is nil while the task runs and after a success. After a failed or cancelled completion it
   holds the same error that didCompleteWithError or the completion handler received. */
@property (nullable, readonly, copy) NSError *error;
- (void)suspend;
- (void)resume;
/* This is a hint between 0.0 and 1.0 for how the session orders this task against others. The
   priority constants below are the usual choices, and the value may be changed while the task
   runs. */
@property float priority API_AVAILABLE(macos(10.10), ios(8.0));
@property BOOL prefersIncrementalDelivery API_AVAILABLE(macos(12.0), ios(15.0));
- (instancetype)init API_DEPRECATED("Not supported", macos(10.9, 10.15), ios(7.0, 13.0));
+ (instancetype)new API_DEPRECATED("Not supported", macos(10.9, 10.15), ios(7.0, 13.0));
@end

FOUNDATION_EXPORT const float NSURLSessionTaskPriorityDefault API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT const float NSURLSessionTaskPriorityLow API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT const float NSURLSessionTaskPriorityHigh API_AVAILABLE(macos(10.10), ios(8.0));

/* Data tasks hand the response body to the data delegate in pieces through didReceiveData, so a
   delegate must append each piece to its own buffer. Upload tasks, declared below as a data-task
   subclass, return the server's reply the same way. */
API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLSessionDataTask : NSURLSessionTask
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLSessionUploadTask : NSURLSessionDataTask
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLSessionDownloadTask : NSURLSessionTask
#if defined(__BLOCKS__)
- (void)cancelByProducingResumeData:(void (^)(NSData *_Nullable resumeData))completionHandler;
#endif
/* cancelByProducingResumeData cancels the download and passes data that downloadTaskWithResumeData
   can later use to continue from the bytes already received. The data is nil when the transfer
   cannot be resumed. A failed download may also offer resume data under
   NSURLSessionDownloadTaskResumeData in its error's userInfo. */
@end

API_AVAILABLE(macos(10.11), ios(9.0))
@interface NSURLSessionStreamTask : NSURLSessionTask
#if defined(__BLOCKS__)
- (void)readDataOfMinLength:(NSUInteger)minBytes
                  maxLength:(NSUInteger)maxBytes
                    timeout:(NSTimeInterval)timeout
          completionHandler:(void (^)(NSData *_Nullable data, BOOL atEOF, NSError *_Nullable error))completionHandler;
- (void)writeData:(NSData *)data
              timeout:(NSTimeInterval)timeout
    completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
#endif
- (void)captureStreams;
- (void)closeWrite;
- (void)closeRead;
- (void)startSecureConnection;
/* A read completes once at least minBytes are available, or at end of stream or timeout, and
   returns at most maxBytes. Reads and writes are queued in call order. captureStreams passes the
   connection to didBecomeInputStream:outputStream: after the queued reads and writes finish, and
   the task does no more reads or writes after that. closeRead and closeWrite each shut one
   direction, and startSecureConnection begins TLS on the open connection. */
@end

typedef NS_ENUM(NSInteger, NSURLSessionWebSocketMessageType) {
    /* Data messages carry binary frames and String messages carry text frames. */
    NSURLSessionWebSocketMessageTypeData = 0,
    NSURLSessionWebSocketMessageTypeString = 1,
} API_AVAILABLE(macos(10.15), ios(13.0));

/* One message of a web socket: data or text. */
API_AVAILABLE(macos(10.15), ios(13.0))
@interface NSURLSessionWebSocketMessage : NSObject
- (instancetype)initWithData:(NSData *)data NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithString:(NSString *)string NS_DESIGNATED_INITIALIZER;
/* The type is set by the initializer that was used. Of data and string, only the matching one is
   non-nil. */
@property (readonly) NSURLSessionWebSocketMessageType type;
@property (nullable, readonly, copy) NSData *data;
@property (nullable, readonly, copy) NSString *string;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

typedef NS_ENUM(NSInteger, NSURLSessionWebSocketCloseCode) {
    /* Raw values equal the numeric close codes of the WebSocket protocol, so they compare directly
       with codes from other sources. Invalid, 0, is not a protocol code, and closeCode reads it
       before the connection has closed. */
    NSURLSessionWebSocketCloseCodeInvalid = 0,
    NSURLSessionWebSocketCloseCodeNormalClosure = 1000,
    NSURLSessionWebSocketCloseCodeGoingAway = 1001,
    NSURLSessionWebSocketCloseCodeProtocolError = 1002,
    NSURLSessionWebSocketCloseCodeUnsupportedData = 1003,
    NSURLSessionWebSocketCloseCodeNoStatusReceived = 1005,
    NSURLSessionWebSocketCloseCodeAbnormalClosure = 1006,
    NSURLSessionWebSocketCloseCodeInvalidFramePayloadData = 1007,
    NSURLSessionWebSocketCloseCodePolicyViolation = 1008,
    NSURLSessionWebSocketCloseCodeMessageTooBig = 1009,
    NSURLSessionWebSocketCloseCodeMandatoryExtensionMissing = 1010,
    NSURLSessionWebSocketCloseCodeInternalServerError = 1011,
    NSURLSessionWebSocketCloseCodeTLSHandshakeFailure = 1015,
} API_AVAILABLE(macos(10.15), ios(13.0));

/* A task that sends and receives the messages of a web socket connection. */
API_AVAILABLE(macos(10.15), ios(13.0))
@interface NSURLSessionWebSocketTask : NSURLSessionTask
#if defined(__BLOCKS__)
- (void)sendMessage:(NSURLSessionWebSocketMessage *)message
    completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)receiveMessageWithCompletionHandler:
    (void (^)(NSURLSessionWebSocketMessage *_Nullable message, NSError *_Nullable error))completionHandler;
- (void)sendPingWithPongReceiveHandler:(void (^)(NSError *_Nullable error))pongReceiveHandler;
#endif
- (void)cancelWithCloseCode:(NSURLSessionWebSocketCloseCode)closeCode reason:(nullable NSData *)reason;
/* This is the largest incoming message accepted, and receiving a bigger one makes the receive fail
   with an error. Each receiveMessage call yields only one message, so to keep reading, call it
   again from its handler. */
@property NSInteger maximumMessageSize;
/* closeCode stays Invalid until a close has happened. closeReason is nil when no reason was given. */
@property (readonly) NSURLSessionWebSocketCloseCode closeCode;
@property (nullable, readonly, copy) NSData *closeReason;
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLSessionConfiguration : NSObject <NSCopying>
@property (class, readonly, strong) NSURLSessionConfiguration *defaultSessionConfiguration;
/* The ephemeral configuration keeps cookies, cache and credentials only in memory, so they
   disappear with the session. The default configuration uses the shared persistent stores. Each
   read of either class property returns a new configuration object, which can be changed before a
   session is created from it. */
@property (class, readonly, strong) NSURLSessionConfiguration *ephemeralSessionConfiguration;
+ (NSURLSessionConfiguration *)backgroundSessionConfigurationWithIdentifier:(NSString *)identifier
    API_AVAILABLE(macos(10.10), ios(8.0));
/* This is non-nil only for background configurations, where it is the identifier passed at
   creation. Making a session with the same identifier later reconnects to that background
   session's tasks, so each background session needs its own identifier. */
@property (nullable, readonly, copy) NSString *identifier;
@property NSURLRequestCachePolicy requestCachePolicy;
/* This is an idle timeout: the time a task waits for more data, reset whenever data arrives.
   timeoutIntervalForResource below bounds the whole transfer regardless of activity. */
@property NSTimeInterval timeoutIntervalForRequest;
@property NSTimeInterval timeoutIntervalForResource;
@property NSURLRequestNetworkServiceType networkServiceType;
/* Each of these three settings, when NO, keeps the session's tasks off cellular, expensive or
   constrained (Low Data Mode) network paths, respectively. */
@property BOOL allowsCellularAccess;
@property BOOL allowsExpensiveNetworkAccess API_AVAILABLE(macos(10.15), ios(13.0));
@property BOOL allowsConstrainedNetworkAccess API_AVAILABLE(macos(10.15), ios(13.0));
/* When YES, a task that finds no usable connection waits for one instead of failing at once. The
   task delegate's taskIsWaitingForConnectivity is sent once, and timeoutIntervalForResource still
   bounds the wait. */
@property BOOL waitsForConnectivity API_AVAILABLE(macos(10.13), ios(11.0));
/* When YES, the system chooses when to run transfers, for example waiting for Wi-Fi and power.
   This mainly matters for background sessions. */
@property (getter=isDiscretionary) BOOL discretionary API_AVAILABLE(macos(10.10), ios(7.0));
/* This names a shared container where an app extension's background downloads are written, so that
   the containing app can reach the files. */
@property (nullable, copy) NSString *sharedContainerIdentifier API_AVAILABLE(macos(10.10), ios(8.0));
/* When YES, iOS launches or resumes the app in the background when this background session's tasks
   finish. The app then receives the pending delegate messages and finally
   URLSessionDidFinishEventsForBackgroundURLSession. */
@property BOOL sessionSendsLaunchEvents API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
@property (nullable, copy) NSDictionary *connectionProxyDictionary;
/* These SSLProtocol bounds are superseded by the tls_protocol_version_t pair that follows. */
@property SSLProtocol TLSMinimumSupportedProtocol
    API_DEPRECATED_WITH_REPLACEMENT("TLSMinimumSupportedProtocolVersion", macos(10.9, 10.15), ios(7.0, 13.0));
@property SSLProtocol TLSMaximumSupportedProtocol
    API_DEPRECATED_WITH_REPLACEMENT("TLSMaximumSupportedProtocolVersion", macos(10.9, 10.15), ios(7.0, 13.0));
/* These are the lower and upper bounds on the TLS versions that the session's connections
   negotiate. */
@property tls_protocol_version_t TLSMinimumSupportedProtocolVersion API_AVAILABLE(macos(10.15), ios(13.0));
@property tls_protocol_version_t TLSMaximumSupportedProtocolVersion API_AVAILABLE(macos(10.15), ios(13.0));
@property BOOL HTTPShouldUsePipelining;
/* When NO, cookies from the cookie storage are not added to requests. */
@property BOOL HTTPShouldSetCookies;
@property NSHTTPCookieAcceptPolicy HTTPCookieAcceptPolicy;
/* These headers are added to every request the session makes. A header with the same name already
   set on the request takes precedence. */
@property (nullable, copy) NSDictionary *HTTPAdditionalHeaders;
/* This limits simultaneous connections to one host, and further tasks to that host wait for a free
   connection. */
@property NSInteger HTTPMaximumConnectionsPerHost;
/* A nil store turns that feature off. Nil cookie storage means no cookies are stored or sent, nil
   credential storage means no saved credentials, and a nil URLCache means no caching. */
@property (nullable, retain) NSHTTPCookieStorage *HTTPCookieStorage;
@property (nullable, retain) NSURLCredentialStorage *URLCredentialStorage;
@property (nullable, retain) NSURLCache *URLCache;
@property BOOL shouldUseExtendedBackgroundIdleMode API_AVAILABLE(macos(10.11), ios(9.0));
/* These NSURLProtocol subclasses are consulted in array order, and the first one that accepts a
   request handles it. */
@property (nullable, copy) NSArray<Class> *protocolClasses;
@property NSURLSessionMultipathServiceType multipathServiceType API_AVAILABLE(ios(11.0))
    API_UNAVAILABLE(macos, watchos, tvos);
- (instancetype)init API_DEPRECATED("Please use NSURLSessionConfiguration.defaultSessionConfiguration or other class "
                                    "methods to create instances",
                                    macos(10.9, 10.15), ios(7.0, 13.0));
+ (instancetype)new API_DEPRECATED("Please use NSURLSessionConfiguration.defaultSessionConfiguration or other class "
                                   "methods to create instances",
                                   macos(10.9, 10.15), ios(7.0, 13.0));
@end

@interface NSURLSessionConfiguration (NSURLSessionDeprecated)
+ (NSURLSessionConfiguration *)backgroundSessionConfiguration:(NSString *)identifier
    API_DEPRECATED_WITH_REPLACEMENT("-backgroundSessionConfigurationWithIdentifier:", macos(10.9, 10.10),
                                    ios(7.0, 8.0));
/* This deprecated factory does the same job as backgroundSessionConfigurationWithIdentifier:. */
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@protocol NSURLSessionDelegate <NSObject>
@optional
- (void)URLSession:(NSURLSession *)session didBecomeInvalidWithError:(nullable NSError *)error;
#if defined(__BLOCKS__)
- (void)URLSession:(NSURLSession *)session
    didReceiveChallenge:(NSURLAuthenticationChallenge *)challenge
      completionHandler:(void (^)(NSURLSessionAuthChallengeDisposition disposition,
                                  NSURLCredential *_Nullable credential))completionHandler;
#endif
- (void)URLSessionDidFinishEventsForBackgroundURLSession:(NSURLSession *)session API_AVAILABLE(ios(7.0))
    API_UNAVAILABLE(macos);
/* didBecomeInvalidWithError arrives once after invalidation, with a nil error when the app
   invalidated the session explicitly. The session-level challenge handler receives connection-wide
   challenges such as server trust. Its completion handler must be called exactly once, and the
   task cannot proceed until it is. */
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@protocol NSURLSessionTaskDelegate <NSURLSessionDelegate>
@optional
- (void)URLSession:(NSURLSession *)session didCreateTask:(NSURLSessionTask *)task API_AVAILABLE(macos(13.0), ios(16.0));
#if defined(__BLOCKS__)
- (void)URLSession:(NSURLSession *)session
                        task:(NSURLSessionTask *)task
    willBeginDelayedRequest:(NSURLRequest *)request
          completionHandler:(void (^)(NSURLSessionDelayedRequestDisposition disposition,
                                      NSURLRequest *_Nullable newRequest))completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0));
#endif
- (void)URLSession:(NSURLSession *)session
    taskIsWaitingForConnectivity:(NSURLSessionTask *)task API_AVAILABLE(macos(10.13), ios(11.0));
#if defined(__BLOCKS__)
- (void)URLSession:(NSURLSession *)session
                          task:(NSURLSessionTask *)task
    willPerformHTTPRedirection:(NSHTTPURLResponse *)response
                    newRequest:(NSURLRequest *)request
             completionHandler:(void (^)(NSURLRequest *_Nullable))completionHandler;
- (void)URLSession:(NSURLSession *)session
                   task:(NSURLSessionTask *)task
    didReceiveChallenge:(NSURLAuthenticationChallenge *)challenge
      completionHandler:(void (^)(NSURLSessionAuthChallengeDisposition disposition,
                                  NSURLCredential *_Nullable credential))completionHandler;
- (void)URLSession:(NSURLSession *)session
                 task:(NSURLSessionTask *)task
    needNewBodyStream:(void (^)(NSInputStream *_Nullable bodyStream))completionHandler;
#endif
- (void)URLSession:(NSURLSession *)session
                        task:(NSURLSessionTask *)task
             didSendBodyData:(int64_t)bytesSent
              totalBytesSent:(int64_t)totalBytesSent
    totalBytesExpectedToSend:(int64_t)totalBytesExpectedToSend;
- (void)URLSession:(NSURLSession *)session
                          task:(NSURLSessionTask *)task
    didFinishCollectingMetrics:(NSURLSessionTaskMetrics *)metrics API_AVAILABLE(macos(10.12), ios(10.0));
- (void)URLSession:(NSURLSession *)session
                    task:(NSURLSessionTask *)task
    didCompleteWithError:(nullable NSError *)error;
/* For one task, didFinishCollectingMetrics comes before didCompleteWithError, which is the last
   message the task sends, and the error is nil on success. In the redirect handler, passing nil
   refuses the redirect, and the redirect response itself becomes the result. needNewBodyStream
   asks for a fresh copy of a streamed body, for instance when a request has to be resent. */
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@protocol NSURLSessionDataDelegate <NSURLSessionTaskDelegate>
@optional
#if defined(__BLOCKS__)
- (void)URLSession:(NSURLSession *)session
              dataTask:(NSURLSessionDataTask *)dataTask
    didReceiveResponse:(NSURLResponse *)response
     completionHandler:(void (^)(NSURLSessionResponseDisposition disposition))completionHandler;
#endif
- (void)URLSession:(NSURLSession *)session
                 dataTask:(NSURLSessionDataTask *)dataTask
    didBecomeDownloadTask:(NSURLSessionDownloadTask *)downloadTask;
- (void)URLSession:(NSURLSession *)session
               dataTask:(NSURLSessionDataTask *)dataTask
    didBecomeStreamTask:(NSURLSessionStreamTask *)streamTask API_AVAILABLE(macos(10.11), ios(9.0));
- (void)URLSession:(NSURLSession *)session dataTask:(NSURLSessionDataTask *)dataTask didReceiveData:(NSData *)data;
#if defined(__BLOCKS__)
- (void)URLSession:(NSURLSession *)session
             dataTask:(NSURLSessionDataTask *)dataTask
    willCacheResponse:(NSCachedURLResponse *)proposedResponse
    completionHandler:(void (^)(NSCachedURLResponse *_Nullable cachedResponse))completionHandler;
#endif
/* The response handler is sent once per response before any body data, and the load waits until
   its completion handler is called with a disposition. didReceiveData can come many times, each
   with the next piece of the body. In willCacheResponse, passing nil keeps the response out of the
   cache, and a changed NSCachedURLResponse may be passed instead. */
@end

API_AVAILABLE(macos(10.9), ios(7.0))
@protocol NSURLSessionDownloadDelegate <NSURLSessionTaskDelegate>
- (void)URLSession:(NSURLSession *)session
                 downloadTask:(NSURLSessionDownloadTask *)downloadTask
    didFinishDownloadingToURL:(NSURL *)location;
/* didFinishDownloadingToURL, above @optional, is required. The file at location is temporary and
   is deleted once the method returns, so move or open it before returning. */
@optional
- (void)URLSession:(NSURLSession *)session
                 downloadTask:(NSURLSessionDownloadTask *)downloadTask
                 didWriteData:(int64_t)bytesWritten
            totalBytesWritten:(int64_t)totalBytesWritten
    totalBytesExpectedToWrite:(int64_t)totalBytesExpectedToWrite;
- (void)URLSession:(NSURLSession *)session
          downloadTask:(NSURLSessionDownloadTask *)downloadTask
     didResumeAtOffset:(int64_t)fileOffset
    expectedTotalBytes:(int64_t)expectedTotalBytes;
/* didResumeAtOffset reports that a download restarted from resume data already holds fileOffset
   bytes, so progress starts there. With 300 of 1000 bytes on disk, it reports offset 300 and
   expected total 1000. */
@end

API_AVAILABLE(macos(10.11), ios(9.0))
@protocol NSURLSessionStreamDelegate <NSURLSessionTaskDelegate>
@optional
- (void)URLSession:(NSURLSession *)session readClosedForStreamTask:(NSURLSessionStreamTask *)streamTask;
- (void)URLSession:(NSURLSession *)session writeClosedForStreamTask:(NSURLSessionStreamTask *)streamTask;
- (void)URLSession:(NSURLSession *)session betterRouteDiscoveredForStreamTask:(NSURLSessionStreamTask *)streamTask;
- (void)URLSession:(NSURLSession *)session
              streamTask:(NSURLSessionStreamTask *)streamTask
    didBecomeInputStream:(NSInputStream *)inputStream
            outputStream:(NSOutputStream *)outputStream;
/* betterRouteDiscovered suggests that a new connection may serve later work better.
   didBecomeInputStream follows captureStreams, and after it the streams carry the connection
   instead of the task. */
@end

API_AVAILABLE(macos(10.15), ios(13.0))
@protocol NSURLSessionWebSocketDelegate <NSURLSessionTaskDelegate>
@optional
- (void)URLSession:(NSURLSession *)session
          webSocketTask:(NSURLSessionWebSocketTask *)webSocketTask
    didOpenWithProtocol:(nullable NSString *)protocol;
- (void)URLSession:(NSURLSession *)session
       webSocketTask:(NSURLSessionWebSocketTask *)webSocketTask
    didCloseWithCode:(NSURLSessionWebSocketCloseCode)closeCode
              reason:(nullable NSData *)reason;
/* didOpenWithProtocol gives the subprotocol the server chose from those passed to
   webSocketTaskWithURL:protocols:, or nil when none was chosen. didCloseWithCode reports the
   peer's close code and optional reason. */
@end

FOUNDATION_EXPORT NSString *const NSURLSessionDownloadTaskResumeData API_AVAILABLE(macos(10.9), ios(7.0));

/* This records how a transaction's response was obtained: a network load, a server push or the
   local cache. Unknown means it was not determined. The cases have no explicit values, so they
   count up from 0 in order. */
typedef NS_ENUM(NSInteger, NSURLSessionTaskMetricsResourceFetchType) {
    NSURLSessionTaskMetricsResourceFetchTypeUnknown,
    NSURLSessionTaskMetricsResourceFetchTypeNetworkLoad,
    NSURLSessionTaskMetricsResourceFetchTypeServerPush,
    NSURLSessionTaskMetricsResourceFetchTypeLocalCache,
} API_AVAILABLE(macos(10.12), ios(10.0));

/* This is the transport used to resolve the host name. As above, the cases count up from 0 with
   Unknown first. */
typedef NS_ENUM(NSInteger, NSURLSessionTaskMetricsDomainResolutionProtocol) {
    NSURLSessionTaskMetricsDomainResolutionProtocolUnknown,
    NSURLSessionTaskMetricsDomainResolutionProtocolUDP,
    NSURLSessionTaskMetricsDomainResolutionProtocolTCP,
    NSURLSessionTaskMetricsDomainResolutionProtocolTLS,
    NSURLSessionTaskMetricsDomainResolutionProtocolHTTPS,
} API_AVAILABLE(macos(11.0), ios(14.0));

/* There is one object per request-and-response exchange in a task, such as each hop of a redirect.
   Each date is nil when its step did not happen, for example no lookup or connect dates on a
   reused connection or a cache hit. Subtract a pair only when both dates are set:
   domainLookupEndDate minus domainLookupStartDate gives the lookup time. */
API_AVAILABLE(macos(10.12), ios(10.0))
@interface NSURLSessionTaskTransactionMetrics : NSObject
@property (copy, readonly) NSURLRequest *request;
@property (nullable, copy, readonly) NSURLResponse *response;
@property (nullable, copy, readonly) NSDate *fetchStartDate;
@property (nullable, copy, readonly) NSDate *domainLookupStartDate;
@property (nullable, copy, readonly) NSDate *domainLookupEndDate;
/* The connect dates span the whole connection setup. For TLS, the secure connection dates fall
   within that span. */
@property (nullable, copy, readonly) NSDate *connectStartDate;
@property (nullable, copy, readonly) NSDate *secureConnectionStartDate;
@property (nullable, copy, readonly) NSDate *secureConnectionEndDate;
@property (nullable, copy, readonly) NSDate *connectEndDate;
/* requestStartDate to requestEndDate covers sending the request. responseStartDate marks the first
   byte of the response and responseEndDate the last. */
@property (nullable, copy, readonly) NSDate *requestStartDate;
@property (nullable, copy, readonly) NSDate *requestEndDate;
@property (nullable, copy, readonly) NSDate *responseStartDate;
@property (nullable, copy, readonly) NSDate *responseEndDate;
/* This is the protocol identifier used for the exchange, such as h2 for HTTP/2, or nil when it is
   not known. */
@property (nullable, copy, readonly) NSString *networkProtocolName;
@property (assign, readonly, getter=isProxyConnection) BOOL proxyConnection;
@property (assign, readonly, getter=isReusedConnection) BOOL reusedConnection;
@property (assign, readonly) NSURLSessionTaskMetricsResourceFetchType resourceFetchType;
/* Header bytes and body bytes are counted separately for this one transaction. */
@property (readonly) int64_t countOfRequestHeaderBytesSent API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly) int64_t countOfRequestBodyBytesSent API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly) int64_t countOfResponseHeaderBytesReceived API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly) int64_t countOfResponseBodyBytesReceived API_AVAILABLE(macos(10.15), ios(13.0));
/* The addresses and ports are nil when no connection was used, as with a response taken from the
   local cache. */
@property (nullable, copy, readonly) NSString *remoteAddress API_AVAILABLE(macos(10.15), ios(13.0));
@property (nullable, copy, readonly) NSNumber *remotePort API_AVAILABLE(macos(10.15), ios(13.0));
@property (nullable, copy, readonly) NSString *localAddress API_AVAILABLE(macos(10.15), ios(13.0));
@property (nullable, copy, readonly) NSNumber *localPort API_AVAILABLE(macos(10.15), ios(13.0));
/* The TLS version (a tls_protocol_version_t) and cipher suite (a tls_ciphersuite_t) the connection agreed on. */
@property (nullable, copy, readonly) NSNumber *negotiatedTLSProtocolVersion API_AVAILABLE(macos(10.15), ios(13.0));
@property (nullable, copy, readonly) NSNumber *negotiatedTLSCipherSuite API_AVAILABLE(macos(10.15), ios(13.0));
/* These flags describe the network path the transaction used, the same kinds of path that the
   configuration's access settings can exclude. */
@property (readonly, getter=isCellular) BOOL cellular API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly, getter=isExpensive) BOOL expensive API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly, getter=isConstrained) BOOL constrained API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly, getter=isMultipath) BOOL multipath API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly) NSURLSessionTaskMetricsDomainResolutionProtocol domainResolutionProtocol
    API_AVAILABLE(macos(11.0), ios(14.0));
- (instancetype)init API_DEPRECATED("Not supported", macos(10.12, 10.15), ios(10.0, 13.0));
+ (instancetype)new API_DEPRECATED("Not supported", macos(10.12, 10.15), ios(10.0, 13.0));
@end

API_AVAILABLE(macos(10.12), ios(10.0))
@interface NSURLSessionTaskMetrics : NSObject
@property (copy, readonly) NSArray<NSURLSessionTaskTransactionMetrics *> *transactionMetrics;
/* This spans from the task's creation to the point when its metrics were collected. */
@property (copy, readonly) NSDateInterval *taskInterval;
/* This is the number of redirects the task followed. */
@property (assign, readonly) NSUInteger redirectCount;
- (instancetype)init API_DEPRECATED("Not supported", macos(10.12, 10.15), ios(10.0, 13.0));
+ (instancetype)new API_DEPRECATED("Not supported", macos(10.12, 10.15), ios(10.0, 13.0));
@end

NS_ASSUME_NONNULL_END
