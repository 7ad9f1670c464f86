/* CoreAnimation.h: Core Animation's layers, animations and transactions alone, without the rest of Quartz Core. */
#ifndef COREANIMATION_H
#define COREANIMATION_H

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
#endif
#if TARGET_OS_IPHONE && !TARGET_OS_WATCH
#import <QuartzCore/CAEAGLLayer.h>
#endif
#endif

#endif /* COREANIMATION_H */
