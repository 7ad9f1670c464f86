/* INSendMessageIntent.h: the request to send a message (to recipients or a group, as text or audio, with
   attachments), the handler protocol of a messaging application, its response, and the resolution of its recipients. */
#import <Intents/INIntentResolutionResult.h>
#import <Intents/INInteraction.h>
#import <Intents/INFile.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, INOutgoingMessageType) {
    /* Unknown is 0, Text 1 and Audio 2; the oldest initialiser has no argument for this value. */
    INOutgoingMessageTypeUnknown = 0,
    INOutgoingMessageTypeOutgoingMessageText,
    INOutgoingMessageTypeOutgoingMessageAudio,
} API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));

/* init is unavailable, so each attachment comes from the audio-file factory and wraps one INFile,
   although the property is still declared nullable. */
API_AVAILABLE(ios(14.0), macos(12.0), watchos(7.0))
@interface INSendMessageAttachment : NSObject
+ (instancetype)attachmentWithAudioMessageFile:(INFile *)audioMessageFile;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INFile *audioMessageFile;
- (instancetype)init NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(10.0), macos(12.0), watchos(3.2))
@interface INSendMessageIntent : INIntent
- (instancetype)initWithRecipients:(nullable NSArray<INPerson *> *)recipients
               outgoingMessageType:(INOutgoingMessageType)outgoingMessageType
                           content:(nullable NSString *)content
                speakableGroupName:(nullable INSpeakableString *)speakableGroupName
            conversationIdentifier:(nullable NSString *)conversationIdentifier
                       serviceName:(nullable NSString *)serviceName
                            sender:(nullable INPerson *)sender
                       attachments:(nullable NSArray<INSendMessageAttachment *> *)attachments
    API_AVAILABLE(ios(14.0), macos(12.0), watchos(7.0));
- (instancetype)initWithRecipients:(nullable NSArray<INPerson *> *)recipients
               outgoingMessageType:(INOutgoingMessageType)outgoingMessageType
                           content:(nullable NSString *)content
                speakableGroupName:(nullable INSpeakableString *)speakableGroupName
            conversationIdentifier:(nullable NSString *)conversationIdentifier
                       serviceName:(nullable NSString *)serviceName
                            sender:(nullable INPerson *)sender
    API_DEPRECATED("Give the attachments too", ios(13.0, 14.0), watchos(6.0, 7.0));
- (instancetype)initWithRecipients:(nullable NSArray<INPerson *> *)recipients
                           content:(nullable NSString *)content
                speakableGroupName:(nullable INSpeakableString *)speakableGroupName
            conversationIdentifier:(nullable NSString *)conversationIdentifier
                       serviceName:(nullable NSString *)serviceName
                            sender:(nullable INPerson *)sender
    API_DEPRECATED("Give the outgoing message type too", ios(11.0, 13.0), watchos(4.0, 6.0));
/* Each recipient is a full INPerson, so the handler can look at handles, names and identifiers
   when resolving them. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSArray<INPerson *> *recipients;
/* Held by assign, as it is a plain enum value, not an object. */
@property (readonly, assign, NS_NONATOMIC_IOSONLY) INOutgoingMessageType outgoingMessageType
    API_AVAILABLE(ios(13.0), macos(12.0), watchos(6.0));
/* The message text; nil when the intent is built with no content, for example for an audio
   message. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *content;
/* Supersedes the deprecated groupName: it carries a spoken phrase and a pronunciation hint
   alongside the text. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INSpeakableString *speakableGroupName
    API_AVAILABLE(ios(11.0), macos(12.0), watchos(4.0));
/* Lets the handler pick an existing conversation instead of matching recipients; may be nil. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *conversationIdentifier
    API_AVAILABLE(ios(11.0), macos(12.0), watchos(4.0));
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *serviceName;
/* Copied, like the other object properties, so the intent keeps its own INPerson. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INPerson *sender;
/* Only the newest initialiser takes attachments, so intents built with the older ones carry none
   through an argument. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSArray<INSendMessageAttachment *> *attachments
    API_AVAILABLE(ios(14.0), macos(12.0), watchos(7.0));
/* Deprecated in favour of speakableGroupName, which carries speech data as well as the text. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *groupName
    API_DEPRECATED("Use speakableGroupName", ios(10.0, 11.0), watchos(3.2, 4.0));
@end

typedef NS_ENUM(NSInteger, INSendMessageIntentResponseCode) {
    /* The values count up from 0: Ready is 1, InProgress 2, Success 3, Failure 4,
       FailureRequiringAppLaunch 5, FailureMessageServiceNotAvailable 6 and
       FailureRequiringInAppAuthentication 7, the last available only on later systems. */
    INSendMessageIntentResponseCodeUnspecified = 0,
    INSendMessageIntentResponseCodeReady,
    INSendMessageIntentResponseCodeInProgress,
    INSendMessageIntentResponseCodeSuccess,
    INSendMessageIntentResponseCodeFailure,
    INSendMessageIntentResponseCodeFailureRequiringAppLaunch,
    INSendMessageIntentResponseCodeFailureMessageServiceNotAvailable,
    INSendMessageIntentResponseCodeFailureRequiringInAppAuthentication API_AVAILABLE(ios(16.0), watchos(9.0)),
} API_AVAILABLE(ios(10.0), macos(12.0), watchos(3.2));

