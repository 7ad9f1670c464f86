/* CTTelephonyNetworkInfo.h: the cellular service of the device: its carriers and radio access technologies, per
   service (SIM), and the notifications of their changes. */
#import <Foundation/Foundation.h>
#import <CoreTelephony/CoreTelephonyDefines.h>

/* These forward declarations cover CTCarrier, used here only in property types, and the delegate
   protocol declared further down. */
@class CTCarrier;
@protocol CTTelephonyNetworkInfoDelegate;

NS_ASSUME_NONNULL_BEGIN

CORETELEPHONY_EXTERN NSString *const CTServiceRadioAccessTechnologyDidChangeNotification API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos, watchos, tvos);
/* This notification was replaced by the per-service notification above from iOS 12, as its
   replacement attribute names. */
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyDidChangeNotification API_DEPRECATED_WITH_REPLACEMENT("CTServiceRadioAccessTechnologyDidChangeNotification", ios(7.0, 12.0)) API_UNAVAILABLE(macos, watchos, tvos);

/* These are the string values of currentRadioAccessTechnology and of the values in
   serviceCurrentRadioAccessTechnology; compare them with isEqualToString:. */
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyGPRS API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyEdge API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyWCDMA API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyHSDPA API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyHSUPA API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyCDMA1x API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyCDMAEVDORev0 API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyCDMAEVDORevA API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyCDMAEVDORevB API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyeHRPD API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyLTE API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos);
/* The NR constants exist only from iOS 14.1, so code comparing against them on earlier systems
   needs an availability check. */
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyNRNSA API_AVAILABLE(ios(14.1)) API_UNAVAILABLE(macos, watchos, tvos);
CORETELEPHONY_EXTERN NSString *const CTRadioAccessTechnologyNR API_AVAILABLE(ios(14.1)) API_UNAVAILABLE(macos, watchos, tvos);

/* The protocol's only method is optional, so a delegate may implement nothing. */
API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(macos, watchos, tvos)
@protocol CTTelephonyNetworkInfoDelegate <NSObject>
@optional
- (void)dataServiceIdentifierDidChange:(NSString *)identifier;
@end

API_AVAILABLE(ios(4.0)) API_UNAVAILABLE(macos, watchos, tvos)
CORETELEPHONY_EXTERN_CLASS
@interface CTTelephonyNetworkInfo : NSObject
@property (readonly, retain, nullable) NSString *dataServiceIdentifier API_AVAILABLE(ios(13.0));
/* The property is weak, so the info object does not keep its delegate alive; the delegate must be
   retained elsewhere. */
@property (nonatomic, weak, nullable) id<CTTelephonyNetworkInfoDelegate> delegate API_AVAILABLE(ios(13.0));
/* The dictionary maps string keys to carriers, one entry per service; the dictionary itself is
   nullable. */
@property (readonly, retain, nullable) NSDictionary<NSString *, CTCarrier *> *serviceSubscriberCellularProviders API_DEPRECATED("no replacement", ios(12.0, 16.0));
/* This is the single-carrier form, replaced by the per-service dictionary above from iOS 12. */
@property (readonly, retain, nullable) CTCarrier *subscriberCellularProvider API_DEPRECATED_WITH_REPLACEMENT("serviceSubscriberCellularProviders", ios(4.0, 12.0));
/* This copied block takes a string, unlike the older notifier below, which takes a CTCarrier. */
@property (nonatomic, copy, nullable) void (^serviceSubscriberCellularProvidersDidUpdateNotifier)(NSString *) API_DEPRECATED("no replacement", ios(12.0, 16.0));
/* This is the single-carrier notifier, replaced by the per-service one above from iOS 12. */
@property (nonatomic, copy, nullable) void (^subscriberCellularProviderDidUpdateNotifier)(CTCarrier *) API_DEPRECATED_WITH_REPLACEMENT("serviceSubscriberCellularProvidersDidUpdateNotifier", ios(4.0, 12.0));
/* Each value in this dictionary is one of the radio access technology constants above, keyed by
   service string. */
@property (readonly, retain, nullable) NSDictionary<NSString *, NSString *> *serviceCurrentRadioAccessTechnology API_AVAILABLE(ios(12.0));
/* This is the single-service form, replaced by the dictionary above from iOS 12. */
@property (nonatomic, readonly, retain, nullable) NSString *currentRadioAccessTechnology API_DEPRECATED_WITH_REPLACEMENT("serviceCurrentRadioAccessTechnology", ios(7.0, 12.0));
@end

NS_ASSUME_NONNULL_END
