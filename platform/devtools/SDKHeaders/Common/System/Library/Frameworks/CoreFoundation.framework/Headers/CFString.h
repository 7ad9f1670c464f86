/*
 * CFString.h: Unicode strings (bridged to NSString and NSMutableString): creation from C strings and bytes,
 * constant strings (CFSTR), access, comparison, searching and editing.
 */
#ifndef __COREFOUNDATION_CFSTRING__
#define __COREFOUNDATION_CFSTRING__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFCharacterSet.h>
#include <CoreFoundation/CFData.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFLocale.h>
#include <stdarg.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 CFStringEncoding;

/* The values are raw UInt32 encoding numbers. Unicode and UTF16 share 0x0100, so they name one
   encoding. */
typedef CF_ENUM(CFStringEncoding, CFStringBuiltInEncodings) {
    kCFStringEncodingMacRoman = 0,
    kCFStringEncodingWindowsLatin1 = 0x0500,
    kCFStringEncodingISOLatin1 = 0x0201,
    kCFStringEncodingNextStepLatin = 0x0B01,
    kCFStringEncodingASCII = 0x0600,
    kCFStringEncodingUnicode = 0x0100,
    kCFStringEncodingUTF8 = 0x08000100,
    kCFStringEncodingNonLossyASCII = 0x0BFF,
    kCFStringEncodingUTF16 = 0x0100,
    kCFStringEncodingUTF16BE = 0x10000100,
    kCFStringEncodingUTF16LE = 0x14000100,
    kCFStringEncodingUTF32 = 0x0c000100,
    kCFStringEncodingUTF32BE = 0x18000100,
    kCFStringEncodingUTF32LE = 0x1c000100
};
/* The largest UInt32. Conversions such as CFStringConvertIANACharSetNameToEncoding return it when
   nothing matches. */
#define kCFStringEncodingInvalidId (0xffffffffU)

/* Bits to OR together; for example, kCFCompareCaseInsensitive | kCFCompareNumerically = 65 ignores
   case and compares digit runs by value, so "file9" sorts before "File10". */
typedef CF_OPTIONS(CFOptionFlags, CFStringCompareFlags) {
    kCFCompareCaseInsensitive = 1,
    kCFCompareBackwards = 4,
    kCFCompareAnchored = 8,
    kCFCompareNonliteral = 16,
    kCFCompareLocalized = 32,
    kCFCompareNumerically = 64,
    kCFCompareDiacriticInsensitive = 128,
    kCFCompareWidthInsensitive = 256,
    kCFCompareForcedOrdering = 512
};

/*
 * A constant string made by the compiler from a string literal; it needs no release. The empty pieces make the
 * argument a literal (CFSTR("a" "b") works, a variable does not compile).
 */
#define CFSTR(cStr) ((CFStringRef)__builtin___CFStringMakeConstantString("" cStr ""))

CF_EXPORT CFTypeID CFStringGetTypeID(void);

/* cStr must end in a NUL byte. Returns NULL when the bytes are not valid in encoding. */
CF_EXPORT CFStringRef _Nullable CFStringCreateWithCString(CFAllocatorRef _Nullable alloc, const char *cStr,
                                                          CFStringEncoding encoding);
/* With isExternalRepresentation true, a leading byte order mark in a Unicode encoding decides the
   byte order and is not kept as a character. */
CF_EXPORT CFStringRef _Nullable CFStringCreateWithBytes(CFAllocatorRef _Nullable alloc, const UInt8 *bytes,
                                                        CFIndex numBytes, CFStringEncoding encoding,
                                                        Boolean isExternalRepresentation);
CF_EXPORT CFStringRef CFStringCreateWithCharacters(CFAllocatorRef _Nullable alloc, const UniChar *chars,
                                                   CFIndex numChars);
/* The string may use cStr in place, so it must stay valid. contentsDeallocator frees it when the
   string no longer needs it; kCFAllocatorNull leaves it with the caller. */
