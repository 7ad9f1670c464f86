/* CNContactsUserDefaults.h: the user's contacts preferences: the order of names and the country of phone numbers. */
#import <Contacts/CNContact.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactsUserDefaults : NSObject
+ (instancetype)sharedDefaults;
@property (nonatomic, readonly) CNContactSortOrder sortOrder;
@property (nonatomic, readonly, copy) NSString *countryCode;
@end

NS_ASSUME_NONNULL_END
