/* PHPhotoLibrary+PhotosUISupport.h: the picker in which a user who gave an app access to some photos only changes
 * which ones. */
#import <UIKit/UIKit.h>
#import <Photos/Photos.h>

NS_ASSUME_NONNULL_BEGIN

@interface PHPhotoLibrary (PhotosUISupport)
- (void)presentLimitedLibraryPickerFromViewController:(UIViewController *)controller
    API_AVAILABLE(ios(14)) API_UNAVAILABLE(macos, macCatalyst, tvos, watchos);
- (void)presentLimitedLibraryPickerFromViewController:(UIViewController *)controller
                                    completionHandler:(void (^)(NSArray<NSString *> *))completionHandler
    API_AVAILABLE(ios(15)) API_UNAVAILABLE(macos, macCatalyst, tvos, watchos);
@end

NS_ASSUME_NONNULL_END