CF_EXPORT CFStringRef _Nullable CFStringCreateWithCStringNoCopy(CFAllocatorRef _Nullable alloc, const char *cStr,
                                                                CFStringEncoding encoding,
                                                                CFAllocatorRef _Nullable contentsDeallocator);
/* range must lie within str, counted in UTF-16 units. */
CF_EXPORT CFStringRef CFStringCreateWithSubstring(CFAllocatorRef _Nullable alloc, CFStringRef str, CFRange range);
CF_EXPORT CFStringRef CFStringCreateCopy(CFAllocatorRef _Nullable alloc, CFStringRef theString);
/* format takes printf specifiers plus %@ for CF objects. CF_FORMAT_FUNCTION(3, 4) lets the
   compiler check the arguments from the fourth on against the format in the third. */
CF_EXPORT CFStringRef CFStringCreateWithFormat(CFAllocatorRef _Nullable alloc, CFDictionaryRef _Nullable formatOptions,
                                               CFStringRef format, ...) CF_FORMAT_FUNCTION(3, 4);
CF_EXPORT CFStringRef CFStringCreateWithFormatAndArguments(CFAllocatorRef _Nullable alloc,
                                                           CFDictionaryRef _Nullable formatOptions,
                                                           CFStringRef format, va_list arguments)
    CF_FORMAT_FUNCTION(3, 0);
/* A maxLength of 0 means the length has no limit. */
CF_EXPORT CFMutableStringRef CFStringCreateMutable(CFAllocatorRef _Nullable alloc, CFIndex maxLength);
CF_EXPORT CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef _Nullable alloc, CFIndex maxLength,
                                                       CFStringRef theString);
CF_EXPORT CFStringRef _Nullable CFStringCreateFromExternalRepresentation(CFAllocatorRef _Nullable alloc,
                                                                         CFDataRef data, CFStringEncoding encoding);
/* lossByte replaces characters that encoding cannot hold; with 0 the call returns NULL instead. */
CF_EXPORT CFDataRef _Nullable CFStringCreateExternalRepresentation(CFAllocatorRef _Nullable alloc,
                                                                   CFStringRef theString, CFStringEncoding encoding,
                                                                   UInt8 lossByte);

/* Counts UTF-16 units, so a character outside the Basic Multilingual Plane counts as 2. */
CF_EXPORT CFIndex CFStringGetLength(CFStringRef theString);
CF_EXPORT UniChar CFStringGetCharacterAtIndex(CFStringRef theString, CFIndex idx);
CF_EXPORT void CFStringGetCharacters(CFStringRef theString, CFRange range, UniChar *buffer);
/* bufferSize includes the terminating NUL. Returns false when the string does not fit or cannot be
   converted. */
CF_EXPORT Boolean CFStringGetCString(CFStringRef theString, char *buffer, CFIndex bufferSize,
                                     CFStringEncoding encoding);
/* A fast path that gives NULL whenever the string does not already store its text in that form;
   the caller must then fall back on CFStringGetCString. A non-NULL pointer lasts only while the
   string is alive and unchanged. */
CF_EXPORT const char *_Nullable CFStringGetCStringPtr(CFStringRef theString, CFStringEncoding encoding);
CF_EXPORT const UniChar *_Nullable CFStringGetCharactersPtr(CFStringRef theString);
/* Returns how many characters were converted and sets usedBufLen to the bytes they take. A NULL
   buffer only measures, and lossByte 0 stops at the first character that encoding cannot hold. */
CF_EXPORT CFIndex CFStringGetBytes(CFStringRef theString, CFRange range, CFStringEncoding encoding, UInt8 lossByte,
                                   Boolean isExternalRepresentation, UInt8 *_Nullable buffer, CFIndex maxBufLen,
                                   CFIndex *_Nullable usedBufLen);
/* An upper bound in bytes for length UTF-16 units in that encoding. Add 1 for the NUL when sizing
   a buffer for CFStringGetCString. */
