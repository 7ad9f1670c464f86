/* CTFontDescriptor.h: descriptions of fonts by attributes, used to find and create fonts. */
#ifndef __CTFONTDESCRIPTOR__
#define __CTFONTDESCRIPTOR__

#include <CoreText/CTDefines.h>
#include <CoreText/CTFontTraits.h>

/* Descriptors are immutable (a const struct pointer), so each change below returns a new
   descriptor through a Create function, owned by the caller. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __CTFontDescriptor *CTFontDescriptorRef;

/* CFGetTypeID of an object equals this value only for font descriptors. */
CT_EXPORT CFTypeID CTFontDescriptorGetTypeID(void);

/* These are the keys of the attribute dictionaries that CreateWithAttributes reads and
   CopyAttributes and CopyAttribute return. */
CT_EXPORT const CFStringRef kCTFontURLAttribute;
CT_EXPORT const CFStringRef kCTFontNameAttribute;
CT_EXPORT const CFStringRef kCTFontDisplayNameAttribute;
CT_EXPORT const CFStringRef kCTFontFamilyNameAttribute;
CT_EXPORT const CFStringRef kCTFontStyleNameAttribute;
CT_EXPORT const CFStringRef kCTFontTraitsAttribute;
CT_EXPORT const CFStringRef kCTFontVariationAttribute;
CT_EXPORT const CFStringRef kCTFontSizeAttribute;
CT_EXPORT const CFStringRef kCTFontMatrixAttribute;
CT_EXPORT const CFStringRef kCTFontCascadeListAttribute;
CT_EXPORT const CFStringRef kCTFontCharacterSetAttribute;
CT_EXPORT const CFStringRef kCTFontLanguagesAttribute;
CT_EXPORT const CFStringRef kCTFontBaselineAdjustAttribute;
CT_EXPORT const CFStringRef kCTFontMacintoshEncodingsAttribute;
CT_EXPORT const CFStringRef kCTFontFeaturesAttribute;
CT_EXPORT const CFStringRef kCTFontFeatureSettingsAttribute;
CT_EXPORT const CFStringRef kCTFontFixedAdvanceAttribute;
CT_EXPORT const CFStringRef kCTFontOrientationAttribute;
CT_EXPORT const CFStringRef kCTFontFormatAttribute;
CT_EXPORT const CFStringRef kCTFontRegistrationScopeAttribute;
CT_EXPORT const CFStringRef kCTFontPriorityAttribute;
CT_EXPORT const CFStringRef kCTFontEnabledAttribute;
CT_EXPORT const CFStringRef kCTFontDownloadableAttribute;

/* The older kCTFont...Orientation names are aliases equal to the new ones, so Default and
   DefaultOrientation are both 0, Horizontal 1 and Vertical 2. */
typedef CF_ENUM(uint32_t, CTFontOrientation) {
    kCTFontOrientationDefault = 0,
    kCTFontOrientationHorizontal = 1,
    kCTFontOrientationVertical = 2,
    kCTFontDefaultOrientation = kCTFontOrientationDefault,
    kCTFontHorizontalOrientation = kCTFontOrientationHorizontal,
    kCTFontVerticalOrientation = kCTFontOrientationVertical
};

/* The formats are numbered 0 to 5, with 0 meaning unrecognized. */
typedef CF_ENUM(uint32_t, CTFontFormat) {
    kCTFontFormatUnrecognized = 0,
    kCTFontFormatOpenTypePostScript = 1,
    kCTFontFormatOpenTypeTrueType = 2,
    kCTFontFormatTrueType = 3,
    kCTFontFormatPostScript = 4,
    kCTFontFormatBitmap = 5
};

/* CTFontPriority is a bare uint32_t with no named values here. */
typedef uint32_t CTFontPriority;

/* The size is a CGFloat, and the result is non-null. */
CT_EXPORT CTFontDescriptorRef CTFontDescriptorCreateWithNameAndSize(CFStringRef name, CGFloat size);
CT_EXPORT CTFontDescriptorRef CTFontDescriptorCreateWithAttributes(CFDictionaryRef attributes);
/* The attributes dictionary is applied to a new descriptor; original is left as it was. */
CT_EXPORT CTFontDescriptorRef CTFontDescriptorCreateCopyWithAttributes(CTFontDescriptorRef original,
                                                                      CFDictionaryRef attributes);
/* This result and the symbolic-traits copy are nullable, so callers must handle a failed change. */
CT_EXPORT CTFontDescriptorRef _Nullable CTFontDescriptorCreateCopyWithFamily(CTFontDescriptorRef original,
                                                                            CFStringRef family);
