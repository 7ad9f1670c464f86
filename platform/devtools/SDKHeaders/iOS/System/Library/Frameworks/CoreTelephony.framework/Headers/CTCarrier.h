/* CTCarrier.h: the cellular service provider of a subscriber: its name and network codes. */
#import <Foundation/Foundation.h>
#import <CoreTelephony/CoreTelephonyDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("no replacement", ios(4.0, 16.0)) API_UNAVAILABLE(macos, watchos, tvos)
CORETELEPHONY_EXTERN_CLASS
@interface CTCarrier : NSObject
@property (nonatomic, readonly, retain, nullable) NSString *carrierName;
@property (nonatomic, readonly, retain, nullable) NSString *mobileCountryCode;
@property (nonatomic, readonly, retain, nullable) NSString *mobileNetworkCode;
@property (nonatomic, readonly, retain, nullable) NSString *isoCountryCode;
@property (nonatomic, readonly, assign) BOOL allowsVOIP;
@end

NS_ASSUME_NONNULL_END
