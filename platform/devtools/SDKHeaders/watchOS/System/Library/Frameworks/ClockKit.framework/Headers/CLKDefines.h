/* CLKDefines.h: the complication families, privacy and time travel settings of ClockKit. */
#import <Foundation/Foundation.h>

/* Gives ClockKit declarations Foundation's extern linkage, which adds extern "C" when the header
   is included from C++. */
#define CLK_EXTERN FOUNDATION_EXTERN

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CLKComplicationFamily) {
    /* The raw values are fixed and out of declaration order: UtilitarianSmallFlat is 6 yet sits
       between 2 and 3, and 5 is not used, so code must go by these values and never by position or
       a contiguous range; a loop from 0 to 12 would also pass over 5. */
    CLKComplicationFamilyModularSmall = 0,
    CLKComplicationFamilyModularLarge = 1,
    CLKComplicationFamilyUtilitarianSmall = 2,
    CLKComplicationFamilyUtilitarianSmallFlat API_AVAILABLE(watchos(2.0)) = 6,
    CLKComplicationFamilyUtilitarianLarge = 3,
    CLKComplicationFamilyCircularSmall = 4,
    CLKComplicationFamilyExtraLarge API_AVAILABLE(watchos(3.0)) = 7,
    CLKComplicationFamilyGraphicCorner API_AVAILABLE(watchos(5.0)) = 8,
    CLKComplicationFamilyGraphicBezel API_AVAILABLE(watchos(5.0)) = 9,
    CLKComplicationFamilyGraphicCircular API_AVAILABLE(watchos(5.0)) = 10,
    CLKComplicationFamilyGraphicRectangular API_AVAILABLE(watchos(5.0)) = 11,
    CLKComplicationFamilyGraphicExtraLarge API_AVAILABLE(watchos(7.0)) = 12,
} API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios);

/* Every complication family, as NSNumber objects, for a descriptor that supports them all. */
CLK_EXTERN NSArray<NSNumber *> *CLKAllComplicationFamilies(void) API_AVAILABLE(watchos(7.0)) API_UNAVAILABLE(ios);

typedef NS_OPTIONS(NSUInteger, CLKComplicationTimeTravelDirections) {
    /* A bit mask: Forward (1) and Backward (2) combine to 3 for both directions, and None (0)
       means neither. */
    CLKComplicationTimeTravelDirectionNone = 0,
    CLKComplicationTimeTravelDirectionForward = 1 << 0,
    CLKComplicationTimeTravelDirectionBackward = 1 << 1,
} API_DEPRECATED("time travel is no longer supported", watchos(2.0, 7.0)) API_UNAVAILABLE(ios);

typedef NS_ENUM(NSInteger, CLKComplicationPrivacyBehavior) {
    /* No explicit values, so ShowOnLockScreen is 0 and HideOnLockScreen is 1. */
    CLKComplicationPrivacyBehaviorShowOnLockScreen,
    CLKComplicationPrivacyBehaviorHideOnLockScreen,
} API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios);

typedef NS_ENUM(NSInteger, CLKComplicationTimelineAnimationBehavior) {
    /* Never, Grouped and Always take 0, 1 and 2; Grouped works with the timelineAnimationGroup of
       CLKComplicationTimelineEntry. */
    CLKComplicationTimelineAnimationBehaviorNever,
    CLKComplicationTimelineAnimationBehaviorGrouped,
    CLKComplicationTimelineAnimationBehaviorAlways,
} API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios);

/* The keys of the user info of a launch from a complication. */
CLK_EXTERN NSString *const CLKLaunchedTimelineEntryDateKey API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios);
CLK_EXTERN NSString *const CLKLaunchedComplicationIdentifierKey API_AVAILABLE(watchos(7.0)) API_UNAVAILABLE(ios);
CLK_EXTERN NSString *const CLKDefaultComplicationIdentifier API_AVAILABLE(watchos(7.0)) API_UNAVAILABLE(ios);

NS_ASSUME_NONNULL_END
