/* PDFKitPlatform.h: the types of the platform's user interface framework that PDFKit's API names alike on iOS and
 * macOS. */
#import <TargetConditionals.h>
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
/* On macOS these macros substitute AppKit classes and Foundation geometry types, so the shared
   declarations compile on either platform. */
#define PDFKitPlatformView NSView
#define PDFKitPlatformColor NSColor
#define PDFKitPlatformImage NSImage
#define PDFKitPlatformBezierPath NSBezierPath
#define PDFKitPlatformFont NSFont
#define PDFPoint NSPoint
#define PDFRect NSRect
#define PDFSize NSSize
#define PDFEdgeInsets NSEdgeInsets
#else
#import <UIKit/UIKit.h>
/* Elsewhere they become UIKit classes and Core Graphics structs, so a PDFRect is a CGRect here and
   an NSRect on macOS. */
#define PDFKitPlatformView UIView
#define PDFKitPlatformColor UIColor
#define PDFKitPlatformImage UIImage
#define PDFKitPlatformBezierPath UIBezierPath
#define PDFKitPlatformFont UIFont
#define PDFPoint CGPoint
#define PDFRect CGRect
#define PDFSize CGSize
#define PDFEdgeInsets UIEdgeInsets
#endif

#ifdef __cplusplus
/* C linkage keeps exported constants unmangled for C++ callers, and default visibility exports
   them from the framework. */
#define PDFKIT_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define PDFKIT_EXTERN extern __attribute__((visibility("default")))
#endif
