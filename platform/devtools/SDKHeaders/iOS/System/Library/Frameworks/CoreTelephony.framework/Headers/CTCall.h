/* CTCall.h: a cellular call and its states. */
#import <Foundation/Foundation.h>
#import <CoreTelephony/CoreTelephonyDefines.h>

NS_ASSUME_NONNULL_BEGIN

CORETELEPHONY_EXTERN NSString *const CTCallStateDialing API_DEPRECATED("CallKit's CXCallObserver", ios(4.0, 10.0));
/* These constants are compared against callState. That property is a copied string, so use
   isEqualToString: rather than comparing pointers. */
CORETELEPHONY_EXTERN NSString *const CTCallStateIncoming API_DEPRECATED("CallKit's CXCallObserver", ios(4.0, 10.0));
CORETELEPHONY_EXTERN NSString *const CTCallStateConnected API_DEPRECATED("CallKit's CXCallObserver", ios(4.0, 10.0));
CORETELEPHONY_EXTERN NSString *const CTCallStateDisconnected API_DEPRECATED("CallKit's CXCallObserver", ios(4.0, 10.0));

API_DEPRECATED("CallKit's CXCall", ios(4.0, 10.0)) API_UNAVAILABLE(macos, watchos, tvos)
CORETELEPHONY_EXTERN_CLASS
@interface CTCall : NSObject
@property (nonatomic, readonly, copy) NSString *callState;
/* The property is readonly and copied, so callers cannot change the call's identifier through it. */
@property (nonatomic, readonly, copy) NSString *callID;
@end

NS_ASSUME_NONNULL_END
