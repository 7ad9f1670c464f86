/* Contacts.h: the user's contacts: contacts and their values (phone numbers, postal addresses, relations, profiles),
 * groups and containers, the store that fetches and saves them with the permission to reach it, formatters, vCards
 * and the user's contacts preferences. */
#import <Contacts/ContactsDefines.h>
#import <Contacts/CNError.h>
#import <Contacts/CNLabeledValue.h>
#import <Contacts/CNPhoneNumber.h>
#import <Contacts/CNPostalAddress.h>
#import <Contacts/CNMutablePostalAddress.h>
#import <Contacts/CNContactRelation.h>
#import <Contacts/CNSocialProfile.h>
#import <Contacts/CNInstantMessageAddress.h>
#import <Contacts/CNContact.h>
#import <Contacts/CNMutableContact.h>
#import <Contacts/CNContact+Predicates.h>
#import <Contacts/CNGroup.h>
#import <Contacts/CNMutableGroup.h>
#import <Contacts/CNGroup+Predicates.h>
#import <Contacts/CNContainer.h>
#import <Contacts/CNContainer+Predicates.h>
#import <Contacts/CNContactProperty.h>
#import <Contacts/CNFetchRequest.h>
#import <Contacts/CNContactFetchRequest.h>
#import <Contacts/CNSaveRequest.h>
#import <Contacts/CNContactStore.h>
#import <Contacts/CNContactFormatter.h>
#import <Contacts/CNPostalAddressFormatter.h>
#import <Contacts/CNContactVCardSerialization.h>
#import <Contacts/CNContactsUserDefaults.h>
