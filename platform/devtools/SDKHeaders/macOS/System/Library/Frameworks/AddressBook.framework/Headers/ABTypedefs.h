/* ABTypedefs.h: the types of record properties and the comparisons and conjunctions of searches. */
#import <CoreFoundation/CoreFoundation.h>

/* Bit that marks a multi-value type: each multi type below is this bit ORed with its single type,
   so (type & kABMultiValueMask) tests for a multi type and (type & ~kABMultiValueMask) gives back
   the base type. */
#define kABMultiValueMask 0x100

enum _ABPropertyType {
    kABErrorInProperty = 0x0,
    kABStringProperty = 0x1,
    kABIntegerProperty = 0x2,
    kABRealProperty = 0x3,
    kABDateProperty = 0x4,
    kABArrayProperty = 0x5,
    kABDictionaryProperty = 0x6,
    kABDataProperty = 0x7,
    kABDateComponentsProperty = 0x8,
    /* Example: kABMultiStringProperty is 0x100 | 0x1 = 0x101, and 0x101 & ~0x100 is 0x1, which is
       kABStringProperty. */
    kABMultiStringProperty = kABMultiValueMask | kABStringProperty,
    kABMultiIntegerProperty = kABMultiValueMask | kABIntegerProperty,
    kABMultiRealProperty = kABMultiValueMask | kABRealProperty,
    kABMultiDateProperty = kABMultiValueMask | kABDateProperty,
    kABMultiArrayProperty = kABMultiValueMask | kABArrayProperty,
    kABMultiDictionaryProperty = kABMultiValueMask | kABDictionaryProperty,
    kABMultiDataProperty = kABMultiValueMask | kABDataProperty,
    kABMultiDateComponentsProperty = kABMultiValueMask | kABDateComponentsProperty,
};
/* Property types are passed around as CFIndex rather than as the enum, so any value above fits,
   the multi ones included. */
typedef CFIndex ABPropertyType;

/* Values count up from zero in declaration order (kABEqual is 0, kABNotEqual 1), so inserting an
   entry would renumber every entry after it. */
typedef CF_ENUM(CFIndex, ABSearchComparison) {
    kABEqual,
    kABNotEqual,
    kABLessThan,
    kABLessThanOrEqual,
    kABGreaterThan,
    kABGreaterThanOrEqual,
    kABEqualCaseInsensitive,
    kABContainsSubString,
    kABContainsSubStringCaseInsensitive,
    kABPrefixMatch,
    kABPrefixMatchCaseInsensitive,
    kABBitsInBitFieldMatch,
    kABDoesNotContainSubString,
    kABDoesNotContainSubStringCaseInsensitive,
    kABNotEqualCaseInsensitive,
    kABSuffixMatch,
    kABSuffixMatchCaseInsensitive,
    kABWithinIntervalAroundToday,
    kABWithinIntervalAroundTodayYearless,
    kABNotWithinIntervalAroundToday,
    kABNotWithinIntervalAroundTodayYearless,
    kABWithinIntervalFromToday,
    kABWithinIntervalFromTodayYearless,
    kABNotWithinIntervalFromToday,
    kABNotWithinIntervalFromTodayYearless,
};

/* Implicit numbering makes kABSearchAnd 0 and kABSearchOr 1. */
typedef CF_ENUM(CFIndex, ABSearchConjunction) {
    kABSearchAnd,
    kABSearchOr,
};