CF_EXPORT CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);
CF_EXPORT CFStringEncoding CFStringGetSystemEncoding(void);
/* Returns 0 when the string does not start with a number. */
CF_EXPORT SInt32 CFStringGetIntValue(CFStringRef str);
CF_EXPORT double CFStringGetDoubleValue(CFStringRef str);

CF_EXPORT CFComparisonResult CFStringCompare(CFStringRef theString1, CFStringRef theString2,
                                             CFStringCompareFlags compareOptions);
/* rangeToCompare selects part of theString1 only; theString2 is compared whole. */
CF_EXPORT CFComparisonResult CFStringCompareWithOptions(CFStringRef theString1, CFStringRef theString2,
                                                        CFRange rangeToCompare, CFStringCompareFlags compareOptions);
CF_EXPORT Boolean CFStringHasPrefix(CFStringRef theString, CFStringRef prefix);
CF_EXPORT Boolean CFStringHasSuffix(CFStringRef theString, CFStringRef suffix);
/* Returns a range whose location is kCFNotFound when stringToFind is absent. */
CF_EXPORT CFRange CFStringFind(CFStringRef theString, CFStringRef stringToFind, CFStringCompareFlags compareOptions);
CF_EXPORT Boolean CFStringFindWithOptions(CFStringRef theString, CFStringRef stringToFind, CFRange rangeToSearch,
                                          CFStringCompareFlags searchOptions, CFRange *_Nullable result);
/* Empty pieces are kept, so "a,,b" split on "," gives "a", "" and "b". A string without the
   separator gives a one-element array. */
CF_EXPORT CFArrayRef _Nullable CFStringCreateArrayBySeparatingStrings(CFAllocatorRef _Nullable alloc,
                                                                      CFStringRef theString,
                                                                      CFStringRef separatorString);
/* The inverse of splitting: joining "a", "" and "b" with "," gives "a,,b". */
CF_EXPORT CFStringRef CFStringCreateByCombiningStrings(CFAllocatorRef _Nullable alloc, CFArrayRef theArray,
                                                       CFStringRef separatorString);

CF_EXPORT void CFStringAppend(CFMutableStringRef theString, CFStringRef appendedString);
CF_EXPORT void CFStringAppendCString(CFMutableStringRef theString, const char *cStr, CFStringEncoding encoding);
CF_EXPORT void CFStringAppendFormat(CFMutableStringRef theString, CFDictionaryRef _Nullable formatOptions,
                                    CFStringRef format, ...) CF_FORMAT_FUNCTION(3, 4);
CF_EXPORT void CFStringInsert(CFMutableStringRef str, CFIndex idx, CFStringRef insertedStr);
CF_EXPORT void CFStringDelete(CFMutableStringRef theString, CFRange range);
CF_EXPORT void CFStringReplace(CFMutableStringRef theString, CFRange range, CFStringRef replacement);
CF_EXPORT void CFStringReplaceAll(CFMutableStringRef theString, CFStringRef replacement);
/* Returns the number of replacements made. */
CF_EXPORT CFIndex CFStringFindAndReplace(CFMutableStringRef theString, CFStringRef stringToFind,
                                         CFStringRef replacementString, CFRange rangeToSearch,
                                         CFStringCompareFlags compareOptions);
CF_EXPORT void CFStringTrimWhitespace(CFMutableStringRef theString);
/* A NULL locale gives case mapping that does not depend on any language. */
CF_EXPORT void CFStringLowercase(CFMutableStringRef theString, CFTypeRef _Nullable locale);
CF_EXPORT void CFStringUppercase(CFMutableStringRef theString, CFTypeRef _Nullable locale);

CF_EXPORT CFStringRef _Nullable CFStringCreateWithBytesNoCopy(CFAllocatorRef _Nullable alloc, const UInt8 *bytes,
                                                              CFIndex numBytes, CFStringEncoding encoding,
                                                              Boolean isExternalRepresentation,
                                                              CFAllocatorRef _Nullable contentsDeallocator);
