/*
 * NSDictionary.h: collections of key-value pairs, immutable and mutable: creation (also from literals @{...}),
 * lookup (also by subscript), enumeration and derived collections.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSEnumerator.h>

/* Forward declarations for the types that the derived-collection and file methods take or return. */
@class NSArray<ObjectType>, NSSet<ObjectType>, NSString, NSURL, NSError;

/* Pointers are nonnull unless marked, so keys and objects passed in must not be nil. objectForKey:
   is nullable because a missing key yields nil. */
NS_ASSUME_NONNULL_BEGIN

@interface NSDictionary<__covariant KeyType, __covariant ObjectType>
    : NSObject <NSCopying, NSMutableCopying, NSSecureCoding, NSFastEnumeration>

@property (readonly) NSUInteger count;
- (nullable ObjectType)objectForKey:(KeyType)aKey;
- (NSEnumerator<KeyType> *)keyEnumerator;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithObjects:(const ObjectType _Nonnull[_Nullable])objects
                        forKeys:(const KeyType<NSCopying> _Nonnull[_Nullable])keys
                          count:(NSUInteger)cnt NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* A subclass must override the NS_DESIGNATED_INITIALIZER methods above and route its other
   initializers through them. In initWithObjects:forKeys:count: the C arrays themselves may be
   NULL, but every element must be nonnull. The objects and keys arrays are matched by index for
   cnt entries. */
@end

@interface NSDictionary<KeyType, ObjectType> (NSExtendedDictionary)

@property (readonly, copy) NSArray<KeyType> *allKeys;
- (NSArray<KeyType> *)allKeysForObject:(ObjectType)anObject;
/* The generic parameters type the read-only allKeys and allValues, so an NSDictionary<NSString *,
   NSNumber *> gives NSArray<NSString *> and NSArray<NSNumber *>. */
@property (readonly, copy) NSArray<ObjectType> *allValues;
@property (readonly, copy) NSString *description;
@property (readonly, copy) NSString *descriptionInStringsFileFormat;
- (NSString *)descriptionWithLocale:(nullable id)locale;
- (NSString *)descriptionWithLocale:(nullable id)locale indent:(NSUInteger)level;
- (BOOL)isEqualToDictionary:(NSDictionary<KeyType, ObjectType> *)otherDictionary;
- (NSEnumerator<ObjectType> *)objectEnumerator;
- (NSArray<ObjectType> *)objectsForKeys:(NSArray<KeyType> *)keys notFoundMarker:(ObjectType)marker;
- (void)getObjects:(ObjectType _Nonnull __unsafe_unretained[_Nullable])objects
           andKeys:(KeyType _Nonnull __unsafe_unretained[_Nullable])keys
             count:(NSUInteger)count API_AVAILABLE(macos(10.7), ios(5.0));
- (BOOL)writeToURL:(NSURL *)url error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
- (NSArray<KeyType> *)keysSortedByValueUsingSelector:(SEL)comparator;

/* Subscripting: dictionary[key]. */
- (nullable ObjectType)objectForKeyedSubscript:(KeyType)key API_AVAILABLE(macos(10.8), ios(6.0));

