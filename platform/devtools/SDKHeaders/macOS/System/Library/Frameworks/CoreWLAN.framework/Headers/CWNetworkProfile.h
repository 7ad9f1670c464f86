/* CWNetworkProfile.h: a network the Mac remembers: its name and security. */
#import <Foundation/Foundation.h>
#import <CoreWLAN/CoreWLANTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7))
@interface CWNetworkProfile : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (readonly, copy, nullable) NSString *ssid;
/* This is readonly and copy here. Only the mutable subclass below redeclares it as settable. */
@property (readonly, copy, nullable) NSData *ssidData;
@property (readonly) CWSecurity security;
+ (instancetype)networkProfile;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithNetworkProfile:(CWNetworkProfile *)networkProfile;
+ (instancetype)networkProfileWithNetworkProfile:(CWNetworkProfile *)networkProfile;
- (BOOL)isEqualToNetworkProfile:(CWNetworkProfile *)networkProfile;
@end

API_AVAILABLE(macos(10.7))
@interface CWMutableNetworkProfile : CWNetworkProfile <NSCopying, NSMutableCopying, NSSecureCoding>
@property (copy, nullable) NSData *ssidData;
/* The mutable subclass makes only ssidData and security settable, and ssid stays readonly, so a
   profile's name is set through its raw-bytes form alone. */
@property CWSecurity security;
@end

NS_ASSUME_NONNULL_END