CF_EXPORT void CFStringAppendCharacters(CFMutableStringRef theString, const UniChar *chars, CFIndex numChars);
/* range, when given, covers the text to transform and is updated to the range of the transformed
   text; NULL means the whole string. reverse applies the inverse transform, and a false result
   means the transform failed. */
CF_EXPORT Boolean CFStringTransform(CFMutableStringRef string, CFRange *_Nullable range, CFStringRef transform,
                                    Boolean reverse);
CF_EXPORT const CFStringRef kCFStringTransformStripCombiningMarks;
CF_EXPORT const CFStringRef kCFStringTransformToLatin;
CF_EXPORT const CFStringRef kCFStringTransformFullwidthHalfwidth;
CF_EXPORT const CFStringRef kCFStringTransformLatinKatakana;
CF_EXPORT const CFStringRef kCFStringTransformLatinHiragana;
CF_EXPORT const CFStringRef kCFStringTransformHiraganaKatakana;
CF_EXPORT const CFStringRef kCFStringTransformMandarinLatin;
CF_EXPORT const CFStringRef kCFStringTransformLatinHangul;
CF_EXPORT const CFStringRef kCFStringTransformLatinArabic;
CF_EXPORT const CFStringRef kCFStringTransformLatinHebrew;
CF_EXPORT const CFStringRef kCFStringTransformLatinThai;
CF_EXPORT const CFStringRef kCFStringTransformLatinCyrillic;
CF_EXPORT const CFStringRef kCFStringTransformLatinGreek;
CF_EXPORT const CFStringRef kCFStringTransformToXMLHex;
CF_EXPORT const CFStringRef kCFStringTransformToUnicodeName;
CF_EXPORT const CFStringRef kCFStringTransformStripDiacritics API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT void CFStringNormalize(CFMutableStringRef theString, CFIndex theForm);
/* Folding with kCFCompareCaseInsensitive | kCFCompareDiacriticInsensitive maps "Éa" and "ea" to
   the same text, so a literal comparison of folded strings ignores case and accents. */
CF_EXPORT void CFStringFold(CFMutableStringRef theString, CFStringCompareFlags theFlags,
                            CFTypeRef _Nullable theLocale);
CF_EXPORT void CFStringCapitalize(CFMutableStringRef theString, CFTypeRef _Nullable locale);
CF_EXPORT Boolean CFStringIsEncodingAvailable(CFStringEncoding encoding);
CF_EXPORT CFStringRef _Nullable CFStringGetNameOfEncoding(CFStringEncoding encoding);
CF_EXPORT unsigned long CFStringConvertEncodingToNSStringEncoding(CFStringEncoding encoding);
CF_EXPORT CFStringEncoding CFStringConvertNSStringEncodingToEncoding(unsigned long encoding);
CF_EXPORT UInt32 CFStringConvertEncodingToWindowsCodepage(CFStringEncoding encoding);
CF_EXPORT CFStringEncoding CFStringConvertWindowsCodepageToEncoding(UInt32 codepage);
CF_EXPORT CFStringEncoding CFStringConvertIANACharSetNameToEncoding(CFStringRef theString);
CF_EXPORT CFStringRef _Nullable CFStringConvertEncodingToIANACharSetName(CFStringEncoding encoding);
CF_EXPORT CFStringEncoding CFStringGetMostCompatibleMacStringEncoding(CFStringEncoding encoding);

/* Reading the characters of a string quickly, through a buffer filled in parts. */
#define __kCFStringInlineBufferLength 64
/* Caches 64 characters of theString. Every index given to the reader is relative to
   rangeToBuffer.location. */
