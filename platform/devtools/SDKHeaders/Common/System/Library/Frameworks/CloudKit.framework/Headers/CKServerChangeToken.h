/* CKServerChangeToken.h: the server's opaque token of the changes a client has seen. */
#import <CloudKit/CKDefines.h>

API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0))
@interface CKServerChangeToken : NSObject <NSCopying, NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end
