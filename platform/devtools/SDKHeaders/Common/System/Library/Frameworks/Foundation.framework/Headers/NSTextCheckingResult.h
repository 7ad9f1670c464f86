/* NSTextCheckingResult.h: the results of text checking, such as the matches of a regular expression. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>
#import <Foundation/NSDate.h>

/* Forward declarations with their generic parameters let this header name these classes in
   property and method types without importing their headers. */
@class NSString, NSArray<ObjectType>, NSDate, NSDictionary<KeyType, ObjectType>, NSOrthography, NSRegularExpression,
    NSTimeZone, NSURL;

/* Until the matching end macro, every object pointer not marked nullable is treated as nonnull, so
   parameters such as the range name or the replacement string must not be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(uint64_t, NSTextCheckingType) {
    /* Each type takes its own bit, so several can be combined in one mask: Date | Link is 8 | 32 =
       40. The thirteen types use bits 0 through 12, all in the system half of the 64-bit value. */
    NSTextCheckingTypeOrthography = 1ULL << 0,
    NSTextCheckingTypeSpelling = 1ULL << 1,
    NSTextCheckingTypeGrammar = 1ULL << 2,
    NSTextCheckingTypeDate = 1ULL << 3,
    NSTextCheckingTypeAddress = 1ULL << 4,
    NSTextCheckingTypeLink = 1ULL << 5,
    NSTextCheckingTypeQuote = 1ULL << 6,
    NSTextCheckingTypeDash = 1ULL << 7,
    NSTextCheckingTypeReplacement = 1ULL << 8,
    NSTextCheckingTypeCorrection = 1ULL << 9,
    NSTextCheckingTypeRegularExpression API_AVAILABLE(macos(10.7), ios(4.0)) = 1ULL << 10,
    NSTextCheckingTypePhoneNumber API_AVAILABLE(macos(10.7), ios(4.0)) = 1ULL << 11,
    NSTextCheckingTypeTransitInformation API_AVAILABLE(macos(10.7), ios(4.0)) = 1ULL << 12
};

/* A plain 64-bit integer rather than the single-type enum, so a value can hold any mix of system
   and custom bits without a cast. */
typedef uint64_t NSTextCheckingTypes;
/* The anonymous enum only names masks of that integer type; it adds no new type. */
NS_ENUM(NSTextCheckingTypes){
    /* System types own the low 32 bits and custom types the high 32, so AllSystemTypes is bits 0
       to 31, AllCustomTypes is bits 32 to 63, and AllTypes sets all 64 bits. */
    NSTextCheckingAllSystemTypes = 0xffffffffULL,
    NSTextCheckingAllCustomTypes = 0xffffffffULL << 32,
    NSTextCheckingAllTypes = (NSTextCheckingAllSystemTypes | NSTextCheckingAllCustomTypes)
};

/* The keys are string constants; the extensible typed enum lets other code declare further keys of
   the same type. */
typedef NSString *NSTextCheckingKey NS_TYPED_EXTENSIBLE_ENUM;
/* These keys index the components and addressComponents dictionaries, whose values are strings. */
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingNameKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingJobTitleKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingOrganizationKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingStreetKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingCityKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingStateKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingZIPKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingCountryKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingPhoneKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingAirlineKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXPORT NSTextCheckingKey const NSTextCheckingFlightKey API_AVAILABLE(macos(10.7), ios(4.0));

/* Results are immutable through this interface: every property is readonly, and the class can be
   copied and securely archived. */
@interface NSTextCheckingResult : NSObject <NSCopying, NSSecureCoding>
@property (readonly) NSTextCheckingType resultType;
/* Range of the whole result within the checked string. */
@property (readonly) NSRange range;
/* Set for regular expression results; nil is allowed for other result types. */
@property (nullable, readonly, copy) NSRegularExpression *regularExpression API_AVAILABLE(macos(10.7), ios(4.0));
@property (nullable, readonly, copy) NSURL *URL;
/* For a regular expression match this counts the whole match plus each capture group, and
   rangeAtIndex: 0 returns the same value as range. */
