/* AVKit.h: the whole AVKit framework on iOS: the player view controller with its playback controls, picture in
 * picture, and the route picker; on tvOS also the display manager of windows. */
#import <Foundation/Foundation.h>
#import <AVFoundation/AVFoundation.h>
#import <UIKit/UIKit.h>

#import <AVKit/AVKitDefines.h>
#import <AVKit/AVPictureInPictureController.h>
#import <AVKit/AVPlayerViewController.h>
#import <AVKit/AVRoutePickerView.h>
#import <AVKit/AVDisplayManager.h>
#import <AVKit/UIWindow.h>
