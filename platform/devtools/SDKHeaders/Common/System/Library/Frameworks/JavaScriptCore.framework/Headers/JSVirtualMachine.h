/* JSVirtualMachine.h: the virtual machine that JavaScript contexts run in, and the references between objects that it
   keeps alive while their owners live. */
#import <Foundation/Foundation.h>
#include <JavaScriptCore/JavaScript.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0))
@interface JSVirtualMachine : NSObject
- (instancetype)init;
- (void)addManagedReference:(id)object withOwner:(id)owner;
- (void)removeManagedReference:(id)object withOwner:(id)owner;
@end

NS_ASSUME_NONNULL_END
