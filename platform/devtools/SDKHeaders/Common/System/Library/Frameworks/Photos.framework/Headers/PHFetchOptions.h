/* PHFetchOptions.h: how a fetch of the photo library filters, sorts and limits its results. */
#import <Photos/PhotosTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHFetchOptions : NSObject <NSCopying>
@property (nonatomic, strong, nullable) NSPredicate *predicate;
@property (nonatomic, strong, nullable) NSArray<NSSortDescriptor *> *sortDescriptors;
@property (nonatomic, assign) BOOL includeHiddenAssets;
@property (nonatomic, assign) BOOL includeAllBurstAssets;
@property (nonatomic, assign) PHAssetSourceType includeAssetSourceTypes API_AVAILABLE(ios(9));
@property (nonatomic, assign, readwrite) NSUInteger fetchLimit API_AVAILABLE(ios(9));
@property (nonatomic, assign) BOOL wantsIncrementalChangeDetails;
@end

NS_ASSUME_NONNULL_END
