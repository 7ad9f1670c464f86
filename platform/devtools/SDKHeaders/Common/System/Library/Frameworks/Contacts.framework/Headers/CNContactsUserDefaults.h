/* CNContactsUserDefaults.h: the user's contacts preferences, such as the country of their phone numbers. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0))
@interface CNContactsUserDefaults : NSObject
+ (instancetype)sharedDefaults;
@property (nonatomic, readonly, copy) NSString *countryCode;
@end

NS_ASSUME_NONNULL_END
