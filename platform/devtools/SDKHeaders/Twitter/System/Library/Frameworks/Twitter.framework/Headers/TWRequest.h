/* TWRequest.h: a request to Twitter's web interface, signed with the user's Twitter account of the Accounts framework,
   with its parameters and multipart data, performed with a handler that gets the response. */
#import <Foundation/Foundation.h>
#import <Accounts/Accounts.h>

typedef NS_ENUM(NSInteger, TWRequestMethod) {
    TWRequestMethodGET,
    TWRequestMethodPOST,
    TWRequestMethodDELETE,
} API_DEPRECATED("Use SLRequestMethod", ios(5.0, 6.0));

typedef void (^TWRequestHandler)(NSData *responseData, NSHTTPURLResponse *urlResponse, NSError *error)
    API_DEPRECATED("Use SLRequestHandler", ios(5.0, 6.0));

API_DEPRECATED("Use SLRequest", ios(5.0, 6.0))
@interface TWRequest : NSObject
- (id)initWithURL:(NSURL *)url parameters:(NSDictionary *)parameters requestMethod:(TWRequestMethod)requestMethod;
@property (nonatomic, retain) ACAccount *account;
@property (nonatomic, readonly) TWRequestMethod requestMethod;
@property (nonatomic, readonly) NSURL *URL;
@property (nonatomic, readonly) NSDictionary *parameters;
- (void)addMultiPartData:(NSData *)data withName:(NSString *)name type:(NSString *)type;
- (NSURLRequest *)signedURLRequest;
- (void)performRequestWithHandler:(TWRequestHandler)handler;
@end
