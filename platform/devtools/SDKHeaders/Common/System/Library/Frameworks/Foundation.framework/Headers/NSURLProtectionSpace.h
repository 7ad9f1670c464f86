/* NSURLProtectionSpace.h: the server or realm that asks for authentication, and the method it asks for. */
#import <Foundation/NSObject.h>
#include <Security/Security.h>

/* These classes appear only as pointer types here. */
@class NSString, NSArray<ObjectType>, NSData;

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceHTTP API_AVAILABLE(macos(10.5), ios(2.0));
/* These protocol strings are the protocol argument of initWithHost:, and the four proxy strings
   are the type argument of initWithProxyHost:. */
FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceHTTPS API_AVAILABLE(macos(10.5), ios(2.0));
FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceFTP API_AVAILABLE(macos(10.5), ios(2.0));
FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceHTTPProxy;
FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceHTTPSProxy;
FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceFTPProxy;
FOUNDATION_EXPORT NSString *const NSURLProtectionSpaceSOCKSProxy;
/* These strings are the authenticationMethod argument of both initializers and the values the
   authenticationMethod property is compared against. */
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodDefault;
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodHTTPBasic;
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodHTTPDigest;
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodHTMLForm;
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodNTLM API_AVAILABLE(macos(10.6), ios(3.0));
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodNegotiate API_AVAILABLE(macos(10.6), ios(3.0));
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodClientCertificate API_AVAILABLE(macos(10.6), ios(3.0));
FOUNDATION_EXPORT NSString *const NSURLAuthenticationMethodServerTrust API_AVAILABLE(macos(10.6), ios(3.0));

/* A protection space is built either for a server with initWithHost: or for a proxy with
   initWithProxyHost:. isProxy and proxyType reflect which initializer was used. */
@interface NSURLProtectionSpace : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithHost:(NSString *)host
                        port:(NSInteger)port
                    protocol:(nullable NSString *)protocol
                       realm:(nullable NSString *)realm
        authenticationMethod:(nullable NSString *)authenticationMethod;
- (instancetype)initWithProxyHost:(NSString *)host
                             port:(NSInteger)port
                             type:(nullable NSString *)type
                            realm:(nullable NSString *)realm
             authenticationMethod:(nullable NSString *)authenticationMethod;
@property (nullable, readonly, copy) NSString *realm;
@property (readonly) BOOL receivesCredentialSecurely;
- (BOOL)isProxy;
@property (readonly, copy) NSString *host;
/* Unlike NSURL's port, this is a plain NSInteger, so "no port" is not shown as nil. */
@property (readonly) NSInteger port;
@property (nullable, readonly, copy) NSString *proxyType;
@property (nullable, readonly, copy) NSString *protocol;
/* The property is nonnull even though the initializers accept nil. When its value is
   NSURLAuthenticationMethodClientCertificate, distinguishedNames below is meaningful; when it is
   NSURLAuthenticationMethodServerTrust, serverTrust is. */
@property (readonly, copy) NSString *authenticationMethod;
@end

@interface NSURLProtectionSpace (NSClientCertificateSpace)
@property (nullable, readonly, copy) NSArray<NSData *> *distinguishedNames API_AVAILABLE(macos(10.6), ios(3.0));
@end

@interface NSURLProtectionSpace (NSServerTrustValidationSpace)
@property (nullable, readonly) SecTrustRef serverTrust API_AVAILABLE(macos(10.6), ios(3.0));
@end

NS_ASSUME_NONNULL_END
