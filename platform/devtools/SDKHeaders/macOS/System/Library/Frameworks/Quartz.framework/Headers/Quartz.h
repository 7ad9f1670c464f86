/* Quartz.h: the Quartz umbrella framework, with Image Kit, Quartz Composer and the Quick Look panel. */
#import <QuartzCore/QuartzCore.h>
#import <ImageKit/ImageKit.h>
#import <QuartzComposer/QuartzComposer.h>
#import <QuickLookUI/QuickLookUI.h>
