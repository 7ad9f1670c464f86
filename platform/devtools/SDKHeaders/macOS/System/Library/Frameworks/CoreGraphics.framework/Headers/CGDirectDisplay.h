/* CGDirectDisplay.h: the displays of a Mac: their identifiers, bounds and display modes (macOS only). */
#ifndef CGDIRECTDISPLAY_H_
#define CGDIRECTDISPLAY_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGError.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreGraphics/CGImage.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreGraphics/CGColorSpace.h>
#include <mach/mach_types.h>
#include <IOKit/IOKitLib.h>
#include <IOKit/graphics/IOGraphicsTypes.h>

/* Implicit bridging covers the Core Foundation return types up to the matching DISABLED line, and
   inside the nonnull region every pointer not marked _Nullable must be non-NULL. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef uint32_t CGDirectDisplayID;
/* Opaque Core Foundation object; a reference returned by a Copy function is owned by the caller
   and must be balanced with CGDisplayModeRelease. */
typedef struct CF_BRIDGED_TYPE(id) CGDisplayMode *CGDisplayModeRef;
typedef double CGRefreshRate;
typedef uint32_t CGDisplayCount;
typedef CGError CGDisplayErr;
typedef float CGGammaValue;

/* Zero is the null display ID, used where a query has no display to return. */
#define kCGNullDirectDisplay ((CGDirectDisplayID)0)

/* The macro below calls this function at every use, so it reflects the current main display rather
   than a value fixed at compile time. */
CG_EXTERN CGDirectDisplayID CGMainDisplayID(void) API_UNAVAILABLE(ios, tvos, watchos);
/* The main display under its first name. */
#define kCGDirectMainDisplay CGMainDisplayID()
/* Fills at most maxDisplays IDs into the caller's array and stores the number found in
   displayCount; with NULL and 0 only the count comes back. E.g. an array of 4 with 2 active
   displays gets 2 IDs and a count of 2. */
CG_EXTERN CGError CGGetActiveDisplayList(uint32_t maxDisplays, CGDirectDisplayID *_Nullable activeDisplays,
                                         uint32_t *_Nullable displayCount) API_UNAVAILABLE(ios, tvos, watchos);
/* Same calling pattern; online displays include connected ones that are not drawable, so this list
   can be longer than the active one. */
CG_EXTERN CGError CGGetOnlineDisplayList(uint32_t maxDisplays, CGDirectDisplayID *_Nullable onlineDisplays,
                                         uint32_t *_Nullable displayCount) API_UNAVAILABLE(ios, tvos, watchos);
/* Bounds are in the global display space shared by all displays, where the main display's origin
   is (0, 0). */
