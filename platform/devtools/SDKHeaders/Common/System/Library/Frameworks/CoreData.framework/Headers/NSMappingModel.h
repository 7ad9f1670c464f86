/* NSMappingModel.h: the mapping of one managed object model onto another, found in bundles or inferred. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSEntityMapping, NSManagedObjectModel;

/* mappingModelFromBundles:forSourceModel:destinationModel: returns nil when no mapping in the
   bundles fits both models. The inferred variant returns nil and sets the error when the models
   differ too much to infer a mapping. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5), ios(3.0))
@interface NSMappingModel : NSObject
+ (nullable NSMappingModel *)mappingModelFromBundles:(nullable NSArray<NSBundle *> *)bundles
                                      forSourceModel:(nullable NSManagedObjectModel *)sourceModel
                                    destinationModel:(nullable NSManagedObjectModel *)destinationModel;
+ (nullable NSMappingModel *)inferredMappingModelForSourceModel:(NSManagedObjectModel *)sourceModel
                                               destinationModel:(NSManagedObjectModel *)destinationModel
                                                          error:(NSError **)error API_AVAILABLE(macos(10.6), ios(3.0));
- (nullable instancetype)initWithContentsOfURL:(nullable NSURL *)url;
/* null_resettable: setting nil leaves an empty list rather than nil. */
@property (null_resettable, strong) NSArray<NSEntityMapping *> *entityMappings;
/* Keyed by mapping name, the name the migration manager's lookup methods take. */
@property (readonly, copy) NSDictionary<NSString *, NSEntityMapping *> *entityMappingsByName;
@end

NS_ASSUME_NONNULL_END
