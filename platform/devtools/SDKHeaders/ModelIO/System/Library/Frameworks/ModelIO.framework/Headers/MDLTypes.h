/* MDLTypes.h: what every header of Model I/O stands on, and the protocol of named things. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define MDL_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define MDL_EXPORT extern __attribute__((visibility("default")))
#endif

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), tvos(9.0))
@protocol MDLNamed
@property (nonatomic, copy) NSString *name;
@end

NS_ASSUME_NONNULL_END
