/* CLKComplicationServer.h: the shared object through which an app asks for its complications to be reloaded. */
#import <Foundation/Foundation.h>
#import <ClockKit/CLKComplication.h>
#import <ClockKit/CLKDefines.h>

NS_ASSUME_NONNULL_BEGIN

CLK_EXTERN NSString *const CLKComplicationServerActiveComplicationsDidChangeNotification
    API_AVAILABLE(watchos(2.2)) API_UNAVAILABLE(ios);

/* Reached only through sharedInstance, since init is unavailable. */
API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationServer : NSObject

+ (instancetype)sharedInstance;
- (instancetype)init NS_UNAVAILABLE;

/* Nullable, so callers must handle nil as well as an empty array. */
@property (nonatomic, readonly, nullable) NSArray<CLKComplication *> *activeComplications;
/* Deprecated together with CLKComplicationTimeTravelDirections in CLKDefines.h; both stop at
   watchOS 7.0, the release in which reloadComplicationDescriptors and CLKComplicationDescriptor
   arrive. */
@property (nonatomic, readonly) NSDate *earliestTimeTravelDate
    API_DEPRECATED("time travel is no longer supported", watchos(2.0, 7.0));
@property (nonatomic, readonly) NSDate *latestTimeTravelDate
    API_DEPRECATED("time travel is no longer supported", watchos(2.0, 7.0));

- (void)reloadTimelineForComplication:(null_unspecified CLKComplication *)complication;
- (void)extendTimelineForComplication:(null_unspecified CLKComplication *)complication;
- (void)reloadComplicationDescriptors API_AVAILABLE(watchos(7.0));

@end

NS_ASSUME_NONNULL_END
