/* NSURLResponse.h: the metadata of a URL load's response; HTTP responses add the status code and headers. */
#import <Foundation/NSObject.h>

@class NSDictionary<KeyType, ObjectType>, NSString, NSURL, NSURLRequest;

/* Pointers up to the matching end are nonnull unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

#define NSURLResponseUnknownLength ((long long)-1)

@interface NSURLResponse : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithURL:(NSURL *)URL
                   MIMEType:(nullable NSString *)MIMEType
      expectedContentLength:(NSInteger)length
           textEncodingName:(nullable NSString *)name NS_DESIGNATED_INITIALIZER;
@property (nullable, readonly, copy) NSURL *URL;
@property (nullable, readonly, copy) NSString *MIMEType;
/* When the length is not known, the value is NSURLResponseUnknownLength, which is -1. Check for it
   before using the value as a byte count, for instance to size a buffer. */
@property (readonly) long long expectedContentLength;
@property (nullable, readonly, copy) NSString *textEncodingName;
@property (nullable, readonly, copy) NSString *suggestedFilename;
@end

@interface NSHTTPURLResponse : NSURLResponse
- (nullable instancetype)initWithURL:(NSURL *)url
                          statusCode:(NSInteger)statusCode
                         HTTPVersion:(nullable NSString *)HTTPVersion
                        headerFields:(nullable NSDictionary<NSString *, NSString *> *)headerFields
    API_AVAILABLE(macos(10.7), ios(5.0));
/* statusCode holds the numeric status, such as 404, and localizedStringForStatusCode: turns a code
   into display text. */
@property (readonly) NSInteger statusCode;
/* allHeaderFields is an untyped dictionary with exact-case keys. valueForHTTPHeaderField: looks a
   field up without regard to case, so "content-type" finds "Content-Type". */
@property (readonly, copy) NSDictionary *allHeaderFields;
- (nullable NSString *)valueForHTTPHeaderField:(NSString *)field API_AVAILABLE(macos(10.15), ios(13.0));
+ (NSString *)localizedStringForStatusCode:(NSInteger)statusCode;
@end

NS_ASSUME_NONNULL_END
