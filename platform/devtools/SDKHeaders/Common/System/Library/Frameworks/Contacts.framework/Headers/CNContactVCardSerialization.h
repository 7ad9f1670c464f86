/* CNContactVCardSerialization.h: contacts to and from vCard data. */
#import <Contacts/CNContact.h>

/* Contacts passed to dataWithContacts: should be fetched with the descriptor from
   descriptorForRequiredKeys. Both conversions return nil on failure and set the error. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactVCardSerialization : NSObject
+ (id<CNKeyDescriptor>)descriptorForRequiredKeys;
+ (nullable NSData *)dataWithContacts:(NSArray *)contacts error:(NSError **)error;
+ (nullable NSArray *)contactsWithData:(NSData *)data error:(NSError **)error;
@end

NS_ASSUME_NONNULL_END