typedef struct {
    UniChar buffer[__kCFStringInlineBufferLength];
    CFStringRef theString;
    /* Set when the string exposes its UTF-16 storage directly; the cache is then never used. */
    const UniChar *directUniCharBuffer;
    /* Set only when directUniCharBuffer is NULL and the string exposes ASCII bytes. */
    const char *directCStringBuffer;
    CFRange rangeToBuffer;
    /* The cached window is [bufferedRangeStart, bufferedRangeEnd), relative to rangeToBuffer;
       start equal to end means the window is empty. */
    CFIndex bufferedRangeStart;
    CFIndex bufferedRangeEnd;
} CFStringInlineBuffer;

/* range must lie within str. The window starts empty, so the first read fills it. */
CF_INLINE void CFStringInitInlineBuffer(CFStringRef str, CFStringInlineBuffer *buf, CFRange range) {
    buf->theString = str;
    buf->rangeToBuffer = range;
    buf->directCStringBuffer = (buf->directUniCharBuffer = CFStringGetCharactersPtr(str)) ? NULL
                                   : CFStringGetCStringPtr(str, kCFStringEncodingASCII);
    buf->bufferedRangeStart = buf->bufferedRangeEnd = 0;
}

CF_INLINE UniChar CFStringGetCharacterFromInlineBuffer(CFStringInlineBuffer *buf, CFIndex idx) {
    /* Out-of-range indexes, negatives included, read as 0 instead of touching memory. */
    if (idx < 0 || idx >= buf->rangeToBuffer.length) {
        return 0;
    }
    if (buf->directUniCharBuffer) {
        return buf->directUniCharBuffer[idx + buf->rangeToBuffer.location];
    }
    if (buf->directCStringBuffer) {
        return (UniChar)(buf->directCStringBuffer[idx + buf->rangeToBuffer.location]);
    }
    /* A miss refills the cache around idx. */
    if (idx >= buf->bufferedRangeEnd || idx < buf->bufferedRangeStart) {
        /* Starting 4 before idx lets small steps backwards hit the cache too. With a range length
           of 100 and idx 70, the window becomes 66 to 100; idx 2 gives 0 to 64. */
        if ((buf->bufferedRangeStart = idx - 4) < 0) {
            buf->bufferedRangeStart = 0;
        }
        buf->bufferedRangeEnd = buf->bufferedRangeStart + __kCFStringInlineBufferLength;
        if (buf->bufferedRangeEnd > buf->rangeToBuffer.length) {
            buf->bufferedRangeEnd = buf->rangeToBuffer.length;
        }
        CFStringGetCharacters(buf->theString,
                              CFRangeMake(buf->rangeToBuffer.location + buf->bufferedRangeStart,
                                          buf->bufferedRangeEnd - buf->bufferedRangeStart),
                              buf->buffer);
    }
    /* For idx 70 in that window, this reads buffer[4]. */
    return buf->buffer[idx - buf->bufferedRangeStart];
}

/* Strings over characters the caller owns: creation without a copy, and a mutable string kept in an outside buffer. */
CF_EXPORT CFStringRef _Nullable CFStringCreateWithPascalString(CFAllocatorRef _Nullable alloc, ConstStr255Param pStr,
                                                               CFStringEncoding encoding);
CF_EXPORT CFStringRef _Nullable CFStringCreateWithPascalStringNoCopy(CFAllocatorRef _Nullable alloc,
                                                                     ConstStr255Param pStr, CFStringEncoding encoding,
                                                                     CFAllocatorRef _Nullable contentsDeallocator);
CF_EXPORT CFStringRef CFStringCreateWithCharactersNoCopy(CFAllocatorRef _Nullable alloc, const UniChar *chars,
                                                         CFIndex numChars,
                                                         CFAllocatorRef _Nullable contentsDeallocator);
/* Edits work in chars directly while the text fits within capacity. Growing past it takes new
   storage from externalCharactersAllocator. */
CF_EXPORT CFMutableStringRef _Nullable CFStringCreateMutableWithExternalCharactersNoCopy(
    CFAllocatorRef _Nullable alloc, UniChar *_Nullable chars, CFIndex numChars, CFIndex capacity,
    CFAllocatorRef _Nullable externalCharactersAllocator);
