/* ABGlobals.h: the names of the properties of people and groups, their labels and keys, the flags that say how a
   person is shown, and the notifications of database changes. */
#import <Foundation/Foundation.h>

/* Every constant here is an extern NSString pointer declared const, so the name cannot be
   reassigned. Inside this region each is declared nonnull. */
NS_ASSUME_NONNULL_BEGIN

/* Properties of every record. */
extern NSString *const kABUIDProperty;
extern NSString *const kABCreationDateProperty;
extern NSString *const kABModificationDateProperty;

/* Properties of people, with their labels and keys. */
extern NSString *const kABFirstNameProperty;
/* Property names go in the property argument of ABRecordCopyValue, ABRecordSetValue and the
   searchElementForProperty: class methods. NSString and CFStringRef are toll-free bridged, so one
   constant serves both the C and the Objective-C interfaces. */
extern NSString *const kABLastNameProperty;
extern NSString *const kABFirstNamePhoneticProperty;
extern NSString *const kABLastNamePhoneticProperty;
extern NSString *const kABNicknameProperty;
extern NSString *const kABMaidenNameProperty;
extern NSString *const kABBirthdayProperty;
extern NSString *const kABBirthdayComponentsProperty API_AVAILABLE(macos(10.7));
extern NSString *const kABOrganizationProperty;
extern NSString *const kABJobTitleProperty;
/* Deprecated in the same release that introduces kABURLsProperty, its named replacement, so the
   two macros leave no release without a usable URL property. */
extern NSString *const kABHomePageProperty API_DEPRECATED_WITH_REPLACEMENT("kABURLsProperty", macos(10.2, 10.4));
extern NSString *const kABURLsProperty API_AVAILABLE(macos(10.4));
extern NSString *const kABHomePageLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABCalendarURIsProperty API_AVAILABLE(macos(10.5));
/* Multi-value properties such as e-mail hold several entries, each with a label. Label constants
   are strings for the label argument of addValue:withLabel: and for comparing against
   labelAtIndex:. */
extern NSString *const kABEmailProperty;
extern NSString *const kABEmailWorkLabel;
extern NSString *const kABEmailHomeLabel;
extern NSString *const kABEmailMobileMeLabel API_AVAILABLE(macos(10.6));
/* Keys, unlike labels, name entries inside an address dictionary, the kind that
   formattedAddressFromDictionary: takes. */
extern NSString *const kABAddressProperty;
extern NSString *const kABAddressStreetKey;
extern NSString *const kABAddressCityKey;
extern NSString *const kABAddressStateKey;
extern NSString *const kABAddressZIPKey;
extern NSString *const kABAddressCountryKey;
extern NSString *const kABAddressCountryCodeKey;
extern NSString *const kABAddressHomeLabel;
extern NSString *const kABAddressWorkLabel;
extern NSString *const kABOtherDatesProperty API_AVAILABLE(macos(10.4));
extern NSString *const kABOtherDateComponentsProperty API_AVAILABLE(macos(10.7));
extern NSString *const kABAnniversaryLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABRelatedNamesProperty API_AVAILABLE(macos(10.4));
extern NSString *const kABFatherLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABMotherLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABParentLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABBrotherLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABSisterLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABChildLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABFriendLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABSpouseLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABPartnerLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABAssistantLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABManagerLabel API_AVAILABLE(macos(10.4));
extern NSString *const kABDepartmentProperty API_AVAILABLE(macos(10.4));
/* Holds an integer built from the show-as bits and the name-ordering bits defined below. */
extern NSString *const kABPersonFlags API_AVAILABLE(macos(10.3));
extern NSString *const kABPhoneProperty;
extern NSString *const kABPhoneWorkLabel;
extern NSString *const kABPhoneHomeLabel;
extern NSString *const kABPhoneiPhoneLabel API_AVAILABLE(macos(10.5));
extern NSString *const kABPhoneMobileLabel;
extern NSString *const kABPhoneMainLabel;
extern NSString *const kABPhoneHomeFAXLabel;
extern NSString *const kABPhoneWorkFAXLabel;
extern NSString *const kABPhonePagerLabel;
/* Each per-service instant-message property and label is deprecated in the release that introduces
   kABInstantMessageProperty. That property pairs with the username and service keys declared after
   it. */
