/* NWEndpoint.h: the endpoints of Network Extension flows: a host name or address and a port, or a Bonjour service. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NWEndpoint : NSObject <NSSecureCoding, NSCopying>
@end

API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NWHostEndpoint : NWEndpoint
+ (instancetype)endpointWithHostname:(NSString *)hostname port:(NSString *)port;
@property (readonly) NSString *hostname;
@property (readonly) NSString *port;
@end

API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NWBonjourServiceEndpoint : NWEndpoint
+ (instancetype)endpointWithName:(NSString *)name type:(NSString *)type domain:(NSString *)domain;
@property (readonly) NSString *name;
@property (readonly) NSString *type;
@property (readonly) NSString *domain;
@end

NS_ASSUME_NONNULL_END
