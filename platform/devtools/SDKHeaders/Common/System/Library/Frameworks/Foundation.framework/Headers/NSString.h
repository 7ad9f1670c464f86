/*
 * NSString.h: immutable and mutable Unicode strings: creation from characters, C strings, data, formats and files;
 * length and characters (UTF-16 code units); comparison, searching, conversion and editing.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>
#include <stdarg.h>

@class NSArray<ObjectType>, NSCharacterSet, NSData, NSDictionary<KeyType, ObjectType>, NSError, NSLocale, NSURL;

NS_ASSUME_NONNULL_BEGIN

typedef unsigned short unichar;

/* Bit flags, combined with |. For example NSCaseInsensitiveSearch | NSNumericSearch is 65 and
   orders "File9" before "file10": case is ignored and the digit runs compare as the numbers 9 and
   10, not as characters. Searches that find nothing answer the range {NSNotFound, 0}, so callers
   test location against NSNotFound. */
typedef NS_OPTIONS(NSUInteger, NSStringCompareOptions) {
    /* Without NSLiteralSearch, composed and decomposed forms compare equal, so "é" as one code
       unit matches "e" followed by a combining accent; with it, code units are compared exactly.
       NSBackwardsSearch finds the last occurrence, and NSAnchoredSearch accepts a match only at
       the start, or at the end when combined with NSBackwardsSearch. */
    NSCaseInsensitiveSearch = 1,
    NSLiteralSearch = 2,
    NSBackwardsSearch = 4,
    NSAnchoredSearch = 8,
    NSNumericSearch = 64,
    NSDiacriticInsensitiveSearch API_AVAILABLE(macos(10.5), ios(2.0)) = 128,
    NSWidthInsensitiveSearch API_AVAILABLE(macos(10.5), ios(2.0)) = 256,
    NSForcedOrderingSearch API_AVAILABLE(macos(10.5), ios(2.0)) = 512,
    NSRegularExpressionSearch API_AVAILABLE(macos(10.7), ios(3.2)) = 1024
};

/* An encoding is a plain number: the constants below name the ones Foundation defines, and
   +availableStringEncodings lists those the system supports. */
typedef NSUInteger NSStringEncoding;
NS_ENUM(NSStringEncoding) {
    /* The numbers are not contiguous, no value from 16 to 20 is named, and NSUTF16StringEncoding
       is the same value as NSUnicodeStringEncoding, 10, so the two compare equal. */
    NSASCIIStringEncoding = 1,
    NSNEXTSTEPStringEncoding = 2,
    NSJapaneseEUCStringEncoding = 3,
    NSUTF8StringEncoding = 4,
    NSISOLatin1StringEncoding = 5,
    NSSymbolStringEncoding = 6,
    NSNonLossyASCIIStringEncoding = 7,
    NSShiftJISStringEncoding = 8,
    NSISOLatin2StringEncoding = 9,
    NSUnicodeStringEncoding = 10,
    NSWindowsCP1251StringEncoding = 11,
    NSWindowsCP1252StringEncoding = 12,
    NSWindowsCP1253StringEncoding = 13,
    NSWindowsCP1254StringEncoding = 14,
    NSWindowsCP1250StringEncoding = 15,
    NSISO2022JPStringEncoding = 21,
    NSMacOSRomanStringEncoding = 30,
    NSUTF16StringEncoding = NSUnicodeStringEncoding,
    NSUTF16BigEndianStringEncoding = 0x90000100,
    NSUTF16LittleEndianStringEncoding = 0x94000100,
    NSUTF32StringEncoding = 0x8c000100,
    NSUTF32BigEndianStringEncoding = 0x98000100,
    NSUTF32LittleEndianStringEncoding = 0x9c000100
};

/* NSStringEncodingConversionAllowLossy lets conversion substitute for characters the target cannot
   hold instead of failing; NSStringEncodingConversionExternalRepresentation adds a byte-order mark
   where the encoding uses one. */
typedef NS_OPTIONS(NSUInteger, NSStringEncodingConversionOptions) {
    NSStringEncodingConversionAllowLossy = 1,
    NSStringEncodingConversionExternalRepresentation = 2
};

/* The low values are a choice of unit, not bits, since 3 equals 1 | 2; the flags sit at bits 8 to
   10, so ByWords | Reverse is 3 | 256 = 259. With SubstringNotRequired the block gets a nil
   substring but still its ranges; Localized uses the current locale to find boundaries. */
