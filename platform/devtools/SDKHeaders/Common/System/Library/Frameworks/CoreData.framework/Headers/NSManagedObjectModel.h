/* NSManagedObjectModel.h: a Core Data model: its entities, configurations, fetch request templates and versions. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSEntityDescription, NSFetchRequest;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSManagedObjectModel : NSObject <NSCoding, NSCopying, NSFastEnumeration>
+ (nullable NSManagedObjectModel *)mergedModelFromBundles:(nullable NSArray<NSBundle *> *)bundles;
+ (nullable NSManagedObjectModel *)modelByMergingModels:(nullable NSArray<NSManagedObjectModel *> *)models;
+ (nullable NSManagedObjectModel *)mergedModelFromBundles:(nullable NSArray<NSBundle *> *)bundles forStoreMetadata:(NSDictionary<NSString *, id> *)metadata API_AVAILABLE(macos(10.5), ios(3.0));
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url;
@property (readonly, copy) NSDictionary<NSString *, NSEntityDescription *> *entitiesByName;
/* Editable until a coordinator starts using the model. entitiesByName above is the keyed view of
   this array. */
@property (strong) NSArray<NSEntityDescription *> *entities;
/* The configuration names. entitiesForConfiguration: with nil returns all entities. */
@property (readonly, strong) NSArray<NSString *> *configurations;
- (nullable NSArray<NSEntityDescription *> *)entitiesForConfiguration:(nullable NSString *)configuration;
- (void)setEntities:(NSArray<NSEntityDescription *> *)entities forConfiguration:(NSString *)configuration;
- (void)setFetchRequestTemplate:(nullable NSFetchRequest *)fetchRequestTemplate forName:(NSString *)name;
- (nullable NSFetchRequest *)fetchRequestTemplateForName:(NSString *)name;
- (nullable NSFetchRequest *)fetchRequestFromTemplateWithName:(NSString *)name substitutionVariables:(NSDictionary<NSString *, id> *)variables API_AVAILABLE(macos(10.5), ios(3.0));
@property (nullable, nonatomic, strong) NSDictionary *localizationDictionary;
/* Templates stored by name. fetchRequestFromTemplateWithName:substitutionVariables: returns a copy
   whose predicate variables are replaced from the dictionary. */
@property (readonly, copy) NSDictionary<NSString *, NSFetchRequest *> *fetchRequestTemplatesByName API_AVAILABLE(macos(10.5), ios(3.0));
/* Descriptive identifiers only; they do not enter the version hashes. */
@property (copy) NSSet<NSString *> *versionIdentifiers API_AVAILABLE(macos(10.5), ios(3.0));
- (BOOL)isConfiguration:(nullable NSString *)configuration compatibleWithStoreMetadata:(NSDictionary<NSString *, id> *)metadata API_AVAILABLE(macos(10.5), ios(3.0));
/* Maps entity names to version hashes. isConfiguration:compatibleWithStoreMetadata: and
   mergedModelFromBundles:forStoreMetadata: compare these hashes with a store's metadata. */
@property (readonly, copy) NSDictionary<NSString *, NSData *> *entityVersionHashesByName API_AVAILABLE(macos(10.5), ios(3.0));
@end

NS_ASSUME_NONNULL_END
