/* NSPortNameServer.h: the name servers that publish ports under names (Mach bootstrap, message and socket ports). */
#import <Foundation/NSObject.h>

@class NSString, NSPort;

NS_ASSUME_NONNULL_BEGIN

@interface NSPortNameServer : NSObject
+ (NSPortNameServer *)systemDefaultPortNameServer;
- (nullable NSPort *)portForName:(NSString *)name;
- (nullable NSPort *)portForName:(NSString *)name host:(nullable NSString *)host;
- (BOOL)registerPort:(NSPort *)port name:(NSString *)name;
- (BOOL)removePortForName:(NSString *)name;
/* Each subclass below overrides the lookup for its own kind of port. systemDefaultPortNameServer
   hands back one of these servers rather than a new instance. */
@end

@interface NSMachBootstrapServer : NSPortNameServer
+ (id)sharedInstance;
- (nullable NSPort *)portForName:(NSString *)name;
- (nullable NSPort *)portForName:(NSString *)name host:(nullable NSString *)host;
- (BOOL)registerPort:(NSPort *)port name:(NSString *)name;
- (nullable NSPort *)servicePortWithName:(NSString *)name API_AVAILABLE(macos(10.5));
@end

@interface NSMessagePortNameServer : NSPortNameServer
+ (id)sharedInstance;
- (nullable NSPort *)portForName:(NSString *)name;
- (nullable NSPort *)portForName:(NSString *)name host:(nullable NSString *)host;
/* This server declares only lookups; registering and removing a name come from NSPortNameServer. */
@end

@interface NSSocketPortNameServer : NSPortNameServer
+ (id)sharedInstance;
- (nullable NSPort *)portForName:(NSString *)name;
- (nullable NSPort *)portForName:(NSString *)name host:(nullable NSString *)host;
- (BOOL)registerPort:(NSPort *)port name:(NSString *)name;
- (BOOL)removePortForName:(NSString *)name;
- (nullable NSPort *)portForName:(NSString *)name host:(nullable NSString *)host nameServerPortNumber:(uint16_t)portNumber;
- (BOOL)registerPort:(NSPort *)port name:(NSString *)name nameServerPortNumber:(uint16_t)portNumber;
/* defaultNameServerPortNumber is the port number that the methods without a nameServerPortNumber:
   argument use. */
@property uint16_t defaultNameServerPortNumber;
@end

NS_ASSUME_NONNULL_END
