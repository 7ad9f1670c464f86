/* CNContact.h: a contact, read only: its names, organisation, picture and labeled values; the keys that name what a
 * fetch brings, and the descriptors of such keys. */
#import <Contacts/CNLabeledValue.h>
#import <Contacts/CNPhoneNumber.h>
#import <Contacts/CNPostalAddress.h>
#import <Contacts/CNContactRelation.h>
#import <Contacts/CNSocialProfile.h>
#import <Contacts/CNInstantMessageAddress.h>

/* Within this region every string and array property below is declared non-null. Only imageData,
   thumbnailImageData, birthday and nonGregorianBirthday are nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CNContactType) {
    /* The members have no explicit values, so Person is 0 and Organization is 1. */
    CNContactTypePerson,
    CNContactTypeOrganization
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* The values run 0 to 3: None, UserDefault, GivenName, FamilyName. comparatorForNameSortOrder:
   takes one, and the sortOrder of CNContactFetchRequest and of CNContactsUserDefaults hold one. */
typedef NS_ENUM(NSInteger, CNContactSortOrder) {
    CNContactSortOrderNone,
    CNContactSortOrderUserDefault,
    CNContactSortOrderGivenName,
    CNContactSortOrderFamilyName
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* What a fetch of contacts asks for: a key (an NSString), or a descriptor that stands for several. */
API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@protocol CNKeyDescriptor <NSObject, NSSecureCoding, NSCopying>
@end

@interface NSString (Contacts) <CNKeyDescriptor>
@end

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContact : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) NSString *identifier;
@property (readonly, nonatomic) CNContactType contactType;
/* Every property from identifier through dates has a matching key constant after the class. A
   fetch must name that key, directly or within a descriptor, before the property is read.
   isKeyAvailable: tests this, and CNContactPropertyNotFetchedExceptionName names the exception
   raised otherwise. */
@property (readonly, copy, nonatomic) NSString *namePrefix;
@property (readonly, copy, nonatomic) NSString *givenName;
@property (readonly, copy, nonatomic) NSString *middleName;
@property (readonly, copy, nonatomic) NSString *familyName;
@property (readonly, copy, nonatomic) NSString *previousFamilyName;
@property (readonly, copy, nonatomic) NSString *nameSuffix;
@property (readonly, copy, nonatomic) NSString *nickname;
@property (readonly, copy, nonatomic) NSString *organizationName;
@property (readonly, copy, nonatomic) NSString *departmentName;
@property (readonly, copy, nonatomic) NSString *jobTitle;
@property (readonly, copy, nonatomic) NSString *phoneticGivenName;
@property (readonly, copy, nonatomic) NSString *phoneticMiddleName;
@property (readonly, copy, nonatomic) NSString *phoneticFamilyName;
/* This property and CNContactPhoneticOrganizationNameKey have later availability than their
   neighbours, so code for older systems must guard both. */
@property (readonly, copy, nonatomic) NSString *phoneticOrganizationName API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy, nonatomic) NSString *note;
/* imageDataAvailable has its own key, CNContactImageDataAvailableKey, so it can be fetched and
   tested without fetching the image bytes themselves. */
@property (readonly, copy, nonatomic, nullable) NSData *imageData;
@property (readonly, copy, nonatomic, nullable) NSData *thumbnailImageData;
@property (readonly, nonatomic) BOOL imageDataAvailable API_AVAILABLE(macos(10.12), ios(9.0));
/* Each multi-valued field is an array of CNLabeledValue, pairing a label with a value of the type
   in angle brackets. Phone numbers wrap CNPhoneNumber, while email and URL addresses wrap plain
   NSString. */
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<CNPhoneNumber *> *> *phoneNumbers;
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<NSString *> *> *emailAddresses;
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<CNPostalAddress *> *> *postalAddresses;
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<NSString *> *> *urlAddresses;
/* This property is read through CNContactRelationsKey. Each element wraps a CNContactRelation, and
   its label can be one of the CNLabelContactRelation constants. */
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<CNContactRelation *> *> *contactRelations;
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<CNSocialProfile *> *> *socialProfiles;
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<CNInstantMessageAddress *> *> *instantMessageAddresses;
/* NSDateComponents lets a birthday leave the year component unset, so code must not assume year,
   month and day are all present. */
@property (readonly, copy, nonatomic, nullable) NSDateComponents *birthday;
@property (readonly, copy, nonatomic, nullable) NSDateComponents *nonGregorianBirthday;
@property (readonly, copy, nonatomic) NSArray<CNLabeledValue<NSDateComponents *> *> *dates;
- (BOOL)isKeyAvailable:(NSString *)key;
- (BOOL)areKeysAvailable:(NSArray<id<CNKeyDescriptor>> *)keyDescriptors;
+ (NSString *)localizedStringForKey:(NSString *)key;
+ (NSComparator)comparatorForNameSortOrder:(CNContactSortOrder)sortOrder;
+ (id<CNKeyDescriptor>)descriptorForAllComparatorKeys;
- (BOOL)isUnifiedWithContactWithIdentifier:(NSString *)contactIdentifier;
/* comparatorForNameSortOrder: reads name keys, so contacts sorted with it should be fetched with
   the descriptor from descriptorForAllComparatorKeys. areKeysAvailable: accepts descriptors as
   well as plain key strings. */
@end

CONTACTS_EXTERN NSString *const CNContactPropertyNotFetchedExceptionName
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* The NSString (Contacts) category makes each of these strings a CNKeyDescriptor, so they go
   straight into a keysToFetch array. */
CONTACTS_EXTERN NSString *const CNContactIdentifierKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactNamePrefixKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactGivenNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactMiddleNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactFamilyNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactPreviousFamilyNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactNameSuffixKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactNicknameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactOrganizationNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactDepartmentNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactJobTitleKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactPhoneticGivenNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactPhoneticMiddleNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactPhoneticFamilyNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactPhoneticOrganizationNameKey
    API_AVAILABLE(macos(10.12), ios(10.0), watchos(3.0));
CONTACTS_EXTERN NSString *const CNContactBirthdayKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactNonGregorianBirthdayKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactNoteKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactImageDataKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactThumbnailImageDataKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* This key has later availability than the plain image keys on macOS; it fetches only the flag,
   not the data. */
CONTACTS_EXTERN NSString *const CNContactImageDataAvailableKey API_AVAILABLE(macos(10.12), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactTypeKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* Keys for multi-valued fields fetch the whole labeled array, never a single entry. */
CONTACTS_EXTERN NSString *const CNContactPhoneNumbersKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactEmailAddressesKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactPostalAddressesKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactDatesKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactUrlAddressesKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactRelationsKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactSocialProfilesKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContactInstantMessageAddressesKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
