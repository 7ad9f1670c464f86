/* WCSession.h: the one session of an app with its counterpart on the paired iPhone or Apple Watch: its activation,
 * the pairing and reachability of the counterpart, and the ways to send data: live messages (reachable counterpart
 * only), the latest application context (replaced by each update), queued user info and files; and the delegate
 * that learns of state changes and of what arrived. */
#import <WatchConnectivity/WCDefines.h>

/* Forward declarations let the methods name these classes without importing their headers. */
@class WCSessionFile, WCSessionFileTransfer, WCSessionUserInfoTransfer;
/* Declared ahead so the delegate property can name the protocol before its body below. */
@protocol WCSessionDelegate;

/* Pointers are non-null unless marked nullable, until NS_ASSUME_NONNULL_END. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, WCSessionActivationState) {
    /* Raw values are fixed at 0, 1 and 2. This is the same type the delegate's activation callback
       receives. */
    WCSessionActivationStateNotActivated = 0,
    WCSessionActivationStateInactive = 1,
    WCSessionActivationStateActivated = 2,
} API_AVAILABLE(ios(9.3), watchos(2.2));

/* This availability covers the whole class. Members with their own API_AVAILABLE or
   API_UNAVAILABLE narrow it further. */
API_AVAILABLE(ios(9.0), watchos(2.0))
@interface WCSession : NSObject

+ (BOOL)isSupported;
/* A class property. With init marked unavailable, this is the way to obtain an instance. */
@property (class, nonatomic, readonly) WCSession *defaultSession;

- (instancetype)init NS_UNAVAILABLE;

/* Weak: the session does not retain its delegate, so the app must hold it elsewhere or this
   becomes nil. */
@property (nonatomic, weak, nullable) id<WCSessionDelegate> delegate;
/* Set the delegate first; the delegate learns the outcome. */
- (void)activateSession;
/* Read-only. It holds one of the three WCSessionActivationState values. */
@property (nonatomic, readonly) WCSessionActivationState activationState API_AVAILABLE(ios(9.3), watchos(2.2));
/* Declared later than the class, so reading it needs the newer systems it names. */
@property (nonatomic, readonly) BOOL hasContentPending API_AVAILABLE(ios(10.0), watchos(3.0));

/* The paired watch, seen from the iPhone app. */
@property (nonatomic, readonly, getter=isPaired) BOOL paired API_UNAVAILABLE(watchos);
/* Uses the same is-prefixed getter style as paired, and is likewise unavailable in watch apps. */
@property (nonatomic, readonly, getter=isWatchAppInstalled) BOOL watchAppInstalled API_UNAVAILABLE(watchos);
/* Also iPhone-only, read through isComplicationEnabled. */
@property (nonatomic, readonly, getter=isComplicationEnabled) BOOL complicationEnabled API_UNAVAILABLE(watchos);
/* An unsigned count, so it cannot go below zero. It sits beside
   transferCurrentComplicationUserInfo:, the other iPhone-only complication member. */
@property (nonatomic, readonly) NSUInteger remainingComplicationUserInfoTransfers API_AVAILABLE(ios(10.0))
    API_UNAVAILABLE(watchos);
/* Nullable, so check for nil before building paths under it. */
@property (nonatomic, readonly, nullable) NSURL *watchDirectoryURL API_UNAVAILABLE(watchos);

/* The companion iPhone app, seen from the watch app. */
@property (nonatomic, readonly, getter=isCompanionAppInstalled) BOOL companionAppInstalled API_AVAILABLE(watchos(6.0))
    API_UNAVAILABLE(ios);
/* Watch-only, the counterpart of the iPhone-only members above. */
@property (nonatomic, readonly) BOOL iOSDeviceNeedsUnlockAfterRebootForReachability API_AVAILABLE(watchos(6.0))
    API_UNAVAILABLE(ios);

/* Available on both platforms and read through isReachable. Its delegate counterpart is the
   optional sessionReachabilityDidChange:. */
@property (nonatomic, readonly, getter=isReachable) BOOL reachable;

- (void)sendMessage:(NSDictionary<NSString *, id> *)message
       replyHandler:(nullable void (^)(NSDictionary<NSString *, id> *replyMessage))replyHandler
       errorHandler:(nullable void (^)(NSError *error))errorHandler;
