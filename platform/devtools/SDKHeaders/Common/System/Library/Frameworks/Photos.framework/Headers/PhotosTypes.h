/* PhotosTypes.h: the kinds of assets and collections of the photo library, and how images fill a requested size. */
#import <Foundation/Foundation.h>

/* extern with default visibility, so the framework constants declared with it stay exported and
   resolvable even when a client builds with hidden visibility by default. */
#define PHOTOS_EXTERN extern __attribute__((visibility("default")))

/* Default is an alias for AspectFit, so both names are 0 and a switch cannot list both as cases. */
typedef NS_ENUM(NSInteger, PHImageContentMode) {
    PHImageContentModeAspectFit = 0,
    PHImageContentModeAspectFill = 1,
    PHImageContentModeDefault = PHImageContentModeAspectFit,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Numbering starts at 1; the moment list case is deprecated on all three platforms. */
typedef NS_ENUM(NSInteger, PHCollectionListType) {
    PHCollectionListTypeMomentList API_DEPRECATED("", ios(8, 13), tvos(10, 13), macos(10.13, 10.15)) = 1,
    PHCollectionListTypeFolder = 2,
    PHCollectionListTypeSmartFolder = 3,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Values jump by kind, 1 and 2 for the deprecated moment subtypes, 100 for folders and 200 up for
   smart folders, with Any at NSIntegerMax, far from every real subtype. */
typedef NS_ENUM(NSInteger, PHCollectionListSubtype) {
    PHCollectionListSubtypeMomentListCluster API_DEPRECATED("", ios(8, 13), tvos(10, 13), macos(10.13, 10.15)) = 1,
    PHCollectionListSubtypeMomentListYear API_DEPRECATED("", ios(8, 13), tvos(10, 13), macos(10.13, 10.15)) = 2,
    PHCollectionListSubtypeRegularFolder = 100,
    PHCollectionListSubtypeSmartFolderEvents = 200,
    PHCollectionListSubtypeSmartFolderFaces = 201,
    PHCollectionListSubtypeAny = NSIntegerMax,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Seven operations numbered 1 to 7, the argument type of canPerformEditOperation: on PHCollection. */
typedef NS_ENUM(NSInteger, PHCollectionEditOperation) {
    PHCollectionEditOperationDeleteContent = 1,
    PHCollectionEditOperationRemoveContent = 2,
    PHCollectionEditOperationAddContent = 3,
    PHCollectionEditOperationCreateContent = 4,
    PHCollectionEditOperationRearrangeContent = 5,
    PHCollectionEditOperationDelete = 6,
    PHCollectionEditOperationRename = 7,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Album is 1 and SmartAlbum 2; Moment at 3 is deprecated on all three platforms. */
typedef NS_ENUM(NSInteger, PHAssetCollectionType) {
    PHAssetCollectionTypeAlbum = 1,
    PHAssetCollectionTypeSmartAlbum = 2,
    PHAssetCollectionTypeMoment API_DEPRECATED("", ios(8, 13), tvos(10, 13), macos(10.13, 10.15)) = 3,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Synced and imported albums use 2 to 6, stream and shared albums 100 and 101, smart albums 200 to
   218, and the cases from 210 on carry an extra iOS availability. */
typedef NS_ENUM(NSInteger, PHAssetCollectionSubtype) {
    PHAssetCollectionSubtypeAlbumRegular = 2,
    PHAssetCollectionSubtypeAlbumSyncedEvent = 3,
    PHAssetCollectionSubtypeAlbumSyncedFaces = 4,
    PHAssetCollectionSubtypeAlbumSyncedAlbum = 5,
    PHAssetCollectionSubtypeAlbumImported = 6,
    PHAssetCollectionSubtypeAlbumMyPhotoStream = 100,
    PHAssetCollectionSubtypeAlbumCloudShared = 101,
    PHAssetCollectionSubtypeSmartAlbumGeneric = 200,
    PHAssetCollectionSubtypeSmartAlbumPanoramas = 201,
    PHAssetCollectionSubtypeSmartAlbumVideos = 202,
    PHAssetCollectionSubtypeSmartAlbumFavorites = 203,
    PHAssetCollectionSubtypeSmartAlbumTimelapses = 204,
    PHAssetCollectionSubtypeSmartAlbumAllHidden = 205,
    PHAssetCollectionSubtypeSmartAlbumRecentlyAdded = 206,
    PHAssetCollectionSubtypeSmartAlbumBursts = 207,
    PHAssetCollectionSubtypeSmartAlbumSlomoVideos = 208,
    PHAssetCollectionSubtypeSmartAlbumUserLibrary = 209,
    PHAssetCollectionSubtypeSmartAlbumSelfPortraits API_AVAILABLE(ios(9)) = 210,
    PHAssetCollectionSubtypeSmartAlbumScreenshots API_AVAILABLE(ios(9)) = 211,
    PHAssetCollectionSubtypeSmartAlbumDepthEffect API_AVAILABLE(ios(10.2)) = 212,
    PHAssetCollectionSubtypeSmartAlbumLivePhotos API_AVAILABLE(ios(10.3)) = 213,
    PHAssetCollectionSubtypeSmartAlbumAnimated API_AVAILABLE(ios(11)) = 214,
    PHAssetCollectionSubtypeSmartAlbumLongExposures API_AVAILABLE(ios(11)) = 215,
    PHAssetCollectionSubtypeSmartAlbumUnableToUpload API_AVAILABLE(ios(13)) = 216,
    PHAssetCollectionSubtypeSmartAlbumRAW API_AVAILABLE(ios(15)) = 217,
    PHAssetCollectionSubtypeSmartAlbumCinematic API_AVAILABLE(ios(16)) = 218,
    PHAssetCollectionSubtypeAny = NSIntegerMax,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Asset edit operations numbered 1 to 3. */
typedef NS_ENUM(NSInteger, PHAssetEditOperation) {
    PHAssetEditOperationDelete = 1,
    PHAssetEditOperationContent = 2,
    PHAssetEditOperationProperties = 3,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Unsupported is 0; this enum requires macOS 10.15 and iOS 11, later than most types here. */
typedef NS_ENUM(NSInteger, PHAssetPlaybackStyle) {
    PHAssetPlaybackStyleUnsupported = 0,
    PHAssetPlaybackStyleImage = 1,
    PHAssetPlaybackStyleImageAnimated = 2,
    PHAssetPlaybackStyleLivePhoto = 3,
    PHAssetPlaybackStyleVideo = 4,
    PHAssetPlaybackStyleVideoLooping = 5,
} API_AVAILABLE(macos(10.15), ios(11), tvos(11));

/* Unknown is 0, so a zeroed media type reads as Unknown. */
typedef NS_ENUM(NSInteger, PHAssetMediaType) {
    PHAssetMediaTypeUnknown = 0,
    PHAssetMediaTypeImage = 1,
    PHAssetMediaTypeVideo = 2,
    PHAssetMediaTypeAudio = 3,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Bit flags combined with |: photo traits use bits 0 to 4 and video traits bits 16 to 18 and 21,
   so an HDR Live Photo is 2 | 8 = 10, and a test is written as (subtypes & flag) != 0 rather than
   with ==. */
typedef NS_OPTIONS(NSUInteger, PHAssetMediaSubtype) {
    PHAssetMediaSubtypeNone = 0,
    PHAssetMediaSubtypePhotoPanorama = (1UL << 0),
    PHAssetMediaSubtypePhotoHDR = (1UL << 1),
    PHAssetMediaSubtypePhotoScreenshot API_AVAILABLE(ios(9)) = (1UL << 2),
    PHAssetMediaSubtypePhotoLive API_AVAILABLE(ios(9.1)) = (1UL << 3),
    PHAssetMediaSubtypePhotoDepthEffect API_AVAILABLE(ios(10.2)) = (1UL << 4),
    PHAssetMediaSubtypeVideoStreamed = (1UL << 16),
    PHAssetMediaSubtypeVideoHighFrameRate = (1UL << 17),
    PHAssetMediaSubtypeVideoTimelapse = (1UL << 18),
    PHAssetMediaSubtypeVideoCinematic API_AVAILABLE(ios(15)) = (1UL << 21),
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* AutoPick is 1 and UserPick 2, so a burst picked both ways holds 3. */
typedef NS_OPTIONS(NSUInteger, PHAssetBurstSelectionType) {
    PHAssetBurstSelectionTypeNone = 0,
    PHAssetBurstSelectionTypeAutoPick = (1UL << 0),
    PHAssetBurstSelectionTypeUserPick = (1UL << 1),
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* The mask type of PHFetchOptions.includeAssetSourceTypes; UserLibrary | CloudShared is 1 | 2 = 3,
   and adding iTunesSynced at 4 gives 7. */
typedef NS_OPTIONS(NSUInteger, PHAssetSourceType) {
    PHAssetSourceTypeNone = 0,
    PHAssetSourceTypeUserLibrary = (1UL << 0),
    PHAssetSourceTypeCloudShared = (1UL << 1),
    PHAssetSourceTypeiTunesSynced = (1UL << 2),
} API_AVAILABLE(macos(10.13), ios(9), tvos(10));

/* Resource types run from 1 to 12 with no gaps; the enum itself needs macOS 10.15 and iOS 9, later
   than the asset types. */
typedef NS_ENUM(NSInteger, PHAssetResourceType) {
    PHAssetResourceTypePhoto = 1,
    PHAssetResourceTypeVideo = 2,
    PHAssetResourceTypeAudio = 3,
    PHAssetResourceTypeAlternatePhoto = 4,
    PHAssetResourceTypeFullSizePhoto = 5,
    PHAssetResourceTypeFullSizeVideo = 6,
    PHAssetResourceTypeAdjustmentData = 7,
    PHAssetResourceTypeAdjustmentBasePhoto = 8,
    PHAssetResourceTypePairedVideo API_AVAILABLE(ios(9.1)) = 9,
    PHAssetResourceTypeFullSizePairedVideo API_AVAILABLE(ios(10)) = 10,
    PHAssetResourceTypeAdjustmentBasePairedVideo API_AVAILABLE(ios(10)) = 11,
    PHAssetResourceTypeAdjustmentBaseVideo API_AVAILABLE(ios(13)) = 12,
} API_AVAILABLE(macos(10.15), ios(9), tvos(10));
