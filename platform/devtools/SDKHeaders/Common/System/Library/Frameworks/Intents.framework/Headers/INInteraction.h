/* INInteraction.h: an intent with its response, which the application donates to the system after the user did
   something (sent a message, say) so that Siri can suggest it again, and deletes when it no longer holds. */
#import <Intents/INIntent.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, INIntentHandlingStatus) {
    /* Values follow declaration order, from Unspecified 0 to UserConfirmationRequired 6, which
       needs iOS 11 or watchOS 4. Inserting a member in the middle would renumber every later one. */
    INIntentHandlingStatusUnspecified = 0,
    INIntentHandlingStatusReady,
    INIntentHandlingStatusInProgress,
    INIntentHandlingStatusSuccess,
    INIntentHandlingStatusFailure,
    INIntentHandlingStatusDeferredToApplication,
    INIntentHandlingStatusUserConfirmationRequired API_AVAILABLE(ios(11.0), watchos(4.0)),
} API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2));

typedef NS_ENUM(NSInteger, INInteractionDirection) {
    /* Unspecified is 0, Outgoing 1 and Incoming 2. */
    INInteractionDirectionUnspecified = 0,
    INInteractionDirectionOutgoing,
    INInteractionDirectionIncoming,
} API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2));

/* The response may be nil when the interaction is created. Every completion block may also be nil,
   and its NSError argument is nullable. */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INInteraction : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithIntent:(INIntent *)intent response:(nullable INIntentResponse *)response;
- (void)donateInteractionWithCompletion:(void (^_Nullable)(NSError *_Nullable error))completion;
+ (void)deleteAllInteractionsWithCompletion:(void (^_Nullable)(NSError *_Nullable error))completion;
+ (void)deleteInteractionsWithIdentifiers:(NSArray<NSString *> *)identifiers
                               completion:(void (^_Nullable)(NSError *_Nullable error))completion;
+ (void)deleteInteractionsWithGroupIdentifier:(NSString *)groupIdentifier
                                   completion:(void (^_Nullable)(NSError *_Nullable error))completion;
@property (readonly, copy) INIntent *intent;
@property (readonly, copy, nullable) INIntentResponse *intentResponse;
/* The handling status is read-only, while the direction, date interval, identifier and group
   identifier can be set after creation. */
@property (readonly) INIntentHandlingStatus intentHandlingStatus;
@property (assign) INInteractionDirection direction;
@property (copy, nullable) NSDateInterval *dateInterval;
@property (copy) NSString *identifier;
@property (copy, nullable) NSString *groupIdentifier;
@end

NS_ASSUME_NONNULL_END