/* Built only through the designated initialiser, with a code and an optional user activity, since
   init is unavailable. */
API_AVAILABLE(ios(10.0), macos(12.0), watchos(3.2))
@interface INSendMessageIntentResponse : INIntentResponse
- (instancetype)initWithCode:(INSendMessageIntentResponseCode)code
                userActivity:(nullable NSUserActivity *)userActivity NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
/* Read-only: the code given at creation cannot change afterwards. */
@property (readonly, NS_NONATOMIC_IOSONLY) INSendMessageIntentResponseCode code;
@end

typedef NS_ENUM(NSInteger, INSendMessageRecipientUnsupportedReason) {
    /* Numbering starts at 1, so no reason has the value 0: NoAccount is 1, and the rest count up
       to RequiringInAppAuthentication at 7. */
    INSendMessageRecipientUnsupportedReasonNoAccount = 1,
    INSendMessageRecipientUnsupportedReasonOffline,
    INSendMessageRecipientUnsupportedReasonMessagingServiceNotEnabledForRecipient,
    INSendMessageRecipientUnsupportedReasonNoValidHandle,
    INSendMessageRecipientUnsupportedReasonRequestedHandleInvalid,
    INSendMessageRecipientUnsupportedReasonNoHandleForLabel,
    INSendMessageRecipientUnsupportedReasonRequiringInAppAuthentication API_AVAILABLE(ios(16.0), watchos(9.0)),
} API_AVAILABLE(ios(11.0), macos(12.0), watchos(4.0));

/* Made either with a send-message-specific unsupported reason or by wrapping an existing person
   resolution result, so the handler can pass on a generic result through the newer completion
   type. */
API_AVAILABLE(ios(11.0), macos(12.0), watchos(4.0))
@interface INSendMessageRecipientResolutionResult : INPersonResolutionResult
+ (instancetype)unsupportedForReason:(INSendMessageRecipientUnsupportedReason)reason;
- (instancetype)initWithPersonResolutionResult:(INPersonResolutionResult *)personResolutionResult;
@end

/* What a messaging application implements to send messages for Siri: handling is required, resolving and confirming
   each parameter is not. */
API_AVAILABLE(ios(10.0), macos(12.0), watchos(3.2))
@protocol INSendMessageIntentHandling <NSObject>
- (void)handleSendMessage:(INSendMessageIntent *)intent
               completion:(void (^)(INSendMessageIntentResponse *response))completion;
/* Everything below is optional; an adopter needs only handleSendMessage:completion:. Each method
   reports through its completion block, not a return value. */
@optional
- (void)confirmSendMessage:(INSendMessageIntent *)intent
                completion:(void (^)(INSendMessageIntentResponse *response))completion;
- (void)resolveRecipientsForSendMessage:(INSendMessageIntent *)intent
                             completion:(void (^)(NSArray<INSendMessageRecipientResolutionResult *> *resolutionResults))
                                            completion API_AVAILABLE(ios(11.0), macos(12.0), watchos(4.0));
- (void)resolveRecipientsForSendMessage:(INSendMessageIntent *)intent
                         withCompletion:(void (^)(NSArray<INPersonResolutionResult *> *resolutionResults))completion
    API_DEPRECATED("Use resolveRecipientsForSendMessage:completion:", ios(10.0, 11.0), watchos(3.2, 4.0));
- (void)resolveOutgoingMessageTypeForSendMessage:(INSendMessageIntent *)intent
                                  withCompletion:(void (^)(INIntentResolutionResult *resolutionResult))completion
    API_AVAILABLE(ios(13.0), macos(12.0), watchos(6.0));
- (void)resolveContentForSendMessage:(INSendMessageIntent *)intent
                      withCompletion:(void (^)(INStringResolutionResult *resolutionResult))completion;
- (void)resolveSpeakableGroupNameForSendMessage:(INSendMessageIntent *)intent
                                 withCompletion:(void (^)(INSpeakableStringResolutionResult *resolutionResult))completion
    API_AVAILABLE(ios(11.0), macos(12.0), watchos(4.0));
@end

NS_ASSUME_NONNULL_END
