/* NSConnection.h: distributed objects: connections that forward messages to objects of another thread or process
   through ports (macOS only, superseded by NSXPCConnection). */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>

/* The generic classes are forward-declared with their type parameters, so annotations below such
   as NSDictionary<NSString *, NSNumber *> compile without their full headers. */
@class NSMutableData, NSDistantObject, NSException, NSData, NSPort, NSRunLoop, NSPortNameServer, NSArray<ObjectType>,
    NSDictionary<KeyType, ObjectType>, NSNumber, NSString, NSInvocation, NSDistantObjectRequest;
/* The protocol is declared ahead because the delegate property refers to it before its definition
   further down. */
@protocol NSConnectionDelegate;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13)) API_UNAVAILABLE(ios)
@interface NSConnection : NSObject
@property (readonly, copy) NSDictionary<NSString *, NSNumber *> *statistics;
+ (NSArray<NSConnection *> *)allConnections;
+ (NSConnection *)defaultConnection API_DEPRECATED("", macos(10.0, 10.6));
+ (nullable instancetype)connectionWithRegisteredName:(NSString *)name host:(nullable NSString *)hostName;
+ (nullable instancetype)connectionWithRegisteredName:(NSString *)name
                                                 host:(nullable NSString *)hostName
                                      usingNameServer:(NSPortNameServer *)server;
+ (nullable NSDistantObject *)rootProxyForConnectionWithRegisteredName:(NSString *)name
                                                                  host:(nullable NSString *)hostName;
+ (nullable NSDistantObject *)rootProxyForConnectionWithRegisteredName:(NSString *)name
                                                                  host:(nullable NSString *)hostName
                                                       usingNameServer:(NSPortNameServer *)server;
+ (nullable instancetype)serviceConnectionWithName:(NSString *)name
                                        rootObject:(id)root
                                   usingNameServer:(NSPortNameServer *)server API_AVAILABLE(macos(10.5));
+ (nullable instancetype)serviceConnectionWithName:(NSString *)name rootObject:(id)root API_AVAILABLE(macos(10.5));
/* requestTimeout bounds how long an outgoing request may wait to be sent, and replyTimeout bounds
   how long the sender waits for the answer; both are in seconds. */
@property NSTimeInterval requestTimeout;
@property NSTimeInterval replyTimeout;
/* rootObject is what other processes reach as rootProxy when they connect to a name this
   connection registered with registerName:. */
@property (nullable, retain) id rootObject;
/* The delegate is assign, so the connection does not keep it alive, and it must be cleared before
   the delegate is deallocated. */
@property (nullable, assign) id<NSConnectionDelegate> delegate;
@property BOOL independentConversationQueueing;
/* valid becomes NO once the connection is invalidated; its proxies then stop working. */
@property (readonly, getter=isValid) BOOL valid;
@property (readonly, retain) NSDistantObject *rootProxy;
- (void)invalidate;
- (void)addRequestMode:(NSString *)rmode;
- (void)removeRequestMode:(NSString *)rmode;
/* requestModes are the run loop modes in which incoming requests are served, changed through
   addRequestMode: and removeRequestMode:. */
@property (readonly, copy) NSArray<NSString *> *requestModes;
- (BOOL)registerName:(nullable NSString *)name;
- (BOOL)registerName:(nullable NSString *)name withNameServer:(NSPortNameServer *)server;
+ (nullable instancetype)connectionWithReceivePort:(nullable NSPort *)receivePort sendPort:(nullable NSPort *)sendPort;
+ (nullable id)currentConversation;
- (nullable instancetype)initWithReceivePort:(nullable NSPort *)receivePort sendPort:(nullable NSPort *)sendPort;
/* Both ports are retained for as long as the connection lives. */
@property (readonly, retain) NSPort *sendPort;
@property (readonly, retain) NSPort *receivePort;
- (void)enableMultipleThreads;
/* multipleThreadsEnabled reports whether enableMultipleThreads was called, after which requests
   can be served on any run loop added with addRunLoop:. */
@property (readonly) BOOL multipleThreadsEnabled;
- (void)addRunLoop:(NSRunLoop *)runloop;
- (void)removeRunLoop:(NSRunLoop *)runloop;
- (void)runInNewThread;
/* remoteObjects lists the proxies this connection holds for objects elsewhere, and localObjects
   lists the local objects it exports. */
@property (readonly, copy) NSArray *remoteObjects;
@property (readonly, copy) NSArray *localObjects;
- (void)dispatchWithComponents:(NSArray *)components API_AVAILABLE(macos(10.7));
@end

FOUNDATION_EXPORT NSString *const NSConnectionReplyMode API_UNAVAILABLE(ios);
/* Posted when a connection becomes invalid, so holders of its proxies can drop them. */
FOUNDATION_EXPORT NSString *const NSConnectionDidDieNotification API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSString *const NSFailedAuthenticationException API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSString *const NSConnectionDidInitializeNotification API_UNAVAILABLE(ios);

/* Every method here is optional, so the connection only consults the ones a delegate implements.
   authenticationDataForComponents: and authenticateComponents:withData: form a pair: one side
   signs outgoing components and the other checks them, and a failed check raises
   NSFailedAuthenticationException. */
API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13)) API_UNAVAILABLE(ios)
@protocol NSConnectionDelegate <NSObject>
@optional
- (BOOL)makeNewConnection:(NSConnection *)conn sender:(NSConnection *)ancestor;
- (BOOL)connection:(NSConnection *)ancestor shouldMakeNewConnection:(NSConnection *)conn;
- (NSData *)authenticationDataForComponents:(NSArray *)components;
- (BOOL)authenticateComponents:(NSArray *)components withData:(NSData *)signature;
- (id)createConversationForConnection:(NSConnection *)conn;
- (BOOL)connection:(NSConnection *)connection handleRequest:(NSDistantObjectRequest *)doreq;
@end

API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13)) API_UNAVAILABLE(ios)
@interface NSDistantObjectRequest : NSObject
@property (readonly, retain) NSInvocation *invocation;
/* connection and conversation tell where a request came from, and replyWithException: answers it. */
@property (readonly, retain) NSConnection *connection;
@property (readonly, retain) id conversation;
- (void)replyWithException:(nullable NSException *)exception;
@end

NS_ASSUME_NONNULL_END
