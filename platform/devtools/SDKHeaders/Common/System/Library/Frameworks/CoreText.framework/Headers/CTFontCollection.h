/* CTFontCollection.h: font collections: the fonts that match a set of descriptors, or all available fonts, as
 * descriptors sorted and filtered on request. */
#ifndef __CTFONTCOLLECTION__
#define __CTFONTCOLLECTION__

#include <CoreText/CTDefines.h>
#include <CoreText/CTFontDescriptor.h>

/* With bridging on and the CF Create rule, every CTFontCollectionCreate... and ...Copy... result
   below belongs to the caller, who must release it. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __CTFontCollection *CTFontCollectionRef;
/* The mutable reference is a non-const struct pointer, so it can be passed wherever
   CTFontCollectionRef is expected, but not the reverse. */
typedef struct CF_BRIDGED_MUTABLE_TYPE(id) __CTFontCollection *CTMutableFontCollectionRef;

/* Comparing CFGetTypeID of an object with this value tells whether the object is a font
   collection. */
CT_EXPORT CFTypeID CTFontCollectionGetTypeID(void) CT_AVAILABLE(macos(10.5), ios(3.2));

/* The sort callback compares two descriptors and returns a CFComparisonResult. refCon is the
   pointer passed to the sorted-matching function, handed through unchanged. */
typedef CFComparisonResult (*CTFontCollectionSortDescriptorsCallback)(CTFontDescriptorRef first,
                                                                       CTFontDescriptorRef second, void *refCon);

/* These are keys of the options dictionaries below. The last two are macOS only. */
CT_EXPORT const CFStringRef kCTFontCollectionRemoveDuplicatesOption CT_AVAILABLE(macos(10.5), ios(3.2));
CT_EXPORT const CFStringRef kCTFontCollectionIncludeDisabledFontsOption CT_AVAILABLE(macos(10.7))
    CT_UNAVAILABLE(ios, watchos, tvos);
CT_EXPORT const CFStringRef kCTFontCollectionDisallowAutoActivationOption CT_AVAILABLE(macos(10.7))
    CT_UNAVAILABLE(ios, watchos, tvos);

/* options may be NULL, and the result is non-null. */
CT_EXPORT CTFontCollectionRef CTFontCollectionCreateFromAvailableFonts(CFDictionaryRef _Nullable options)
    CT_AVAILABLE(macos(10.5), ios(3.2));
CT_EXPORT CTFontCollectionRef CTFontCollectionCreateWithFontDescriptors(CFArrayRef _Nullable queryDescriptors,
                                                                        CFDictionaryRef _Nullable options)
    CT_AVAILABLE(macos(10.5), ios(3.2));
/* The original collection is only read, and the copy gets the new query descriptors. */
CT_EXPORT CTFontCollectionRef CTFontCollectionCreateCopyWithFontDescriptors(CTFontCollectionRef original,
                                                                            CFArrayRef _Nullable queryDescriptors,
                                                                            CFDictionaryRef _Nullable options)
    CT_AVAILABLE(macos(10.5), ios(3.2));
/* This is the only way shown here to get a CTMutableFontCollectionRef; it needs macOS 10.7 or iOS
   12. */
CT_EXPORT CTMutableFontCollectionRef CTFontCollectionCreateMutableCopy(CTFontCollectionRef original)
    CT_AVAILABLE(macos(10.7), ios(12.0));
/* The result is nullable, so callers must handle NULL before iterating it. */
CT_EXPORT CFArrayRef _Nullable CTFontCollectionCreateMatchingFontDescriptors(CTFontCollectionRef collection)
    CT_AVAILABLE(macos(10.5), ios(3.2));
/* A NULL sortCallback is allowed. When one is given, each comparison receives refCon. */
CT_EXPORT CFArrayRef _Nullable CTFontCollectionCreateMatchingFontDescriptorsSortedWithCallback(
    CTFontCollectionRef collection, CTFontCollectionSortDescriptorsCallback _Nullable sortCallback,
    void *_Nullable refCon) CT_AVAILABLE(macos(10.5), ios(3.2));
/* The options dictionary here takes the same kCTFontCollection...Option keys. */
CT_EXPORT CFArrayRef _Nullable CTFontCollectionCreateMatchingFontDescriptorsWithOptions(
    CTFontCollectionRef collection, CFDictionaryRef _Nullable options) CT_AVAILABLE(macos(10.7), ios(12.0));
/* This matching is limited to a single family name. familyName is nonnull, but options may be
   NULL. */
CT_EXPORT CFArrayRef _Nullable CTFontCollectionCreateMatchingFontDescriptorsForFamily(
    CTFontCollectionRef collection, CFStringRef familyName, CFDictionaryRef _Nullable options)
    CT_AVAILABLE(macos(10.7), ios(12.0));

/* These are bit flags to OR together. Unique is 1, StandardSort is 2, both together are 3, and 0
   keeps the defaults. */
typedef CF_OPTIONS(uint32_t, CTFontCollectionCopyOptions) {
    kCTFontCollectionCopyDefaultOptions = 0,
    kCTFontCollectionCopyUnique = (1 << 0),
    kCTFontCollectionCopyStandardSort = (1 << 1)
} CT_AVAILABLE(macos(10.7), ios(12.0));

/* Unlike the matching functions, this returns a non-null array. */
CT_EXPORT CFArrayRef CTFontCollectionCopyFontAttribute(CTFontCollectionRef collection, CFStringRef attributeName,
                                                       CTFontCollectionCopyOptions options)
    CT_AVAILABLE(macos(10.7), ios(12.0));
/* attributeNames is a set, so each attribute name counts once. */
CT_EXPORT CFArrayRef CTFontCollectionCopyFontAttributes(CTFontCollectionRef collection, CFSetRef attributeNames,
                                                        CTFontCollectionCopyOptions options)
    CT_AVAILABLE(macos(10.7), ios(12.0));

/* Unmarked pointers declared since the begin marker, such as collection, are nonnull. */
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __CTFONTCOLLECTION__ */
