/* PhotosUI.h: the views and view controllers of the photo library: the Live Photo view, the photo picker and the
 * picker of a limited library. */
#import <PhotosUI/PHLivePhotoView.h>
#import <PhotosUI/PHPicker.h>
#import <PhotosUI/PHPhotoLibrary+PhotosUISupport.h>
