/* NSFileProviderDomain.h: a domain, one separate tree of items of a provider (an account, a share), with the name
 * the user sees. */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSFileProviderDomainIdentifier NS_EXTENSIBLE_STRING_ENUM;

FILEPROVIDER_API_AVAILABILITY_V2
@interface NSFileProviderDomain : NSObject
/* A domain whose items lie in the given folder below the provider's document storage. */
- (instancetype)initWithIdentifier:(NSFileProviderDomainIdentifier)identifier
                       displayName:(NSString *)displayName
     pathRelativeToDocumentStorage:(NSString *)pathRelativeToDocumentStorage API_UNAVAILABLE(macos);
/* A domain whose items the system keeps where it chooses. */
- (instancetype)initWithIdentifier:(NSFileProviderDomainIdentifier)identifier
                       displayName:(NSString *)displayName API_AVAILABLE(ios(16.0), macos(11.0));
@property (readonly, copy) NSFileProviderDomainIdentifier identifier;
@property (readonly, copy) NSString *displayName;
@property (readonly, copy) NSString *pathRelativeToDocumentStorage API_UNAVAILABLE(macos);
@property (readwrite, assign) BOOL hidden API_AVAILABLE(ios(16.0), macos(11.0));
@end

NS_ASSUME_NONNULL_END
