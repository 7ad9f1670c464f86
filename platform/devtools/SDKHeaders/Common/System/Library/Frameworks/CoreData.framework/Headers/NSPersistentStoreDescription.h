/* NSPersistentStoreDescription.h: the description of a store that a persistent container loads. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12), ios(10.0))
@interface NSPersistentStoreDescription : NSObject <NSCopying>
+ (instancetype)persistentStoreDescriptionWithURL:(NSURL *)URL;
- (instancetype)initWithURL:(NSURL *)url NS_DESIGNATED_INITIALIZER;
/* The storeType string given to the coordinator when the store is added, such as
   NSSQLiteStoreType. */
@property (copy) NSString *type;
@property (copy, nullable) NSString *configuration;
@property (copy, nullable) NSURL *URL;
/* Read-only here: entries change only through setOption:forKey:. */
@property (nonatomic, readonly) NSDictionary<NSString *, NSObject *> *options;
- (void)setOption:(nullable NSObject *)option forKey:(NSString *)key;
/* readOnly and timeout stand for NSReadOnlyPersistentStoreOption and
   NSPersistentStoreTimeoutOption, and the two should...Automatically properties stand for the
   migration and inference options. */
@property (getter=isReadOnly) BOOL readOnly;
@property NSTimeInterval timeout;
@property BOOL shouldAddStoreAsynchronously;
@property BOOL shouldMigrateStoreAutomatically;
@property BOOL shouldInferMappingModelAutomatically;
@end

NS_ASSUME_NONNULL_END
