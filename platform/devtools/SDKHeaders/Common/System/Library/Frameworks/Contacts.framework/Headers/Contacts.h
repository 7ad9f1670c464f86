/* Contacts.h: the user's contacts; here the contact store, the permission to read it and the user's contacts preferences. */
#import <Contacts/CNContactStore.h>
#import <Contacts/CNContactsUserDefaults.h>
