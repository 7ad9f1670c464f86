/* PHFetchResult.h: the ordered, lazily loaded result of a fetch of the photo library. */
#import <Photos/PhotosTypes.h>

/* Unmarked pointers are nonnull, so objectsAtIndexes: and the enumeration blocks deal in objects,
   not nil; ObjectType here carries no bound, unlike the change-details classes. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHFetchResult<ObjectType> : NSObject <NSCopying, NSFastEnumeration>
@property (readonly) NSUInteger count;
- (ObjectType)objectAtIndex:(NSUInteger)index;
- (ObjectType)objectAtIndexedSubscript:(NSUInteger)idx;
- (BOOL)containsObject:(ObjectType)anObject;
- (NSUInteger)indexOfObject:(ObjectType)anObject;
- (NSUInteger)indexOfObject:(ObjectType)anObject inRange:(NSRange)range;
/* Nullable, unlike objectAtIndex: and the subscript, whose nonnull returns leave the caller to
   keep the index below count; firstObject and lastObject can be read without checking count first. */
@property (nonatomic, readonly, nullable) ObjectType firstObject;
@property (nonatomic, readonly, nullable) ObjectType lastObject;
- (NSArray<ObjectType> *)objectsAtIndexes:(NSIndexSet *)indexes;
- (void)enumerateObjectsUsingBlock:(void (^)(ObjectType obj, NSUInteger idx, BOOL *stop))block;
- (void)enumerateObjectsWithOptions:(NSEnumerationOptions)opts
                         usingBlock:(void (^)(ObjectType obj, NSUInteger idx, BOOL *stop))block;
- (void)enumerateObjectsAtIndexes:(NSIndexSet *)s
                          options:(NSEnumerationOptions)opts
                       usingBlock:(void (^)(ObjectType obj, NSUInteger idx, BOOL *stop))block;
- (NSUInteger)countOfAssetsWithMediaType:(PHAssetMediaType)mediaType;
@end

NS_ASSUME_NONNULL_END
