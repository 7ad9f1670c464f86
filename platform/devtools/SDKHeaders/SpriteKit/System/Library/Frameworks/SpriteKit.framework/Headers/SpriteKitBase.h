/* SpriteKitBase.h: what every SpriteKit header stands on: Foundation, Core Graphics, the vector types of simd and the
 * platform's interface framework (UIKit, or its drawing part on watchOS; AppKit on macOS), how the framework exports
 * its symbols, and SKColor, the platform's colour class. */
#import <TargetConditionals.h>
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#include <simd/simd.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#else
#import <UIKit/UIKit.h>
#endif

#ifndef SK_EXPORT
#ifdef __cplusplus
#define SK_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define SK_EXPORT extern __attribute__((visibility("default")))
#endif
#endif

#if TARGET_OS_OSX
#define SKColor NSColor
#else
#define SKColor UIColor
#endif