typedef NS_OPTIONS(NSUInteger, NSStringEnumerationOptions) {
    NSStringEnumerationByLines = 0,
    NSStringEnumerationByParagraphs = 1,
    NSStringEnumerationByComposedCharacterSequences = 2,
    NSStringEnumerationByWords = 3,
    NSStringEnumerationBySentences = 4,
    NSStringEnumerationByCaretPositions API_AVAILABLE(macos(11.0), ios(14.0)) = 5,
    NSStringEnumerationByDeletionClusters API_AVAILABLE(macos(11.0), ios(14.0)) = 6,
    NSStringEnumerationReverse = 1UL << 8,
    NSStringEnumerationSubstringNotRequired = 1UL << 9,
    NSStringEnumerationLocalized = 1UL << 10
};

/* Transform names are strings, used with -stringByApplyingTransform:reverse:, which answers nil
   when the transform cannot be applied; reverse YES runs it backwards, so Latin-to-Katakana
   reversed turns Katakana into Latin. */
typedef NSString *NSStringTransform NS_TYPED_EXTENSIBLE_ENUM;
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToKatakana API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToHiragana API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToHangul API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToArabic API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToHebrew API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToThai API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToCyrillic API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformLatinToGreek API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformToLatin API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformMandarinToLatin API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformHiraganaToKatakana API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformFullwidthToHalfwidth API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformToXMLHex API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformToUnicodeName API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSStringTransform const NSStringTransformStripCombiningMarks API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
/* For example, stripping diacritics turns "café" into "cafe". */
FOUNDATION_EXPORT NSStringTransform const NSStringTransformStripDiacritics API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));

/* A class cluster: -length and -characterAtIndex: are the primitives the other methods rest on.
   Both count UTF-16 code units, so an emoji outside the Basic Multilingual Plane has length 2, and
   an index at or past length raises NSRangeException. */
@interface NSString : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>

@property (readonly) NSUInteger length;
- (unichar)characterAtIndex:(NSUInteger)index;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

@end

@interface NSString (NSStringExtensionMethods)

- (NSString *)substringFromIndex:(NSUInteger)from;
- (NSString *)substringToIndex:(NSUInteger)to;
- (NSString *)substringWithRange:(NSRange)range;
- (void)getCharacters:(unichar *)buffer range:(NSRange)range;
- (void)getCharacters:(unichar *)buffer
    API_DEPRECATED("This method is unsafe because it could potentially cause buffer overruns. Use "
                   "-getCharacters:range: instead.",
                   macos(10.0, 10.6), ios(2.0, 4.0));

- (NSComparisonResult)compare:(NSString *)string;
- (NSComparisonResult)compare:(NSString *)string options:(NSStringCompareOptions)mask;
- (NSComparisonResult)compare:(NSString *)string
                      options:(NSStringCompareOptions)mask
                        range:(NSRange)rangeOfReceiverToCompare;
- (NSComparisonResult)compare:(NSString *)string
                      options:(NSStringCompareOptions)mask
                        range:(NSRange)rangeOfReceiverToCompare
                       locale:(nullable id)locale;
- (NSComparisonResult)caseInsensitiveCompare:(NSString *)string;
- (NSComparisonResult)localizedCompare:(NSString *)string;
- (NSComparisonResult)localizedCaseInsensitiveCompare:(NSString *)string;
- (NSComparisonResult)localizedStandardCompare:(NSString *)string API_AVAILABLE(macos(10.6), ios(4.0));

- (BOOL)isEqualToString:(NSString *)aString;
- (BOOL)hasPrefix:(NSString *)str;
- (BOOL)hasSuffix:(NSString *)str;
- (NSString *)commonPrefixWithString:(NSString *)str options:(NSStringCompareOptions)mask;
- (BOOL)containsString:(NSString *)str API_AVAILABLE(macos(10.10), ios(8.0));
- (BOOL)localizedCaseInsensitiveContainsString:(NSString *)str API_AVAILABLE(macos(10.10), ios(8.0));
- (BOOL)localizedStandardContainsString:(NSString *)str API_AVAILABLE(macos(10.11), ios(9.0));
- (NSRange)localizedStandardRangeOfString:(NSString *)str API_AVAILABLE(macos(10.11), ios(9.0));
- (NSRange)rangeOfString:(NSString *)searchString;
- (NSRange)rangeOfString:(NSString *)searchString options:(NSStringCompareOptions)mask;
- (NSRange)rangeOfString:(NSString *)searchString options:(NSStringCompareOptions)mask range:(NSRange)rangeOfReceiverToSearch;
- (NSRange)rangeOfString:(NSString *)searchString
                 options:(NSStringCompareOptions)mask
                   range:(NSRange)rangeOfReceiverToSearch
                  locale:(nullable NSLocale *)locale;
