/* Cocoa.h: the Cocoa umbrella: Foundation, AppKit and Core Data. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKit.h>
#import <CoreData/CoreData.h>
