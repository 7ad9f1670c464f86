/* QuartzCore.h: the whole Quartz Core framework (Core Animation). */
#ifndef QUARTZCORE_H
#define QUARTZCORE_H

#include <QuartzCore/CABase.h>
#include <QuartzCore/CATransform3D.h>

#if defined(__OBJC__)
#import <QuartzCore/CAMediaTiming.h>
#import <QuartzCore/CAMediaTimingFunction.h>
#import <QuartzCore/CALayer.h>
#import <QuartzCore/CAAnimation.h>
#import <QuartzCore/CAEmitterCell.h>
#import <QuartzCore/CATransaction.h>
#import <QuartzCore/CADisplayLink.h>
#import <QuartzCore/CAShapeLayer.h>
#import <QuartzCore/CAGradientLayer.h>
#import <QuartzCore/CAReplicatorLayer.h>
#import <QuartzCore/CATextLayer.h>
#import <QuartzCore/CATiledLayer.h>
#import <QuartzCore/CAScrollLayer.h>
#import <QuartzCore/CATransformLayer.h>
#import <QuartzCore/CAEmitterLayer.h>
#import <QuartzCore/CAValueFunction.h>
#if !TARGET_OS_WATCH
#import <QuartzCore/CAMetalLayer.h>
#endif
#if TARGET_OS_OSX
#import <QuartzCore/CAOpenGLLayer.h>
#import <QuartzCore/CAConstraintLayoutManager.h>
/* On macOS, Quartz Core still brings Core Image and Core Video along, as it did when it held them. */
#import <CoreImage/CoreImage.h>
#include <CoreVideo/CoreVideo.h>
#endif
#if TARGET_OS_IPHONE && !TARGET_OS_WATCH
#import <QuartzCore/CAEAGLLayer.h>
#endif
#endif

#endif /* QUARTZCORE_H */
