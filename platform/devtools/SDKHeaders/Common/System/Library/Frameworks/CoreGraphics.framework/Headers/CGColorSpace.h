/* CGColorSpace.h: colour spaces. */
#ifndef CGCOLORSPACE_H_
#define CGCOLORSPACE_H_

#include <CoreGraphics/CGBase.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFData.h>

/* Opens the same nonnull and bridging regions as CGColor.h, closed in reverse order at the end. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGColorSpace *CGColorSpaceRef;

/* Unknown is -1 and the rest count up from 0, so Monochrome is 0, RGB is 1, CMYK is 2 and XYZ is
   7. */
typedef CF_ENUM(int32_t, CGColorSpaceModel) {
    kCGColorSpaceModelUnknown = -1,
    kCGColorSpaceModelMonochrome,
    kCGColorSpaceModelRGB,
    kCGColorSpaceModelCMYK,
    kCGColorSpaceModelLab,
    kCGColorSpaceModelDeviceN,
    kCGColorSpaceModelIndexed,
    kCGColorSpaceModelPattern,
    kCGColorSpaceModelXYZ
};

/* Counts from 0, with kCGRenderingIntentDefault as 0 and kCGRenderingIntentSaturation as 4. The
   intent is passed to calls such as CGColorCreateCopyByMatchingToColorSpace. */
typedef CF_ENUM(int32_t, CGColorRenderingIntent) {
    kCGRenderingIntentDefault,
    kCGRenderingIntentAbsoluteColorimetric,
    kCGRenderingIntentRelativeColorimetric,
    kCGRenderingIntentPerceptual,
    kCGRenderingIntentSaturation
};

/* The names of the standard colour spaces, for CGColorSpaceCreateWithName. */
CG_EXTERN const CFStringRef kCGColorSpaceGenericGray API_AVAILABLE(macos(10.4), ios(9.0));
/* The Extended names below allow component values outside 0 to 1, and the Linear names drop the
   transfer curve. The ITUR_2100 and P3 HLG and PQ names are the spaces that
   CGColorSpaceUsesITUR_2100TF reports on. */
