/* NSEntityDescription.h: the description of an entity of a managed object model: its name, class and properties. */
#import <Foundation/NSObject.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSData.h>

@class NSManagedObject, NSManagedObjectContext, NSManagedObjectModel, NSPropertyDescription, NSAttributeDescription,
    NSRelationshipDescription, NSString;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSEntityDescription : NSObject <NSCoding, NSCopying, NSFastEnumeration>
+ (nullable NSEntityDescription *)entityForName:(NSString *)entityName
                         inManagedObjectContext:(NSManagedObjectContext *)context;
+ (__kindof NSManagedObject *)insertNewObjectForEntityForName:(NSString *)entityName
                                       inManagedObjectContext:(NSManagedObjectContext *)context;
@property (nullable, copy) NSString *name;
/* null_resettable: setting nil restores the default class name, so the getter never returns nil. */
@property (null_resettable, copy) NSString *managedObjectClassName;
/* An abstract entity cannot be instantiated itself; only its subentities can. */
@property (getter=isAbstract) BOOL abstract;
/* assign: the entity does not own its model or its superentity. */
@property (readonly, assign) NSManagedObjectModel *managedObjectModel;
@property (readonly, copy) NSDictionary<NSString *, NSEntityDescription *> *subentitiesByName;
/* The editable list of subentities. subentitiesByName is a read-only copy keyed by each
   subentity's name, and superentity is the back-reference. */
@property (strong) NSArray<NSEntityDescription *> *subentities;
@property (nullable, readonly, assign) NSEntityDescription *superentity;
/* A derived read-only copy of properties keyed by name. attributesByName and relationshipsByName
   split it by kind. */
@property (readonly, copy) NSDictionary<NSString *, __kindof NSPropertyDescription *> *propertiesByName;
@property (strong) NSArray<__kindof NSPropertyDescription *> *properties;
@property (nullable, nonatomic, strong) NSDictionary *userInfo;
@property (readonly, copy) NSDictionary<NSString *, NSAttributeDescription *> *attributesByName;
@property (readonly, copy) NSDictionary<NSString *, NSRelationshipDescription *> *relationshipsByName;
- (NSArray<NSRelationshipDescription *> *)relationshipsWithDestinationEntity:(NSEntityDescription *)entity;
- (BOOL)isKindOfEntity:(NSEntityDescription *)entity API_AVAILABLE(macos(10.5), ios(3.0));
/* Computed from the entity's structure and compared with store metadata to decide whether a store
   fits the model. versionHashModifier changes the hash when the structure alone does not. */
@property (readonly, copy) NSData *versionHash API_AVAILABLE(macos(10.5), ios(3.0));
@property (nullable, copy) NSString *versionHashModifier API_AVAILABLE(macos(10.5), ios(3.0));
/* Lets an inferred mapping match this entity to a differently named entity in another model
   version. */
@property (nullable, copy) NSString *renamingIdentifier API_AVAILABLE(macos(10.6), ios(3.0));
@property (strong) NSArray<NSArray<id> *> *compoundIndexes
    API_DEPRECATED("Use NSEntityDescription.indexes instead", macos(10.5, 10.13), ios(3.0, 11.0));
/* Each inner array lists property names whose combined values must be unique. A conflict is
   reported as NSManagedObjectConstraintMergeError. */
@property (strong) NSArray<NSArray<id> *> *uniquenessConstraints API_AVAILABLE(macos(10.11), ios(9.0));
@end

NS_ASSUME_NONNULL_END
