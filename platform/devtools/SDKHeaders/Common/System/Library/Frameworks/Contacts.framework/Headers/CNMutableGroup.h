/* CNMutableGroup.h: a group whose name can be set. */
#import <Contacts/CNGroup.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNMutableGroup : CNGroup
@property (copy, nonatomic) NSString *name;
@end

NS_ASSUME_NONNULL_END
