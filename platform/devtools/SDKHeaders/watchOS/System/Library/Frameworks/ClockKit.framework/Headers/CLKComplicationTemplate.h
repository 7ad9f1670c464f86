/* CLKComplicationTemplate.h: the layouts of complications, one kind per family. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>
#import <ClockKit/CLKTextProvider.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTemplate : NSObject <NSCopying>

- (instancetype)init API_DEPRECATED("use the initialisers of the subclasses", watchos(2.0, 7.0));
+ (instancetype)new API_DEPRECATED("use the initialisers of the subclasses", watchos(2.0, 7.0));

/* Copied on set, so later changes to the colour object the caller passed do not reach the
   template. */
@property (nonatomic, copy, nullable) UIColor *tintColor;

@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTemplateModularSmallSimpleText : CLKComplicationTemplate
- (instancetype)initWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
+ (instancetype)templateWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
/* Each shown subclass stores its text providers as copy properties, which relies on
   CLKTextProvider adopting NSCopying, so a template keeps its own providers apart from the ones
   the caller built. */
@property (nonatomic, copy) CLKTextProvider *textProvider;
@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTemplateModularLargeStandardBody : CLKComplicationTemplate
- (instancetype)initWithHeaderTextProvider:(CLKTextProvider *)headerTextProvider
                          body1TextProvider:(CLKTextProvider *)body1TextProvider API_AVAILABLE(watchos(7.0));
+ (instancetype)templateWithHeaderTextProvider:(CLKTextProvider *)headerTextProvider
                              body1TextProvider:(CLKTextProvider *)body1TextProvider API_AVAILABLE(watchos(7.0));
/* The header and body1 providers are required by both the initialiser and the factory method and
   are nonnull; body2 can only be given afterwards, through its property. */
@property (nonatomic, copy) CLKTextProvider *headerTextProvider;
@property (nonatomic, copy) CLKTextProvider *body1TextProvider;
/* The only nullable text provider among the shown templates, so leaving it nil is allowed. */
@property (nonatomic, copy, nullable) CLKTextProvider *body2TextProvider;
@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTemplateUtilitarianSmallFlat : CLKComplicationTemplate
- (instancetype)initWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
+ (instancetype)templateWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
@property (nonatomic, copy) CLKTextProvider *textProvider;
@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTemplateUtilitarianLargeFlat : CLKComplicationTemplate
- (instancetype)initWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
+ (instancetype)templateWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
@property (nonatomic, copy) CLKTextProvider *textProvider;
@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationTemplateCircularSmallSimpleText : CLKComplicationTemplate
- (instancetype)initWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
+ (instancetype)templateWithTextProvider:(CLKTextProvider *)textProvider API_AVAILABLE(watchos(7.0));
/* Each text-only subclass repeats the same initialiser and factory pair, both from watchOS 7.0,
   while the classes exist since 2.0; before 7.0 a template is made with the deprecated init of the
   base class and then given its provider through this property. */
@property (nonatomic, copy) CLKTextProvider *textProvider;
@end

NS_ASSUME_NONNULL_END
