/* PHPhotoLibrary.h: the shared photo library: the app's authorisation to reach it, its change blocks and the
 * observers of its changes. */
#import <Photos/PhotosTypes.h>

NS_ASSUME_NONNULL_BEGIN

@class PHChange;

/* NotDetermined is 0 and the rest follow by implicit numbering up to Limited at 4, which exists
   only from iOS 14, so a switch over a status must handle it there. */
typedef NS_ENUM(NSInteger, PHAuthorizationStatus) {
    PHAuthorizationStatusNotDetermined = 0,
    PHAuthorizationStatusRestricted,
    PHAuthorizationStatusDenied,
    PHAuthorizationStatusAuthorized,
    PHAuthorizationStatusLimited API_AVAILABLE(ios(14)),
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Starts at 1, AddOnly 1 and ReadWrite 2, so a zeroed variable holds no valid level. */
typedef NS_ENUM(NSInteger, PHAccessLevel) {
    PHAccessLevelAddOnly = 1,
    PHAccessLevelReadWrite = 2,
} API_AVAILABLE(macos(11), ios(14), tvos(14));

/* An object passed to registerChangeObserver: receives a PHChange here and asks it for the details
   of each object or fetch result it holds. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@protocol PHPhotoLibraryChangeObserver <NSObject>
- (void)photoLibraryDidChange:(PHChange *)changeInstance;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHPhotoLibrary : NSObject
+ (PHPhotoLibrary *)sharedPhotoLibrary;
+ (PHAuthorizationStatus)authorizationStatus API_DEPRECATED_WITH_REPLACEMENT("+authorizationStatusForAccessLevel:", ios(8, API_TO_BE_DEPRECATED), macos(10.13, API_TO_BE_DEPRECATED));
+ (PHAuthorizationStatus)authorizationStatusForAccessLevel:(PHAccessLevel)accessLevel
    API_AVAILABLE(macos(11), ios(14), tvos(14));
+ (void)requestAuthorization:(void (^)(PHAuthorizationStatus status))handler;
+ (void)requestAuthorizationForAccessLevel:(PHAccessLevel)accessLevel
                                   handler:(void (^)(PHAuthorizationStatus status))handler
    API_AVAILABLE(macos(11), ios(14), tvos(14));
- (void)performChanges:(dispatch_block_t)changeBlock
     completionHandler:(nullable void (^)(BOOL success, NSError *_Nullable error))completionHandler;
- (BOOL)performChangesAndWait:(dispatch_block_t)changeBlock error:(NSError *__autoreleasing *)error;
- (void)registerChangeObserver:(id<PHPhotoLibraryChangeObserver>)observer;
- (void)unregisterChangeObserver:(id<PHPhotoLibraryChangeObserver>)observer;
/* performChanges: reports through an optional completion handler, while performChangesAndWait:
   returns success as a BOOL and fills the error out parameter. */
@end

NS_ASSUME_NONNULL_END