/* The mask selects which trait bits are set from symTraitValue. With mask X and value X the trait
   X is set; with mask X and value 0 it is cleared; bits outside the mask are left alone. */
CT_EXPORT CTFontDescriptorRef _Nullable CTFontDescriptorCreateCopyWithSymbolicTraits(
    CTFontDescriptorRef original, CTFontSymbolicTraits symTraitValue, CTFontSymbolicTraits symTraitMask);
CT_EXPORT CTFontDescriptorRef CTFontDescriptorCreateCopyWithVariation(CTFontDescriptorRef original,
                                                                     CFNumberRef variationIdentifier,
                                                                     CGFloat variationValue);
/* Features are chosen by a pair of CFNumber identifiers, a type and a selector. */
CT_EXPORT CTFontDescriptorRef CTFontDescriptorCreateCopyWithFeature(CTFontDescriptorRef original,
                                                                   CFNumberRef featureTypeIdentifier,
                                                                   CFNumberRef featureSelectorIdentifier);
/* mandatoryAttributes may be NULL. This returns an array of matches, possibly NULL, while the next
   function returns one descriptor. */
CT_EXPORT CFArrayRef _Nullable CTFontDescriptorCreateMatchingFontDescriptors(
    CTFontDescriptorRef descriptor, CFSetRef _Nullable mandatoryAttributes);
CT_EXPORT CTFontDescriptorRef _Nullable CTFontDescriptorCreateMatchingFontDescriptor(
    CTFontDescriptorRef descriptor, CFSetRef _Nullable mandatoryAttributes);
/* CopyAttributes always returns a dictionary. CopyAttribute returns a single value that may be
   NULL. */
CT_EXPORT CFDictionaryRef CTFontDescriptorCopyAttributes(CTFontDescriptorRef descriptor);
CT_EXPORT CFTypeRef _Nullable CTFontDescriptorCopyAttribute(CTFontDescriptorRef descriptor, CFStringRef attribute);
/* language is a nullable pointer to a nullable string. Pass NULL to ignore it; otherwise it
   receives the language of the returned value. */
CT_EXPORT CFTypeRef _Nullable CTFontDescriptorCopyLocalizedAttribute(CTFontDescriptorRef descriptor,
                                                                     CFStringRef attribute,
                                                                     CFStringRef _Nullable *_Nullable language);

/* Matching, and downloading, the fonts of descriptors, with a handler told of each state of the progress. */
typedef CF_ENUM(uint32_t, CTFontDescriptorMatchingState) {
    /* These states have no explicit values, so they count from 0 (DidBegin) to 8
       (DidFailWithError). Inserting a case would renumber every case after it. */
    kCTFontDescriptorMatchingDidBegin,
    kCTFontDescriptorMatchingDidFinish,
    kCTFontDescriptorMatchingWillBeginQuerying,
    kCTFontDescriptorMatchingStalled,
    kCTFontDescriptorMatchingWillBeginDownloading,
    kCTFontDescriptorMatchingDownloading,
    kCTFontDescriptorMatchingDidFinishDownloading,
    kCTFontDescriptorMatchingDidMatch,
    kCTFontDescriptorMatchingDidFailWithError
};

/* These are the keys of the progressParameter dictionary that each handler call receives. */
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingSourceDescriptor CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingDescriptors CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingResult CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingPercentage CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingCurrentAssetSize CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingTotalDownloadedSize CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingTotalAssetSize CT_AVAILABLE(macos(10.8), ios(6.0));
CT_EXPORT const CFStringRef kCTFontDescriptorMatchingError CT_AVAILABLE(macos(10.8), ios(6.0));

#if defined(__BLOCKS__)
/* The handler sees a state and its parameter dictionary, and returns a bool to the matcher on each
   call. */
typedef bool (^CTFontDescriptorProgressHandler)(CTFontDescriptorMatchingState state, CFDictionaryRef progressParameter);
/* This is declared only when blocks are supported (__BLOCKS__), because its parameter is a block
   type. */
CT_EXPORT bool CTFontDescriptorMatchFontDescriptorsWithProgressHandler(CFArrayRef descriptors,
                                                                       CFSetRef _Nullable mandatoryAttributes,
                                                                       CTFontDescriptorProgressHandler progressBlock)
    CT_AVAILABLE(macos(10.9), ios(6.0));
#endif

/* Unmarked pointers declared since the begin marker, such as descriptor and progressBlock, are
   nonnull. */
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __CTFONTDESCRIPTOR__ */
