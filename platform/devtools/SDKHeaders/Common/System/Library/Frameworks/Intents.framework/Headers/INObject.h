/* INObject.h: a value of a custom type that an application defines for its intents (an intent definition's types
   become subclasses of it): an identifier, the text shown and spoken for it, and its subtitle and image. */
#import <Intents/INImage.h>
#import <Intents/INPerson.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INObject : NSObject <INSpeakable, NSCopying, NSSecureCoding>
- (instancetype)initWithIdentifier:(nullable NSString *)identifier
                     displayString:(NSString *)displayString
                 pronunciationHint:(nullable NSString *)pronunciationHint;
- (instancetype)initWithIdentifier:(nullable NSString *)identifier displayString:(NSString *)displayString;
- (instancetype)initWithIdentifier:(nullable NSString *)identifier
                     displayString:(NSString *)displayString
                    subtitleString:(nullable NSString *)subtitleString
                      displayImage:(nullable INImage *)displayImage API_AVAILABLE(ios(14.0), macos(11.0), watchos(7.0));
@property (readonly, strong, nullable, NS_NONATOMIC_IOSONLY) NSString *identifier;
@property (readonly, strong, NS_NONATOMIC_IOSONLY) NSString *displayString;
@property (readonly, strong, nullable, NS_NONATOMIC_IOSONLY) NSString *pronunciationHint;
@property (readwrite, strong, nullable, NS_NONATOMIC_IOSONLY) NSString *subtitleString API_AVAILABLE(ios(14.0), macos(11.0), watchos(7.0));
@property (readwrite, strong, nullable, NS_NONATOMIC_IOSONLY) INImage *displayImage API_AVAILABLE(ios(14.0), macos(11.0), watchos(7.0));
@property (readwrite, strong, nullable, NS_NONATOMIC_IOSONLY) NSArray<id<INSpeakable>> *alternativeSpeakableMatches API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0));
@end

/* An amount of money in a currency (ISO 4217 code). */
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2))
@interface INCurrencyAmount : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithAmount:(NSDecimalNumber *)amount currencyCode:(NSString *)currencyCode;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSDecimalNumber *amount;
@property (readonly, copy, nullable, NS_NONATOMIC_IOSONLY) NSString *currencyCode;
@end

NS_ASSUME_NONNULL_END
