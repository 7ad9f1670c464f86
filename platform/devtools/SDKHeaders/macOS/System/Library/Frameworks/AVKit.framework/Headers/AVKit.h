/* AVKit.h: the whole AVKit framework on macOS: the player view with its controls, trimming and chapters, the capture
 * view, picture in picture, and the route picker. */
#import <Foundation/Foundation.h>
#import <AVFoundation/AVFoundation.h>
#import <AppKit/AppKit.h>

#import <AVKit/AVKitDefines.h>
#import <AVKit/AVCaptureView.h>
#import <AVKit/AVPictureInPictureController.h>
#import <AVKit/AVPlayerView.h>
#import <AVKit/AVRoutePickerView.h>
