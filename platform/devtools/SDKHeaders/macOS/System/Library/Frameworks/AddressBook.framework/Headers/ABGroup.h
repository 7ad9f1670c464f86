/* ABGroup.h: a group of people (and of other groups) in the address book. */
#import <Foundation/Foundation.h>
#import <AddressBook/ABRecord.h>
#import <AddressBook/ABTypedefs.h>

/* Forward declarations let the methods name ABPerson and ABSearchElement without importing their
   headers. ABPerson.h likewise forward-declares ABGroup, so neither header imports the other. */
@class ABPerson, ABSearchElement;

/* Unannotated arrays and people here are declared nonnull; only the distribution identifier and
   the search label, key and value may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use CNGroup", macos(10.2, 10.11))
@interface ABGroup : ABRecord
- (NSArray<ABPerson *> *)members;
- (BOOL)addMember:(ABPerson *)person;
- (BOOL)removeMember:(ABPerson *)person;
- (NSArray<ABGroup *> *)subgroups;
- (BOOL)addSubgroup:(ABGroup *)group;
- (BOOL)removeSubgroup:(ABGroup *)group;
- (NSArray<ABGroup *> *)parentGroups;
- (BOOL)setDistributionIdentifier:(nullable NSString *)identifier
                      forProperty:(NSString *)property
                           person:(ABPerson *)person;
- (nullable NSString *)distributionIdentifierForProperty:(NSString *)property person:(ABPerson *)person;
+ (NSArray<NSString *> *)properties;
+ (ABPropertyType)typeOfProperty:(NSString *)property;
+ (ABSearchElement *)searchElementForProperty:(NSString *)property
                                        label:(nullable NSString *)label
                                          key:(nullable NSString *)key
                                        value:(nullable id)value
                                   comparison:(ABSearchComparison)comparison;
/* Groups can nest, since subgroups and parentGroups both return groups. The class methods for
   properties, property types and search elements mirror ABPerson's, with the same parameter shape. */
@end

NS_ASSUME_NONNULL_END
