/* UIImagePickerController.h: the system interface for taking pictures and movies and choosing them from the photo
 * library, the keys of what it picked, and saving movies to the saved photos album. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UINavigationController.h>

/* UIImage is named forward for the parameter of the deprecated didFinishPickingImage: callback;
   the delegate protocol is named forward because the class's delegate property uses it before its
   definition. */
@class UIImage;
@protocol UIImagePickerControllerDelegate;

/* Within this region the delegate, cameraOverlayView, editingInfo and the availableMediaTypes and
   capture-mode results are marked nullable; other pointers are nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIImagePickerControllerSourceType) {
    /* PhotoLibrary 0, Camera 1, SavedPhotosAlbum 2. The two library sources are deprecated toward
       PHPickerViewController, while Camera is not. */
    UIImagePickerControllerSourceTypePhotoLibrary API_DEPRECATED("use PHPickerViewController", ios(2, API_TO_BE_DEPRECATED)),
    UIImagePickerControllerSourceTypeCamera,
    UIImagePickerControllerSourceTypeSavedPhotosAlbum API_DEPRECATED("use PHPickerViewController", ios(2, API_TO_BE_DEPRECATED)),
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIImagePickerControllerQualityType) {
    /* Explicit values: High 0, Medium 1, Low 2, then 640x480 is 3 from iOS 4.0, and IFrame1280x720
       (4) and IFrame960x540 (5) come from iOS 5.0. */
    UIImagePickerControllerQualityTypeHigh = 0,
    UIImagePickerControllerQualityTypeMedium = 1,
    UIImagePickerControllerQualityTypeLow = 2,
    UIImagePickerControllerQualityType640x480 API_AVAILABLE(ios(4.0)) = 3,
    UIImagePickerControllerQualityTypeIFrame1280x720 API_AVAILABLE(ios(5.0)) = 4,
    UIImagePickerControllerQualityTypeIFrame960x540 API_AVAILABLE(ios(5.0)) = 5,
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIImagePickerControllerCameraCaptureMode) {
    /* Photo 0, Video 1; availableCaptureModesForCameraDevice: returns these as NSNumber values in
       a nullable array. */
    UIImagePickerControllerCameraCaptureModePhoto,
    UIImagePickerControllerCameraCaptureModeVideo
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIImagePickerControllerCameraDevice) {
    /* Rear 0, Front 1; isCameraDeviceAvailable: and isFlashAvailableForCameraDevice: take these
       values. */
    UIImagePickerControllerCameraDeviceRear,
    UIImagePickerControllerCameraDeviceFront
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIImagePickerControllerCameraFlashMode) {
    /* Off is -1, so zero is Auto: a zeroed variable of this type means Auto, not Off, and the
       NSInteger base is what lets the negative value fit. */
    UIImagePickerControllerCameraFlashModeOff = -1,
    UIImagePickerControllerCameraFlashModeAuto = 0,
    UIImagePickerControllerCameraFlashModeOn = 1
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIImagePickerControllerImageURLExportPreset) {
    /* Compatible 0 and Current 1, counting on from the explicit zero. */
    UIImagePickerControllerImageURLExportPresetCompatible = 0,
    UIImagePickerControllerImageURLExportPresetCurrent
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(tvos);

/* NS_TYPED_ENUM makes these NSString keys a distinct key type, which serves as the key type of the
   info dictionaries the delegate receives; each constant below is one such key. */
typedef NSString *UIImagePickerControllerInfoKey NS_TYPED_ENUM;
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerMediaType API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerOriginalImage API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerEditedImage API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerCropRect API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerMediaURL API_UNAVAILABLE(tvos);
/* ReferenceURL is deprecated at 11.0 in favour of PHAsset, and PHAsset is itself deprecated toward
   PHPicker. */
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerReferenceURL
    API_DEPRECATED("Use UIImagePickerControllerPHAsset", ios(4.1, 11.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerMediaMetadata API_AVAILABLE(ios(4.1))
    API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerLivePhoto API_AVAILABLE(ios(9.1))
    API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerPHAsset
    API_DEPRECATED("Will be removed in a future release, use PHPicker.", ios(11.0, API_TO_BE_DEPRECATED))
        API_UNAVAILABLE(tvos);
/* ImageURL and imageExportPreset both arrive in iOS 11.0. */
UIKIT_EXTERN UIImagePickerControllerInfoKey const UIImagePickerControllerImageURL API_AVAILABLE(ios(11.0))
    API_UNAVAILABLE(tvos);

/* A UINavigationController subclass. Its class methods report source, media, camera, flash and
   capture-mode availability, which callers can check before setting the matching properties. */
API_AVAILABLE(ios(2.0)) API_UNAVAILABLE(tvos)
@interface UIImagePickerController : UINavigationController <NSCoding>
+ (BOOL)isSourceTypeAvailable:(UIImagePickerControllerSourceType)sourceType;
+ (nullable NSArray<NSString *> *)availableMediaTypesForSourceType:(UIImagePickerControllerSourceType)sourceType;
+ (BOOL)isCameraDeviceAvailable:(UIImagePickerControllerCameraDevice)cameraDevice API_AVAILABLE(ios(4.0));
+ (BOOL)isFlashAvailableForCameraDevice:(UIImagePickerControllerCameraDevice)cameraDevice API_AVAILABLE(ios(4.0));
+ (nullable NSArray<NSNumber *> *)availableCaptureModesForCameraDevice:(UIImagePickerControllerCameraDevice)cameraDevice
    API_AVAILABLE(ios(4.0));

/* Weak, so the picker does not keep the delegate alive; the delegate must conform to both
   UINavigationControllerDelegate and UIImagePickerControllerDelegate. */
@property (nullable, nonatomic, weak) id<UINavigationControllerDelegate, UIImagePickerControllerDelegate> delegate;
@property (nonatomic) UIImagePickerControllerSourceType sourceType;
/* A copied array of NSString; availableMediaTypesForSourceType: returns the same element type but
   may return nil. */
@property (nonatomic, copy) NSArray<NSString *> *mediaTypes;
@property (nonatomic) BOOL allowsEditing API_AVAILABLE(ios(3.1));
@property (nonatomic) UIImagePickerControllerImageURLExportPreset imageExportPreset API_AVAILABLE(ios(11.0));
@property (nonatomic) NSTimeInterval videoMaximumDuration API_AVAILABLE(ios(3.1));
@property (nonatomic) UIImagePickerControllerQualityType videoQuality API_AVAILABLE(ios(3.1));
/* A string preset, unlike videoQuality above, which uses the enum; because the property is copy,
   the picker keeps its own string. */
@property (nonatomic, copy) NSString *videoExportPreset API_AVAILABLE(ios(11.0));

@property (nonatomic) BOOL showsCameraControls API_AVAILABLE(ios(3.1));
/* Strong and __kindof UIView, so any UIView subclass can be assigned and read back without a cast;
   nil is allowed. */
@property (nullable, nonatomic, strong) __kindof UIView *cameraOverlayView API_AVAILABLE(ios(3.1));
@property (nonatomic) CGAffineTransform cameraViewTransform API_AVAILABLE(ios(3.1));
- (void)takePicture API_AVAILABLE(ios(3.1));
- (BOOL)startVideoCapture API_AVAILABLE(ios(4.0));
- (void)stopVideoCapture API_AVAILABLE(ios(4.0));
/* cameraCaptureMode, cameraDevice and cameraFlashMode hold the enum values declared above, all
   from iOS 4.0. */
@property (nonatomic) UIImagePickerControllerCameraCaptureMode cameraCaptureMode API_AVAILABLE(ios(4.0));
@property (nonatomic) UIImagePickerControllerCameraDevice cameraDevice API_AVAILABLE(ios(4.0));
@property (nonatomic) UIImagePickerControllerCameraFlashMode cameraFlashMode API_AVAILABLE(ios(4.0));
@end

API_UNAVAILABLE(tvos)
@protocol UIImagePickerControllerDelegate <NSObject>
@optional
- (void)imagePickerController:(UIImagePickerController *)picker
        didFinishPickingImage:(UIImage *)image
                  editingInfo:(nullable NSDictionary<UIImagePickerControllerInfoKey, id> *)editingInfo
    API_DEPRECATED("", ios(2.0, 3.0));
- (void)imagePickerController:(UIImagePickerController *)picker
    didFinishPickingMediaWithInfo:(NSDictionary<UIImagePickerControllerInfoKey, id> *)info;
- (void)imagePickerControllerDidCancel:(UIImagePickerController *)picker;
@end

UIKIT_EXTERN BOOL UIVideoAtPathIsCompatibleWithSavedPhotosAlbum(NSString *videoPath) API_AVAILABLE(ios(3.1))
    API_UNAVAILABLE(tvos);
/* Target, selector and contextInfo are each nullable, so the save can be started without a
   completion; contextInfo is an untyped pointer. UIVideoAtPathIsCompatibleWithSavedPhotosAlbum
   above takes the same path and returns a BOOL. */
UIKIT_EXTERN void UISaveVideoAtPathToSavedPhotosAlbum(NSString *videoPath, id _Nullable completionTarget,
                                                      SEL _Nullable completionSelector, void *_Nullable contextInfo)
    API_AVAILABLE(ios(3.1)) API_UNAVAILABLE(tvos);

NS_ASSUME_NONNULL_END
