/* AVPictureInPictureController.h: playing video in a floating window over other apps, and its delegate. */
#import <AVKit/AVKitDefines.h>
#import <AVFoundation/AVFoundation.h>
#import <AppKit/AppKit.h>

/* Forward declaration so the controller's delegate property can name the protocol that follows the
   class. */
@protocol AVPictureInPictureControllerDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15))
@interface AVPictureInPictureController : NSObject
+ (BOOL)isPictureInPictureSupported;
/* Class properties, read as AVPictureInPictureController.pictureInPictureButtonStartImage. Both
   images are nonnull inside the assume-nonnull region. */
@property (class, nonatomic, readonly) NSImage *pictureInPictureButtonStartImage;
@property (class, nonatomic, readonly) NSImage *pictureInPictureButtonStopImage;
- (nullable instancetype)initWithPlayerLayer:(AVPlayerLayer *)playerLayer NS_DESIGNATED_INITIALIZER;
/* Readonly with no setter, so the layer is fixed by initWithPlayerLayer:. That is the designated
   initializer, and its result is nullable, so a caller must check for nil. */
@property (nonatomic, readonly) AVPlayerLayer *playerLayer;
/* Weak and nonatomic: the controller does not retain its delegate. */
@property (nonatomic, weak, nullable) id<AVPictureInPictureControllerDelegate> delegate;
- (void)startPictureInPicture;
- (void)stopPictureInPicture;
/* The custom getters mean Objective-C reads these state flags as isPictureInPicturePossible,
   isPictureInPictureActive and isPictureInPictureSuspended. All three are readonly. */
@property (nonatomic, readonly, getter=isPictureInPicturePossible) BOOL pictureInPicturePossible;
@property (nonatomic, readonly, getter=isPictureInPictureActive) BOOL pictureInPictureActive;
@property (nonatomic, readonly, getter=isPictureInPictureSuspended) BOOL pictureInPictureSuspended;
/* Read-write, unlike the state flags, but marked for macOS 11 while the class is marked for 10.15.
   Code targeting the earlier release needs an availability check before touching it. */
@property (nonatomic) BOOL requiresLinearPlayback API_AVAILABLE(macos(11.0));
@end

API_AVAILABLE(macos(10.15))
@protocol AVPictureInPictureControllerDelegate <NSObject>
@optional
- (void)pictureInPictureControllerWillStartPictureInPicture:(AVPictureInPictureController *)controller;
- (void)pictureInPictureControllerDidStartPictureInPicture:(AVPictureInPictureController *)controller;
- (void)pictureInPictureController:(AVPictureInPictureController *)controller
    failedToStartPictureInPictureWithError:(NSError *)error;
- (void)pictureInPictureControllerWillStopPictureInPicture:(AVPictureInPictureController *)controller;
- (void)pictureInPictureControllerDidStopPictureInPicture:(AVPictureInPictureController *)controller;
- (void)pictureInPictureController:(AVPictureInPictureController *)controller
    restoreUserInterfaceForPictureInPictureStopWithCompletionHandler:(void (^)(BOOL restored))completionHandler;
/* Every method sits under @optional, so a delegate may implement any subset. The restore
   callback's completion handler takes a BOOL named restored. */
@end

NS_ASSUME_NONNULL_END
