/* CNMutableContact.h: a contact whose values can be set, to save through a save request. */
#import <Contacts/CNContact.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNMutableContact : CNContact
@property (nonatomic) CNContactType contactType;
/* Each string property is redeclared readwrite with copy, so a mutable string assigned here is
   copied and later changes to that string do not reach the contact. */
@property (copy, nonatomic) NSString *namePrefix;
@property (copy, nonatomic) NSString *givenName;
@property (copy, nonatomic) NSString *middleName;
@property (copy, nonatomic) NSString *familyName;
@property (copy, nonatomic) NSString *previousFamilyName;
@property (copy, nonatomic) NSString *nameSuffix;
@property (copy, nonatomic) NSString *nickname;
@property (copy, nonatomic) NSString *organizationName;
@property (copy, nonatomic) NSString *departmentName;
@property (copy, nonatomic) NSString *jobTitle;
@property (copy, nonatomic) NSString *phoneticGivenName;
@property (copy, nonatomic) NSString *phoneticMiddleName;
@property (copy, nonatomic) NSString *phoneticFamilyName;
/* phoneticOrganizationName needs later systems than the other name fields and lists no watchOS
   version, so code targeting older systems must check availability before setting it. */
@property (copy, nonatomic) NSString *phoneticOrganizationName API_AVAILABLE(macos(10.12), ios(10.0));
@property (copy, nonatomic) NSString *note;
/* imageData and the two birthday properties are the only nullable ones, so only they may be set to
   nil; the strings and arrays take empty values instead. */
@property (copy, nonatomic, nullable) NSData *imageData;
/* Each multi-valued property is a copied array of CNLabeledValue, so to change one entry, make a
   new labeled value (for example with labeledValueBySettingValue) and assign the whole array
   again. */
@property (copy, nonatomic) NSArray<CNLabeledValue<CNPhoneNumber *> *> *phoneNumbers;
@property (copy, nonatomic) NSArray<CNLabeledValue<NSString *> *> *emailAddresses;
@property (copy, nonatomic) NSArray<CNLabeledValue<CNPostalAddress *> *> *postalAddresses;
@property (copy, nonatomic) NSArray<CNLabeledValue<NSString *> *> *urlAddresses;
@property (copy, nonatomic) NSArray<CNLabeledValue<CNContactRelation *> *> *contactRelations;
@property (copy, nonatomic) NSArray<CNLabeledValue<CNSocialProfile *> *> *socialProfiles;
@property (copy, nonatomic) NSArray<CNLabeledValue<CNInstantMessageAddress *> *> *instantMessageAddresses;
@property (copy, nonatomic, nullable) NSDateComponents *birthday;
@property (copy, nonatomic, nullable) NSDateComponents *nonGregorianBirthday;
@property (copy, nonatomic) NSArray<CNLabeledValue<NSDateComponents *> *> *dates;
@end

NS_ASSUME_NONNULL_END
