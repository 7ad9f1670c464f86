/* INIntent.h: a request that Siri, Shortcuts or the system hands to the application (the base of every intent), its
   identifier, description and images, and the response the application gives to it. */
#import <Intents/INImage.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INIntent : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nullable, NS_NONATOMIC_IOSONLY) NSString *identifier;
@property (readonly, nullable, NS_NONATOMIC_IOSONLY) NSString *intentDescription API_AVAILABLE(ios(11.0), watchos(4.0));
@property (copy, nullable, NS_NONATOMIC_IOSONLY) NSString *suggestedInvocationPhrase API_AVAILABLE(ios(12.0), watchos(5.0));
- (void)setImage:(nullable INImage *)image forParameterNamed:(NSString *)parameterName API_AVAILABLE(ios(12.0), watchos(5.0));
- (nullable INImage *)imageForParameterNamed:(NSString *)parameterName API_AVAILABLE(ios(12.0), watchos(5.0));
- (nullable INImage *)keyImage API_AVAILABLE(ios(12.0), watchos(5.0));
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INIntentResponse : NSObject <NSCopying, NSSecureCoding>
@property (readwrite, strong, nullable, NS_NONATOMIC_IOSONLY) NSUserActivity *userActivity;
@end

/* What an intents extension's principal class gives for an intent: the object that handles it. */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@protocol INIntentHandlerProviding <NSObject>
- (nullable id)handlerForIntent:(INIntent *)intent;
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INExtension : NSObject <INIntentHandlerProviding>
@end

NS_ASSUME_NONNULL_END
