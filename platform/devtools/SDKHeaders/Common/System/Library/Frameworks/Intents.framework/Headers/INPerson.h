/* INPerson.h: a person an intent names (the recipient or sender of a message, say): a handle (e-mail address, phone
   number or the application's own), name, image and identifiers, and the spoken names Siri matches. */
#import <Intents/INImage.h>

/* Between this and NS_ASSUME_NONNULL_END, every pointer not marked nullable is taken as nonnull,
   so spokenPhrase, displayName and the handle passed to each INPerson initialiser are expected to
   be non-nil. */
NS_ASSUME_NONNULL_BEGIN

/* What Siri can say and match: a name or phrase with a hint at its pronunciation. */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@protocol INSpeakable <NSObject>
@property (readonly, strong, nonnull, NS_NONATOMIC_IOSONLY) NSString *spokenPhrase;
/* Optional for every adopter: nil means no hint is given, and only spokenPhrase is required. */
@property (readonly, strong, nullable, NS_NONATOMIC_IOSONLY) NSString *pronunciationHint;
/* May be nil; INSpeakableString can fill it through the initialiser that takes a vocabulary
   identifier. */
@property (readonly, strong, nullable, NS_NONATOMIC_IOSONLY) NSString *vocabularyIdentifier;
/* Each alternative is itself INSpeakable, so alternatives can carry alternatives of their own; the
   array itself may be nil. */
@property (readonly, strong, nullable, NS_NONATOMIC_IOSONLY) NSArray<id<INSpeakable>> *alternativeSpeakableMatches;
@end

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INSpeakableString : NSObject <INSpeakable, NSCopying, NSSecureCoding>
- (instancetype)initWithVocabularyIdentifier:(NSString *)vocabularyIdentifier
                                spokenPhrase:(NSString *)spokenPhrase
                           pronunciationHint:(nullable NSString *)pronunciationHint;
- (instancetype)initWithSpokenPhrase:(NSString *)spokenPhrase API_AVAILABLE(ios(10.2), macos(11.0), watchos(3.2));
@end

typedef NS_ENUM(NSInteger, INPersonHandleType) {
    /* Zero marks a handle of unstated kind; the later members count up from it, so EmailAddress is
       1 and PhoneNumber is 2. */
    INPersonHandleTypeUnknown = 0,
    INPersonHandleTypeEmailAddress,
    INPersonHandleTypePhoneNumber,
} API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2));

/* A label is a plain string typed as an extensible enum, so any string can be passed, not only
   named constants; both the initialiser argument and the property accept nil. */
typedef NSString *INPersonHandleLabel NS_TYPED_EXTENSIBLE_ENUM;

/* init is unavailable, so a handle is always built from a value and a type, with a label optional;
   even then the value may be nil. */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INPersonHandle : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithValue:(nullable NSString *)value type:(INPersonHandleType)type;
- (instancetype)initWithValue:(nullable NSString *)value
                         type:(INPersonHandleType)type
                        label:(nullable INPersonHandleLabel)label API_AVAILABLE(ios(10.2), macos(11.0), watchos(3.2));
- (instancetype)init NS_UNAVAILABLE;
/* Copied on assignment, so later changes to a mutable string passed in do not reach the handle. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *value;
/* An enum rather than an object, so it has no nil state; an unstated kind reads as
   INPersonHandleTypeUnknown. */
@property (readonly, NS_NONATOMIC_IOSONLY) INPersonHandleType type;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INPersonHandleLabel label;
@end

typedef NS_ENUM(NSInteger, INPersonSuggestionType) {
    /* None is 0 and the next two count up as 1 and 2; only the initialiser that also takes aliases
       sets this value. */
    INPersonSuggestionTypeNone = 0,
    INPersonSuggestionTypeSocialProfile,
    INPersonSuggestionTypeInstantMessageAddress,
} API_AVAILABLE(ios(12.0), macos(11.0), watchos(5.0));

/* Three initialisers share the same first six arguments: the second adds isMe, the third adds
   aliases and a suggestion type; plain init is unavailable, so a person is never made without a
   handle argument. */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INPerson : NSObject <NSCopying, NSSecureCoding, INSpeakable>
- (instancetype)initWithPersonHandle:(INPersonHandle *)personHandle
                      nameComponents:(nullable NSPersonNameComponents *)nameComponents
                         displayName:(nullable NSString *)displayName
                               image:(nullable INImage *)image
                   contactIdentifier:(nullable NSString *)contactIdentifier
                    customIdentifier:(nullable NSString *)customIdentifier;
- (instancetype)initWithPersonHandle:(INPersonHandle *)personHandle
                      nameComponents:(nullable NSPersonNameComponents *)nameComponents
                         displayName:(nullable NSString *)displayName
                               image:(nullable INImage *)image
                   contactIdentifier:(nullable NSString *)contactIdentifier
                    customIdentifier:(nullable NSString *)customIdentifier
                                isMe:(BOOL)isMe API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
- (instancetype)initWithPersonHandle:(INPersonHandle *)personHandle
                      nameComponents:(nullable NSPersonNameComponents *)nameComponents
                         displayName:(nullable NSString *)displayName
                               image:(nullable INImage *)image
                   contactIdentifier:(nullable NSString *)contactIdentifier
                    customIdentifier:(nullable NSString *)customIdentifier
                             aliases:(nullable NSArray<INPersonHandle *> *)aliases
                      suggestionType:(INPersonSuggestionType)suggestionType
    API_AVAILABLE(ios(12.0), macos(11.0), watchos(5.0));
- (instancetype)init NS_UNAVAILABLE;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INPersonHandle *personHandle;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSPersonNameComponents *nameComponents;
@property (readonly, copy, NS_NONATOMIC_IOSONLY) NSString *displayName;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) INImage *image;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *contactIdentifier;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *customIdentifier;
/* Of the initialisers shown, only the one with an aliases argument sets this list. */
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSArray<INPersonHandle *> *aliases
    API_AVAILABLE(ios(10.2), macos(11.0), watchos(3.2));
/* Set only through the initialiser that takes aliases; it is a plain enum, so it reads as a value
   even when unset. */
@property (readonly, NS_NONATOMIC_IOSONLY) INPersonSuggestionType suggestionType
    API_AVAILABLE(ios(12.0), macos(11.0), watchos(5.0));
/* Set only through the initialiser that takes an isMe argument; the other two give it no value. */
@property (readonly, NS_NONATOMIC_IOSONLY) BOOL isMe API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
@end

NS_ASSUME_NONNULL_END
