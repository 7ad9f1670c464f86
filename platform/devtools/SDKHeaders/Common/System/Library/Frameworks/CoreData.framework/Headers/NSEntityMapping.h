/* NSEntityMapping.h: how the instances of one entity are migrated to another model. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSPropertyMapping;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSEntityMappingType) {
    /* Values run from 0 to 5. Add has no source entity, Remove has no destination, Copy keeps the
       same entity, and Custom hands the work to the class named by entityMigrationPolicyClassName. */
    NSUndefinedEntityMappingType = 0x00,
    NSCustomEntityMappingType = 0x01,
    NSAddEntityMappingType = 0x02,
    NSRemoveEntityMappingType = 0x03,
    NSCopyEntityMappingType = 0x04,
    NSTransformEntityMappingType = 0x05,
};

API_AVAILABLE(macos(10.5), ios(3.0))
@interface NSEntityMapping : NSObject
@property (null_resettable, copy) NSString *name;
@property NSEntityMappingType mappingType;
@property (nullable, copy) NSString *sourceEntityName;
/* These hashes, with the destination's, tie the mapping to specific entity versions. */
@property (nullable, copy) NSData *sourceEntityVersionHash;
@property (nullable, copy) NSString *destinationEntityName;
@property (nullable, copy) NSData *destinationEntityVersionHash;
@property (nullable, strong) NSArray<NSPropertyMapping *> *attributeMappings;
@property (nullable, strong) NSArray<NSPropertyMapping *> *relationshipMappings;
/* Selects the source instances this mapping migrates. */
@property (nullable, strong) NSExpression *sourceExpression;
@property (nullable, strong) NSDictionary *userInfo;
/* The NSEntityMigrationPolicy subclass whose hooks run for this mapping. */
@property (nullable, copy) NSString *entityMigrationPolicyClassName;
@end

NS_ASSUME_NONNULL_END
