/* WCSessionUserInfoTransfer.h: a queued dictionary of user info (or of a complication's data) on its way to the
 * counterpart app. */
#import <WatchConnectivity/WCDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), watchos(2.0))
@interface WCSessionUserInfoTransfer : NSObject <NSSecureCoding>
@property (nonatomic, readonly, getter=isCurrentComplicationInfo) BOOL currentComplicationInfo
    API_UNAVAILABLE(watchos);
@property (nonatomic, copy, readonly) NSDictionary<NSString *, id> *userInfo;
@property (nonatomic, readonly, getter=isTransferring) BOOL transferring;
- (void)cancel;
@end

NS_ASSUME_NONNULL_END
