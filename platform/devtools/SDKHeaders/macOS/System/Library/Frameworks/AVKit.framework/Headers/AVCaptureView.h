/* AVCaptureView.h: the view that previews a capture session and records it to a file, and its delegate. */
#import <AVKit/AVKitDefines.h>
#import <AVFoundation/AVFoundation.h>
#import <AppKit/AppKit.h>

/* Forward declaration that lets the view's delegate property name the protocol declared after the
   class. */
@protocol AVCaptureViewDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVCaptureViewControlsStyle) {
    /* Implicit values start at 0, so Inline is 0, Floating 1 and InlineDeviceSelection 2; Default
       is an alias of Inline, so it is also 0. */
    AVCaptureViewControlsStyleInline,
    AVCaptureViewControlsStyleFloating,
    AVCaptureViewControlsStyleInlineDeviceSelection,
    AVCaptureViewControlsStyleDefault = AVCaptureViewControlsStyleInline
} API_AVAILABLE(macos(10.10));

/* The session property is readonly. It changes only through
   setSession:showVideoPreview:showAudioPreview:, which sets both preview flags in the same call
   and accepts nil for the session. */
API_AVAILABLE(macos(10.10))
@interface AVCaptureView : NSView
@property (nullable, readonly) AVCaptureSession *session;
- (void)setSession:(nullable AVCaptureSession *)session showVideoPreview:(BOOL)showVideoPreview
    showAudioPreview:(BOOL)showAudioPreview;
@property (nullable, readonly) AVCaptureFileOutput *fileOutput;
/* Weak, so the view does not retain its delegate, and the reference reads nil once the delegate is
   deallocated. */
@property (weak, nullable) id<AVCaptureViewDelegate> delegate;
@property AVCaptureViewControlsStyle controlsStyle;
@property (copy) AVLayerVideoGravity videoGravity;
@end

API_AVAILABLE(macos(10.10))
@protocol AVCaptureViewDelegate <NSObject>
- (void)captureView:(AVCaptureView *)captureView startRecordingToFileOutput:(AVCaptureFileOutput *)fileOutput;
/* The protocol has no @optional section, so its one method is required of every conforming
   delegate. */
@end

NS_ASSUME_NONNULL_END
