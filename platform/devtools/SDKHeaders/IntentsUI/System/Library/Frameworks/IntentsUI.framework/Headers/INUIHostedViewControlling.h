/* INUIHostedViewControlling.h: what the view controller of an intents UI extension implements to show an interaction
   in Siri or Maps (configured for the interaction or for some of its parameters), and the sizes the host allows. */
#import <Intents/Intents.h>
#import <UIKit/UIKit.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, INUIHostedViewContext) {
    INUIHostedViewContextSiriSnippet,
    INUIHostedViewContextMapsCard,
} API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos, watchos, tvos);

typedef NS_ENUM(NSUInteger, INUIInteractiveBehavior) {
    INUIInteractiveBehaviorNone,
    INUIInteractiveBehaviorNextView,
    INUIInteractiveBehaviorLaunch,
    INUIInteractiveBehaviorGenericAction,
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos, watchos, tvos);

API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos, watchos, tvos)
@protocol INUIHostedViewControlling <NSObject>
@optional
- (void)configureWithInteraction:(INInteraction *)interaction
                         context:(INUIHostedViewContext)context
                      completion:(void (^)(CGSize desiredSize))completion
    API_DEPRECATED("Use configureViewForParameters:ofInteraction:interactiveBehavior:context:completion:",
                   ios(10.0, 12.0));
- (void)configureViewForParameters:(NSSet<INParameter *> *)parameters
                     ofInteraction:(INInteraction *)interaction
               interactiveBehavior:(INUIInteractiveBehavior)interactiveBehavior
                           context:(INUIHostedViewContext)context
                        completion:(void (^)(BOOL success, NSSet<INParameter *> *configuredParameters,
                                             CGSize desiredSize))completion API_AVAILABLE(ios(11.0));
@end

/* What the extension's view tells Siri it shows itself, so that Siri leaves out its own rendering of it. */
API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos, watchos, tvos)
@protocol INUIHostedViewSiriProviding <NSObject>
@optional
@property (nonatomic, assign, readonly) BOOL displaysMap;
@property (nonatomic, assign, readonly) BOOL displaysMessage;
@property (nonatomic, assign, readonly) BOOL displaysPaymentTransaction;
@end

@interface NSExtensionContext (INUIHostedViewControlling)
@property (nonatomic, assign, readonly) CGSize hostedViewMinimumAllowedSize API_AVAILABLE(ios(10.0));
@property (nonatomic, assign, readonly) CGSize hostedViewMaximumAllowedSize API_AVAILABLE(ios(10.0));
@end

NS_ASSUME_NONNULL_END
