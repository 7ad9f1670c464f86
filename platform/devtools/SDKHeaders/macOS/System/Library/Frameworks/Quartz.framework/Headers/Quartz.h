/* Quartz.h: the Quartz umbrella framework, with PDF Kit, Image Kit, Quartz Composer and the Quick Look panel. */
#import <QuartzCore/QuartzCore.h>
#import <PDFKit/PDFKit.h>
#import <ImageKit/ImageKit.h>
#import <QuartzComposer/QuartzComposer.h>
#import <QuickLookUI/QuickLookUI.h>