CF_EXPORT void CFStringSetExternalCharactersNoCopy(CFMutableStringRef theString, UniChar *chars, CFIndex length,
                                                   CFIndex capacity);
CF_EXPORT Boolean CFStringGetPascalString(CFStringRef theString, StringPtr buffer, CFIndex bufferSize,
                                          CFStringEncoding encoding);
CF_EXPORT ConstStringPtr _Nullable CFStringGetPascalStringPtr(CFStringRef theString, CFStringEncoding encoding);

/* Encodings: which fit a string best, and which the system has. */
CF_EXPORT CFStringEncoding CFStringGetSmallestEncoding(CFStringRef theString);
CF_EXPORT CFStringEncoding CFStringGetFastestEncoding(CFStringRef theString);
/* The list ends with kCFStringEncodingInvalidId. */
CF_EXPORT const CFStringEncoding *CFStringGetListOfAvailableEncodings(void);

/* File-system representations (decomposed UTF-8). */
CF_EXPORT Boolean CFStringGetFileSystemRepresentation(CFStringRef string, char *buffer, CFIndex maxBufLen);
/* The buffer size to pass to CFStringGetFileSystemRepresentation for this string. */
CF_EXPORT CFIndex CFStringGetMaximumSizeOfFileSystemRepresentation(CFStringRef string);
CF_EXPORT CFStringRef _Nullable CFStringCreateWithFileSystemRepresentation(CFAllocatorRef _Nullable alloc,
                                                                           const char *buffer);

/* Comparing and searching with a locale, character sets, lines and composed characters. */
CF_EXPORT CFComparisonResult CFStringCompareWithOptionsAndLocale(CFStringRef theString1, CFStringRef theString2,
                                                                 CFRange rangeToCompare,
                                                                 CFStringCompareFlags compareOptions,
                                                                 CFLocaleRef _Nullable locale);
CF_EXPORT Boolean CFStringFindWithOptionsAndLocale(CFStringRef theString, CFStringRef stringToFind,
                                                   CFRange rangeToSearch, CFStringCompareFlags searchOptions,
                                                   CFLocaleRef _Nullable locale, CFRange *_Nullable result);
/* Returns NULL when there is no match; otherwise an array of the found ranges, which the caller
   releases. */
CF_EXPORT CFArrayRef _Nullable CFStringCreateArrayWithFindResults(CFAllocatorRef _Nullable alloc,
                                                                  CFStringRef theString, CFStringRef stringToFind,
                                                                  CFRange rangeToSearch,
                                                                  CFStringCompareFlags compareOptions);
CF_EXPORT Boolean CFStringFindCharacterFromSet(CFStringRef theString, CFCharacterSetRef theSet, CFRange rangeToSearch,
                                               CFStringCompareFlags searchOptions, CFRange *_Nullable result);
/* Gives the range of the whole user-visible character at theIndex, such as a surrogate pair or a
   base letter with its combining marks. */
CF_EXPORT CFRange CFStringGetRangeOfComposedCharactersAtIndex(CFStringRef theString, CFIndex theIndex);
/* lineEndIndex lies after the line terminator and contentsEndIndex before it. Pass NULL to skip
   any of the results. */
CF_EXPORT void CFStringGetLineBounds(CFStringRef theString, CFRange range, CFIndex *_Nullable lineBeginIndex,
                                     CFIndex *_Nullable lineEndIndex, CFIndex *_Nullable contentsEndIndex);
CF_EXPORT void CFStringGetParagraphBounds(CFStringRef string, CFRange range, CFIndex *_Nullable parBeginIndex,
                                          CFIndex *_Nullable parEndIndex, CFIndex *_Nullable contentsEndIndex)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* Returns kCFNotFound when no hyphenation point lies before location within limitRange. */