- (NSRange)rangeOfCharacterFromSet:(NSCharacterSet *)searchSet;
- (NSRange)rangeOfCharacterFromSet:(NSCharacterSet *)searchSet options:(NSStringCompareOptions)mask;
- (NSRange)rangeOfCharacterFromSet:(NSCharacterSet *)searchSet
                           options:(NSStringCompareOptions)mask
                             range:(NSRange)rangeOfReceiverToSearch;
- (NSRange)rangeOfComposedCharacterSequenceAtIndex:(NSUInteger)index;
- (NSRange)rangeOfComposedCharacterSequencesForRange:(NSRange)range;

- (NSString *)stringByAppendingString:(NSString *)aString;
- (NSString *)stringByAppendingFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);

/* Parsing skips leading whitespace, reads as far as the text forms a number and ignores the rest,
   answering 0 when nothing parses: "42abc" gives 42, "12.5" gives intValue 12, "abc" gives 0;
   intValue answers INT_MAX or INT_MIN on overflow. boolValue is YES when the text, after leading
   spaces, starts with Y, y, T, t or a digit 1 to 9. */
@property (readonly) double doubleValue;
@property (readonly) float floatValue;
@property (readonly) int intValue;
@property (readonly) NSInteger integerValue API_AVAILABLE(macos(10.5), ios(2.0));
@property (readonly) long long longLongValue;
@property (readonly) BOOL boolValue;

/* These ignore the locale and may change the length: "ß" uppercases to "SS". capitalizedString
   makes the first letter of each word uppercase and the rest lowercase. */
@property (readonly, copy) NSString *uppercaseString;
@property (readonly, copy) NSString *lowercaseString;
@property (readonly, copy) NSString *capitalizedString;
/* These use the current locale, so in Turkish "i" uppercases to "İ"; the WithLocale methods take
   the locale explicitly, and nil there means no locale-specific rules. */
@property (readonly, copy) NSString *localizedUppercaseString API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly, copy) NSString *localizedLowercaseString API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly, copy) NSString *localizedCapitalizedString API_AVAILABLE(macos(10.11), ios(9.0));
- (NSString *)uppercaseStringWithLocale:(nullable NSLocale *)locale API_AVAILABLE(macos(10.8), ios(6.0));
- (NSString *)lowercaseStringWithLocale:(nullable NSLocale *)locale API_AVAILABLE(macos(10.8), ios(6.0));
- (NSString *)capitalizedStringWithLocale:(nullable NSLocale *)locale API_AVAILABLE(macos(10.8), ios(6.0));

- (void)getLineStart:(nullable NSUInteger *)startPtr
                 end:(nullable NSUInteger *)lineEndPtr
         contentsEnd:(nullable NSUInteger *)contentsEndPtr
            forRange:(NSRange)range;
- (void)getParagraphStart:(nullable NSUInteger *)startPtr
                      end:(nullable NSUInteger *)parEndPtr
              contentsEnd:(nullable NSUInteger *)contentsEndPtr
                 forRange:(NSRange)range;
