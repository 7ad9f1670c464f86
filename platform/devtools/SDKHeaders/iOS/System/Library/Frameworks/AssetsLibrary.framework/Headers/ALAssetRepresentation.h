/* ALAssetRepresentation.h: one representation (one file of one type) of an asset: its data, images and metadata. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AssetsLibrary/ALAssetsLibrary.h>

/* Inside this region every unannotated pointer is nonnull, so each accessor below, including the
   CGImageRef ones, promises a non-nil result. The Core Graphics image getters follow the usual
   Get/Copy naming, so their results are not owned by the caller. */
NS_ASSUME_NONNULL_BEGIN

AL_DEPRECATED_LIBRARY
@interface ALAssetRepresentation : NSObject
- (NSString *)UTI;
- (CGSize)dimensions API_DEPRECATED("", ios(5.1, 9.0));
- (long long)size;
- (NSUInteger)getBytes:(uint8_t *)buffer
            fromOffset:(long long)offset
                length:(NSUInteger)length
                 error:(NSError **)error;
- (CGImageRef)fullResolutionImage;
- (CGImageRef)CGImageWithOptions:(nullable NSDictionary *)options;
- (CGImageRef)fullScreenImage;
- (NSURL *)url;
- (NSDictionary *)metadata API_DEPRECATED("", ios(5.0, 9.0));
- (ALAssetOrientation)orientation;
- (float)scale;
- (NSString *)filename API_DEPRECATED("", ios(5.0, 9.0));
@end

NS_ASSUME_NONNULL_END
