/* NSProtocolChecker.h: a proxy that forwards only the messages of one protocol (for distributed objects). */
#import <Foundation/NSProxy.h>
#import <Foundation/NSObject.h>

@class Protocol;

NS_ASSUME_NONNULL_BEGIN

@interface NSProtocolChecker : NSProxy
@property (readonly) Protocol *protocol;
@property (nullable, readonly, retain) NSObject *target;
@end

@interface NSProtocolChecker (NSProtocolCheckerCreation)
+ (instancetype)protocolCheckerWithTarget:(NSObject *)anObject protocol:(Protocol *)aProtocol;
- (instancetype)initWithTarget:(NSObject *)anObject protocol:(Protocol *)aProtocol;
@end

NS_ASSUME_NONNULL_END
