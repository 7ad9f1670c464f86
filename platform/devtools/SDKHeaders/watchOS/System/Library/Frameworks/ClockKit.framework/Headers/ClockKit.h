/* ClockKit.h: the complications a watchOS app shows on watch faces, their data source and their templates. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>

#import <ClockKit/CLKDefines.h>
#import <ClockKit/CLKComplication.h>
#import <ClockKit/CLKComplicationDescriptor.h>
#import <ClockKit/CLKComplicationDataSource.h>
#import <ClockKit/CLKComplicationServer.h>
#import <ClockKit/CLKComplicationTemplate.h>
#import <ClockKit/CLKComplicationTimelineEntry.h>
#import <ClockKit/CLKTextProvider.h>
