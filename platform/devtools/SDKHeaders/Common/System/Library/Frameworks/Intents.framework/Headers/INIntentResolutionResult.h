/* INIntentResolutionResult.h: what an intent handler tells Siri of one parameter while it resolves it: the value it
   settled on, values for the user to choose from or confirm, or that it needs a value or cannot take one. */
#import <Intents/INPerson.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INIntentResolutionResult : NSObject
+ (instancetype)needsValue;
+ (instancetype)notRequired;
+ (instancetype)unsupported;
+ (instancetype)unsupportedWithReason:(NSInteger)reason API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
+ (instancetype)confirmationRequiredWithItemToConfirm:(nullable id)itemToConfirm
                                          forReason:(NSInteger)reason API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
- (instancetype)init NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INPersonResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedPerson:(INPerson *)resolvedPerson;
+ (instancetype)disambiguationWithPeopleToDisambiguate:(NSArray<INPerson *> *)peopleToDisambiguate;
+ (instancetype)confirmationRequiredWithPersonToConfirm:(nullable INPerson *)personToConfirm;
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INStringResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedString:(NSString *)resolvedString;
+ (instancetype)disambiguationWithStringsToDisambiguate:(NSArray<NSString *> *)stringsToDisambiguate;
+ (instancetype)confirmationRequiredWithStringToConfirm:(nullable NSString *)stringToConfirm;
@end

API_AVAILABLE(ios(11.0), macos(11.0), watchos(4.0))
@interface INSpeakableStringResolutionResult : INIntentResolutionResult
+ (instancetype)successWithResolvedString:(INSpeakableString *)resolvedString;
+ (instancetype)disambiguationWithStringsToDisambiguate:(NSArray<INSpeakableString *> *)stringsToDisambiguate;
+ (instancetype)confirmationRequiredWithStringToConfirm:(nullable INSpeakableString *)stringToConfirm;
@end

NS_ASSUME_NONNULL_END
