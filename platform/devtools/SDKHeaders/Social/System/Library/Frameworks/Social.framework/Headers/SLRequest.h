/* SLRequest.h: an HTTP request to a social service's web interface, signed with a system account's credential:
   its method, URL, parameters and multipart parts, performed directly or handed over as a prepared URL request. */
#import <Social/SocialDefines.h>

@class ACAccount;

typedef NS_ENUM(NSInteger, SLRequestMethod) {
    SLRequestMethodGET,
    SLRequestMethodPOST,
    SLRequestMethodDELETE,
    SLRequestMethodPUT,
};

typedef void (^SLRequestHandler)(NSData *responseData, NSHTTPURLResponse *urlResponse, NSError *error);

API_AVAILABLE(macos(10.8), ios(6.0))
@interface SLRequest : NSObject
+ (SLRequest *)requestForServiceType:(NSString *)serviceType
                       requestMethod:(SLRequestMethod)requestMethod
                                 URL:(NSURL *)url
                          parameters:(NSDictionary *)parameters;
@property (retain, nonatomic) ACAccount *account;
@property (readonly, nonatomic) SLRequestMethod requestMethod;
@property (readonly, nonatomic) NSURL *URL;
@property (readonly, nonatomic) NSDictionary *parameters;
- (void)addMultipartData:(NSData *)data withName:(NSString *)name type:(NSString *)type filename:(NSString *)filename;
- (void)addMultipartData:(NSData *)data
                withName:(NSString *)name
                    type:(NSString *)type API_DEPRECATED_WITH_REPLACEMENT("-addMultipartData:withName:type:filename:",
                                                                           ios(6.0, 6.0));
- (NSURLRequest *)preparedURLRequest;
- (void)performRequestWithHandler:(SLRequestHandler)handler;
@end
