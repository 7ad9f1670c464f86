/* CLKComplication.h: one complication of a watch face that the app's data source fills. */
#import <Foundation/Foundation.h>
#import <ClockKit/CLKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplication : NSObject <NSCopying>

@property (nonatomic, readonly) NSString *identifier API_AVAILABLE(watchos(7.0));
@property (nonatomic, readonly) CLKComplicationFamily family;
@property (nonatomic, readonly, nullable) NSUserActivity *userActivity API_AVAILABLE(watchos(7.0));

@end

NS_ASSUME_NONNULL_END
