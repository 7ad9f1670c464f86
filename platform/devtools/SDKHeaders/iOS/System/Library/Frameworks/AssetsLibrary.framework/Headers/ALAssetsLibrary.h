/* ALAssetsLibrary.h: access to the user's photos and videos (superseded by Photos): enumerating groups, finding assets
 * by URL, writing images and videos to the saved photos album, and the library's errors and change notification. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

/* ALAsset.h and ALAssetsGroup.h themselves import this header, so forward declarations here let
   the block types name assets and groups without a circular import. */
@class ALAsset, ALAssetsGroup;

NS_ASSUME_NONNULL_BEGIN

/* The availability of the whole framework, which the Photos framework replaced. */
#define AL_DEPRECATED_LIBRARY API_DEPRECATED("Use the Photos framework instead", ios(4.0, 9.0))

typedef NSUInteger ALAssetsGroupType AL_DEPRECATED_LIBRARY;
/* This enum is anonymous, so its constants are plain integers and ALAssetsGroupType is only
   NSUInteger; the compiler does not check the values passed as a type. The flags combine with the
   bitwise or operator, for example ALAssetsGroupAlbum | ALAssetsGroupEvent is 2 | 4 = 6. */
enum {
    /* Each shift sets a different single bit, so any set of types can be combined without two
       flags colliding. */
    ALAssetsGroupLibrary = (1 << 0),
    ALAssetsGroupAlbum = (1 << 1),
    ALAssetsGroupEvent = (1 << 2),
    ALAssetsGroupFaces = (1 << 3),
    ALAssetsGroupSavedPhotos = (1 << 4),
    ALAssetsGroupPhotoStream = (1 << 5),
    /* All 32 low bits are set, so this value includes every flag above. On a 64-bit NSUInteger the
       upper 32 bits stay clear. */
    ALAssetsGroupAll = 0xFFFFFFFF,
};

/* With no explicit values, Up is 0 and the rest count upward in declaration order, so the four
   mirrored variants are 4 through 7. */
typedef NS_ENUM(NSInteger, ALAssetOrientation) {
    ALAssetOrientationUp,
    ALAssetOrientationDown,
    ALAssetOrientationLeft,
    ALAssetOrientationRight,
    ALAssetOrientationUpMirrored,
    ALAssetOrientationDownMirrored,
    ALAssetOrientationLeftMirrored,
    ALAssetOrientationRightMirrored,
} AL_DEPRECATED_LIBRARY;

/* NotDetermined is set to 0 explicitly; Restricted, Denied and Authorized follow as 1, 2 and 3.
   The class method authorizationStatus returns one of these. */
typedef NS_ENUM(NSInteger, ALAuthorizationStatus) {
    ALAuthorizationStatusNotDetermined = 0,
    ALAuthorizationStatusRestricted,
    ALAuthorizationStatusDenied,
    ALAuthorizationStatusAuthorized
} API_DEPRECATED("use PHAuthorizationStatus", ios(6.0, 9.0));

/* The group argument is nullable, so the block must cope with nil; the stop pointer follows the
   same early-exit convention as asset enumeration. */
typedef void (^ALAssetsLibraryGroupsEnumerationResultsBlock)(ALAssetsGroup *_Nullable group,
                                                             BOOL *stop) AL_DEPRECATED_LIBRARY;
typedef void (^ALAssetsLibraryAssetForURLResultBlock)(ALAsset *_Nullable asset) AL_DEPRECATED_LIBRARY;
typedef void (^ALAssetsLibraryGroupResultBlock)(ALAssetsGroup *_Nullable group) AL_DEPRECATED_LIBRARY;
/* The failure block receives a nonnull error, unlike the write completions below, where both the
   URL and the error are nullable. */
typedef void (^ALAssetsLibraryAccessFailureBlock)(NSError *error) AL_DEPRECATED_LIBRARY;
/* Both arguments may be nil, so a completion decides the outcome by checking the error and the URL
   rather than assuming either is set. */
typedef void (^ALAssetsLibraryWriteImageCompletionBlock)(NSURL *_Nullable assetURL,
                                                         NSError *_Nullable error) AL_DEPRECATED_LIBRARY;
/* This has the same signature as the image completion but is a distinct type, so each write method
   names its own. */
typedef void (^ALAssetsLibraryWriteVideoCompletionBlock)(NSURL *_Nullable assetURL,
                                                         NSError *_Nullable error) AL_DEPRECATED_LIBRARY;

/* Every method here is asynchronous in shape, returning void and reporting through blocks, except
   videoAtPathIsCompatibleWithSavedPhotosAlbum:, which returns a BOOL directly. */
