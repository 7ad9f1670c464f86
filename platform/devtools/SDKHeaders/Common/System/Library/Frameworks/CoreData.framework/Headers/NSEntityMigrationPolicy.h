/* NSEntityMigrationPolicy.h: the hooks a custom migration of one entity overrides, and the keys of the values its
   mapping expressions can refer to. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSEntityMapping, NSManagedObject, NSMigrationManager;

NS_ASSUME_NONNULL_BEGIN

COREDATA_EXTERN NSString *const NSMigrationManagerKey API_AVAILABLE(macos(10.5), ios(3.0));
/* These keys and the ones around them name the manager, source object, destination object, entity
   mapping, property mapping and policy that mapping expressions can refer to during a migration. */
COREDATA_EXTERN NSString *const NSMigrationSourceObjectKey API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSMigrationDestinationObjectKey API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSMigrationEntityMappingKey API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSMigrationPropertyMappingKey API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSMigrationEntityPolicyKey API_AVAILABLE(macos(10.5), ios(3.0));

/* For each entity mapping the manager calls begin first. It then calls createDestinationInstances
   once per source instance and endInstanceCreation. In a later pass it calls createRelationships
   once per destination instance and endRelationshipCreation, then performCustomValidation and
   endEntityMapping. Every hook returns NO with *error set to stop the whole migration. An override
   that creates destination objects must call the manager's
   associateSourceInstance:withDestinationInstance:forEntityMapping:, or the relationship pass and
   destinationInstancesForEntityMappingNamed: will not find them. */
API_AVAILABLE(macos(10.5), ios(3.0))
@interface NSEntityMigrationPolicy : NSObject
- (BOOL)beginEntityMapping:(NSEntityMapping *)mapping manager:(NSMigrationManager *)manager error:(NSError **)error;
- (BOOL)createDestinationInstancesForSourceInstance:(NSManagedObject *)sInstance
                                      entityMapping:(NSEntityMapping *)mapping
                                            manager:(NSMigrationManager *)manager
                                              error:(NSError **)error;
- (BOOL)endInstanceCreationForEntityMapping:(NSEntityMapping *)mapping
                                    manager:(NSMigrationManager *)manager
                                      error:(NSError **)error;
- (BOOL)createRelationshipsForDestinationInstance:(NSManagedObject *)dInstance
                                    entityMapping:(NSEntityMapping *)mapping
                                          manager:(NSMigrationManager *)manager
                                            error:(NSError **)error;
- (BOOL)endRelationshipCreationForEntityMapping:(NSEntityMapping *)mapping
                                        manager:(NSMigrationManager *)manager
                                          error:(NSError **)error;
- (BOOL)performCustomValidationForEntityMapping:(NSEntityMapping *)mapping
                                        manager:(NSMigrationManager *)manager
                                          error:(NSError **)error;
- (BOOL)endEntityMapping:(NSEntityMapping *)mapping manager:(NSMigrationManager *)manager error:(NSError **)error;
@end

NS_ASSUME_NONNULL_END