CG_EXTERN const CFStringRef kCGColorSpaceGenericRGB API_AVAILABLE(macos(10.4), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceGenericCMYK API_AVAILABLE(macos(10.4), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceGenericRGBLinear API_AVAILABLE(macos(10.5), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceAdobeRGB1998 API_AVAILABLE(macos(10.5), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceSRGB API_AVAILABLE(macos(10.5), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceGenericGrayGamma2_2 API_AVAILABLE(macos(10.6), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceDisplayP3 API_AVAILABLE(macos(10.11.2), ios(9.3));
CG_EXTERN const CFStringRef kCGColorSpaceDCIP3 API_AVAILABLE(macos(10.11), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceITUR_709 API_AVAILABLE(macos(10.11), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceITUR_2020 API_AVAILABLE(macos(10.11), ios(9.0));
CG_EXTERN const CFStringRef kCGColorSpaceLinearSRGB API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedSRGB API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedLinearSRGB API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedGray API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN const CFStringRef kCGColorSpaceLinearGray API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedLinearGray API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedDisplayP3 API_AVAILABLE(macos(11.0), ios(14.0));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedLinearDisplayP3 API_AVAILABLE(macos(10.14.3), ios(12.3));
CG_EXTERN const CFStringRef kCGColorSpaceExtendedLinearITUR_2020 API_AVAILABLE(macos(10.14.3), ios(12.3));
CG_EXTERN const CFStringRef kCGColorSpaceDisplayP3_HLG API_AVAILABLE(macos(10.14.6), ios(12.6));
CG_EXTERN const CFStringRef kCGColorSpaceDisplayP3_PQ API_AVAILABLE(macos(10.15.4), ios(13.4));
CG_EXTERN const CFStringRef kCGColorSpaceITUR_2100_HLG API_AVAILABLE(macos(11.0), ios(14.0));
CG_EXTERN const CFStringRef kCGColorSpaceITUR_2100_PQ API_AVAILABLE(macos(11.0), ios(14.0));

/* The device spaces use the display's own space instead of a named standard one. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateDeviceRGB(void);
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateDeviceGray(void);
/* Takes one of the kCGColorSpace... names above and returns NULL for a name it does not know. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateWithName(CFStringRef _Nullable name);
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceRetain(CGColorSpaceRef _Nullable space);
CG_EXTERN void CGColorSpaceRelease(CGColorSpaceRef _Nullable space);
/* Counts colour components only, without alpha, so an RGB space gives 3 while a colour in it has 4
   components. */
CG_EXTERN size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef _Nullable space);
CG_EXTERN CGColorSpaceModel CGColorSpaceGetModel(CGColorSpaceRef _Nullable space);
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateDeviceCMYK(void);
/* whitePoint must hold three values, and blackPoint may be NULL. gamma is one value shared by the
   single gray component. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateCalibratedGray(const CGFloat whitePoint[_Nonnull 3],
                                                                     const CGFloat blackPoint[_Nullable 3],
                                                                     CGFloat gamma);
/* Each component gets its own gamma entry, and matrix holds nine values as a 3 by 3 array. Both
   may be NULL. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateCalibratedRGB(const CGFloat whitePoint[_Nonnull 3],
                                                                    const CGFloat blackPoint[_Nullable 3],
                                                                    const CGFloat gamma[_Nullable 3],
                                                                    const CGFloat matrix[_Nullable 9]);
/* range holds four values, the minimum and maximum of a* followed by those of b*. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateLab(const CGFloat whitePoint[_Nonnull 3],
                                                          const CGFloat blackPoint[_Nullable 3],
                                                          const CGFloat range[_Nullable 4]);
/* baseSpace is the space whose components tint an uncoloured pattern. It is _Nullable for coloured
   patterns, which carry their own colours. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreatePattern(CGColorSpaceRef _Nullable baseSpace);
/* colorTable holds lastIndex + 1 entries of one byte per base-space component. With an RGB base
   and lastIndex 255, that is 256 × 3 = 768 bytes. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateIndexed(CGColorSpaceRef _Nullable baseSpace, size_t lastIndex,
                                                              const unsigned char *_Nullable colorTable);
/* Takes a CFTypeRef, not only CFData, which is wider than the deprecated
   CGColorSpaceCreateWithICCProfile it replaces. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateWithICCData(CFTypeRef _Nullable data)
    API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN CFDataRef _Nullable CGColorSpaceCopyICCData(CGColorSpaceRef _Nullable space)
    API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateWithICCProfile(CFDataRef _Nullable data)
    API_DEPRECATED("Use CGColorSpaceCreateWithICCData", macos(10.5, 10.13), ios(2.0, 11.0));
CG_EXTERN CFDataRef _Nullable CGColorSpaceCopyICCProfile(CGColorSpaceRef space)
    API_DEPRECATED("Use CGColorSpaceCopyICCData", macos(10.5, 10.13), ios(2.0, 11.0));
/* The Copy form returns a name the caller must release, while the Get form below returns one it
   must not release. */
CG_EXTERN CFStringRef _Nullable CGColorSpaceCopyName(CGColorSpaceRef _Nullable space)
    API_AVAILABLE(macos(10.6), ios(10.0));
CG_EXTERN CFStringRef _Nullable CGColorSpaceGetName(CGColorSpaceRef _Nullable space)
    API_AVAILABLE(macos(10.6), ios(10.0));
/* Returns the base space of pattern and indexed spaces, the ones built from a base space above. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceGetBaseColorSpace(CGColorSpaceRef _Nullable space);
CG_EXTERN bool CGColorSpaceIsWideGamutRGB(CGColorSpaceRef _Nullable space) API_AVAILABLE(macos(10.12), ios(10.0));
CG_EXTERN bool CGColorSpaceIsHDR(CGColorSpaceRef _Nullable space)
    API_DEPRECATED("use CGColorSpaceUsesITUR_2100TF", macos(10.15, 11.0), ios(13.0, 14.0));
CG_EXTERN bool CGColorSpaceUsesITUR_2100TF(CGColorSpaceRef _Nullable space) API_AVAILABLE(macos(11.0), ios(14.0));
/* True for the Extended spaces, whose components may go below 0 or above 1. */
CG_EXTERN bool CGColorSpaceUsesExtendedRange(CGColorSpaceRef _Nullable space) API_AVAILABLE(macos(10.15), ios(13.0));
CG_EXTERN bool CGColorSpaceSupportsOutput(CGColorSpaceRef _Nullable space) API_AVAILABLE(macos(10.13), ios(11.0));
/* These return a variant of space with a linear curve, an extended range, or both. */
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateLinearized(CGColorSpaceRef _Nullable space)
    API_AVAILABLE(macos(11.0), ios(14.0));
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateExtended(CGColorSpaceRef _Nullable space)
    API_AVAILABLE(macos(11.0), ios(14.0));
CG_EXTERN CGColorSpaceRef _Nullable CGColorSpaceCreateExtendedLinearized(CGColorSpaceRef _Nullable space)
    API_AVAILABLE(macos(12.0), ios(15.0));
/* Compare against CFGetTypeID of a CFTypeRef to check that it really is a CGColorSpace. */
CG_EXTERN CFTypeID CGColorSpaceGetTypeID(void);

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGCOLORSPACE_H_ */
