/* PHCollection.h: the albums, smart albums and folders of the photo library, and the fetches that find them. */
#import <Photos/PHObject.h>
#import <Photos/PHFetchResult.h>
#import <CoreLocation/CoreLocation.h>

/* Unmarked pointers below are nonnull, so every fetch method is annotated as returning a fetch
   result rather than nil, while each options argument and the transient titles may be nil. */
NS_ASSUME_NONNULL_BEGIN

@class PHAsset, PHFetchOptions, PHCollectionList;

/* PHAssetCollection and PHCollectionList both derive from this class, so a
   PHFetchResult<PHCollection *> from fetchCollectionsInCollectionList: or
   fetchTopLevelUserCollectionsWithOptions: may hold instances of either, and callers check the
   class before using subclass properties. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHCollection : PHObject
@property (nonatomic, assign, readonly) BOOL canContainAssets;
@property (nonatomic, assign, readonly) BOOL canContainCollections;
/* Nullable, so code that shows a title needs its own fallback for nil. */
@property (nonatomic, strong, readonly, nullable) NSString *localizedTitle;
- (BOOL)canPerformEditOperation:(PHCollectionEditOperation)anOperation;
+ (PHFetchResult<PHCollection *> *)fetchCollectionsInCollectionList:(PHCollectionList *)collectionList
                                                            options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHCollection *> *)fetchTopLevelUserCollectionsWithOptions:(nullable PHFetchOptions *)options;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHAssetCollection : PHCollection
@property (nonatomic, assign, readonly) PHAssetCollectionType assetCollectionType;
/* The type and subtype use separate enums from PhotosTypes.h; album subtypes sit at 2 to 6 and 100
   to 101, smart album subtypes at 200 and up, so the numbers alone tell the two groups apart. */
@property (nonatomic, assign, readonly) PHAssetCollectionSubtype assetCollectionSubtype;
/* Declared as an estimate, so it is no bound for indexing; read count on a fetch result of the
   collection's assets when an exact number is needed. */
@property (nonatomic, assign, readonly) NSUInteger estimatedAssetCount;
@property (nonatomic, strong, readonly, nullable) NSDate *startDate;
@property (nonatomic, strong, readonly, nullable) NSDate *endDate;
/* A nullable CLLocation, which is why this header imports CoreLocation; the names array below is
   nonnull under the surrounding annotation, so it needs no nil test. */
@property (nonatomic, strong, readonly, nullable) CLLocation *approximateLocation;
@property (nonatomic, strong, readonly) NSArray<NSString *> *localizedLocationNames;
+ (PHFetchResult<PHAssetCollection *> *)fetchAssetCollectionsWithLocalIdentifiers:(NSArray<NSString *> *)identifiers
                                                                          options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAssetCollection *> *)fetchAssetCollectionsWithType:(PHAssetCollectionType)type
                                                              subtype:(PHAssetCollectionSubtype)subtype
                                                              options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAssetCollection *> *)fetchAssetCollectionsContainingAsset:(PHAsset *)asset
                                                                    withType:(PHAssetCollectionType)type
                                                                     options:(nullable PHFetchOptions *)options;
+ (PHAssetCollection *)transientAssetCollectionWithAssets:(NSArray<PHAsset *> *)assets title:(nullable NSString *)title;
+ (PHAssetCollection *)transientAssetCollectionWithAssetFetchResult:(PHFetchResult<PHAsset *> *)fetchResult
                                                              title:(nullable NSString *)title;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHCollectionList : PHCollection
@property (nonatomic, assign, readonly) PHCollectionListType collectionListType;
@property (nonatomic, assign, readonly) PHCollectionListSubtype collectionListSubtype;
/* Both dates of a collection list are nullable, as on PHAssetCollection, so date ranges built from
   them must handle a missing start or end. */
@property (nonatomic, strong, readonly, nullable) NSDate *startDate;
@property (nonatomic, strong, readonly, nullable) NSDate *endDate;
+ (PHFetchResult<PHCollectionList *> *)fetchCollectionListsContainingCollection:(PHCollection *)collection
                                                                        options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHCollectionList *> *)fetchCollectionListsWithLocalIdentifiers:(NSArray<NSString *> *)identifiers
                                                                        options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHCollectionList *> *)fetchCollectionListsWithType:(PHCollectionListType)collectionListType
                                                            subtype:(PHCollectionListSubtype)subtype
                                                            options:(nullable PHFetchOptions *)options;
+ (PHCollectionList *)transientCollectionListWithCollections:(NSArray<PHCollection *> *)collections
                                                       title:(nullable NSString *)title;
@end

NS_ASSUME_NONNULL_END
