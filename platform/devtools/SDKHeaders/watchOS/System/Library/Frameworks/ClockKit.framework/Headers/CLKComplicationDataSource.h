/* CLKComplicationDataSource.h: the object of an app that describes its complications and fills their timelines. */
#import <Foundation/Foundation.h>
#import <ClockKit/CLKComplication.h>
#import <ClockKit/CLKComplicationDescriptor.h>
#import <ClockKit/CLKComplicationTemplate.h>
#import <ClockKit/CLKComplicationTimelineEntry.h>
#import <ClockKit/CLKDefines.h>

/* Every pointer from here to NS_ASSUME_NONNULL_END is nonnull unless marked nullable. So the
   descriptor arrays passed to or from the data source may not be nil, while the handlers whose
   arguments are _Nullable accept nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@protocol CLKComplicationDataSource <NSObject>

@optional
- (void)getComplicationDescriptorsWithHandler:(void (^)(NSArray<CLKComplicationDescriptor *> *))handler
    API_AVAILABLE(watchos(7.0));
- (void)handleSharedComplicationDescriptors:(NSArray<CLKComplicationDescriptor *> *)complicationDescriptors
    API_AVAILABLE(watchos(7.0));

- (void)getSupportedTimeTravelDirectionsForComplication:(CLKComplication *)complication
                                            withHandler:(void (^)(CLKComplicationTimeTravelDirections directions))handler
    API_DEPRECATED("time travel is no longer supported", watchos(2.0, 7.0));
- (void)getTimelineStartDateForComplication:(CLKComplication *)complication
                                withHandler:(void (^)(NSDate *_Nullable date))handler
    API_DEPRECATED("time travel is no longer supported", watchos(2.0, 7.0));
- (void)getTimelineEndDateForComplication:(CLKComplication *)complication
                              withHandler:(void (^)(NSDate *_Nullable date))handler;
- (void)getPrivacyBehaviorForComplication:(CLKComplication *)complication
                              withHandler:(void (^)(CLKComplicationPrivacyBehavior privacyBehavior))handler;
- (void)getTimelineAnimationBehaviorForComplication:(CLKComplication *)complication
                                        withHandler:(void (^)(CLKComplicationTimelineAnimationBehavior behavior))handler;

/* This is the only required method: a conforming object passes handler the entry for what the
   complication should show now, or nil, which its _Nullable allows. */
@required
- (void)getCurrentTimelineEntryForComplication:(CLKComplication *)complication
                                   withHandler:(void (^)(CLKComplicationTimelineEntry *_Nullable))handler;

/* Methods from here on are optional again; one inserted between this and @required would become
   mandatory for every conforming class. The afterDate method passes at most limit entries
   following date, or nil; its beforeDate twin is deprecated from watchOS 7 along with the other
   time-travel calls. */
@optional
- (void)getTimelineEntriesForComplication:(CLKComplication *)complication
                               beforeDate:(NSDate *)date
                                    limit:(NSUInteger)limit
                              withHandler:(void (^)(NSArray<CLKComplicationTimelineEntry *> *_Nullable entries))handler
    API_DEPRECATED("time travel is no longer supported", watchos(2.0, 7.0));
- (void)getTimelineEntriesForComplication:(CLKComplication *)complication
                                afterDate:(NSDate *)date
                                    limit:(NSUInteger)limit
                              withHandler:(void (^)(NSArray<CLKComplicationTimelineEntry *> *_Nullable entries))handler;
- (void)getLocalizableSampleTemplateForComplication:(CLKComplication *)complication
                                        withHandler:(void (^)(CLKComplicationTemplate *_Nullable complicationTemplate))handler;
- (void)getAlwaysOnTemplateForComplication:(CLKComplication *)complication
                               withHandler:(void (^)(CLKComplicationTemplate *_Nullable complicationTemplate))handler
    API_AVAILABLE(watchos(6.0));

/* Every get method answers through its handler block and returns nothing, so a data source may
   call the handler later; handleSharedComplicationDescriptors alone takes no handler. */
@end

NS_ASSUME_NONNULL_END
