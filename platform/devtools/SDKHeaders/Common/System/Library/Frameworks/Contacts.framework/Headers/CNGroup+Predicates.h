/* CNGroup+Predicates.h: the predicates that fetch groups by identifier, parent group or container. */
#import <Contacts/CNGroup.h>

NS_ASSUME_NONNULL_BEGIN

@interface CNGroup (Predicates)
+ (NSPredicate *)predicateForGroupsWithIdentifiers:(NSArray<NSString *> *)identifiers;
+ (NSPredicate *)predicateForSubgroupsInGroupWithIdentifier:(NSString *)parentGroupIdentifier
    API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios, watchos);
+ (NSPredicate *)predicateForGroupsInContainerWithIdentifier:(NSString *)containerIdentifier;
@end

NS_ASSUME_NONNULL_END
