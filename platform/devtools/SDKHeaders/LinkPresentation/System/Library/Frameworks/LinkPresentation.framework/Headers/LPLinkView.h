/* LPLinkView.h: the view that shows a link's rich preview. */
#import <LinkPresentation/LPFoundation.h>
#import <LinkPresentation/LPLinkMetadata.h>

#if TARGET_OS_IPHONE
#import <UIKit/UIKit.h>
#else
#import <AppKit/AppKit.h>
#endif

/* Every pointer up to the END marker is declared nonnull, so both initializers and metadata take
   no nil, unlike the nullable fields inside LPLinkMetadata. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(13.0))
#if TARGET_OS_IPHONE
@interface LPLinkView : UIView
#else
@interface LPLinkView : NSView
#endif
- (instancetype)initWithURL:(NSURL *)URL;
- (instancetype)initWithMetadata:(LPLinkMetadata *)metadata;
@property (nonatomic, copy) LPLinkMetadata *metadata;
@end

NS_ASSUME_NONNULL_END
