/* NSHashTable.h: sets that may hold their members weakly, or as plain pointers, as their pointer functions say. */
#import <Foundation/NSPointerFunctions.h>
#import <Foundation/NSString.h>
#import <Foundation/NSEnumerator.h>

@class NSArray<ObjectType>, NSSet<ObjectType>, NSHashTable<ObjectType>;

NS_ASSUME_NONNULL_BEGIN

static const NSPointerFunctionsOptions NSHashTableStrongMemory API_AVAILABLE(macos(10.5), ios(6.0)) =
    NSPointerFunctionsStrongMemory;
/* Members are copied when added rather than stored as given. */
static const NSPointerFunctionsOptions NSHashTableCopyIn API_AVAILABLE(macos(10.5), ios(6.0)) = NSPointerFunctionsCopyIn;
/* Members are compared and hashed by pointer address instead of isEqual: and hash, so two equal
   but distinct objects can both be members. */
static const NSPointerFunctionsOptions NSHashTableObjectPointerPersonality API_AVAILABLE(macos(10.5), ios(6.0)) =
    NSPointerFunctionsObjectPointerPersonality;
/* Members are held weakly and drop out of the table once they are deallocated. */
static const NSPointerFunctionsOptions NSHashTableWeakMemory API_AVAILABLE(macos(10.8), ios(6.0)) =
    NSPointerFunctionsWeakMemory;

/* Options combine with |, for example NSHashTableWeakMemory | NSHashTableObjectPointerPersonality. */
typedef NSUInteger NSHashTableOptions;

API_AVAILABLE(macos(10.5), ios(6.0))
@interface NSHashTable<ObjectType> : NSObject <NSCopying, NSSecureCoding, NSFastEnumeration>

- (instancetype)initWithOptions:(NSPointerFunctionsOptions)options capacity:(NSUInteger)initialCapacity;
- (instancetype)initWithPointerFunctions:(NSPointerFunctions *)functions
                                capacity:(NSUInteger)initialCapacity NS_DESIGNATED_INITIALIZER;
+ (NSHashTable<ObjectType> *)hashTableWithOptions:(NSPointerFunctionsOptions)options;
+ (NSHashTable<ObjectType> *)weakObjectsHashTable API_AVAILABLE(macos(10.8), ios(6.0));

/* Describes how members are held, hashed and compared; it is the configuration the table was
   created with. */
@property (readonly, copy) NSPointerFunctions *pointerFunctions;
@property (readonly) NSUInteger count;
- (nullable ObjectType)member:(nullable ObjectType)object;
- (NSEnumerator<ObjectType> *)objectEnumerator;
- (void)addObject:(nullable ObjectType)object;
- (void)removeObject:(nullable ObjectType)object;
- (void)removeAllObjects;
@property (readonly, copy) NSArray<ObjectType> *allObjects;
/* nil when the table is empty. */
@property (nullable, nonatomic, readonly) ObjectType anyObject;
- (BOOL)containsObject:(nullable ObjectType)anObject;
- (BOOL)intersectsHashTable:(NSHashTable<ObjectType> *)other;
- (BOOL)isEqualToHashTable:(NSHashTable<ObjectType> *)other;
- (BOOL)isSubsetOfHashTable:(NSHashTable<ObjectType> *)other;
- (void)intersectHashTable:(NSHashTable<ObjectType> *)other;
- (void)unionHashTable:(NSHashTable<ObjectType> *)other;
- (void)minusHashTable:(NSHashTable<ObjectType> *)other;
/* An NSSet holds its members strongly, so this snapshot keeps weak members alive while it exists. */
@property (readonly, copy) NSSet<ObjectType> *setRepresentation;

@end

/* The older C functions over a hash table of plain pointers, made with pointer options (or their callbacks). */

typedef struct {
    /* Opaque state: NSEnumerateHashTable fills it, NSNextHashEnumeratorItem advances it by
       address, and NSEndHashTableEnumeration finishes it. Callers do not read the fields. */
    NSUInteger _pi;
    NSUInteger _si;
    void *_Nullable _bs;
} NSHashEnumerator;

FOUNDATION_EXPORT void NSFreeHashTable(NSHashTable *table);
FOUNDATION_EXPORT void NSResetHashTable(NSHashTable *table);
FOUNDATION_EXPORT BOOL NSCompareHashTables(NSHashTable *table1, NSHashTable *table2);
FOUNDATION_EXPORT NSHashTable *NSCopyHashTableWithZone(NSHashTable *table, NSZone *_Nullable zone);
/* Returns the stored member matching pointer, or NULL when the table has none. */
FOUNDATION_EXPORT void *_Nullable NSHashGet(NSHashTable *table, const void *_Nullable pointer);
FOUNDATION_EXPORT void NSHashInsert(NSHashTable *table, const void *_Nullable pointer);
/* Precondition: pointer is not already in the table. */
FOUNDATION_EXPORT void NSHashInsertKnownAbsent(NSHashTable *table, const void *_Nullable pointer);
/* Returns the member already present; otherwise it inserts pointer and returns NULL. */
FOUNDATION_EXPORT void *_Nullable NSHashInsertIfAbsent(NSHashTable *table, const void *_Nullable pointer);
FOUNDATION_EXPORT void NSHashRemove(NSHashTable *table, const void *_Nullable pointer);
FOUNDATION_EXPORT NSHashEnumerator NSEnumerateHashTable(NSHashTable *table);
/* Returns NULL once every member has been returned, so a NULL member cannot be told apart from the
   end. */
FOUNDATION_EXPORT void *_Nullable NSNextHashEnumeratorItem(NSHashEnumerator *enumerator);
/* Called once after the loop, whether or not the enumeration reached its end. */
FOUNDATION_EXPORT void NSEndHashTableEnumeration(NSHashEnumerator *enumerator);
FOUNDATION_EXPORT NSUInteger NSCountHashTable(NSHashTable *table);
FOUNDATION_EXPORT NSString *NSStringFromHashTable(NSHashTable *table);
FOUNDATION_EXPORT NSArray *NSAllHashTableObjects(NSHashTable *table);

NS_ASSUME_NONNULL_END
