/* SFSafariViewControllerConfiguration.h: how a Safari view controller starts: Reader, collapsing bars. */
#import <SafariServices/SFFoundation.h>

/* Unmarked pointers between here and NS_ASSUME_NONNULL_END are nonnull, so the template image and
   extension identifier given to the initializer must not be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface SFSafariViewControllerActivityButton : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithTemplateImage:(UIImage *)templateImage
                   extensionIdentifier:(NSString *)extensionIdentifier API_AVAILABLE(ios(15.0));
/* Readable as nil even though the initializer's arguments are nonnull. With readonly and copy, the
   value is set only when the button is created. */
@property (nonatomic, copy, readonly, nullable) UIImage *templateImage;
@property (nonatomic, copy, readonly, nullable) NSString *extensionIdentifier;
@end

API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface SFSafariViewControllerConfiguration : NSObject <NSCopying>
@property (nonatomic) BOOL entersReaderIfAvailable;
@property (nonatomic) BOOL barCollapsingEnabled;
/* With copy, the configuration keeps its own copy of the button, which NSCopying allows. This
   property needs iOS 15, while the class needs iOS 11. */
@property (nonatomic, copy, nullable) SFSafariViewControllerActivityButton *activityButton API_AVAILABLE(ios(15.0));
@end

NS_ASSUME_NONNULL_END
