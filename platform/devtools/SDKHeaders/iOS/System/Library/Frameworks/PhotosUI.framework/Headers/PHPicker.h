/* PHPicker.h: the system's photo picker: what it shows, how many items the user may pick, and the items picked. */
#import <UIKit/UIKit.h>
#import <Photos/Photos.h>

/* Pointers here are nonnull unless marked, so among the properties only filter and assetIdentifier
   may be nil. */
NS_ASSUME_NONNULL_BEGIN

@class PHPickerViewController, NSItemProvider;
@protocol PHPickerViewControllerDelegate;

/* Class properties return ready-made filters, and anyFilterMatchingSubfilters: combines them, e.g.
   images and videos together. */
API_AVAILABLE(ios(14)) API_UNAVAILABLE(tvos, watchos)
@interface PHPickerFilter : NSObject <NSCopying>
@property (class, NS_NONATOMIC_IOSONLY, readonly) PHPickerFilter *imagesFilter;
@property (class, NS_NONATOMIC_IOSONLY, readonly) PHPickerFilter *videosFilter;
@property (class, NS_NONATOMIC_IOSONLY, readonly) PHPickerFilter *livePhotosFilter;
+ (PHPickerFilter *)anyFilterMatchingSubfilters:(NSArray<PHPickerFilter *> *)subfilters;
@end

typedef NS_ENUM(NSInteger, PHPickerConfigurationAssetRepresentationMode) {
    PHPickerConfigurationAssetRepresentationModeAutomatic = 0,
    PHPickerConfigurationAssetRepresentationModeCurrent = 1,
    PHPickerConfigurationAssetRepresentationModeCompatible = 2,
} API_AVAILABLE(ios(14)) API_UNAVAILABLE(tvos, watchos);

/* Filled in and then handed to PHPickerViewController's initWithConfiguration:; results carry an
   assetIdentifier only when this was built with initWithPhotoLibrary:. */
API_AVAILABLE(ios(14)) API_UNAVAILABLE(tvos, watchos)
@interface PHPickerConfiguration : NSObject <NSCopying>
@property (NS_NONATOMIC_IOSONLY) PHPickerConfigurationAssetRepresentationMode preferredAssetRepresentationMode;
@property (NS_NONATOMIC_IOSONLY) NSInteger selectionLimit;
/* copy, so the configuration keeps its own copy of the filter through NSCopying. */
@property (NS_NONATOMIC_IOSONLY, copy, nullable) PHPickerFilter *filter;
@property (NS_NONATOMIC_IOSONLY, copy) NSArray<NSString *> *preselectedAssetIdentifiers API_AVAILABLE(ios(15));
- (instancetype)initWithPhotoLibrary:(PHPhotoLibrary *)photoLibrary;
- (instancetype)init;
@end

API_AVAILABLE(ios(14)) API_UNAVAILABLE(tvos, watchos)
@interface PHPickerResult : NSObject
@property (NS_NONATOMIC_IOSONLY, readonly) NSItemProvider *itemProvider;
/* init and new are unavailable, so results are obtained only from the picker's
   picker:didFinishPicking: call. */
@property (NS_NONATOMIC_IOSONLY, nullable, readonly) NSString *assetIdentifier;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(14)) API_UNAVAILABLE(tvos, watchos)
@protocol PHPickerViewControllerDelegate <NSObject>
- (void)picker:(PHPickerViewController *)picker didFinishPicking:(NSArray<PHPickerResult *> *)results;
@end

API_AVAILABLE(ios(14)) API_UNAVAILABLE(tvos, watchos)
@interface PHPickerViewController : UIViewController
@property (NS_NONATOMIC_IOSONLY, copy, readonly) PHPickerConfiguration *configuration;
/* weak, so the caller must keep the delegate alive until picker:didFinishPicking: arrives; nib and
   coder initializers are unavailable, leaving initWithConfiguration: as the only way to build a
   picker. */
@property (NS_NONATOMIC_IOSONLY, weak) id<PHPickerViewControllerDelegate> delegate;
- (instancetype)initWithConfiguration:(PHPickerConfiguration *)configuration NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithNibName:(nullable NSString *)nibNameOrNil bundle:(nullable NSBundle *)nibBundleOrNil NS_UNAVAILABLE;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
