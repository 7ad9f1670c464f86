/* PhotosUI.h: the views and view controllers of the photo library: the Live Photo view and the photo picker. */
#import <PhotosUI/PHLivePhotoView.h>
#import <PhotosUI/PHPicker.h>