extern NSString *const kABAIMInstantProperty API_DEPRECATED_WITH_REPLACEMENT("kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABAIMWorkLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABAIMHomeLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABJabberInstantProperty API_DEPRECATED_WITH_REPLACEMENT("kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABMSNInstantProperty API_DEPRECATED_WITH_REPLACEMENT("kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABYahooInstantProperty API_DEPRECATED_WITH_REPLACEMENT("kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABICQInstantProperty API_DEPRECATED_WITH_REPLACEMENT("kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABJabberWorkLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABJabberHomeLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABMSNWorkLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABMSNHomeLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABYahooWorkLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABYahooHomeLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABICQWorkLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABICQHomeLabel API_DEPRECATED("use kABInstantMessageProperty", macos(10.2, 10.7));
extern NSString *const kABInstantMessageProperty API_AVAILABLE(macos(10.7));
extern NSString *const kABInstantMessageUsernameKey API_AVAILABLE(macos(10.7));
extern NSString *const kABInstantMessageServiceKey API_AVAILABLE(macos(10.7));
extern NSString *const kABSocialProfileProperty API_AVAILABLE(macos(10.7));
extern NSString *const kABNoteProperty;
extern NSString *const kABMiddleNameProperty;
extern NSString *const kABMiddleNamePhoneticProperty;
extern NSString *const kABTitleProperty;
extern NSString *const kABSuffixProperty;

/* The bits of kABPersonFlags. */
#define kABShowAsMask 000007
/* The leading zeros make these octal literals. The show-as values 0 to 3 fit inside kABShowAsMask,
   which is 7. For flags of octal 041 (decimal 33), 33 & 7 is 1, which is kABShowAsCompany. */
#define kABShowAsPerson 000000
#define kABShowAsCompany 000001
#define kABShowAsResource 000002
#define kABShowAsRoom 000003
/* Octal 070 is decimal 56, covering the next three bits. For flags of octal 041, 33 & 56 is 32,
   which is kABFirstNameFirst. */
#define kABNameOrderingMask 000070
#define kABDefaultNameOrdering 000000
#define kABFirstNameFirst 000040
/* FirstNameFirst (octal 040) and LastNameFirst (octal 020) are different bits. Compare the masked
   value to one constant instead of testing a single bit, and clear the mask before setting a new
   ordering. */
#define kABLastNameFirst 000020

/* Properties of groups. */
extern NSString *const kABGroupNameProperty;

/* Labels any multi-value property can use. */
extern NSString *const kABWorkLabel;
/* Generic labels, not tied to one property, for any multi-value entry. */
extern NSString *const kABHomeLabel;
extern NSString *const kABOtherLabel;
extern NSString *const kABMobileMeLabel API_AVAILABLE(macos(10.6));

/* Changes of the database, and the keys of their notifications' user info. */
extern NSString *const kABDatabaseChangedNotification;
/* Two database-change notification names, one of them for changes made outside the process. */
extern NSString *const kABDatabaseChangedExternallyNotification;
/* User-info keys of those notifications, one each for inserted, updated and deleted records. */
extern NSString *const kABInsertedRecords;
extern NSString *const kABUpdatedRecords;
extern NSString *const kABDeletedRecords;

/* The name of a property or label in the user's language. */
extern NSString *ABLocalizedPropertyOrLabel(NSString *propertyOrLabel);

/* ABLocalizedPropertyOrLabel, declared inside the region, takes and returns nonnull strings. Its C
   counterpart ABCopyLocalizedPropertyOrLabel instead returns an owned, nullable string. */
NS_ASSUME_NONNULL_END
