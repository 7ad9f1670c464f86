/* CNContact+Predicates.h: the predicates that fetch contacts by name, phone number, email address, identifier, group
 * or container. */
#import <Contacts/CNContact.h>

NS_ASSUME_NONNULL_BEGIN

@interface CNContact (Predicates)
+ (NSPredicate *)predicateForContactsMatchingName:(NSString *)name;
+ (NSPredicate *)predicateForContactsMatchingPhoneNumber:(CNPhoneNumber *)phoneNumber
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0));
+ (NSPredicate *)predicateForContactsMatchingEmailAddress:(NSString *)emailAddress
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0));
+ (NSPredicate *)predicateForContactsWithIdentifiers:(NSArray<NSString *> *)identifiers;
+ (NSPredicate *)predicateForContactsInGroupWithIdentifier:(NSString *)groupIdentifier;
+ (NSPredicate *)predicateForContactsInContainerWithIdentifier:(NSString *)containerIdentifier;
@end

NS_ASSUME_NONNULL_END
