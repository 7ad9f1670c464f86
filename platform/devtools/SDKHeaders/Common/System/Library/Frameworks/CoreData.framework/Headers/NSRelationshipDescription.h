/* NSRelationshipDescription.h: a relationship of an entity: its destination, inverse, cardinality and delete rule. */
#import <CoreData/NSPropertyDescription.h>

@class NSEntityDescription;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSDeleteRule) {
    /* No explicit values, so they run 0 to 3: NoAction 0, Nullify 1, Cascade 2, Deny 3. */
    NSNoActionDeleteRule,
    NSNullifyDeleteRule,
    NSCascadeDeleteRule,
    NSDenyDeleteRule
};

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSRelationshipDescription : NSPropertyDescription
@property (nullable, nonatomic, assign) NSEntityDescription *destinationEntity;
/* Assign, like destinationEntity: this description does not retain its inverse. */
@property (nullable, nonatomic, assign) NSRelationshipDescription *inverseRelationship;
/* maxCount 0 means no upper limit; any value but 1 makes toMany YES. */
@property NSUInteger maxCount;
@property NSUInteger minCount;
@property NSDeleteRule deleteRule;
@property (getter=isToMany, readonly) BOOL toMany;
@property (getter=isOrdered) BOOL ordered API_AVAILABLE(macos(10.7), ios(5.0));
@end

NS_ASSUME_NONNULL_END
