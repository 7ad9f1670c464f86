/* CGDisplayStream.h: a stream of a display's frames, delivered as IOSurfaces to a handler block on a run loop or a
   dispatch queue, with the rectangles each frame updated (macOS only; ScreenCaptureKit replaces it). Imported by
   itself: the umbrella leaves it out, since IOSurface (through xpc) would make the CoreGraphics module cyclic. */
#ifndef CGDISPLAYSTREAM_H_
#define CGDISPLAYSTREAM_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGDirectDisplay.h>
#include <CoreGraphics/CGError.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFRunLoop.h>
#include <IOSurface/IOSurfaceRef.h>
#include <dispatch/dispatch.h>

/* Core Foundation values returned up to the matching DISABLED line are implicitly bridged, and
   pointers not marked _Nullable must be non-NULL. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGDisplayStream *CGDisplayStreamRef;
/* An update describes which rectangles of one frame changed and how; it is passed to the handler
   and read with the CGDisplayStreamUpdate functions below. */
typedef const struct CF_BRIDGED_TYPE(id) CGDisplayStreamUpdate *CGDisplayStreamUpdateRef;

/* Selects which set of rectangles CGDisplayStreamUpdateGetRects returns; moved rectangles come
   with the offset from CGDisplayStreamUpdateGetMovedRectsDelta. */
typedef CF_ENUM(int32_t, CGDisplayStreamUpdateRectType) {
    kCGDisplayStreamUpdateRefreshedRects,
    kCGDisplayStreamUpdateMovedRects,
    kCGDisplayStreamUpdateDirtyRects,
    kCGDisplayStreamUpdateReducedDirtyRects,
};

/* Only a complete frame carries new content; with the other statuses the surface and update, both
   nullable in the handler, may be NULL. */
typedef CF_ENUM(int32_t, CGDisplayStreamFrameStatus) {
    kCGDisplayStreamFrameStatusFrameComplete,
    kCGDisplayStreamFrameStatusFrameIdle,
    kCGDisplayStreamFrameStatusFrameBlank,
    kCGDisplayStreamFrameStatusStopped,
};

/* The block runs on the run loop holding the source from CGDisplayStreamGetRunLoopSource, or on
   the queue given at creation. */
typedef void (^CGDisplayStreamFrameAvailableHandler)(CGDisplayStreamFrameStatus status, uint64_t displayTime,
                                                     IOSurfaceRef _Nullable frameSurface,
                                                     CGDisplayStreamUpdateRef _Nullable updateRef);

CG_EXTERN CFTypeID CGDisplayStreamUpdateGetTypeID(void)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* The returned array belongs to the update and stays valid only while the update does; rectCount
   receives its length, e.g. 3 for three dirty rectangles. */
CG_EXTERN const CGRect *_Nullable CGDisplayStreamUpdateGetRects(CGDisplayStreamUpdateRef _Nullable updateRef,
                                                               CGDisplayStreamUpdateRectType rectType, size_t *rectCount)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* Combines two updates into a new one the caller owns and releases with CFRelease, so a handler
   that skips frames can accumulate their rectangles. */
CG_EXTERN CGDisplayStreamUpdateRef _Nullable CGDisplayStreamUpdateCreateMergedUpdate(
    CGDisplayStreamUpdateRef _Nullable firstUpdate, CGDisplayStreamUpdateRef _Nullable secondUpdate)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN void CGDisplayStreamUpdateGetMovedRectsDelta(CGDisplayStreamUpdateRef _Nullable updateRef, CGFloat *dx,
                                                       CGFloat *dy)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* Counts frames dropped between the previous update and this one; 0 means none were lost. */
CG_EXTERN size_t CGDisplayStreamUpdateGetDropCount(CGDisplayStreamUpdateRef _Nullable updateRef)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);

/* Keys of the properties dictionary a stream is created with. */
CG_EXTERN const CFStringRef kCGDisplayStreamSourceRect API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
CG_EXTERN const CFStringRef kCGDisplayStreamDestinationRect API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
CG_EXTERN const CFStringRef kCGDisplayStreamPreserveAspectRatio API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
CG_EXTERN const CFStringRef kCGDisplayStreamColorSpace API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
/* Value in seconds between frames at the least; 1.0 / 30, about 0.033, caps delivery near 30
   frames each second. */
CG_EXTERN const CFStringRef kCGDisplayStreamMinimumFrameTime API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
CG_EXTERN const CFStringRef kCGDisplayStreamShowCursor API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
CG_EXTERN const CFStringRef kCGDisplayStreamQueueDepth API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));
CG_EXTERN const CFStringRef kCGDisplayStreamYCbCrMatrix API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0));

CG_EXTERN CFTypeID CGDisplayStreamGetTypeID(void)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* The stream, owned by the caller under the Create rule, delivers nothing until its run loop
   source is added to a run loop and CGDisplayStreamStart is called; pixelFormat is a
   four-character code such as 'BGRA'. */
CG_EXTERN CGDisplayStreamRef _Nullable CGDisplayStreamCreate(CGDirectDisplayID display, size_t outputWidth,
                                                             size_t outputHeight, int32_t pixelFormat,
                                                             CFDictionaryRef _Nullable properties,
                                                             CGDisplayStreamFrameAvailableHandler _Nullable handler)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* Same stream, but the handler runs on queue, so no run loop source is involved. */
CG_EXTERN CGDisplayStreamRef _Nullable CGDisplayStreamCreateWithDispatchQueue(
    CGDirectDisplayID display, size_t outputWidth, size_t outputHeight, int32_t pixelFormat,
    CFDictionaryRef _Nullable properties, dispatch_queue_t queue, CGDisplayStreamFrameAvailableHandler _Nullable handler)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
CG_EXTERN CGError CGDisplayStreamStart(CGDisplayStreamRef _Nullable displayStream)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* After stopping, the handler gets kCGDisplayStreamFrameStatusStopped, which marks the end of
   delivery. */
CG_EXTERN CGError CGDisplayStreamStop(CGDisplayStreamRef _Nullable displayStream)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);
/* A Get function, so the caller does not own the source; add it to a run loop for a stream made by
   CGDisplayStreamCreate. */
CG_EXTERN CFRunLoopSourceRef _Nullable CGDisplayStreamGetRunLoopSource(CGDisplayStreamRef _Nullable displayStream)
    API_DEPRECATED("use ScreenCaptureKit", macos(10.8, 14.0)) API_UNAVAILABLE(ios, tvos, watchos);

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGDISPLAYSTREAM_H_ */
