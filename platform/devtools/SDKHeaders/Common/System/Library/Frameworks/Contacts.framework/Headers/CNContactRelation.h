/* CNContactRelation.h: a person related to a contact, and the labels of the common relations. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactRelation : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)contactRelationWithName:(NSString *)name;
- (instancetype)initWithName:(NSString *)name;
/* name is the only value a relation holds. It is read-only and non-null, and it is set by
   initWithName: or by the contactRelationWithName: convenience constructor. */
@property (readonly, copy, nonatomic) NSString *name;
@end

CONTACTS_EXTERN NSString *const CNLabelContactRelationAssistant API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* The relation labels belong on the CNLabeledValue that wraps a CNContactRelation in
   contactRelations; the relation itself stores only the person's name. Each label is a separate
   constant, so code that treats, say, Brother and Sister as kinds of Sibling must list all three
   itself. */
CONTACTS_EXTERN NSString *const CNLabelContactRelationManager API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationParent API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationMother API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationFather API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationSibling API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationBrother API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationSister API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationChild API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* Son and Daughter have later availability than the other relation labels, so code for older
   systems must guard their use. */
CONTACTS_EXTERN NSString *const CNLabelContactRelationSon API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationDaughter API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationFriend API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationSpouse API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelContactRelationPartner API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
