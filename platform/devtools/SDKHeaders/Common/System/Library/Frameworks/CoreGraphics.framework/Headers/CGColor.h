/* CGColor.h: colours in a colour space. */
#ifndef CGCOLOR_H_
#define CGCOLOR_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGColorSpace.h>
#include <CoreGraphics/CGPattern.h>
#include <CoreFoundation/CFDictionary.h>

/* Opens bridging and nonnull regions for this header; there is no extern-C block because CG_EXTERN
   already gives C linkage under C++. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGColor *CGColorRef;

/* components holds one value per component of space plus one for alpha, so an RGB space takes four
   values, as in {1, 0, 0, 1} for opaque red. */
CG_EXTERN CGColorRef _Nullable CGColorCreate(CGColorSpaceRef _Nullable space, const CGFloat *_Nullable components);
/* For a pattern colour, components holds the tint used with an uncoloured pattern, in the colour
   space's base space, plus alpha. */
CG_EXTERN CGColorRef _Nullable CGColorCreateWithPattern(CGColorSpaceRef _Nullable space, CGPatternRef _Nullable pattern,
                                                       const CGFloat *_Nullable components);
CG_EXTERN CGColorRef CGColorCreateGenericRGB(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
    CG_AVAILABLE_STARTING(10_5, 13_0);
CG_EXTERN CGColorRef CGColorCreateGenericGray(CGFloat gray, CGFloat alpha) CG_AVAILABLE_STARTING(10_5, 13_0);
CG_EXTERN CGColorRef CGColorCreateSRGB(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
    CG_AVAILABLE_STARTING(10_15, 13_0);
/* Keeps the colour space and components of color and replaces only alpha. */
CG_EXTERN CGColorRef _Nullable CGColorCreateCopyWithAlpha(CGColorRef _Nullable color, CGFloat alpha);
/* Both accept NULL. Retain returns its argument so a call can be chained into an assignment. */
CG_EXTERN CGColorRef _Nullable CGColorRetain(CGColorRef _Nullable color);
CG_EXTERN void CGColorRelease(CGColorRef _Nullable color);
CG_EXTERN bool CGColorEqualToColor(CGColorRef _Nullable color1, CGColorRef _Nullable color2);
/* The count includes alpha, so an RGB colour reports 4 and CGColorGetComponents returns that many
   values. */
CG_EXTERN size_t CGColorGetNumberOfComponents(CGColorRef _Nullable color);
CG_EXTERN const CGFloat *_Nullable CGColorGetComponents(CGColorRef _Nullable color);
CG_EXTERN CGFloat CGColorGetAlpha(CGColorRef _Nullable color);
CG_EXTERN CGColorSpaceRef _Nullable CGColorGetColorSpace(CGColorRef _Nullable color);
CG_EXTERN CGColorRef _Nullable CGColorCreateCopy(CGColorRef _Nullable color);
CG_EXTERN CGPatternRef _Nullable CGColorGetPattern(CGColorRef _Nullable color);
/* Converts color into space using the rendering intent. options is _Nullable. */
CG_EXTERN CGColorRef _Nullable CGColorCreateCopyByMatchingToColorSpace(CGColorSpaceRef _Nullable space,
                                                                       CGColorRenderingIntent intent,
                                                                       CGColorRef _Nullable color,
                                                                       CFDictionaryRef _Nullable options)
    API_AVAILABLE(macos(10.11), ios(9.0));
/* Takes five values, four inks and alpha, one more than the three-value RGB form. */
CG_EXTERN CGColorRef CGColorCreateGenericCMYK(CGFloat cyan, CGFloat magenta, CGFloat yellow, CGFloat black,
                                              CGFloat alpha) API_AVAILABLE(macos(10.5), ios(13.0));
CG_EXTERN CGColorRef CGColorCreateGenericGrayGamma2_2(CGFloat gray, CGFloat alpha)
    API_AVAILABLE(macos(10.15), ios(13.0));
/* Accepts only the names declared below, and is _Nullable for any other name. */
CG_EXTERN CGColorRef _Nullable CGColorGetConstantColor(CFStringRef _Nullable colorName)
    API_AVAILABLE(macos(10.5), ios(14.0));
/* Compare against CFGetTypeID of a CFTypeRef to check that it really is a CGColor. */
CG_EXTERN CFTypeID CGColorGetTypeID(void);

/* The names of the constant colours, for CGColorGetConstantColor. */
CG_EXTERN const CFStringRef kCGColorWhite API_AVAILABLE(macos(10.5), ios(14.0));
CG_EXTERN const CFStringRef kCGColorBlack API_AVAILABLE(macos(10.5), ios(14.0));
CG_EXTERN const CFStringRef kCGColorClear API_AVAILABLE(macos(10.5), ios(14.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGCOLOR_H_ */
