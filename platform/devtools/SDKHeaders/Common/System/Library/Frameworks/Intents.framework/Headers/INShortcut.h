/* INShortcut.h: an action the user can run with a phrase (an intent, or a user activity of the application), and the
   voice shortcuts the user recorded for the application's shortcuts. */
#import <Intents/INIntent.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(12.0), macos(12.0), watchos(5.0))
@interface INShortcut : NSObject <NSSecureCoding, NSCopying>
- (nullable instancetype)initWithIntent:(INIntent *)intent;
- (instancetype)initWithUserActivity:(NSUserActivity *)userActivity;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* Nullable because a shortcut can be built from a user activity instead; initWithIntent: itself
   may return nil. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INIntent *intent;
/* Set when the shortcut is made with initWithUserActivity:; a shortcut built from an intent
   carries the intent instead. */
@property (readonly, strong, nullable, NS_NONATOMIC_IOSONLY) NSUserActivity *userActivity;
@end

API_AVAILABLE(ios(12.0), macos(12.0), watchos(5.0))
@interface INVoiceShortcut : NSObject <NSSecureCoding, NSCopying>
@property (readonly, strong, NS_NONATOMIC_IOSONLY) NSUUID *identifier;
/* The phrase the user recorded to run the shortcut. */
@property (readonly, copy, NS_NONATOMIC_IOSONLY) NSString *invocationPhrase;
/* The action that the phrase runs, copied into the voice shortcut. */
@property (readonly, copy, NS_NONATOMIC_IOSONLY) INShortcut *shortcut;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(12.0), macos(12.0), watchos(5.0))
@interface INVoiceShortcutCenter : NSObject
@property (class, readonly, strong, NS_NONATOMIC_IOSONLY) INVoiceShortcutCenter *sharedCenter;
- (void)getAllVoiceShortcutsWithCompletion:(void (^)(NSArray<INVoiceShortcut *> *_Nullable voiceShortcuts,
                                                     NSError *_Nullable error))completionHandler;
- (void)getVoiceShortcutWithIdentifier:(NSUUID *)identifier
                            completion:(void (^)(INVoiceShortcut *_Nullable voiceShortcut,
                                                 NSError *_Nullable error))completionHandler;
- (void)setShortcutSuggestions:(NSArray<INShortcut *> *)suggestions;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* init and new are unavailable on this class and on INVoiceShortcut, so voice shortcuts reach the
   application only through sharedCenter and its two completion-based getters, whose completion
   gets either a result or an error. */
@end

NS_ASSUME_NONNULL_END