CF_EXPORT CFIndex CFStringGetHyphenationLocationBeforeIndex(CFStringRef string, CFIndex location,
                                                            CFRange limitRange, CFOptionFlags options,
                                                            CFLocaleRef _Nullable locale,
                                                            UTF32Char *_Nullable character)
    API_AVAILABLE(macos(10.7), ios(4.2));
CF_EXPORT Boolean CFStringIsHyphenationAvailableForLocale(CFLocaleRef _Nullable locale)
    API_AVAILABLE(macos(10.7), ios(4.3));

/* More editing of mutable strings. */
CF_EXPORT void CFStringAppendPascalString(CFMutableStringRef theString, ConstStr255Param pStr,
                                          CFStringEncoding encoding);
CF_EXPORT void CFStringAppendFormatAndArguments(CFMutableStringRef theString,
                                                CFDictionaryRef _Nullable formatOptions, CFStringRef format,
                                                va_list arguments) CF_FORMAT_FUNCTION(3, 0);
/* Shortens the string to length when that is smaller. Otherwise it pads with padString repeated
   from indexIntoPad, so "ab" padded with "xyz" to 6 from index 1 becomes "abyzxy". */
CF_EXPORT void CFStringPad(CFMutableStringRef theString, CFStringRef _Nullable padString, CFIndex length,
                           CFIndex indexIntoPad);
/* Removes trimString repeatedly from both ends, so "--a--" trimmed by "-" becomes "a". */
CF_EXPORT void CFStringTrim(CFMutableStringRef theString, CFStringRef trimString);

typedef CF_ENUM(CFIndex, CFStringNormalizationForm) {
    /* D is 0, KD 1, C 2 and KC 3; these are the values CFStringNormalize takes as theForm. */
    kCFStringNormalizationFormD = 0,
    kCFStringNormalizationFormKD,
    kCFStringNormalizationFormC,
    kCFStringNormalizationFormKC
};

/* UTF-16 surrogate pairs. */
CF_INLINE Boolean CFStringIsSurrogateHighCharacter(UniChar character) {
    /* A high (leading) surrogate lies in 0xD800 through 0xDBFF. */
    return ((character >= 0xD800UL) && (character <= 0xDBFFUL) ? true : false);
}
CF_INLINE Boolean CFStringIsSurrogateLowCharacter(UniChar character) {
    return ((character >= 0xDC00UL) && (character <= 0xDFFFUL) ? true : false);
}
CF_INLINE UTF32Char CFStringGetLongCharacterForSurrogatePair(UniChar surrogateHigh, UniChar surrogateLow) {
    /* Assumes a valid pair; for example, 0xD83D and 0xDE00 give (0x3D << 10) + 0x200 + 0x10000 =
       0x1F600. */
    return (UTF32Char)(((surrogateHigh - 0xD800UL) << 10) + (surrogateLow - 0xDC00UL) + 0x0010000UL);
}
CF_INLINE Boolean CFStringGetSurrogatePairForLongCharacter(UTF32Char character, UniChar *_Nullable surrogates) {
    /* Only code points from 0x10000 to 0x10FFFF need a pair, and surrogates must then have room
       for two units. */
    if ((character > 0xFFFFUL) && (character < 0x110000UL)) {
        character -= 0x10000;
        if (NULL != surrogates) {
            /* For example, 0x1F600 - 0x10000 = 0xF600 gives a high unit of 0xD800 + 0x3D = 0xD83D
               and a low unit of 0xDC00 + 0x200 = 0xDE00. */
            surrogates[0] = (UniChar)((character >> 10) + 0xD800UL);
            surrogates[1] = (UniChar)((character & 0x3FF) + 0xDC00UL);
        }
        return true;
    }
    /* Any other value is written as a single unit, and false is returned. */
    if (NULL != surrogates) {
        *surrogates = (UniChar)character;
    }
    return false;
}

/* Prints the object's description to standard error, for debugging. */
CF_EXPORT void CFShow(CFTypeRef obj);
CF_EXPORT void CFShowStr(CFStringRef str);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFSTRING__ */
