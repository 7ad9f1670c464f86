/* MTLDrawable.h: displayable resources that a command buffer presents. */
#import <Metal/MTLDefines.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDrawable;
/* Block type for addPresentedHandler:; it receives the drawable itself, so the handler can read
   presentedTime and drawableID from its argument. */
typedef void (^MTLDrawablePresentedHandler)(id<MTLDrawable>);

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLDrawable <NSObject>
- (void)present;
- (void)presentAtTime:(CFTimeInterval)presentationTime;
- (void)presentAfterMinimumDuration:(CFTimeInterval)duration API_AVAILABLE(macos(10.15.4), ios(10.3));
- (void)addPresentedHandler:(MTLDrawablePresentedHandler)block API_AVAILABLE(macos(10.15.4), ios(10.3));
/* presentedTime is a CFTimeInterval in seconds; both properties are read-only and nonatomic. */
@property (nonatomic, readonly) CFTimeInterval presentedTime API_AVAILABLE(macos(10.15.4), ios(10.3));
@property (nonatomic, readonly) NSUInteger drawableID API_AVAILABLE(macos(10.15.4), ios(10.3));
@end

NS_ASSUME_NONNULL_END