- (void)sendMessageData:(NSData *)data
           replyHandler:(nullable void (^)(NSData *replyMessageData))replyHandler
           errorHandler:(nullable void (^)(NSError *error))errorHandler;

/* Copy and read-only. It pairs with updateApplicationContext:error:, which follows the Cocoa
   pattern of returning NO and filling the NSError on failure. */
@property (nonatomic, copy, readonly) NSDictionary<NSString *, id> *applicationContext;
- (BOOL)updateApplicationContext:(NSDictionary<NSString *, id> *)applicationContext error:(NSError **)error;
/* The incoming side of applicationContext, with the same dictionary type that
   didReceiveApplicationContext: receives. */
@property (nonatomic, copy, readonly) NSDictionary<NSString *, id> *receivedApplicationContext;

- (WCSessionUserInfoTransfer *)transferUserInfo:(NSDictionary<NSString *, id> *)userInfo;
- (WCSessionUserInfoTransfer *)transferCurrentComplicationUserInfo:(NSDictionary<NSString *, id> *)userInfo
    API_UNAVAILABLE(watchos);
/* Holds objects of the type transferUserInfo: and transferCurrentComplicationUserInfo: return, and
   each of those has its own cancel. */
@property (nonatomic, copy, readonly) NSArray<WCSessionUserInfoTransfer *> *outstandingUserInfoTransfers;

- (WCSessionFileTransfer *)transferFile:(NSURL *)file metadata:(nullable NSDictionary<NSString *, id> *)metadata;
/* The file counterpart of outstandingUserInfoTransfers, holding the type transferFile:metadata:
   returns. */
@property (nonatomic, copy, readonly) NSArray<WCSessionFileTransfer *> *outstandingFileTransfers;

/* Ends WCSession. */
@end

API_AVAILABLE(ios(9.0), watchos(2.0))
@protocol WCSessionDelegate <NSObject>

- (void)session:(WCSession *)session
    activationDidCompleteWithState:(WCSessionActivationState)activationState
                             error:(nullable NSError *)error API_AVAILABLE(ios(9.3), watchos(2.2));
/* On the iPhone, when the user switches to another watch. */
- (void)sessionDidBecomeInactive:(WCSession *)session API_AVAILABLE(ios(9.3)) API_UNAVAILABLE(watchos);
- (void)sessionDidDeactivate:(WCSession *)session API_AVAILABLE(ios(9.3)) API_UNAVAILABLE(watchos);

/* Only the three methods above are required, and two of them are unavailable on watchOS, so a
   watch delegate must implement only the activation callback. Everything after this marker may be
   left out. */
@optional
- (void)sessionWatchStateDidChange:(WCSession *)session API_UNAVAILABLE(watchos);
- (void)sessionCompanionAppInstalledDidChange:(WCSession *)session API_AVAILABLE(watchos(6.0)) API_UNAVAILABLE(ios);
- (void)sessionReachabilityDidChange:(WCSession *)session;

- (void)session:(WCSession *)session didReceiveMessage:(NSDictionary<NSString *, id> *)message;
- (void)session:(WCSession *)session
    didReceiveMessage:(NSDictionary<NSString *, id> *)message
         replyHandler:(void (^)(NSDictionary<NSString *, id> *replyMessage))replyHandler;
- (void)session:(WCSession *)session didReceiveMessageData:(NSData *)messageData;
- (void)session:(WCSession *)session
    didReceiveMessageData:(NSData *)messageData
             replyHandler:(void (^)(NSData *replyMessageData))replyHandler;

- (void)session:(WCSession *)session didReceiveApplicationContext:(NSDictionary<NSString *, id> *)applicationContext;

- (void)session:(WCSession *)session
    didFinishUserInfoTransfer:(WCSessionUserInfoTransfer *)userInfoTransfer
                        error:(nullable NSError *)error;
- (void)session:(WCSession *)session didReceiveUserInfo:(NSDictionary<NSString *, id> *)userInfo;

- (void)session:(WCSession *)session
    didFinishFileTransfer:(WCSessionFileTransfer *)fileTransfer
                    error:(nullable NSError *)error;
- (void)session:(WCSession *)session didReceiveFile:(WCSessionFile *)file;

/* Ends the delegate protocol. */
@end

NS_ASSUME_NONNULL_END
