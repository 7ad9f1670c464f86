/* QuartzComposer.h: Quartz Composer: compositions, their port attributes, and the plug-in API of custom patches. */
#import <QuartzComposer/QCComposition.h>
#import <QuartzComposer/QCPlugIn.h>
#import <QuartzComposer/QCPlugInViewController.h>
