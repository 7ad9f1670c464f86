/* JSManagedValue.h: a JavaScript value held conditionally: alive while the JavaScript engine can reach it or while
   its owner, known to the virtual machine, lives; a way to keep a callback without a reference cycle. */
#import <JavaScriptCore/JSContext.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0))
@interface JSManagedValue : NSObject
+ (nullable JSManagedValue *)managedValueWithValue:(nullable JSValue *)value;
+ (nullable JSManagedValue *)managedValueWithValue:(nullable JSValue *)value
                                          andOwner:(nullable id)owner API_AVAILABLE(macos(10.10), ios(8.0));
- (nullable instancetype)initWithValue:(nullable JSValue *)value;
@property (nullable, readonly, strong) JSValue *value;
@end

NS_ASSUME_NONNULL_END
