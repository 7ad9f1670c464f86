/* NSMigrationManager.h: migrating a persistent store from one model to another through a mapping model. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSEntityDescription, NSEntityMapping, NSManagedObject, NSManagedObjectContext, NSManagedObjectModel,
    NSMappingModel;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5), ios(3.0))
@interface NSMigrationManager : NSObject
- (instancetype)initWithSourceModel:(NSManagedObjectModel *)sourceModel
                   destinationModel:(NSManagedObjectModel *)destinationModel;
- (BOOL)migrateStoreFromURL:(NSURL *)sourceURL
                       type:(NSString *)sStoreType
                    options:(nullable NSDictionary *)sOptions
           withMappingModel:(nullable NSMappingModel *)mappings
           toDestinationURL:(NSURL *)dURL
            destinationType:(NSString *)dStoreType
         destinationOptions:(nullable NSDictionary *)dOptions
                      error:(NSError **)error;
/* When YES, the store type may carry out the migration with its own manager. */
@property BOOL usesStoreSpecificMigrationManager API_AVAILABLE(macos(10.7), ios(5.0));
- (void)reset;
/* The models and mapping fixed at init or migration time. Policies read them while the migration
   runs. */
@property (readonly, strong) NSMappingModel *mappingModel;
@property (readonly, strong) NSManagedObjectModel *sourceModel;
@property (readonly, strong) NSManagedObjectModel *destinationModel;
/* Policies fetch source objects in sourceContext and insert new ones into destinationContext.
   associateSourceInstance:withDestinationInstance:forEntityMapping: records each pair, and
   destinationInstancesForEntityMappingNamed:sourceInstances: and
   sourceInstancesForEntityMappingNamed:destinationInstances: look them up later. */
@property (readonly, strong) NSManagedObjectContext *sourceContext;
@property (readonly, strong) NSManagedObjectContext *destinationContext;
- (nullable NSEntityDescription *)sourceEntityForEntityMapping:(NSEntityMapping *)mEntity;
- (nullable NSEntityDescription *)destinationEntityForEntityMapping:(NSEntityMapping *)mEntity;
- (void)associateSourceInstance:(NSManagedObject *)sourceInstance
        withDestinationInstance:(NSManagedObject *)destinationInstance
               forEntityMapping:(NSEntityMapping *)entityMapping;
- (NSArray<NSManagedObject *> *)destinationInstancesForEntityMappingNamed:(NSString *)mappingName
                                                          sourceInstances:(nullable NSArray<NSManagedObject *> *)sourceInstances;
- (NSArray<NSManagedObject *> *)sourceInstancesForEntityMappingNamed:(NSString *)mappingName
                                                destinationInstances:(nullable NSArray<NSManagedObject *> *)destinationInstances;
/* The mapping being processed, which changes as the migration moves through the entity mappings. */
@property (readonly, strong) NSEntityMapping *currentEntityMapping;
/* Progress from 0.0 to 1.0 across the migration. */
@property (readonly) float migrationProgress;
@property (nullable, strong) NSDictionary *userInfo;
- (void)cancelMigrationWithError:(NSError *)error;
@end

NS_ASSUME_NONNULL_END
