/* ScreenCaptureKit.h: the whole ScreenCaptureKit framework: the displays, windows and applications that can be
 * shared, streams of their frames and audio with filters and configurations, errors, and screenshots. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <CoreMedia/CoreMedia.h>

#import <ScreenCaptureKit/SCError.h>
#import <ScreenCaptureKit/SCShareableContent.h>
#import <ScreenCaptureKit/SCStream.h>
#import <ScreenCaptureKit/SCScreenshotManager.h>
