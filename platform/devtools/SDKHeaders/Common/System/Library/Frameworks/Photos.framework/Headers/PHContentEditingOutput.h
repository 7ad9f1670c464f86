/* PHContentEditingOutput.h: the result of an edit of an asset: its adjustments and the rendered image or video. */
#import <Photos/PhotosTypes.h>

@class PHAdjustmentData, PHContentEditingInput, PHObjectPlaceholder;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(8), tvos(10))
@interface PHContentEditingOutput : NSObject <NSSecureCoding>
- (instancetype)initWithContentEditingInput:(PHContentEditingInput *)contentEditingInput;
- (instancetype)initWithPlaceholderForCreatedAsset:(PHObjectPlaceholder *)placeholderForCreatedAsset
    API_AVAILABLE(macos(10.13));
@property (readwrite, strong, nullable) PHAdjustmentData *adjustmentData;
@property (readonly, copy) NSURL *renderedContentURL;
@end

NS_ASSUME_NONNULL_END
