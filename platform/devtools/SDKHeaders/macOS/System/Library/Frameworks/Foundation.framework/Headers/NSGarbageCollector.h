/* NSGarbageCollector.h: the garbage collector of the Objective-C runtime of earlier releases (macOS only). Garbage
 * collection is no longer supported: the class is unavailable with automatic reference counting. */
#import <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

NS_AUTOMATED_REFCOUNT_UNAVAILABLE
API_DEPRECATED("Building Garbage Collected apps is no longer supported.", macos(10.5, 10.10)) API_UNAVAILABLE(ios)
@interface NSGarbageCollector : NSObject
+ (nullable id)defaultCollector;
- (BOOL)isCollecting API_DEPRECATED("Not supported", macos(10.0, 10.6));
- (void)disable;
- (void)enable;
- (BOOL)isEnabled;
- (void)disableCollectorForPointer:(const void *)ptr;
- (void)enableCollectorForPointer:(const void *)ptr;
- (void)collectIfNeeded;
- (void)collectExhaustively;
- (NSZone *)zone;
@end

NS_ASSUME_NONNULL_END
