/* Photos.h: the user's photo library: its assets and collections, fetches and their results, image and video
 * requests, Live Photos and their editing, the input and output of edits, change requests and the library with its
 * authorisation and change observers. */
#import <Photos/PhotosTypes.h>
#import <Photos/PHObject.h>
#import <Photos/PHFetchOptions.h>
#import <Photos/PHFetchResult.h>
#import <Photos/PHAsset.h>
#import <Photos/PHCollection.h>
#import <Photos/PHLivePhoto.h>
#import <Photos/PHImageManager.h>
#import <Photos/PHAssetResource.h>
#import <Photos/PHAdjustmentData.h>
#import <Photos/PHContentEditingInput.h>
#import <Photos/PHContentEditingOutput.h>
#import <Photos/PHLivePhotoEditingContext.h>
#import <Photos/PHChange.h>
#import <Photos/PHChangeRequest.h>
#import <Photos/PHAssetChangeRequest.h>
#import <Photos/PHAssetCreationRequest.h>
#import <Photos/PHAssetCollectionChangeRequest.h>
#import <Photos/PHPhotoLibrary.h>
