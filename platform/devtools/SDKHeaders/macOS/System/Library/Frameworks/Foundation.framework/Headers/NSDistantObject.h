/* NSDistantObject.h: the proxies through which distributed objects reach an object of another process. */
#import <Foundation/NSProxy.h>

/* Protocol is needed for setProtocolForProxy:, which gives the proxy a protocol's method
   signatures so it does not have to ask the remote object for them. */
@class Protocol, NSConnection, NSCoder;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13)) API_UNAVAILABLE(ios)
@interface NSDistantObject : NSProxy <NSCoding>
+ (nullable id)proxyWithTarget:(id)target connection:(NSConnection *)connection;
- (nullable instancetype)initWithTarget:(id)target connection:(NSConnection *)connection;
+ (id)proxyWithLocal:(id)target connection:(NSConnection *)connection;
- (instancetype)initWithLocal:(id)target connection:(NSConnection *)connection;
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder;
- (void)setProtocolForProxy:(nullable Protocol *)proto;
/* The proxy retains its connection, so a live proxy keeps the connection from being freed. */
@property (readonly, retain) NSConnection *connectionForProxy;
@end

NS_ASSUME_NONNULL_END
