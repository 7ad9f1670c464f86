/* PHAssetResource.h: the files that make up an asset, and the manager that reads their data. */
#import <Photos/PhotosTypes.h>

NS_ASSUME_NONNULL_BEGIN

@class PHAsset, PHLivePhoto;

/* Describes one stored file of an asset; assetResourcesForAsset: lists every file that makes up
   that asset. */
API_AVAILABLE(macos(10.15), ios(9), tvos(10))
@interface PHAssetResource : NSObject
@property (nonatomic, assign, readonly) PHAssetResourceType type;
/* Local identifier of the asset that owns this resource, usable with
   fetchAssetsWithLocalIdentifiers:options:. */
@property (nonatomic, copy, readonly) NSString *assetLocalIdentifier;
@property (nonatomic, copy, readonly) NSString *uniformTypeIdentifier;
@property (nonatomic, copy, readonly) NSString *originalFilename;
+ (NSArray<PHAssetResource *> *)assetResourcesForAsset:(PHAsset *)asset;
+ (NSArray<PHAssetResource *> *)assetResourcesForLivePhoto:(PHLivePhoto *)livePhoto API_AVAILABLE(ios(9.1));
@end

typedef int32_t PHAssetResourceDataRequestID API_AVAILABLE(macos(10.15), ios(9), tvos(10));
/* Called with a fraction from 0.0 to 1.0 while the data has to be downloaded. */
typedef void (^PHAssetResourceProgressHandler)(double progress) API_AVAILABLE(macos(10.15), ios(9), tvos(10));

API_AVAILABLE(macos(10.15), ios(9), tvos(10))
@interface PHAssetResourceRequestOptions : NSObject <NSCopying>
@property (nonatomic, assign, getter=isNetworkAccessAllowed) BOOL networkAccessAllowed;
/* With networkAccessAllowed NO, a request for a resource that is not stored on the device fails
   rather than downloading it. */
@property (nonatomic, copy, nullable) PHAssetResourceProgressHandler progressHandler;
@end

API_AVAILABLE(macos(10.15), ios(9), tvos(10))
@interface PHAssetResourceManager : NSObject
+ (PHAssetResourceManager *)defaultManager;
- (PHAssetResourceDataRequestID)requestDataForAssetResource:(PHAssetResource *)resource
                                                    options:(nullable PHAssetResourceRequestOptions *)options
                                        dataReceivedHandler:(void (^)(NSData *data))handler
                                          completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)writeDataForAssetResource:(PHAssetResource *)resource
                           toFile:(NSURL *)fileURL
                          options:(nullable PHAssetResourceRequestOptions *)options
                completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)cancelDataRequest:(PHAssetResourceDataRequestID)requestID;
/* requestDataForAssetResource: may call dataReceivedHandler many times with successive chunks and
   then calls completionHandler once, with nil or an error; its returned ID is the value to pass to
   cancelDataRequest:. writeDataForAssetResource: writes the whole resource to the given file
   instead. */
@end

NS_ASSUME_NONNULL_END
