/* NENetworkRule.h: which network traffic a rule matches: remote or local network, protocol and direction. */
#import <Foundation/Foundation.h>
#import <NetworkExtension/NWEndpoint.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NENetworkRuleProtocol) {
    /* Any (value 0) matches both TCP and UDP. */
    NENetworkRuleProtocolAny = 0,
    NENetworkRuleProtocolTCP = 1,
    NENetworkRuleProtocolUDP = 2,
} API_AVAILABLE(macos(10.15), ios(14.0)) API_UNAVAILABLE(watchos, tvos);

/* Direction of traffic as seen from this host; NEFilterFlow.direction uses the same type. */
typedef NS_ENUM(NSInteger, NETrafficDirection) {
    NETrafficDirectionAny = 0,
    NETrafficDirectionInbound = 1,
    NETrafficDirectionOutbound = 2,
} API_AVAILABLE(macos(10.15), ios(13.0)) API_UNAVAILABLE(watchos, tvos);

API_AVAILABLE(macos(10.15), ios(14.0)) API_UNAVAILABLE(watchos, tvos)
@interface NENetworkRule : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithDestinationNetwork:(NWHostEndpoint *)networkEndpoint
                                    prefix:(NSUInteger)destinationPrefix
                                  protocol:(NENetworkRuleProtocol)protocol;
- (instancetype)initWithDestinationHost:(NWHostEndpoint *)hostEndpoint protocol:(NENetworkRuleProtocol)protocol;
- (instancetype)initWithRemoteNetwork:(nullable NWHostEndpoint *)remoteNetwork
                         remotePrefix:(NSUInteger)remotePrefix
                         localNetwork:(nullable NWHostEndpoint *)localNetwork
                          localPrefix:(NSUInteger)localPrefix
                             protocol:(NENetworkRuleProtocol)protocol
                            direction:(NETrafficDirection)direction;
@property (readonly, nullable) NWHostEndpoint *matchRemoteEndpoint;
@property (readonly) NSUInteger matchRemotePrefix;
@property (readonly, nullable) NWHostEndpoint *matchLocalNetwork;
@property (readonly) NSUInteger matchLocalPrefix;
@property (readonly) NENetworkRuleProtocol matchProtocol;
/* Reads back the direction given to the initializer; Any leaves inbound and outbound traffic both
   matched. */
@property (readonly) NETrafficDirection matchDirection;
@end

NS_ASSUME_NONNULL_END
