/* PHAssetCollectionChangeRequest.h: creating, deleting and editing albums inside a change block of the photo
 * library. */
#import <Photos/PHChangeRequest.h>
#import <Photos/PHObject.h>
#import <Photos/PHFetchResult.h>

NS_ASSUME_NONNULL_BEGIN

@class PHAsset, PHAssetCollection;

/* Like asset requests, these work only inside a photo library change block. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHAssetCollectionChangeRequest : PHChangeRequest
+ (instancetype)creationRequestForAssetCollectionWithTitle:(NSString *)title;
/* Its localIdentifier fetches the new album after the change block completes. */
@property (nonatomic, strong, readonly) PHObjectPlaceholder *placeholderForCreatedAssetCollection;
+ (void)deleteAssetCollections:(id<NSFastEnumeration>)assetCollections;
+ (nullable instancetype)changeRequestForAssetCollection:(PHAssetCollection *)assetCollection;
+ (nullable instancetype)changeRequestForAssetCollection:(PHAssetCollection *)assetCollection
                                                  assets:(PHFetchResult<PHAsset *> *)assets;
@property (nonatomic, strong) NSString *title;
- (void)addAssets:(id<NSFastEnumeration>)assets;
- (void)insertAssets:(id<NSFastEnumeration>)assets atIndexes:(NSIndexSet *)indexes;
- (void)removeAssets:(id<NSFastEnumeration>)assets;
- (void)removeAssetsAtIndexes:(NSIndexSet *)indexes;
- (void)replaceAssetsAtIndexes:(NSIndexSet *)indexes withAssets:(id<NSFastEnumeration>)assets;
- (void)moveAssetsAtIndexes:(NSIndexSet *)fromIndexes toIndex:(NSUInteger)toIndex;
/* The index methods address positions in the album's ordered assets; the form of
   changeRequestForAssetCollection: that takes assets ties those indexes to that fetch result, so
   removeAssetsAtIndexes: with {0, 2} removes the first and third assets of it. */
@end

NS_ASSUME_NONNULL_END
