/* NSStream.h: input and output streams of bytes from and to memory, files, URLs and sockets, with their events. */
#import <Foundation/NSObject.h>
#import <Foundation/NSError.h>

@class NSData, NSDictionary<KeyType, ObjectType>, NSError, NSHost, NSInputStream, NSOutputStream, NSRunLoop, NSString,
    NSURL;
@protocol NSStreamDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSStreamPropertyKey NS_TYPED_EXTENSIBLE_ENUM;

/* A stream's usual life runs NotOpen, Opening, Open, then AtEnd or Closed, with Reading or Writing
   only while a call is in progress; Error can be reached from any state, and streamError then says
   why. */
typedef NS_ENUM(NSUInteger, NSStreamStatus) {
    NSStreamStatusNotOpen = 0,
    NSStreamStatusOpening = 1,
    NSStreamStatusOpen = 2,
    NSStreamStatusReading = 3,
    NSStreamStatusWriting = 4,
    NSStreamStatusAtEnd = 5,
    NSStreamStatusClosed = 6,
    NSStreamStatusError = 7
};

/* Each event is its own bit, so a mask can be tested with &; the delegate receives these through
   -stream:handleEvent:. */
typedef NS_OPTIONS(NSUInteger, NSStreamEvent) {
    NSStreamEventNone = 0,
    NSStreamEventOpenCompleted = 1UL << 0,
    NSStreamEventHasBytesAvailable = 1UL << 1,
    NSStreamEventHasSpaceAvailable = 1UL << 2,
    NSStreamEventErrorOccurred = 1UL << 3,
    NSStreamEventEndEncountered = 1UL << 4
};

/* Base of the byte streams: a stream must be opened before reading or writing, and sends delegate
   events only while scheduled in a run loop for a mode. After -close a stream cannot be opened
   again. */
@interface NSStream : NSObject
- (void)open;
- (void)close;
/* assign: the stream does not retain its delegate, so an owner must clear it before the delegate
   is freed. */
@property (nullable, assign) id<NSStreamDelegate> delegate;
- (nullable id)propertyForKey:(NSStreamPropertyKey)key;
- (BOOL)setProperty:(nullable id)property forKey:(NSStreamPropertyKey)key;
- (void)scheduleInRunLoop:(NSRunLoop *)aRunLoop forMode:(NSRunLoopMode)mode;
- (void)removeFromRunLoop:(NSRunLoop *)aRunLoop forMode:(NSRunLoopMode)mode;
@property (readonly) NSStreamStatus streamStatus;
/* nil unless streamStatus is NSStreamStatusError. */
@property (nullable, readonly, copy) NSError *streamError;
@end

@interface NSInputStream : NSStream
- (NSInteger)read:(uint8_t *)buffer maxLength:(NSUInteger)len;
- (BOOL)getBuffer:(uint8_t *_Nullable *_Nonnull)buffer length:(NSUInteger *)len;
/* YES may also mean that only a read can tell; -read:maxLength: answers the number of bytes read,
   0 at the end of the stream and a negative value on error. -getBuffer:length: answers NO when the
   stream has no internal buffer to expose. */
@property (readonly) BOOL hasBytesAvailable;
- (instancetype)initWithData:(NSData *)data NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithURL:(NSURL *)url NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(10.6), ios(4.0));
@end

@interface NSOutputStream : NSStream
- (NSInteger)write:(const uint8_t *)buffer maxLength:(NSUInteger)len;
/* -write:maxLength: may write fewer than len bytes and answers the count written, 0 when a fixed
   buffer is full and a negative value on error, so callers loop on the remainder. */
@property (readonly) BOOL hasSpaceAvailable;
- (instancetype)initToMemory NS_DESIGNATED_INITIALIZER;
- (instancetype)initToBuffer:(uint8_t *)buffer capacity:(NSUInteger)capacity NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithURL:(NSURL *)url
                              append:(BOOL)shouldAppend NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(10.6), ios(4.0));
/* A memory stream's bytes are fetched afterwards with -propertyForKey: and
   NSStreamDataWrittenToMemoryStreamKey; a buffer stream writes into the caller's buffer, which
   must outlive it. */
@end

@interface NSStream (NSSocketStreamCreationExtensions)
+ (void)getStreamsToHostWithName:(NSString *)hostname
                            port:(NSInteger)port
                     inputStream:(NSInputStream *_Nullable *_Nullable)inputStream
                    outputStream:(NSOutputStream *_Nullable *_Nullable)outputStream
    API_AVAILABLE(macos(10.10), ios(8.0));
+ (void)getStreamsToHost:(NSHost *)host
                    port:(NSInteger)port
             inputStream:(NSInputStream *_Nullable *_Nullable)inputStream
            outputStream:(NSOutputStream *_Nullable *_Nullable)outputStream
    API_DEPRECATED("Use +getStreamsToHostWithName:port:inputStream:outputStream:", macos(10.3, 10.10))
        API_UNAVAILABLE(ios, tvos, watchos);
