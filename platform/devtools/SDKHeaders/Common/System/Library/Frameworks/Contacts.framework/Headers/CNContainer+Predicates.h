/* CNContainer+Predicates.h: the predicates that fetch containers by identifier, or the one of a contact or group. */
#import <Contacts/CNContainer.h>

NS_ASSUME_NONNULL_BEGIN

@interface CNContainer (Predicates)
+ (NSPredicate *)predicateForContainersWithIdentifiers:(NSArray<NSString *> *)identifiers;
+ (NSPredicate *)predicateForContainerOfContactWithIdentifier:(NSString *)contactIdentifier;
+ (NSPredicate *)predicateForContainerOfGroupWithIdentifier:(NSString *)groupIdentifier;
@end

NS_ASSUME_NONNULL_END
