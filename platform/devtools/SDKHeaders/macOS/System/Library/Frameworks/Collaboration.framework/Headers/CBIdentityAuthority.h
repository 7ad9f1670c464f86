/* CBIdentityAuthority.h: an authority that stores identities: the local one, a managed directory, or both. */
#import <Foundation/Foundation.h>
#import <CoreServices/CoreServices.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5))
@interface CBIdentityAuthority : NSObject
+ (CBIdentityAuthority *)localIdentityAuthority;
+ (CBIdentityAuthority *)managedIdentityAuthority;
+ (CBIdentityAuthority *)defaultIdentityAuthority;
+ (CBIdentityAuthority *)identityAuthorityWithCSIdentityAuthority:(CSIdentityAuthorityRef)CSIdentityAuthority;
@property (readonly, copy) NSString *localizedName;
@property (readonly) CSIdentityAuthorityRef CSIdentityAuthority;
@end

NS_ASSUME_NONNULL_END
