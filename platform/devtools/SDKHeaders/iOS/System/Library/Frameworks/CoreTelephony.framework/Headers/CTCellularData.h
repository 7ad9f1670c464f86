/* CTCellularData.h: whether the app may use cellular data, and the handler of changes to that. */
#import <Foundation/Foundation.h>
#import <CoreTelephony/CoreTelephonyDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, CTCellularDataRestrictedState) {
    kCTCellularDataRestrictedStateUnknown,
    kCTCellularDataRestricted,
    kCTCellularDataNotRestricted
};

typedef void (^CellularDataRestrictionDidUpdate)(CTCellularDataRestrictedState state);

API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos, watchos, tvos)
CORETELEPHONY_EXTERN_CLASS
@interface CTCellularData : NSObject
@property (copy, nullable) CellularDataRestrictionDidUpdate cellularDataRestrictionDidUpdateNotifier;
@property (nonatomic, readonly) CTCellularDataRestrictedState restrictedState;
@end

NS_ASSUME_NONNULL_END
