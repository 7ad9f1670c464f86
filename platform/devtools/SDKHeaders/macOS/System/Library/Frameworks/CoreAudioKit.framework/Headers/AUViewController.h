/* AUViewController.h: the view controller of a version 3 audio unit's interface, the configurations a host offers
 * it, and the unit's request for it. */
#import <Cocoa/Cocoa.h>
#import <AudioToolbox/AUAudioUnit.h>

/* From here unannotated pointers are nonnull, so only the completion handler's controller, marked
   _Nullable, may arrive as nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NSViewController AUViewControllerBase;

/* AUViewController is an NSViewController through the AUViewControllerBase alias and answers
   extension requests through NSExtensionRequestHandling. */
API_AVAILABLE(macos(10.11))
@interface AUViewController : AUViewControllerBase <NSExtensionRequestHandling>
@end

API_AVAILABLE(macos(10.13))
@interface AUAudioUnitViewConfiguration : NSObject <NSSecureCoding>
- (instancetype)initWithWidth:(CGFloat)width height:(CGFloat)height hostHasController:(BOOL)hostHasController;
/* Width and height are set once by the initializer and are read-only afterwards. */
@property (nonatomic, readonly) CGFloat width;
@property (nonatomic, readonly) CGFloat height;
@property (nonatomic, readonly) BOOL hostHasController;
@end

@interface AUAudioUnit (AUAudioUnitViewControllerExtensions)
- (NSIndexSet *)supportedViewConfigurations:(NSArray<AUAudioUnitViewConfiguration *> *)availableViewConfigurations
    API_AVAILABLE(macos(10.13));
- (void)selectViewConfiguration:(AUAudioUnitViewConfiguration *)viewConfiguration API_AVAILABLE(macos(10.13));
- (void)requestViewControllerWithCompletionHandler:(void (^)(AUViewControllerBase *_Nullable viewController))completionHandler
    API_AVAILABLE(macos(10.11));
/* A host passes its offered configurations to supportedViewConfigurations, which returns indexes
   into that array, and then hands one of them to selectViewConfiguration. */
@end

NS_ASSUME_NONNULL_END