@property (readonly) NSUInteger numberOfRanges API_AVAILABLE(macos(10.7), ios(4.0));
- (NSRange)rangeAtIndex:(NSUInteger)idx API_AVAILABLE(macos(10.7), ios(4.0));
- (NSRange)rangeWithName:(NSString *)name API_AVAILABLE(macos(10.13), ios(11.0));
- (NSTextCheckingResult *)resultByAdjustingRangesWithOffset:(NSInteger)offset API_AVAILABLE(macos(10.7), ios(5.0));
@end

@interface NSTextCheckingResult (NSTextCheckingResultOptional)
@property (nullable, readonly, copy) NSOrthography *orthography;
/* One dictionary for each grammar issue found within the result's range. */
@property (nullable, readonly, copy) NSArray<NSDictionary<NSString *, id> *> *grammarDetails;
@property (nullable, readonly, copy) NSDate *date;
@property (nullable, readonly, copy) NSTimeZone *timeZone;
/* Length in seconds, since NSTimeInterval is a double count of seconds; it goes with date and
   timeZone on date results. */
@property (readonly) NSTimeInterval duration;
/* Keyed by the text checking keys above; the transit information creation method fills it. */
@property (nullable, readonly, copy) NSDictionary<NSTextCheckingKey, NSString *> *components
    API_AVAILABLE(macos(10.7), ios(4.0));
/* Filled by the quote, dash, replacement and correction creation methods, each of which takes a
   replacement string. */
@property (nullable, readonly, copy) NSString *replacementString;
/* Further candidate strings beyond the replacement string; nil is allowed. */
@property (nullable, readonly, copy) NSArray<NSString *> *alternativeStrings API_AVAILABLE(macos(10.9), ios(7.0));
@property (nullable, readonly, copy) NSString *phoneNumber API_AVAILABLE(macos(10.7), ios(4.0));
/* Keyed by the same text checking keys; the address creation method fills it from its components
   argument. */
@property (nullable, readonly, copy) NSDictionary<NSTextCheckingKey, NSString *> *addressComponents;
@end

@interface NSTextCheckingResult (NSTextCheckingResultCreation)
+ (NSTextCheckingResult *)orthographyCheckingResultWithRange:(NSRange)range orthography:(NSOrthography *)orthography;
+ (NSTextCheckingResult *)spellCheckingResultWithRange:(NSRange)range;
+ (NSTextCheckingResult *)grammarCheckingResultWithRange:(NSRange)range
                                                 details:(NSArray<NSDictionary<NSString *, id> *> *)details;
+ (NSTextCheckingResult *)dateCheckingResultWithRange:(NSRange)range date:(NSDate *)date;
+ (NSTextCheckingResult *)dateCheckingResultWithRange:(NSRange)range
                                                 date:(NSDate *)date
                                             timeZone:(NSTimeZone *)timeZone
                                             duration:(NSTimeInterval)duration;
+ (NSTextCheckingResult *)addressCheckingResultWithRange:(NSRange)range
                                              components:(NSDictionary<NSTextCheckingKey, NSString *> *)components;
+ (NSTextCheckingResult *)linkCheckingResultWithRange:(NSRange)range URL:(NSURL *)url;
+ (NSTextCheckingResult *)quoteCheckingResultWithRange:(NSRange)range replacementString:(NSString *)replacementString;
+ (NSTextCheckingResult *)dashCheckingResultWithRange:(NSRange)range replacementString:(NSString *)replacementString;
+ (NSTextCheckingResult *)replacementCheckingResultWithRange:(NSRange)range
                                           replacementString:(NSString *)replacementString;
+ (NSTextCheckingResult *)correctionCheckingResultWithRange:(NSRange)range
                                          replacementString:(NSString *)replacementString;
+ (NSTextCheckingResult *)regularExpressionCheckingResultWithRanges:(NSRangePointer)ranges
                                                              count:(NSUInteger)count
                                                  regularExpression:(NSRegularExpression *)regularExpression
    API_AVAILABLE(macos(10.7), ios(4.0));
+ (NSTextCheckingResult *)phoneNumberCheckingResultWithRange:(NSRange)range phoneNumber:(NSString *)phoneNumber
    API_AVAILABLE(macos(10.7), ios(4.0));
+ (NSTextCheckingResult *)transitInformationCheckingResultWithRange:(NSRange)range
                                                         components:(NSDictionary<NSTextCheckingKey, NSString *> *)
                                                                        components API_AVAILABLE(macos(10.7), ios(4.0));
@end

NS_ASSUME_NONNULL_END
