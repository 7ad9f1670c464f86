/* ALAssetsFilter.h: the kinds of asset an assets group enumerates. */
#import <Foundation/Foundation.h>
#import <AssetsLibrary/ALAssetsLibrary.h>

NS_ASSUME_NONNULL_BEGIN

AL_DEPRECATED_LIBRARY
@interface ALAssetsFilter : NSObject
+ (ALAssetsFilter *)allPhotos;
+ (ALAssetsFilter *)allVideos;
+ (ALAssetsFilter *)allAssets;
@end

NS_ASSUME_NONNULL_END