- (NSRange)lineRangeForRange:(NSRange)range;
- (NSRange)paragraphRangeForRange:(NSRange)range;
#if defined(__BLOCKS__)
- (void)enumerateSubstringsInRange:(NSRange)range
                           options:(NSStringEnumerationOptions)opts
                        usingBlock:(void (^)(NSString *_Nullable substring, NSRange substringRange,
                                             NSRange enclosingRange, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateLinesUsingBlock:(void (^)(NSString *line, BOOL *stop))block API_AVAILABLE(macos(10.6), ios(4.0));
#endif

/* Points into storage owned by the string, valid only as long as the string and its autorelease
   pool live, so the bytes must be copied to be kept; NULL when the string cannot be converted. */
@property (nullable, readonly) const char *UTF8String NS_RETURNS_INNER_POINTER;
/* The encoding in which the characters come out fastest; smallestEncoding is the one that gives
   the fewest bytes without loss. */
@property (readonly) NSStringEncoding fastestEncoding;
/* lengthOfBytesUsingEncoding: answers the exact byte count, 0 if the string cannot be converted,
   while maximumLengthOfBytesUsingEncoding: answers a quick upper bound;
   getCString:maxLength:encoding: needs maxLength to count the terminating NUL too. */
@property (readonly) NSStringEncoding smallestEncoding;
- (nullable NSData *)dataUsingEncoding:(NSStringEncoding)encoding allowLossyConversion:(BOOL)lossy;
- (nullable NSData *)dataUsingEncoding:(NSStringEncoding)encoding;
- (BOOL)canBeConvertedToEncoding:(NSStringEncoding)encoding;
- (nullable const char *)cStringUsingEncoding:(NSStringEncoding)encoding NS_RETURNS_INNER_POINTER;
- (BOOL)getCString:(char *)buffer maxLength:(NSUInteger)maxBufferCount encoding:(NSStringEncoding)encoding;
- (BOOL)getBytes:(nullable void *)buffer
         maxLength:(NSUInteger)maxBufferCount
        usedLength:(nullable NSUInteger *)usedBufferCount
          encoding:(NSStringEncoding)encoding
           options:(NSStringEncodingConversionOptions)options
             range:(NSRange)range
    remainingRange:(nullable NSRangePointer)leftover;
- (NSUInteger)maximumLengthOfBytesUsingEncoding:(NSStringEncoding)enc;
- (NSUInteger)lengthOfBytesUsingEncoding:(NSStringEncoding)enc;
/* A list of encodings ended by 0. */
@property (class, readonly) const NSStringEncoding *availableStringEncodings;
+ (NSString *)localizedNameOfStringEncoding:(NSStringEncoding)encoding;
/* The encoding used by methods that take a C string without naming one. */
@property (class, readonly) NSStringEncoding defaultCStringEncoding;

/* Canonical decomposition splits "é" (one code unit) into "e" plus a combining accent (two),
   precomposition joins them back, and the compatibility forms also fold variants such as the
   ligature "ﬁ" into "f" and "i". */
@property (readonly, copy) NSString *decomposedStringWithCanonicalMapping;
@property (readonly, copy) NSString *precomposedStringWithCanonicalMapping;
@property (readonly, copy) NSString *decomposedStringWithCompatibilityMapping;
@property (readonly, copy) NSString *precomposedStringWithCompatibilityMapping;

- (NSArray<NSString *> *)componentsSeparatedByString:(NSString *)separator;
- (NSArray<NSString *> *)componentsSeparatedByCharactersInSet:(NSCharacterSet *)separator
    API_AVAILABLE(macos(10.5), ios(2.0));
- (NSString *)stringByTrimmingCharactersInSet:(NSCharacterSet *)set;
- (NSString *)stringByPaddingToLength:(NSUInteger)newLength
                           withString:(NSString *)padString
                      startingAtIndex:(NSUInteger)padIndex;
- (NSString *)stringByFoldingWithOptions:(NSStringCompareOptions)options
                                  locale:(nullable NSLocale *)locale API_AVAILABLE(macos(10.5), ios(2.0));
- (NSString *)stringByReplacingOccurrencesOfString:(NSString *)target
                                        withString:(NSString *)replacement
                                           options:(NSStringCompareOptions)options
                                             range:(NSRange)searchRange API_AVAILABLE(macos(10.5), ios(2.0));
- (NSString *)stringByReplacingOccurrencesOfString:(NSString *)target
                                        withString:(NSString *)replacement API_AVAILABLE(macos(10.5), ios(2.0));
- (NSString *)stringByReplacingCharactersInRange:(NSRange)range
                                      withString:(NSString *)replacement API_AVAILABLE(macos(10.5), ios(2.0));
- (nullable NSString *)stringByApplyingTransform:(NSStringTransform)transform
                                         reverse:(BOOL)reverse API_AVAILABLE(macos(10.11), ios(9.0));

- (BOOL)writeToURL:(NSURL *)url
        atomically:(BOOL)useAuxiliaryFile
          encoding:(NSStringEncoding)enc
             error:(NSError **)error;
- (BOOL)writeToFile:(NSString *)path
         atomically:(BOOL)useAuxiliaryFile
           encoding:(NSStringEncoding)enc
              error:(NSError **)error;

/* description answers the string itself. hash is equal for strings that -isEqualToString: calls
   equal, and that comparison is literal over UTF-16 code units, so composed and decomposed "é" are
   different keys. */
@property (readonly, copy) NSString *description;
@property (readonly) NSUInteger hash;

- (instancetype)initWithCharactersNoCopy:(unichar *)characters
                                  length:(NSUInteger)length
                            freeWhenDone:(BOOL)freeBuffer;
- (instancetype)initWithCharacters:(const unichar *)characters length:(NSUInteger)length;
- (nullable instancetype)initWithUTF8String:(const char *)nullTerminatedCString;
- (instancetype)initWithString:(NSString *)aString;
- (instancetype)initWithFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);
- (instancetype)initWithFormat:(NSString *)format arguments:(va_list)argList NS_FORMAT_FUNCTION(1, 0);
- (instancetype)initWithFormat:(NSString *)format locale:(nullable id)locale, ... NS_FORMAT_FUNCTION(1, 3);
- (instancetype)initWithFormat:(NSString *)format
                        locale:(nullable id)locale
                     arguments:(va_list)argList NS_FORMAT_FUNCTION(1, 0);
- (nullable instancetype)initWithData:(NSData *)data encoding:(NSStringEncoding)encoding;
- (nullable instancetype)initWithBytes:(const void *)bytes
                                length:(NSUInteger)len
                              encoding:(NSStringEncoding)encoding;
- (nullable instancetype)initWithBytesNoCopy:(void *)bytes
                                      length:(NSUInteger)len
                                    encoding:(NSStringEncoding)encoding
                                freeWhenDone:(BOOL)freeBuffer;
- (nullable instancetype)initWithCString:(const char *)nullTerminatedCString encoding:(NSStringEncoding)encoding;

+ (instancetype)string;
+ (instancetype)stringWithString:(NSString *)string;
+ (instancetype)stringWithCharacters:(const unichar *)characters length:(NSUInteger)length;
+ (nullable instancetype)stringWithUTF8String:(const char *)nullTerminatedCString;
+ (instancetype)stringWithFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);
+ (instancetype)localizedStringWithFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);
+ (nullable instancetype)stringWithCString:(const char *)cString encoding:(NSStringEncoding)enc;

