/* CTCallCenter.h: the cellular calls in progress and the handler of their state changes. */
#import <Foundation/Foundation.h>
#import <CoreTelephony/CoreTelephonyDefines.h>

@class CTCall;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("CallKit's CXCallObserver", ios(4.0, 10.0)) API_UNAVAILABLE(macos, watchos, tvos)
CORETELEPHONY_EXTERN_CLASS
@interface CTCallCenter : NSObject
@property (readonly, retain, nullable) NSSet<CTCall *> *currentCalls;
@property (nonatomic, copy, nullable) void (^callEventHandler)(CTCall *call);
@end

NS_ASSUME_NONNULL_END
