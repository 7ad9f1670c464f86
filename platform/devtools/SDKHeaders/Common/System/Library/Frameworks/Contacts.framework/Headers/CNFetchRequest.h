/* CNFetchRequest.h: the base class of the contact store's fetch requests (named so from iOS 13 and macOS 10.15; its
 * subclasses date from the framework's first release, so it carries no later availability of its own). */
#import <Contacts/ContactsDefines.h>

@interface CNFetchRequest : NSObject
@end
