/* CoreData.h: the whole Core Data framework: models and their entities and properties, managed objects, their
   contexts, fetch requests and controllers, stores, their coordinator and containers, migration, and errors. */
#import <Foundation/Foundation.h>

#import <CoreData/CoreDataDefines.h>
#import <CoreData/CoreDataErrors.h>
#import <CoreData/NSEntityDescription.h>
#import <CoreData/NSPropertyDescription.h>
#import <CoreData/NSAttributeDescription.h>
#import <CoreData/NSRelationshipDescription.h>
#import <CoreData/NSFetchedPropertyDescription.h>
#import <CoreData/NSExpressionDescription.h>
#import <CoreData/NSManagedObjectModel.h>
#import <CoreData/NSManagedObjectID.h>
#import <CoreData/NSManagedObject.h>
#import <CoreData/NSManagedObjectContext.h>
#import <CoreData/NSFetchRequest.h>
#import <CoreData/NSFetchedResultsController.h>
#import <CoreData/NSPersistentStore.h>
#import <CoreData/NSPersistentStoreCoordinator.h>
#import <CoreData/NSPersistentStoreResult.h>
#import <CoreData/NSPersistentStoreDescription.h>
#import <CoreData/NSPersistentContainer.h>
#import <CoreData/NSIncrementalStore.h>
#import <CoreData/NSAtomicStore.h>
#import <CoreData/NSMappingModel.h>
#import <CoreData/NSEntityMapping.h>
#import <CoreData/NSPropertyMapping.h>
#import <CoreData/NSMigrationManager.h>
#import <CoreData/NSEntityMigrationPolicy.h>
