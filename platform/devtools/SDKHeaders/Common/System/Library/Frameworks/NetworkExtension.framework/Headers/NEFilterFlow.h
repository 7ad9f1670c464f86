/* NEFilterFlow.h: a flow of network traffic a content filter sees: the application, the endpoints and direction. */
#import <Foundation/Foundation.h>
#import <NetworkExtension/NENetworkRule.h>
#import <NetworkExtension/NWEndpoint.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterFlow : NSObject <NSSecureCoding, NSCopying>
@property (readonly, nullable) NSURL *URL;
/* The source app properties are nullable because a flow may lack them, so readers must handle nil. */
@property (readonly, nullable) NSString *sourceAppUniqueIdentifier API_AVAILABLE(macos(10.15), ios(11.0));
@property (readonly, nullable) NSString *sourceAppIdentifier API_AVAILABLE(macos(10.15), ios(11.0));
@property (readonly, nullable) NSString *sourceAppVersion API_AVAILABLE(macos(10.15), ios(11.0));
/* Tells whether the flow is inbound or outbound, using the same NETrafficDirection that an
   NENetworkRule matches on. */
@property (readonly) NETrafficDirection direction API_AVAILABLE(macos(10.15), ios(13.0));
/* Audit token of the app that owns the flow, as raw bytes in NSData; the next property gives the
   token of the process itself. */
@property (readonly, nullable) NSData *sourceAppAuditToken API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly, nullable) NSData *sourceProcessAuditToken API_AVAILABLE(macos(13.0), ios(16.0));
/* Copied UUID of this flow, which lets a provider match later data callbacks and
   resumeFlow:withVerdict: to the same flow. */
@property (readonly, copy) NSUUID *identifier API_AVAILABLE(macos(10.15), ios(13.1));
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterBrowserFlow : NEFilterFlow
@property (readonly, nullable) NSURLRequest *request;
@property (readonly, nullable) NSURLResponse *response;
@property (readonly, nullable) NSData *parentURL;
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterSocketFlow : NEFilterFlow
@property (readonly, nullable) NWEndpoint *remoteEndpoint;
/* Host name the app asked for, when one is known; remoteEndpoint may hold only the address. */
@property (readonly, nullable) NSString *remoteHostname API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly, nullable) NWEndpoint *localEndpoint;
/* These hold the socket(2) arguments, such as AF_INET, SOCK_STREAM and IPPROTO_TCP, whose
   constants come from the socket headers imported above. */
@property (readonly) int socketFamily;
@property (readonly) int socketType;
@property (readonly) int socketProtocol;
@end

NS_ASSUME_NONNULL_END