- (nullable instancetype)initWithContentsOfURL:(NSURL *)url
                                      encoding:(NSStringEncoding)enc
                                         error:(NSError **)error;
- (nullable instancetype)initWithContentsOfFile:(NSString *)path
                                       encoding:(NSStringEncoding)enc
                                          error:(NSError **)error;
+ (nullable instancetype)stringWithContentsOfURL:(NSURL *)url
                                        encoding:(NSStringEncoding)enc
                                           error:(NSError **)error;
+ (nullable instancetype)stringWithContentsOfFile:(NSString *)path
                                         encoding:(NSStringEncoding)enc
                                            error:(NSError **)error;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url
                                  usedEncoding:(nullable NSStringEncoding *)enc
                                         error:(NSError **)error;
- (nullable instancetype)initWithContentsOfFile:(NSString *)path
                                   usedEncoding:(nullable NSStringEncoding *)enc
                                          error:(NSError **)error;
+ (nullable instancetype)stringWithContentsOfFile:(NSString *)path
                                     usedEncoding:(nullable NSStringEncoding *)enc
                                            error:(NSError **)error;
+ (nullable instancetype)stringWithContentsOfURL:(NSURL *)url
                                    usedEncoding:(nullable NSStringEncoding *)enc
                                           error:(NSError **)error;

/* The NoCopy initializers keep the caller's buffer rather than copying it: with freeWhenDone YES
   the string frees it when done, so it must come from malloc, and with NO the caller must keep it
   alive and unchanged for the string's life. The usedEncoding forms report through enc the
   encoding they detected, and the format methods render %@ through each object's -description. */
@end

@interface NSString (NSExtendedStringPropertyListParsing)
- (id)propertyList;
- (nullable NSDictionary *)propertyListFromStringsFileFormat;
/* -propertyList parses the receiver as a text property list and raises NSParseErrorException on
   bad input; the strings-file form parses lines such as "key" = "value"; into a dictionary. */
@end

@interface NSString (NSDeprecated)
- (nullable const char *)cString NS_RETURNS_INNER_POINTER
    API_DEPRECATED("Use -cStringUsingEncoding: instead", macos(10.0, 10.4), ios(2.0, 2.0));
- (NSUInteger)cStringLength API_DEPRECATED("Use -lengthOfBytesUsingEncoding: instead", macos(10.0, 10.4),
                                           ios(2.0, 2.0));
