/* CLKComplicationTimelineEntry.h: a complication template and the date from which it is shown. */
#import <Foundation/Foundation.h>
#import <ClockKit/CLKComplicationTemplate.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTimelineEntry : NSObject

+ (instancetype)entryWithDate:(NSDate *)date complicationTemplate:(CLKComplicationTemplate *)complicationTemplate;
+ (instancetype)entryWithDate:(NSDate *)date
         complicationTemplate:(CLKComplicationTemplate *)complicationTemplate
       timelineAnimationGroup:(nullable NSString *)timelineAnimationGroup;

@property (nonatomic, copy) NSDate *date;
/* Copied on set, which needs the NSCopying that CLKComplicationTemplate adopts. */
@property (nonatomic, copy) CLKComplicationTemplate *complicationTemplate;
/* Nil when the entry belongs to no group; groups matter when the data source chooses
   CLKComplicationTimelineAnimationBehaviorGrouped from CLKDefines.h. */
@property (nonatomic, copy, nullable) NSString *timelineAnimationGroup;

@end

NS_ASSUME_NONNULL_END
