/* UIActivity.h: activities of the share sheet: their types, the custom activity base class and item providers. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

/* LPLinkMetadata belongs to LinkPresentation and appears only as the return type of the optional
   metadata method, so a forward declaration is enough. */
@class UIImage, UIViewController, UIActivityViewController, LPLinkMetadata;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *UIActivityType NS_TYPED_EXTENSIBLE_ENUM;
/* These built-in types are NSString constants, so compare an activity type against them with
   string equality. The extensible typedef lets apps declare their own types alongside them. */
UIKIT_EXTERN UIActivityType const UIActivityTypePostToFacebook API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypePostToTwitter API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypePostToWeibo API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeMessage API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeMail API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypePrint API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeCopyToPasteboard API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeAssignToContact API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeSaveToCameraRoll API_AVAILABLE(ios(6.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeAddToReadingList API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIActivityType const UIActivityTypePostToFlickr API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIActivityType const UIActivityTypePostToVimeo API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIActivityType const UIActivityTypePostToTencentWeibo API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeAirDrop API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeOpenInIBooks API_AVAILABLE(ios(9.0));
UIKIT_EXTERN UIActivityType const UIActivityTypeMarkupAsPDF API_AVAILABLE(ios(11.0));

/* Action is 0 and Share is 1. The class property activityCategory reports which of the two a
   subclass belongs to. */
typedef NS_ENUM(NSInteger, UIActivityCategory) {
    UIActivityCategoryAction,
    UIActivityCategoryShare,
} API_AVAILABLE(ios(7.0));

/* A subclass is driven in a fixed order. First, canPerformWithActivityItems: decides whether the
   activity is offered. Then, once the user picks it, prepareWithActivityItems: receives the items.
   Finally, either the controller from activityViewController is shown or performActivity is
   called. In both cases, activityDidFinish: must be called once, passing YES when the activity
   completed and NO when it did not. */
API_AVAILABLE(ios(6.0))
@interface UIActivity : NSObject
@property (class, nonatomic, readonly) UIActivityCategory activityCategory API_AVAILABLE(ios(7.0));
/* Identifies the activity in comparisons against UIActivityType values, so it should not collide
   with another activity's type. */
@property (nonatomic, readonly, nullable) UIActivityType activityType;
@property (nonatomic, readonly, nullable) NSString *activityTitle;
@property (nonatomic, readonly, nullable) UIImage *activityImage;
- (BOOL)canPerformWithActivityItems:(NSArray *)activityItems;
- (void)prepareWithActivityItems:(NSArray *)activityItems;
/* When this returns a controller, it is presented instead of performActivity being called. That
   controller is then responsible for calling activityDidFinish: when it is done. */
@property (nonatomic, readonly, nullable) UIViewController *activityViewController;
- (void)performActivity;
- (void)activityDidFinish:(BOOL)completed;
@end

@protocol UIActivityItemSource <NSObject>
@required
- (id)activityViewControllerPlaceholderItem:(UIActivityViewController *)activityViewController;
- (nullable id)activityViewController:(UIActivityViewController *)activityViewController
                  itemForActivityType:(nullable UIActivityType)activityType;
/* The placeholder from the required method stands in before the real item exists. Its class should
   therefore match what itemForActivityType: later returns. */
@optional
- (NSString *)activityViewController:(UIActivityViewController *)activityViewController
              subjectForActivityType:(nullable UIActivityType)activityType;
- (NSString *)activityViewController:(UIActivityViewController *)activityViewController
    dataTypeIdentifierForActivityType:(nullable UIActivityType)activityType;
- (nullable UIImage *)activityViewController:(UIActivityViewController *)activityViewController
       thumbnailImageForActivityType:(nullable UIActivityType)activityType
                       suggestedSize:(CGSize)size;
/* The title, icon and image the share sheet shows for the item (LinkPresentation's metadata). */
- (nullable LPLinkMetadata *)activityViewControllerLinkMetadata:(UIActivityViewController *)activityViewController
    API_AVAILABLE(ios(13.0));
@end

API_AVAILABLE(ios(6.0))
@interface UIActivityItemProvider : NSOperation <UIActivityItemSource>
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithPlaceholderItem:(id)placeholderItem NS_DESIGNATED_INITIALIZER;
/* The object handed out as the placeholder while the real item is being produced. */
@property (nullable, nonatomic, strong, readonly) id placeholderItem;
/* The activity the item is being produced for. It is set while the operation runs, so read it
   inside the item getter to tailor the item. */
@property (nullable, nonatomic, copy, readonly) UIActivityType activityType;
/* The provider is an NSOperation, so item is produced by running the operation rather than on the
   main thread. Override this getter to do the work. */
@property (nonnull, nonatomic, readonly) id item;
@end

NS_ASSUME_NONNULL_END
