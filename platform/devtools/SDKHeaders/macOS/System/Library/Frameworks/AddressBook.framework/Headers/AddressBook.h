/* AddressBook.h: the user's contacts database on OS X (superseded by Contacts): its Objective-C classes, the
   actions of Contacts plug-ins and the views that show and pick people (which bring AppKit along), and the C
   interface over the same records. */
#import <AddressBook/ABAddressBookC.h>
#ifdef __OBJC__
#import <Foundation/Foundation.h>
#import <AddressBook/ABAddressBook.h>
#import <AddressBook/ABActions.h>
#import <AddressBook/AddressBookUI.h>
#endif
