/* NSPort.h: communication ports: sending messages between threads and processes through a run loop. */
#import <Foundation/NSObject.h>
#import <Foundation/NSNotification.h>
#import <Foundation/NSRunLoop.h>

@class NSRunLoop, NSMutableArray, NSDate, NSConnection, NSPortMessage, NSData, NSString;
@protocol NSPortDelegate;

/* Between here and NS_ASSUME_NONNULL_END every object pointer not marked nullable is non-null, so
   nil is accepted only where a declaration says nullable, such as the components and receivePort
   of the send methods. */
NS_ASSUME_NONNULL_BEGIN

typedef int NSSocketNativeHandle;

/* Posted, with the port as its object, once a port stops being valid, whether through -invalidate
   or because its channel went away; observers use it to stop sending to the port and release it. */
FOUNDATION_EXPORT NSNotificationName const NSPortDidBecomeInvalidNotification;

/* Abstract port: +port answers an instance of a concrete subclass. Incoming messages are delivered
   only while the port is scheduled in a run loop for a mode, and each arrives at the delegate's
   -handlePortMessage: on that run loop's thread; -removeFromRunLoop:forMode: must name the same
   run loop and mode to stop delivery. */
@interface NSPort : NSObject <NSCopying, NSCoding>
+ (NSPort *)port;
- (void)invalidate;
/* Turns NO after -invalidate or when the channel dies, and stays NO; the change is announced
   through NSPortDidBecomeInvalidNotification. */
@property (readonly, getter=isValid) BOOL valid;
- (void)setDelegate:(nullable id<NSPortDelegate>)anObject;
- (nullable id<NSPortDelegate>)delegate;
- (void)scheduleInRunLoop:(NSRunLoop *)runLoop forMode:(NSRunLoopMode)mode;
- (void)removeFromRunLoop:(NSRunLoop *)runLoop forMode:(NSRunLoopMode)mode;
/* Bytes the port wants left free at the front of each message for its own header; it is what
   callers pass as headerSpaceReserved. The send methods answer NO when the message cannot go out
   before limitDate; components holds NSData and NSPort objects, and receivePort, when given, is
   where the other side sends its replies. */
@property (readonly) NSUInteger reservedSpaceLength;
- (BOOL)sendBeforeDate:(NSDate *)limitDate
            components:(nullable NSMutableArray *)components
                  from:(nullable NSPort *)receivePort
              reserved:(NSUInteger)headerSpaceReserved;
- (BOOL)sendBeforeDate:(NSDate *)limitDate
                 msgid:(NSUInteger)msgID
            components:(nullable NSMutableArray *)components
                  from:(nullable NSPort *)receivePort
              reserved:(NSUInteger)headerSpaceReserved;
#if TARGET_OS_OSX
- (void)addConnection:(NSConnection *)conn
            toRunLoop:(NSRunLoop *)runLoop
              forMode:(NSRunLoopMode)mode API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13));
- (void)removeConnection:(NSConnection *)conn
             fromRunLoop:(NSRunLoop *)runLoop
                 forMode:(NSRunLoopMode)mode API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13));
#endif
@end

@protocol NSPortDelegate <NSObject>
@optional
- (void)handlePortMessage:(NSPortMessage *)message;
@end

@protocol NSMachPortDelegate;

/* Bit flags naming the Mach rights an NSMachPort releases when it is invalidated: they combine
   with |, so releasing both is 1 | 2 = 3, while NSMachPortDeallocateNone, 0, leaves both rights to
   the caller. */
typedef NS_OPTIONS(NSUInteger, NSMachPortOptions) {
    NSMachPortDeallocateNone = 0,
    NSMachPortDeallocateSendRight = (1UL << 0),
    NSMachPortDeallocateReceiveRight = (1UL << 1)
} API_AVAILABLE(macos(10.5), ios(2.0));

/* A port around a Mach port right. */
@interface NSMachPort : NSPort
+ (NSPort *)portWithMachPort:(uint32_t)machPort;
- (instancetype)initWithMachPort:(uint32_t)machPort NS_DESIGNATED_INITIALIZER;
- (void)setDelegate:(nullable id<NSMachPortDelegate>)anObject;
- (nullable id<NSMachPortDelegate>)delegate;
+ (NSPort *)portWithMachPort:(uint32_t)machPort options:(NSMachPortOptions)f API_AVAILABLE(macos(10.5), ios(2.0));
- (instancetype)initWithMachPort:(uint32_t)machPort
                         options:(NSMachPortOptions)f API_AVAILABLE(macos(10.5), ios(2.0)) NS_DESIGNATED_INITIALIZER;
/* The Mach port name given to the initializer, for code that must hand it to Mach calls directly;
   an NSMachPortDelegate that implements -handleMachMessage: receives the raw message instead of an
   NSPortMessage. */
@property (readonly) uint32_t machPort;
- (void)scheduleInRunLoop:(NSRunLoop *)runLoop forMode:(NSRunLoopMode)mode;
- (void)removeFromRunLoop:(NSRunLoop *)runLoop forMode:(NSRunLoopMode)mode;
@end

@protocol NSMachPortDelegate <NSPortDelegate>
@optional
- (void)handleMachMessage:(void *)msg;
@end

/* A port for messages between processes of the same machine. */
API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13), ios(2.0, 11.0))
@interface NSMessagePort : NSPort
@end

/* A port over a BSD socket, for messages between machines. */
API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13), ios(2.0, 11.0))
@interface NSSocketPort : NSPort
- (instancetype)init;
- (nullable instancetype)initWithTCPPort:(unsigned short)port;
- (nullable instancetype)initWithProtocolFamily:(int)family
                                     socketType:(int)type
                                       protocol:(int)protocol
                                        address:(NSData *)address NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithProtocolFamily:(int)family
                                     socketType:(int)type
                                       protocol:(int)protocol
                                         socket:(NSSocketNativeHandle)sock NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initRemoteWithTCPPort:(unsigned short)port host:(nullable NSString *)hostName;
- (instancetype)initRemoteWithProtocolFamily:(int)family
                                  socketType:(int)type
                                    protocol:(int)protocol
                                     address:(NSData *)address NS_DESIGNATED_INITIALIZER;
/* These three hold the socket(2) arguments the port was built with, for example AF_INET,
   SOCK_STREAM and IPPROTO_TCP for a TCP port. */
@property (readonly) int protocolFamily;
@property (readonly) int socketType;
@property (readonly) int protocol;
/* The socket address as the raw bytes of a struct sockaddr, the same form the address initializers
   take. */
@property (readonly, copy) NSData *address;
/* The underlying descriptor, an int as NSSocketNativeHandle declares. */
@property (readonly) NSSocketNativeHandle socket;
@end

NS_ASSUME_NONNULL_END
