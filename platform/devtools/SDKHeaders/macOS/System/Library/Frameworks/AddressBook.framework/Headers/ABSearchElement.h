/* ABSearchElement.h: the conditions of a search of the address book, combined with conjunctions. */
#import <Foundation/Foundation.h>
#import <AddressBook/ABTypedefs.h>

@class ABRecord;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use NSPredicate with the Contacts framework", macos(10.2, 10.11))
@interface ABSearchElement : NSObject
+ (ABSearchElement *)searchElementForConjunction:(ABSearchConjunction)conjuction
                                        children:(NSArray<ABSearchElement *> *)children;
- (BOOL)matchesRecord:(ABRecord *)record;
@end

NS_ASSUME_NONNULL_END
