/* NSFetchedResultsController.h: the results of a fetch request, kept up to date and divided into sections for a
 * table or collection view. */
#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <CoreData/NSFetchRequest.h>
#import <CoreData/NSManagedObjectContext.h>

@class NSError, NSIndexPath, NSString;
@protocol NSFetchedResultsControllerDelegate;
@protocol NSFetchedResultsSectionInfo;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12), ios(3.0))
@interface NSFetchedResultsController<ResultType : id<NSFetchRequestResult>> : NSObject

- (instancetype)initWithFetchRequest:(NSFetchRequest<ResultType> *)fetchRequest
                managedObjectContext:(NSManagedObjectContext *)context
                  sectionNameKeyPath:(nullable NSString *)sectionNameKeyPath
                           cacheName:(nullable NSString *)name;

- (BOOL)performFetch:(NSError **)error;

/* The request needs sort descriptors. When sectionNameKeyPath is set, the first sort descriptor
   must order objects by that key so each section's members are contiguous. */
@property (nonatomic, readonly) NSFetchRequest<ResultType> *fetchRequest;
@property (nonatomic, readonly) NSManagedObjectContext *managedObjectContext;
/* nil puts all results in one section. */
@property (nullable, nonatomic, readonly) NSString *sectionNameKeyPath;
/* nil disables caching. With a name, the cache must be deleted through deleteCacheWithName: before
   the fetch request is changed. */
@property (nullable, nonatomic, readonly) NSString *cacheName;
/* weak: the controller does not keep its delegate alive. Change tracking feeds the delegate
   methods below. */
@property (nonatomic, weak, nullable) id<NSFetchedResultsControllerDelegate> delegate;
+ (void)deleteCacheWithName:(nullable NSString *)name;

/* nil until performFetch: succeeds. */
@property (nullable, nonatomic, readonly) NSArray<ResultType> *fetchedObjects;
- (ResultType)objectAtIndexPath:(NSIndexPath *)indexPath;
- (nullable NSIndexPath *)indexPathForObject:(ResultType)object;
/* objectAtIndexPath: and indexPathForObject: translate between index paths and this section list,
   with section then row. */
@property (nullable, nonatomic, readonly) NSArray<id<NSFetchedResultsSectionInfo>> *sections;

@end

@protocol NSFetchedResultsSectionInfo
@property (nonatomic, readonly) NSString *name;
/* The title shown for the section in a table index. */
@property (nullable, nonatomic, readonly) NSString *indexTitle;
@property (nonatomic, readonly) NSUInteger numberOfObjects;
/* The section's objects, in the fetch's sort order. */
@property (nullable, nonatomic, readonly) NSArray *objects;
@end

typedef NS_ENUM(NSUInteger, NSFetchedResultsChangeType) {
    /* Values start at 1, so 0 is not a valid change type. */
    NSFetchedResultsChangeInsert = 1,
    NSFetchedResultsChangeDelete = 2,
    NSFetchedResultsChangeMove = 3,
    NSFetchedResultsChangeUpdate = 4
} API_AVAILABLE(macos(10.12), ios(3.0));

/* controllerWillChangeContent: comes first, then the section and object callbacks, then
   controllerDidChangeContent:. For Insert the old indexPath is nil, for Delete newIndexPath is
   nil, and a Move gives both. */
@protocol NSFetchedResultsControllerDelegate <NSObject>
@optional
- (void)controller:(NSFetchedResultsController *)controller
   didChangeObject:(id)anObject
       atIndexPath:(nullable NSIndexPath *)indexPath
     forChangeType:(NSFetchedResultsChangeType)type
      newIndexPath:(nullable NSIndexPath *)newIndexPath;
- (void)controller:(NSFetchedResultsController *)controller
  didChangeSection:(id<NSFetchedResultsSectionInfo>)sectionInfo
           atIndex:(NSUInteger)sectionIndex
     forChangeType:(NSFetchedResultsChangeType)type;
- (void)controllerWillChangeContent:(NSFetchedResultsController *)controller;
- (void)controllerDidChangeContent:(NSFetchedResultsController *)controller;
@end

NS_ASSUME_NONNULL_END