/* The streams come back unopened through the two out-parameters; either may be NULL when only one
   direction is wanted. */
@end

@interface NSStream (NSStreamBoundPairCreationExtensions)
+ (void)getBoundStreamsWithBufferSize:(NSUInteger)bufferSize
                          inputStream:(NSInputStream *_Nullable *_Nullable)inputStream
                         outputStream:(NSOutputStream *_Nullable *_Nullable)outputStream
    API_AVAILABLE(macos(10.10), ios(8.0));
/* Bytes written to the output stream become readable from the input stream; bufferSize bounds how
   many unread bytes the pair holds. */
@end

@interface NSInputStream (NSInputStreamExtensions)
- (nullable instancetype)initWithFileAtPath:(NSString *)path;
+ (nullable instancetype)inputStreamWithData:(NSData *)data;
+ (nullable instancetype)inputStreamWithFileAtPath:(NSString *)path;
+ (nullable instancetype)inputStreamWithURL:(NSURL *)url API_AVAILABLE(macos(10.6), ios(4.0));
@end

@interface NSOutputStream (NSOutputStreamExtensions)
- (nullable instancetype)initToFileAtPath:(NSString *)path append:(BOOL)shouldAppend;
+ (instancetype)outputStreamToMemory;
+ (instancetype)outputStreamToBuffer:(uint8_t *)buffer capacity:(NSUInteger)capacity;
+ (instancetype)outputStreamToFileAtPath:(NSString *)path append:(BOOL)shouldAppend;
+ (nullable instancetype)outputStreamWithURL:(NSURL *)url
                                      append:(BOOL)shouldAppend API_AVAILABLE(macos(10.6), ios(4.0));
@end

@protocol NSStreamDelegate <NSObject>
@optional
- (void)stream:(NSStream *)aStream handleEvent:(NSStreamEvent)eventCode;
/* Called on the thread of the run loop the stream is scheduled in, one event per call. */
@end

FOUNDATION_EXPORT NSStreamPropertyKey const NSStreamSocketSecurityLevelKey;
/* The value is a dictionary keyed by the NSStreamSOCKSProxy keys below. */
FOUNDATION_EXPORT NSStreamPropertyKey const NSStreamSOCKSProxyConfigurationKey;
/* The values of NSStreamSocketSecurityLevelKey. */
typedef NSString *NSStreamSocketSecurityLevel NS_TYPED_ENUM;
/* Values to set for NSStreamSocketSecurityLevelKey on a socket stream. */
FOUNDATION_EXPORT NSStreamSocketSecurityLevel const NSStreamSocketSecurityLevelNone;
FOUNDATION_EXPORT NSStreamSocketSecurityLevel const NSStreamSocketSecurityLevelSSLv2;
FOUNDATION_EXPORT NSStreamSocketSecurityLevel const NSStreamSocketSecurityLevelSSLv3;
FOUNDATION_EXPORT NSStreamSocketSecurityLevel const NSStreamSocketSecurityLevelTLSv1;
FOUNDATION_EXPORT NSStreamSocketSecurityLevel const NSStreamSocketSecurityLevelNegotiatedSSL;
FOUNDATION_EXPORT NSStreamPropertyKey const NSStreamDataWrittenToMemoryStreamKey;
/* The file position, as an NSNumber. */
FOUNDATION_EXPORT NSStreamPropertyKey const NSStreamFileCurrentOffsetKey;
/* Takes one of the NSStreamNetworkServiceType values below. */
FOUNDATION_EXPORT NSStreamPropertyKey const NSStreamNetworkServiceType;
/* Error domains for failures in SSL negotiation and in SOCKS proxies, as seen in streamError. */
FOUNDATION_EXPORT NSErrorDomain const NSStreamSocketSSLErrorDomain;
FOUNDATION_EXPORT NSErrorDomain const NSStreamSOCKSErrorDomain;

FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyHostKey;
FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyPortKey;
FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyVersionKey;
FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyUserKey;
FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyPasswordKey;
/* Values for NSStreamSOCKSProxyVersionKey. */
FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyVersion4;
FOUNDATION_EXPORT NSString *const NSStreamSOCKSProxyVersion5;

typedef NSString *NSStreamNetworkServiceTypeValue NS_TYPED_ENUM;
FOUNDATION_EXPORT NSStreamNetworkServiceTypeValue const NSStreamNetworkServiceTypeVoIP
    API_DEPRECATED("Use PushKit for VoIP control purposes", macos(10.7, 10.15), ios(4.0, 13.0));
FOUNDATION_EXPORT NSStreamNetworkServiceTypeValue const NSStreamNetworkServiceTypeVideo API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSStreamNetworkServiceTypeValue const NSStreamNetworkServiceTypeBackground
    API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSStreamNetworkServiceTypeValue const NSStreamNetworkServiceTypeVoice API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSStreamNetworkServiceTypeValue const NSStreamNetworkServiceTypeCallSignaling
    API_AVAILABLE(macos(10.12), ios(10.0));

NS_ASSUME_NONNULL_END
