/* PHAssetCreationRequest.h: creating an asset from the data or files of its resources. */
#import <Photos/PHAssetChangeRequest.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(9), tvos(10))
@interface PHAssetResourceCreationOptions : NSObject <NSCopying>
@property (nonatomic, copy, nullable) NSString *originalFilename;
/* Type of the resource data, for when it cannot be told from the file name or the bytes. */
@property (nonatomic, copy, nullable) NSString *uniformTypeIdentifier;
/* When YES, the file at fileURL is moved into the library instead of copied, so it is gone from
   that path afterwards. */
@property (nonatomic, assign) BOOL shouldMoveFile;
@end

API_AVAILABLE(macos(10.15), ios(9), tvos(10))
@interface PHAssetCreationRequest : PHAssetChangeRequest
+ (instancetype)creationRequestForAsset;
+ (BOOL)supportsAssetResourceTypes:(NSArray<NSNumber *> *)types;
- (void)addResourceWithType:(PHAssetResourceType)type
                    fileURL:(NSURL *)fileURL
                    options:(nullable PHAssetResourceCreationOptions *)options;
- (void)addResourceWithType:(PHAssetResourceType)type
                       data:(NSData *)data
                    options:(nullable PHAssetResourceCreationOptions *)options;
/* Start with creationRequestForAsset and then add the resources; supportsAssetResourceTypes:
   checks a set of types, given as NSNumber-wrapped PHAssetResourceType values, before any of them
   are added. */
@end

NS_ASSUME_NONNULL_END