CG_EXTERN CGRect CGDisplayBounds(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN size_t CGDisplayPixelsWide(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN size_t CGDisplayPixelsHigh(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
/* Create rule: a non-NULL image is owned by the caller and released with CGImageRelease; NULL
   means no image could be made. */
CG_EXTERN CGImageRef _Nullable CGDisplayCreateImage(CGDirectDisplayID displayID)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.6, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGImageRef _Nullable CGDisplayCreateImageForRect(CGDirectDisplayID display, CGRect rect)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.6, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGDisplayModeRef _Nullable CGDisplayCopyDisplayMode(CGDirectDisplayID display)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);
/* Returns a CFArray of CGDisplayModeRef that the caller releases with CFRelease; the array holds
   the modes, so retain one with CGDisplayModeRetain to keep it past that release. */
CG_EXTERN CFArrayRef _Nullable CGDisplayCopyAllDisplayModes(CGDirectDisplayID display,
                                                            CFDictionaryRef _Nullable options)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);
/* Width and height are in points and the Pixel variants in pixels; a mode 1440 wide with a pixel
   width of 2880 draws each point with 2 × 2 pixels. */
CG_EXTERN size_t CGDisplayModeGetWidth(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN size_t CGDisplayModeGetHeight(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN size_t CGDisplayModeGetPixelWidth(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.8)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN size_t CGDisplayModeGetPixelHeight(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.8)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN double CGDisplayModeGetRefreshRate(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGDisplayModeRef _Nullable CGDisplayModeRetain(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN void CGDisplayModeRelease(CGDisplayModeRef _Nullable mode)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, tvos, watchos);

CG_EXTERN CGError CGGetDisplaysWithPoint(CGPoint point, uint32_t maxDisplays,
                                         CGDirectDisplayID *_Nullable displays, uint32_t *_Nullable matchingDisplayCount)
    API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGError CGGetDisplaysWithRect(CGRect rect, uint32_t maxDisplays, CGDirectDisplayID *_Nullable displays,
                                        uint32_t *_Nullable matchingDisplayCount) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsActive(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsAsleep(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsOnline(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsMain(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsBuiltin(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayUsesOpenGLAcceleration(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsInMirrorSet(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsAlwaysInMirrorSet(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN boolean_t CGDisplayIsInHWMirrorSet(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
/* Returns the display this one mirrors, or kCGNullDirectDisplay when it mirrors none. */
CG_EXTERN CGDirectDisplayID CGDisplayMirrorsDisplay(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGDirectDisplayID CGDisplayPrimaryDisplay(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN uint32_t CGDisplayUnitNumber(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN uint32_t CGDisplayVendorNumber(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN uint32_t CGDisplayModelNumber(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN uint32_t CGDisplaySerialNumber(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN double CGDisplayRotation(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGSize CGDisplayScreenSize(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
/* Copy rule: the caller releases the color space with CGColorSpaceRelease. */
CG_EXTERN CGColorSpaceRef CGDisplayCopyColorSpace(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN io_service_t CGDisplayIOServicePort(CGDirectDisplayID display)
    API_DEPRECATED("No longer supported", macos(10.2, 10.9)) API_UNAVAILABLE(ios, tvos, watchos);
/* Passing a mode from CGDisplayCopyAllDisplayModes switches the display to it; options may be
   NULL. */
CG_EXTERN CGError CGDisplaySetDisplayMode(CGDirectDisplayID display, CGDisplayModeRef _Nullable mode,
                                          CFDictionaryRef _Nullable options) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN uint32_t CGDisplayModeGetIOFlags(CGDisplayModeRef _Nullable mode) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN int32_t CGDisplayModeGetIODisplayModeID(CGDisplayModeRef _Nullable mode)
    API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN bool CGDisplayModeIsUsableForDesktopGUI(CGDisplayModeRef _Nullable mode)
    API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CFTypeID CGDisplayModeGetTypeID(void) API_UNAVAILABLE(ios, tvos, watchos);
/* Each channel maps an input i in 0 to 1 to min + (max - min) × i^gamma; with min 0, max 1 and
   gamma 2, an input of 0.5 comes out as 0.25. */
CG_EXTERN CGError CGSetDisplayTransferByFormula(CGDirectDisplayID display, CGGammaValue redMin, CGGammaValue redMax,
                                                CGGammaValue redGamma, CGGammaValue greenMin, CGGammaValue greenMax,
                                                CGGammaValue greenGamma, CGGammaValue blueMin, CGGammaValue blueMax,
                                                CGGammaValue blueGamma) API_UNAVAILABLE(ios, tvos, watchos);
/* Reads back the nine values the call above sets; no pointer may be NULL, since none is marked
   _Nullable. */
CG_EXTERN CGError CGGetDisplayTransferByFormula(CGDirectDisplayID display, CGGammaValue *redMin,
                                                CGGammaValue *redMax, CGGammaValue *redGamma,
                                                CGGammaValue *greenMin, CGGammaValue *greenMax,
                                                CGGammaValue *greenGamma, CGGammaValue *blueMin,
                                                CGGammaValue *blueMax, CGGammaValue *blueGamma)
    API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN uint32_t CGDisplayGammaTableCapacity(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
/* Each of the three arrays holds tableSize entries, one per input level from darkest to brightest,
   with tableSize at most CGDisplayGammaTableCapacity. */
CG_EXTERN CGError CGSetDisplayTransferByTable(CGDirectDisplayID display, uint32_t tableSize,
                                              const CGGammaValue *_Nullable redTable,
                                              const CGGammaValue *_Nullable greenTable,
                                              const CGGammaValue *_Nullable blueTable)
    API_UNAVAILABLE(ios, tvos, watchos);
/* Copies up to capacity entries per channel into the three arrays and stores the number written in
   sampleCount. */
CG_EXTERN CGError CGGetDisplayTransferByTable(CGDirectDisplayID display, uint32_t capacity,
                                              CGGammaValue *_Nullable redTable, CGGammaValue *_Nullable greenTable,
                                              CGGammaValue *_Nullable blueTable, uint32_t *_Nullable sampleCount)
    API_UNAVAILABLE(ios, tvos, watchos);
/* Undoes gamma changes made through the transfer functions above by restoring the ColorSync
   settings. */
CG_EXTERN void CGDisplayRestoreColorSyncSettings(void) API_UNAVAILABLE(ios, tvos, watchos);
/* A capture must be balanced by CGDisplayRelease, and CGCaptureAllDisplays by
   CGReleaseAllDisplays; while captured, the display is reserved for the calling process. */
CG_EXTERN CGError CGDisplayCapture(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGError CGDisplayRelease(CGDirectDisplayID display) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGError CGCaptureAllDisplays(void) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGError CGReleaseAllDisplays(void) API_UNAVAILABLE(ios, tvos, watchos);

/* Fading the displays to a colour and back, under a reservation that lasts at most a given time. */
typedef uint32_t CGDisplayFadeReservationToken;
/* Fractions run from kCGDisplayBlendNormal, the plain display, to kCGDisplayBlendSolidColor, the
   display fully covered by the fade colour. */
typedef float CGDisplayBlendFraction;
typedef float CGDisplayFadeInterval;
typedef float CGDisplayReservationInterval;
#define kCGDisplayFadeReservationInvalidToken (0)
#define kCGDisplayBlendNormal (0.0)
#define kCGDisplayBlendSolidColor (1.0)
/* Upper bound, in seconds, on the interval passed to CGAcquireDisplayFadeReservation. */
#define kCGMaxDisplayReservationInterval (15.0)
/* Fades need a token from this call; release it with CGReleaseDisplayFadeReservation when done, or
   it lapses after the given seconds. */
CG_EXTERN CGError CGAcquireDisplayFadeReservation(CGDisplayReservationInterval seconds,
                                                  CGDisplayFadeReservationToken *token)
    API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGError CGReleaseDisplayFadeReservation(CGDisplayFadeReservationToken token)
    API_UNAVAILABLE(ios, tvos, watchos);
/* Blends from startBlend to endBlend over duration seconds toward a colour given in 0 to 1
   components; 0.0 to 1.0 with 0, 0, 0 fades to black, and 1.0 to 0.0 fades back. */
CG_EXTERN CGError CGDisplayFade(CGDisplayFadeReservationToken token, CGDisplayFadeInterval duration,
                                CGDisplayBlendFraction startBlend, CGDisplayBlendFraction endBlend, float redBlend,
                                float greenBlend, float blueBlend, boolean_t synchronous)
    API_UNAVAILABLE(ios, tvos, watchos);
/* Lets a caller that passed synchronous false learn whether its fade is still running. */
CG_EXTERN boolean_t CGDisplayFadeOperationInProgress(void) API_UNAVAILABLE(ios, tvos, watchos);

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGDIRECTDISPLAY_H_ */