AL_DEPRECATED_LIBRARY
@interface ALAssetsLibrary : NSObject
- (void)enumerateGroupsWithTypes:(ALAssetsGroupType)types
                      usingBlock:(ALAssetsLibraryGroupsEnumerationResultsBlock)enumerationBlock
                    failureBlock:(nullable ALAssetsLibraryAccessFailureBlock)failureBlock;
- (void)assetForURL:(NSURL *)assetURL
        resultBlock:(ALAssetsLibraryAssetForURLResultBlock)resultBlock
       failureBlock:(nullable ALAssetsLibraryAccessFailureBlock)failureBlock;
- (void)groupForURL:(NSURL *)groupURL
        resultBlock:(ALAssetsLibraryGroupResultBlock)resultBlock
       failureBlock:(nullable ALAssetsLibraryAccessFailureBlock)failureBlock API_DEPRECATED("", ios(5.0, 9.0));
- (void)addAssetsGroupAlbumWithName:(NSString *)name
                        resultBlock:(ALAssetsLibraryGroupResultBlock)resultBlock
                       failureBlock:(nullable ALAssetsLibraryAccessFailureBlock)failureBlock
    API_DEPRECATED("", ios(5.0, 9.0));
- (void)writeImageToSavedPhotosAlbum:(CGImageRef)imageRef
                         orientation:(ALAssetOrientation)orientation
                     completionBlock:(nullable ALAssetsLibraryWriteImageCompletionBlock)completionBlock;
- (void)writeImageToSavedPhotosAlbum:(CGImageRef)imageRef
                            metadata:(nullable NSDictionary *)metadata
                     completionBlock:(nullable ALAssetsLibraryWriteImageCompletionBlock)completionBlock
    API_DEPRECATED("", ios(4.1, 9.0));
- (void)writeImageDataToSavedPhotosAlbum:(NSData *)imageData
                                metadata:(nullable NSDictionary *)metadata
                         completionBlock:(nullable ALAssetsLibraryWriteImageCompletionBlock)completionBlock
    API_DEPRECATED("", ios(4.1, 9.0));
- (void)writeVideoAtPathToSavedPhotosAlbum:(NSURL *)videoPathURL
                           completionBlock:(nullable ALAssetsLibraryWriteVideoCompletionBlock)completionBlock;
- (BOOL)videoAtPathIsCompatibleWithSavedPhotosAlbum:(NSURL *)videoPathURL API_DEPRECATED("", ios(5.0, 9.0));
+ (ALAuthorizationStatus)authorizationStatus API_DEPRECATED("use +[PHPhotoLibrary authorizationStatus]", ios(6.0, 9.0));
+ (void)disableSharedPhotoStreamsSupport API_DEPRECATED("no replacement", ios(6.0, 9.0));
@end

extern NSString *const ALAssetsLibraryChangedNotification AL_DEPRECATED_LIBRARY;
/* These keys are available only from iOS 6, later than the notification name above, so guard their
   use on earlier systems. */
extern NSString *const ALAssetLibraryUpdatedAssetsKey API_DEPRECATED("", ios(6.0, 9.0));
extern NSString *const ALAssetLibraryInsertedAssetGroupsKey API_DEPRECATED("", ios(6.0, 9.0));
extern NSString *const ALAssetLibraryUpdatedAssetGroupsKey API_DEPRECATED("", ios(6.0, 9.0));
extern NSString *const ALAssetLibraryDeletedAssetGroupsKey API_DEPRECATED("", ios(6.0, 9.0));

/* This is the domain under which the negative codes below appear as an NSError's code. */
extern NSString *const ALAssetsLibraryErrorDomain AL_DEPRECATED_LIBRARY;

/* This is an anonymous NS_ENUM with an NSInteger base, so the codes are plain integers to compare
   against an error's code. */
NS_ENUM(NSInteger) {
    /* The value -1 stands apart from the -33xx block. Write errors run from -3300 to -3305 and
       access errors from -3310 to -3312, with no codes defined between -3306 and -3309. */
    ALAssetsLibraryUnknownError = -1,
    ALAssetsLibraryWriteFailedError = -3300,
    ALAssetsLibraryWriteBusyError = -3301,
    ALAssetsLibraryWriteInvalidDataError = -3302,
    ALAssetsLibraryWriteIncompatibleDataError = -3303,
    ALAssetsLibraryWriteDataEncodingError = -3304,
    ALAssetsLibraryWriteDiskSpaceError = -3305,
    ALAssetsLibraryDataUnavailableError = -3310,
    ALAssetsLibraryAccessUserDeniedError = -3311,
    ALAssetsLibraryAccessGloballyDeniedError = -3312,
};

NS_ASSUME_NONNULL_END