#if defined(__BLOCKS__)
- (void)enumerateKeysAndObjectsUsingBlock:(void(NS_NOESCAPE ^)(KeyType key, ObjectType obj, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateKeysAndObjectsWithOptions:(NSEnumerationOptions)opts
                                usingBlock:(void(NS_NOESCAPE ^)(KeyType key, ObjectType obj, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSArray<KeyType> *)keysSortedByValueUsingComparator:(NSComparator NS_NOESCAPE)cmptr
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSArray<KeyType> *)keysSortedByValueWithOptions:(NSSortOptions)opts
                                    usingComparator:(NSComparator NS_NOESCAPE)cmptr API_AVAILABLE(macos(10.6), ios(4.0));
- (NSSet<KeyType> *)keysOfEntriesPassingTest:(BOOL(NS_NOESCAPE ^)(KeyType key, ObjectType obj, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSSet<KeyType> *)keysOfEntriesWithOptions:(NSEnumerationOptions)opts
                                 passingTest:(BOOL(NS_NOESCAPE ^)(KeyType key, ObjectType obj, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
#endif

/* Everything inside the __BLOCKS__ guard compiles only where blocks are supported. The block and
   comparator arguments are NS_NOESCAPE, so each is called only during the method and not kept
   afterwards. Setting *stop to YES inside the block ends the enumeration early. */
@end

@interface NSDictionary<KeyType, ObjectType> (NSDictionaryCreation)

+ (instancetype)dictionary;
+ (instancetype)dictionaryWithObject:(ObjectType)object forKey:(KeyType<NSCopying>)key;
+ (instancetype)dictionaryWithObjects:(const ObjectType _Nonnull[_Nullable])objects
                              forKeys:(const KeyType<NSCopying> _Nonnull[_Nullable])keys
                                count:(NSUInteger)cnt;
+ (instancetype)dictionaryWithObjectsAndKeys:(id)firstObject, ... NS_REQUIRES_NIL_TERMINATION;
+ (instancetype)dictionaryWithDictionary:(NSDictionary<KeyType, ObjectType> *)dict;
+ (instancetype)dictionaryWithObjects:(NSArray<ObjectType> *)objects forKeys:(NSArray<KeyType<NSCopying>> *)keys;
- (instancetype)initWithObjectsAndKeys:(id)firstObject, ... NS_REQUIRES_NIL_TERMINATION;
- (instancetype)initWithDictionary:(NSDictionary<KeyType, ObjectType> *)otherDictionary;
- (instancetype)initWithDictionary:(NSDictionary<KeyType, ObjectType> *)otherDictionary copyItems:(BOOL)flag;
- (instancetype)initWithObjects:(NSArray<ObjectType> *)objects forKeys:(NSArray<KeyType<NSCopying>> *)keys;
- (nullable NSDictionary<NSString *, ObjectType> *)initWithContentsOfURL:(NSURL *)url
                                                                   error:(NSError **)error
    API_AVAILABLE(macos(10.13), ios(11.0));
+ (nullable NSDictionary<NSString *, ObjectType> *)dictionaryWithContentsOfURL:(NSURL *)url
                                                                         error:(NSError **)error
    API_AVAILABLE(macos(10.13), ios(11.0));

/* The varargs creators read objects and keys alternately, object first, and need a closing nil:
   dictionaryWithObjectsAndKeys:@1, @"a", @2, @"b", nil makes two entries. Because nil ends the
   list, a nil object in the middle cuts the list short there. The URL creators that take an
   NSError report failure through a nil result and that out-parameter. */
@end

@interface NSDictionary<KeyType, ObjectType> (NSDeprecated)
+ (nullable NSDictionary<KeyType, ObjectType> *)dictionaryWithContentsOfFile:(NSString *)path;
+ (nullable NSDictionary<KeyType, ObjectType> *)dictionaryWithContentsOfURL:(NSURL *)url;
- (nullable NSDictionary<KeyType, ObjectType> *)initWithContentsOfFile:(NSString *)path;
- (nullable NSDictionary<KeyType, ObjectType> *)initWithContentsOfURL:(NSURL *)url;
- (BOOL)writeToFile:(NSString *)path atomically:(BOOL)useAuxiliaryFile;
- (BOOL)writeToURL:(NSURL *)url atomically:(BOOL)atomically;
- (void)getObjects:(ObjectType _Nonnull __unsafe_unretained[_Nullable])objects
           andKeys:(KeyType _Nonnull __unsafe_unretained[_Nullable])keys
    API_DEPRECATED_WITH_REPLACEMENT("getObjects:andKeys:count:", macos(10.0, 10.13), ios(2.0, 11.0));
/* getObjects:andKeys: is marked deprecated in favor of getObjects:andKeys:count:, whose count
   tells it how many entries the caller's arrays can hold. The file and URL readers here return nil
   on failure and have no NSError out-parameter, unlike the error-reporting versions above. */
@end

@interface NSMutableDictionary<KeyType, ObjectType> : NSDictionary<KeyType, ObjectType>

- (void)removeObjectForKey:(KeyType)aKey;
- (void)setObject:(ObjectType)anObject forKey:(KeyType<NSCopying>)aKey;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCapacity:(NSUInteger)numItems NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* As its KeyType<NSCopying> parameter type shows, setObject:forKey: requires a key that conforms
   to NSCopying, and it also requires a nonnull object. Besides init and initWithCoder:,
   initWithCapacity: is also a designated initializer, and its count is a size hint, not a limit. */
@end

@interface NSMutableDictionary<KeyType, ObjectType> (NSExtendedMutableDictionary)

- (void)addEntriesFromDictionary:(NSDictionary<KeyType, ObjectType> *)otherDictionary;
- (void)removeAllObjects;
- (void)removeObjectsForKeys:(NSArray<KeyType> *)keyArray;
- (void)setDictionary:(NSDictionary<KeyType, ObjectType> *)otherDictionary;

/* Subscripting: dictionary[key] = object; a nil object removes the key. */
- (void)setObject:(nullable ObjectType)obj forKeyedSubscript:(KeyType<NSCopying>)key API_AVAILABLE(macos(10.8), ios(6.0));

/* addEntriesFromDictionary: merges another dictionary in, and its values replace those stored
   under equal keys. setDictionary: replaces the whole contents, and removeObjectsForKeys: drops
   every key in the given array. */
@end

@interface NSMutableDictionary<KeyType, ObjectType> (NSMutableDictionaryCreation)
+ (instancetype)dictionaryWithCapacity:(NSUInteger)numItems;
+ (nullable NSMutableDictionary<KeyType, ObjectType> *)dictionaryWithContentsOfFile:(NSString *)path;
+ (nullable NSMutableDictionary<KeyType, ObjectType> *)dictionaryWithContentsOfURL:(NSURL *)url;
- (nullable NSMutableDictionary<KeyType, ObjectType> *)initWithContentsOfFile:(NSString *)path;
- (nullable NSMutableDictionary<KeyType, ObjectType> *)initWithContentsOfURL:(NSURL *)url;
/* The file and URL readers are declared again here with a mutable return type, so their results
   can be changed in place. */
@end

/* Dictionaries of a fixed set of keys share one key set, made once. */
@interface NSDictionary<KeyType, ObjectType> (NSSharedKeySetDictionary)
+ (id)sharedKeySetForKeys:(NSArray<KeyType<NSCopying>> *)keys
    API_AVAILABLE(macos(10.8), ios(6.0), watchos(2.0), tvos(9.0));
/* sharedKeySetForKeys: returns an opaque id. Build it first, then hand that value to
   dictionaryWithSharedKeySet: below to reuse it for each new dictionary. */
@end

@interface NSMutableDictionary<KeyType, ObjectType> (NSSharedKeySetDictionary)
+ (NSMutableDictionary<KeyType, ObjectType> *)dictionaryWithSharedKeySet:(id)keyset
    API_AVAILABLE(macos(10.8), ios(6.0), watchos(2.0), tvos(9.0));
/* Call once per dictionary, passing the same key set value each time. The result is an ordinary
   NSMutableDictionary. */
@end

NS_ASSUME_NONNULL_END
