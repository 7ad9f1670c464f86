/* CWConfiguration.h: the configuration of a Wi-Fi interface: its remembered networks and what needs an administrator. */
#import <Foundation/Foundation.h>
#import <CoreWLAN/CWNetworkProfile.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.6))
@interface CWConfiguration : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (readonly, copy) NSOrderedSet<CWNetworkProfile *> *networkProfiles API_AVAILABLE(macos(10.7));
/* On the immutable class these are readonly; CWMutableConfiguration below redeclares each one as
   readwrite. */
@property (readonly) BOOL requireAdministratorForAssociation API_AVAILABLE(macos(10.7));
@property (readonly) BOOL requireAdministratorForPower API_AVAILABLE(macos(10.7));
/* The deprecation message is empty, so the compiler warning offers no replacement. */
@property (readonly) BOOL requireAdministratorForIBSSMode API_DEPRECATED("", macos(10.7, 11.0));
@property (readonly) BOOL rememberJoinedNetworks API_AVAILABLE(macos(10.7));
+ (instancetype)configuration;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithConfiguration:(CWConfiguration *)configuration;
+ (instancetype)configurationWithConfiguration:(CWConfiguration *)configuration;
- (BOOL)isEqualToConfiguration:(CWConfiguration *)configuration;
@end

API_AVAILABLE(macos(10.7))
@interface CWMutableConfiguration : CWConfiguration
@property (copy) NSOrderedSet<CWNetworkProfile *> *networkProfiles;
/* These are the readwrite forms of the inherited properties. The setting that takes an edited
   configuration is commitConfiguration:authorization:error: on CWInterface. */
@property BOOL requireAdministratorForAssociation;
@property BOOL requireAdministratorForPower;
/* This property is deprecated here as well as in the parent class. */
@property BOOL requireAdministratorForIBSSMode API_DEPRECATED("", macos(10.7, 11.0));
@property BOOL rememberJoinedNetworks;
@end

NS_ASSUME_NONNULL_END