+ (nullable id)stringWithContentsOfFile:(NSString *)path
    API_DEPRECATED("Use +stringWithContentsOfFile:encoding:error: instead", macos(10.0, 10.4), ios(2.0, 2.0));
+ (nullable id)stringWithCString:(const char *)bytes
    API_DEPRECATED("Use +stringWithCString:encoding: instead", macos(10.0, 10.4), ios(2.0, 2.0));
- (BOOL)writeToFile:(NSString *)path
         atomically:(BOOL)useAuxiliaryFile
    API_DEPRECATED("Use -writeToFile:atomically:encoding:error: instead", macos(10.0, 10.4), ios(2.0, 2.0));
@end

@interface NSMutableString : NSString

- (void)replaceCharactersInRange:(NSRange)range withString:(NSString *)aString;

/* replaceCharactersInRange:withString: is the primitive the editing methods below rest on:
   inserting "x" at index 2 of "abcd" is replacing {2, 0}, giving "abxcd"; deleting is replacing
   with the empty string; appending is replacing {length, 0}. */
@end

@interface NSMutableString (NSMutableStringExtensionMethods)

- (void)insertString:(NSString *)aString atIndex:(NSUInteger)loc;
- (void)deleteCharactersInRange:(NSRange)range;
- (void)appendString:(NSString *)aString;
- (void)appendFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);
- (void)setString:(NSString *)aString;
- (NSUInteger)replaceOccurrencesOfString:(NSString *)target
                              withString:(NSString *)replacement
                                 options:(NSStringCompareOptions)options
                                   range:(NSRange)searchRange;
- (BOOL)applyTransform:(NSStringTransform)transform
               reverse:(BOOL)reverse
                 range:(NSRange)range
          updatedRange:(nullable NSRangePointer)resultingRange API_AVAILABLE(macos(10.11), ios(9.0));
- (NSMutableString *)initWithCapacity:(NSUInteger)capacity;
+ (NSMutableString *)stringWithCapacity:(NSUInteger)capacity;

/* replaceOccurrencesOfString answers the number of replacements made, 0 when none; applyTransform
   answers NO when the transform fails and reports the edited range through resultingRange, whose
   length may differ from range's. The capacity is only a sizing hint and the string starts empty. */
@end

FOUNDATION_EXPORT NSExceptionName const NSCharacterConversionException;
/* Raised by -propertyList on text it cannot parse. */
FOUNDATION_EXPORT NSExceptionName const NSParseErrorException;

/* Guessing the encoding of text data. */
typedef NSString *NSStringEncodingDetectionOptionsKey NS_STRING_ENUM;

/* Guesses the encoding of data: answers the chosen encoding, or 0 when none fits, and when asked
   hands back the decoded string and whether decoding lost characters. The keys below steer the
   guess. */
@interface NSString (NSStringEncodingDetection)
+ (NSStringEncoding)stringEncodingForData:(NSData *)data
                          encodingOptions:(nullable NSDictionary<NSStringEncodingDetectionOptionsKey, id> *)opts
                          convertedString:(NSString *_Nullable *_Nullable)string
                      usedLossyConversion:(nullable BOOL *)usedLossyConversion API_AVAILABLE(macos(10.10), ios(8.0));
@end

FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionSuggestedEncodingsKey
    API_AVAILABLE(macos(10.10), ios(8.0));
/* An array of encodings never to choose. */
FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionDisallowedEncodingsKey
    API_AVAILABLE(macos(10.10), ios(8.0));
/* An NSNumber boolean: YES limits the guess to the suggested encodings. */
FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionUseOnlySuggestedEncodingsKey
    API_AVAILABLE(macos(10.10), ios(8.0));
/* An NSNumber boolean that allows lossy decoding. */
FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionAllowLossyKey
    API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionFromWindowsKey
    API_AVAILABLE(macos(10.10), ios(8.0));
/* The string put in place of bytes that cannot be decoded when lossy decoding is allowed. */
FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionLossySubstitutionKey
    API_AVAILABLE(macos(10.10), ios(8.0));
/* A language code that hints at the text's language. */
FOUNDATION_EXPORT NSStringEncodingDetectionOptionsKey const NSStringEncodingDetectionLikelyLanguageKey
    API_AVAILABLE(macos(10.10), ios(8.0));

NS_ASSUME_NONNULL_END
