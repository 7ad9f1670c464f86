/* NSPersonNameComponentsFormatter.h: writing a person's name for a locale, in a short or long form, and reading it. */
#import <Foundation/NSFormatter.h>
#import <Foundation/NSPersonNameComponents.h>

/* Forward declarations are enough because NSAttributedString and NSLocale appear only behind
   pointers. */
@class NSAttributedString, NSLocale;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSPersonNameComponentsFormatterStyle) {
    /* The default style lets the locale choose the form. The styles after it run from the shortest
       written name to the fullest, then an abbreviated form such as initials. */
    NSPersonNameComponentsFormatterStyleDefault = 0,
    NSPersonNameComponentsFormatterStyleShort,
    NSPersonNameComponentsFormatterStyleMedium,
    NSPersonNameComponentsFormatterStyleLong,
    NSPersonNameComponentsFormatterStyleAbbreviated
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));

/* Phonetic is bit 1, value 2. Passing it formats the phonetic representation of the components
   instead of the components themselves. */
typedef NS_OPTIONS(NSUInteger, NSPersonNameComponentsFormatterOptions) {
    NSPersonNameComponentsFormatterPhonetic = (1UL << 1)
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));

/* A formatter holds a style, a phonetic flag and a locale, and applies them every time it formats
   or parses a name. The class method formats once without keeping a formatter. */
API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0))
@interface NSPersonNameComponentsFormatter : NSFormatter
@property NSPersonNameComponentsFormatterStyle style;
/* When YES, the formatter uses the phoneticRepresentation of the components it is given. */
@property (getter=isPhonetic) BOOL phonetic;
/* Setting nil restores the default locale, so reading the property never returns nil. */
@property (null_resettable, copy) NSLocale *locale API_AVAILABLE(macos(12.0), ios(15.0), watchos(8.0), tvos(15.0));
+ (NSString *)localizedStringFromPersonNameComponents:(NSPersonNameComponents *)components
                                                style:(NSPersonNameComponentsFormatterStyle)nameFormatStyle
                                              options:(NSPersonNameComponentsFormatterOptions)nameOptions;
- (NSString *)stringFromPersonNameComponents:(NSPersonNameComponents *)components;
- (NSAttributedString *)annotatedStringFromPersonNameComponents:(NSPersonNameComponents *)components;
- (nullable NSPersonNameComponents *)personNameComponentsFromString:(NSString *)string
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
/* personNameComponentsFromString: returns nil when the string cannot be split into name parts. */
@end

FOUNDATION_EXPORT NSString *const NSPersonNameComponentKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
/* In an annotated string, each range carries the NSPersonNameComponentKey attribute, and its value
   is one of these constants, such as this one for the given name. */
FOUNDATION_EXPORT NSString *const NSPersonNameComponentGivenName
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSPersonNameComponentFamilyName
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSPersonNameComponentMiddleName
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
/* These constants mark the ranges holding the prefix and suffix, such as a title before the name. */
FOUNDATION_EXPORT NSString *const NSPersonNameComponentPrefix API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSPersonNameComponentSuffix API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
/* This constant marks the range that holds the nickname. */
FOUNDATION_EXPORT NSString *const NSPersonNameComponentNickname
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
/* This marks the text between name parts, such as spaces, so every range of the annotated string
   carries some component value. */
FOUNDATION_EXPORT NSString *const NSPersonNameComponentDelimiter
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));

/* This closes the region in which unmarked pointers are taken as nonnull. */
NS_ASSUME_NONNULL_END
